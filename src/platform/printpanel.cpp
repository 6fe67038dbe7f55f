#include "platform/printpanel.h"

#include <algorithm>

namespace gravon {

namespace {

void Place(QWidget* w, const PrintPanel::Control& c) { PlaceTwips(w, c.left, c.top, c.width, c.height); }

}  // namespace

PrintPanel::PrintPanel(QWidget* parent, const QString& name, const Layout& layout)
    : Frame(parent, name, QString(), PanelCyan()) {
    if (layout.hasNameBox) {
        auto* label = new Label(this, layout.nameLabel.name, layout.nameLabel.caption);
        // One line high: a caption too long for its width breaks and shows only its first
        // line ("Taxpayer's name :").
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Place(label, layout.nameLabel);
        label->resize(label->width(), std::min(label->height(), label->fontMetrics().height()));
        auto* hint = new Label(this, layout.nameHint.name, layout.nameHint.caption);
        hint->setFont(HintFont());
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

    connect(printDirect_, &QPushButton::clicked, this, [this] {
        emit printDirect();
        emit destinationChosen(1);
    });
    connect(viewReport_, &QPushButton::clicked, this, [this] {
        emit viewReport();
        emit destinationChosen(0);
    });
    connect(cancel_, &QPushButton::clicked, this, &PrintPanel::cancelled);
    hide();
}

void PrintPanel::printTo(Integer& destination, std::function<void()> print) {
    connect(this, &PrintPanel::destinationChosen, this, [&destination, print = std::move(print)](int chosen) {
        destination = static_cast<Integer>(chosen);
        if (print) print();
    });
}

QString PrintPanel::nameText() const { return nameBox_ ? nameBox_->text() : QString(); }

}  // namespace gravon
