#pragma once
// What the help viewer asks of its view module. The PDF view, and with it QtPdf and all
// that QtPdf brings along, lives in a module of its own (gravon_helpview) that the help
// viewer loads from beside the executable when it first opens, so that none of it is
// loaded while the program starts.

#include <QtPlugin>

class QObject;
class QString;
class QWidget;

namespace gravon {

class HelpView {
public:
    virtual ~HelpView() = default;

    // A new, empty view on `parent` that shows a document's pages one under the other,
    // each as wide as the view. Its document is a child of `parent` too.
    virtual QWidget* CreateView(QWidget* parent) = 0;
    // The document a view of CreateView shows (a QPdfDocument); null for another widget.
    virtual QObject* Document(QWidget* view) = 0;
    // Show the PDF file at `path` in a view of CreateView. A missing or damaged file
    // leaves the view empty; nothing is reported.
    virtual void Open(QWidget* view, const QString& path) = 0;
};

}  // namespace gravon

#define GRAVON_HELPVIEW_IID "za.co.gravon.Gravon2014.HelpView/1.0"
Q_DECLARE_INTERFACE(gravon::HelpView, GRAVON_HELPVIEW_IID)
