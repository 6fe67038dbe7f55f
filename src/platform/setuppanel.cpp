#include "platform/setuppanel.h"

#include <algorithm>
#include <string_view>

#include "platform/twips.h"

namespace gravon {

namespace {

void Place(QWidget* w, const FieldPlace& p) { PlaceTwips(w, p.left, p.top, p.width, p.height); }

}  // namespace

SetupPanel::SetupPanel(QWidget* parent, const SetupPanelLayout& layout, std::span<const Field<SetupValues>> rows,
                       std::span<const char* const> savedFromText, std::span<const SetupOptionPair> pairs,
                       SetupValues& values)
    : Frame(parent, layout.name, layout.caption, PanelOrange()),
      values_(values),
      pairs_(pairs.begin(), pairs.end()) {
    rows_ = BuildForm(this, rows, layout.rows, values_);
    // The boxes in the order of the record's fields: the order showValues writes them in.
    for (const SetupField& field : SetupRecord())
        for (const Field<SetupValues>& row : rows)
            if (field.number && row.bind.amount == field.number) {
                const bool fromText = std::any_of(savedFromText.begin(), savedFromText.end(),
                                                  [&row](const char* name) { return std::string_view(name) == row.name; });
                boxes_.append(BoundBox{rows_.box(row.name), row.bind.amount, fromText});
            }

    for (const SetupOptionPair& pair : pairs_) {
        QWidget* holder = this;
        if (!pair.container.isEmpty()) {
            auto* frame = new Frame(this, pair.container, QString(), PanelOrange());
            // Only a holder of its caption and options: it shows nothing of its own.
            frame->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
            Place(frame, pair.containerPlace);
            holder = frame;
        }
        auto* label = new Label(holder, pair.captionName, pair.caption);
        Place(label, pair.captionPlace);
        auto* first = new OptionButton(holder, pair.first.name, pair.first.caption);
        Place(first, pair.first.place);
        auto* second = new OptionButton(holder, pair.second.name, pair.second.caption);
        Place(second, pair.second.place);
        // As created, before any binding: the first option.
        first->select();
        const auto bind = [this, &pair](OptionButton* option, double value) {
            double SetupValues::*field = pair.field;
            bool SetupValues::*flag = pair.flag;
            connect(option, &OptionButton::selected, this, [this, field, flag, value] {
                if (field) values_.*field = value;
                if (flag) values_.*flag = value != 0;
            });
        };
        bind(first, pair.first.value);
        bind(second, pair.second.value);
        firsts_.append(first);
        seconds_.append(second);
    }

    ok_ = new Button(this, QStringLiteral("cmdSetupOK"), QStringLiteral("O&K"));
    SetButtonGrey(ok_);
    Place(ok_, layout.ok);
    connect(ok_, &QPushButton::clicked, this, &SetupPanel::okClicked);
    hide();
}

void SetupPanel::showValues() {
    for (const BoundBox& b : boxes_) b.box->setValue(values_.*b.member);
    for (qsizetype i = 0; i < pairs_.size(); ++i) {
        const SetupOptionPair& pair = pairs_[i];
        if (pair.field) {
            const double value = values_.*pair.field;
            if (value == pair.first.value)
                firsts_[i]->select();
            else if (value == pair.second.value)
                seconds_[i]->select();
        } else if (pair.flag) {
            const bool value = values_.*pair.flag;
            ((pair.first.value != 0) == value ? firsts_[i] : seconds_[i])->select();
        }
    }
}

SetupValues SetupPanel::valuesToSave() const {
    SetupValues saved = values_;
    for (const BoundBox& b : boxes_)
        if (b.savedFromText) saved.*b.member = b.box->shownValue();
    return saved;
}

StoreResult SetupPanel::save(const QString& settingsPath, SetupFields fields) const {
    return SaveSetup(settingsPath, fields, valuesToSave());
}

NumBox* SetupPanel::box(const QString& name) const { return qobject_cast<NumBox*>(rows_.control(name.toStdString())); }

OptionButton* SetupPanel::option(const QString& name) const {
    for (const auto& list : {firsts_, seconds_})
        for (OptionButton* o : list)
            if (o->objectName() == name) return o;
    return nullptr;
}

}  // namespace gravon
