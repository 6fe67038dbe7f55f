/*
 * Builds the help viewer window. The constructor loads the view module and takes its view and
 * document, or puts a label giving the reason in the view's place. Form_Load shows the window,
 * places the view and opens the help PDF, and resizeEvent keeps the view placed as the window
 * changes size. Both place it through BrowserGeometry.
 */
#include "app/frmbrowser.h"

#include <QDir>
#include <QLabel>
#include <QResizeEvent>

#include "app/helpview/helpview.h"
#include "app/programmodule.h"
#include "platform/twips.h"

namespace gravon {

// Delegates with the module path beside the executable, so both constructors share one body.
frmBrowser::frmBrowser(const ProgramFolder& folder, QWidget* parent) : frmBrowser(folder, ViewModulePath(), parent) {}

frmBrowser::frmBrowser(const ProgramFolder& folder, const QString& viewModule, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      folder_(folder) {
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QStringLiteral("Gravon Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips(9780), Twips(12930));

    // Loaded once, the module stays loaded; later viewers find it at hand.
    QString reason;
    view_ = LoadProgramModule<HelpView>(viewModule, QStringLiteral("it is not the help viewer's module"), reason);
    if (view_) {
        brwWebBrowser = view_->CreateView(this);
        document_ = view_->Document(brwWebBrowser);
    } else {
        viewError_ = QStringLiteral("The help cannot be shown: its viewer %1 could not be loaded (%2).")
                         .arg(QDir::toNativeSeparators(viewModule), reason);
        qWarning("frmBrowser: %s", qPrintable(viewError_));
        auto* label = new QLabel(viewError_, this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        brwWebBrowser = label;
    }
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
}

QRect frmBrowser::BrowserGeometry(const QSize& inner) {
    // An inner area 9780 twips wide gives a view 9680 twips wide at left 45. Inner sizes under 100
    // twips clamp to 0, never negative.
    return QRect(Twips(45), Twips(15), std::max(0, inner.width() - Twips(100)),
                 std::max(0, inner.height() - Twips(100)));
}

QString frmBrowser::ViewModulePath() { return ProgramModulePath(QStringLiteral(GRAVON_HELPVIEW_MODULE)); }

void frmBrowser::Form_Load() {
    show();
    brwWebBrowser->setGeometry(BrowserGeometry(size()));
    // A missing or damaged document leaves the view empty; nothing is reported.
    if (view_) view_->Open(brwWebBrowser, folder_.file(QStringLiteral("GV2014Help.pdf")));
}

void frmBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The event's new size is used, so the view follows each resize.
    brwWebBrowser->setGeometry(BrowserGeometry(event->size()));
}

}  // namespace gravon
