#pragma once
// The help viewer: a top-level window of its own showing the help document
// "GV2014Help.pdf" from the program folder. Every error is ignored: a missing document
// leaves the view empty.

#include <QWidget>

#include "store/programfolder.h"

class QPdfDocument;
class QPdfView;

namespace gravon {

class frmBrowser : public QWidget {
    Q_OBJECT
public:
    frmBrowser(const ProgramFolder& folder, QWidget* parent);

    // Show it, size the view and open the document.
    void Form_Load();

    // The view's place for an inner size: at 45, 15 twips, 100 twips narrower and lower
    // than the inner area, never below 0.
    static QRect BrowserGeometry(const QSize& inner);

    QPdfView* brwWebBrowser;
    QPdfDocument* document() const { return document_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ProgramFolder folder_;
    QPdfDocument* document_;
};

}  // namespace gravon
