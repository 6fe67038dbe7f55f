/*
 * Builds the print panel's controls from a Layout, keeps pointers to them, and turns the two print
 * buttons' clicks into signals and an optional destination callback. The constructor lists the
 * fields in this order: name label, hint and box (only with hasNameBox), then the three buttons.
 * It creates them all in one BuildForm call, then looks each one up by its layout name to style it
 * and keep it.
 */
#include "platform/printpanel.h"

#include <algorithm>
#include <vector>

#include "platform/form.h"

namespace gravon {

PrintPanel::PrintPanel(QWidget* parent, const QString& name, const Layout& layout)
    : Frame(parent, name, QString(), PanelCyan()) {
    FieldTexts text;
    // Turns one layout control into an unbound field; its name and caption both pass through the
    // same FieldTexts object, and its place keeps the layout's left, top, width and height.
    const auto field = [&text](FieldKind kind, const Control& c) {
        return Field<Unbound>{.kind = kind, .name = text(c.name), .place = {c.left, c.top, c.width, c.height},
                              .text = text(c.caption)};
    };
    std::vector<Field<Unbound>> fields;
    if (layout.hasNameBox) {
        fields.push_back(field(FieldKind::Label, layout.nameLabel));
        fields.push_back(field(FieldKind::Label, layout.nameHint));
        fields.push_back(field(FieldKind::Text, layout.nameBox));
    }
    fields.push_back(field(FieldKind::Button, layout.printDirect));
    fields.push_back(field(FieldKind::Button, layout.viewReport));
    fields.push_back(field(FieldKind::Button, layout.cancel));
    const FormControls form = BuildForm(this, fields);
    if (layout.hasNameBox) {
        auto* label = form.get<Label>(layout.nameLabel.name.toStdString());
        // One line high: a caption too long for its width breaks and shows only its first
        // line ("Taxpayer's name :").
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->resize(label->width(), std::min(label->height(), label->fontMetrics().height()));
        form.get<Label>(layout.nameHint.name.toStdString())->setFont(HintFont());
        nameBox_ = form.get<TextBox>(layout.nameBox.name.toStdString());
        nameBox_->setMaxLength(layout.nameMaxLength);
    }
    printDirect_ = form.get<Button>(layout.printDirect.name.toStdString());
    viewReport_ = form.get<Button>(layout.viewReport.name.toStdString());
    cancel_ = form.get<Button>(layout.cancel.name.toStdString());
    SetButtonGrey(cancel_);

    connect(printDirect_, &QPushButton::clicked, this, [this] {
        // The specific signal goes first, so its slots run before destinationChosen and therefore
        // before the destination that printTo sets has been written.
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
    // Each call adds one more connection, so after two calls one click runs both callbacks; the
    // destination is written through the reference before print runs.
    connect(this, &PrintPanel::destinationChosen, this, [&destination, print = std::move(print)](int chosen) {
        destination = static_cast<Integer>(chosen);
        if (print) print();
    });
}

QString PrintPanel::nameText() const { return nameBox_ ? nameBox_->text() : QString(); }

}  // namespace gravon
