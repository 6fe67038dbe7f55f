/*
 * Shows a notice label and an OK button that unloads the window, counts activations, and leaves
 * the closing decision to the optional mayClose callback.
 */
#include "platform/standinwindow.h"

#include <QLabel>
#include <QPushButton>

#include "platform/twips.h"

namespace gravon {

StandInWindow::StandInWindow(AppContext& app, const QString& className, const QString& caption,
                             int widthTwips, int heightTwips, bool minimiseButton,
                             std::function<bool(QWidget* self)> mayClose)
    : ChildWindow(app, className, caption, widthTwips, heightTwips, minimiseButton),
      mayClose_(std::move(mayClose)) {
    notice_ = new QLabel(tr("The %1 calculator is not available in this version yet.").arg(caption), this);
    notice_->setObjectName(QStringLiteral("lblNotAvailable"));
    notice_->setWordWrap(true);
    // A width 240 twips short of the window's leaves a 120-twip margin on each side.
    notice_->setGeometry(Twips(120), Twips(120), width() - Twips(240), Twips(720));
    cmdOk_ = new QPushButton(tr("&OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setGeometry(Twips(120), Twips(960), Twips(1215), Twips(375));
    connect(cmdOk_, &QPushButton::clicked, this, [this] { Unload(); });
}

// Only the name and caption change; the geometry and the unloading click stay.
void StandInWindow::setOkButton(const QString& name, const QString& caption) {
    cmdOk_->setObjectName(name);
    cmdOk_->setText(caption);
}

void StandInWindow::Form_Activate() { ++activations_; }

// Without a callback the window may always close.
bool StandInWindow::Form_QueryUnload() { return mayClose_ ? mayClose_(this) : true; }

}  // namespace gravon
