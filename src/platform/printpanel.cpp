#include "platform/printpanel.h"

namespace gravon {

namespace {

void Place(QWidget* w, const PrintPanel::Control& c) { PlaceTwips(w, c.left, c.top, c.width, c.height); }

}  // namespace

PrintPanel::PrintPanel(QWidget* parent, const QString& name, const Layout& layout)
    : Frame(parent, name, QString(), PanelCyan()) {
    if (layout.hasNameBox) {
        auto* label = new Label(this, layout.nameLabel.name, layout.nameLabel.caption);
        Place(label, layout.nameLabel);
        auto* hint = new Label(this, layout.nameHint.name, layout.nameHint.caption);
        hint->setFont(BoldFont(6.75));
        Place(hint, layout.nameHint);
        nameBox_ = new TextBox(this, layout.nameBox.name, layout.nameMaxLength);
        Place(nameBox_, layout.nameBox);
    }
    printDirect_ = new Button(this, layout.printDirect.name, layout.printDirect.caption);
    Place(printDirect_, layout.printDirect);
    viewReport_ = new Button(this, layout.viewReport.name, layout.viewReport.caption);
    Place(viewReport_, layout.viewReport);
    cancel_ = new Button(this, layout.cancel.name, layout.cancel.caption);
    SetButtonGrey(cancel_);
    Place(cancel_, layout.cancel);

    connect(printDirect_, &QPushButton::clicked, this, &PrintPanel::printDirect);
    connect(viewReport_, &QPushButton::clicked, this, &PrintPanel::viewReport);
    connect(cancel_, &QPushButton::clicked, this, &PrintPanel::cancelled);
    hide();
}

QString PrintPanel::nameText() const { return nameBox_ ? nameBox_->text() : QString(); }

}  // namespace gravon
