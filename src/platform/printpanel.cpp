#include "platform/printpanel.h"

#include <QByteArray>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/form.h"

namespace gravon {

namespace {

// A control of the layout as a field of the form builder; `text` keeps its name and
// caption while the form is built.
Field<Unbound> FieldOf(FieldKind kind, const PrintPanel::Control& c, std::pair<QByteArray, QByteArray>& text) {
    text = {c.name.toUtf8(), c.caption.toUtf8()};
    return {.kind = kind, .name = text.first.constData(), .place = {c.left, c.top, c.width, c.height},
            .text = text.second.constData()};
}

}  // namespace

PrintPanel::PrintPanel(QWidget* parent, const QString& name, const Layout& layout)
    : Frame(parent, name, QString(), PanelCyan()) {
    std::pair<QByteArray, QByteArray> texts[6];
    std::vector<Field<Unbound>> fields;
    if (layout.hasNameBox) {
        fields.push_back(FieldOf(FieldKind::Label, layout.nameLabel, texts[0]));
        fields.push_back(FieldOf(FieldKind::Label, layout.nameHint, texts[1]));
        fields.push_back(FieldOf(FieldKind::Text, layout.nameBox, texts[2]));
    }
    fields.push_back(FieldOf(FieldKind::Button, layout.printDirect, texts[3]));
    fields.push_back(FieldOf(FieldKind::Button, layout.viewReport, texts[4]));
    fields.push_back(FieldOf(FieldKind::Button, layout.cancel, texts[5]));
    const FormControls form = BuildForm(this, fields);
    if (layout.hasNameBox) {
        auto* label = form.get<Label>(texts[0].first.constData());
        // One line high: a caption too long for its width breaks and shows only its first
        // line ("Taxpayer's name :").
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->resize(label->width(), std::min(label->height(), label->fontMetrics().height()));
        form.get<Label>(texts[1].first.constData())->setFont(HintFont());
        nameBox_ = form.get<TextBox>(texts[2].first.constData());
        nameBox_->setMaxLength(layout.nameMaxLength);
    }
    printDirect_ = form.get<Button>(texts[3].first.constData());
    viewReport_ = form.get<Button>(texts[4].first.constData());
    cancel_ = form.get<Button>(texts[5].first.constData());
    SetButtonGrey(cancel_);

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
