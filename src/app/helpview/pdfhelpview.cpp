// The help viewer's view module: the help document in a QPdfView.

#include <QObject>
#include <QPdfDocument>
#include <QPdfView>

#include "app/helpview/helpview.h"

namespace gravon {

class PdfHelpView : public QObject, public HelpView {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GRAVON_HELPVIEW_IID)
    Q_INTERFACES(gravon::HelpView)

public:
    QWidget* CreateView(QWidget* parent) override {
        // The document is the parent's too, made first so that it goes first: closing it
        // as it goes tells the view, which must still be whole then.
        auto* document = new QPdfDocument(parent);
        auto* view = new QPdfView(parent);
        view->setPageMode(QPdfView::PageMode::MultiPage);
        view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        view->setDocument(document);
        return view;
    }

    QObject* Document(QWidget* view) override {
        auto* pdfView = qobject_cast<QPdfView*>(view);
        return pdfView ? pdfView->document() : nullptr;
    }

    void Open(QWidget* view, const QString& path) override {
        if (auto* document = qobject_cast<QPdfDocument*>(Document(view))) document->load(path);
    }
};

}  // namespace gravon

#include "pdfhelpview.moc"
