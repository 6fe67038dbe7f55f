#include "app/frmbrowser.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QResizeEvent>

#include "platform/twips.h"

namespace gravon {

frmBrowser::frmBrowser(const ProgramFolder& folder, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      folder_(folder) {
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QStringLiteral("Gravon Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips(9780), Twips(12930));
    document_ = new QPdfDocument(this);
    brwWebBrowser = new QPdfView(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser->setPageMode(QPdfView::PageMode::MultiPage);
    brwWebBrowser->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    brwWebBrowser->setDocument(document_);
}

QRect frmBrowser::BrowserGeometry(const QSize& inner) {
    return QRect(Twips(45), Twips(15), std::max(0, inner.width() - Twips(100)),
                 std::max(0, inner.height() - Twips(100)));
}

void frmBrowser::Form_Load() {
    show();
    brwWebBrowser->setGeometry(BrowserGeometry(size()));
    // A missing or damaged document leaves the view empty; nothing is reported.
    document_->load(folder_.file(QStringLiteral("GV2014Help.pdf")));
}

void frmBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    brwWebBrowser->setGeometry(BrowserGeometry(event->size()));
}

}  // namespace gravon
