#include "platform/setuppanel.h"

#include "platform/twips.h"

namespace gravon {

namespace {

void Place(QWidget* w, const SetupPlace& p) { PlaceTwips(w, p.left, p.top, p.width, p.height); }

// The settings record's number fields in the record's order: the order in which the
// panel shows them.
constexpr double SetupValues::*kRecordOrder[] = {
    &SetupValues::PensionCont, &SetupValues::EmployerPenCont, &SetupValues::EmployeeUIF,
    &SetupValues::EmployerUIF, &SetupValues::SkillLevy,       &SetupValues::ProvCont,
    &SetupValues::EmployerProvCont, &SetupValues::UIFLimit,   &SetupValues::TAIncRate8020,
    &SetupValues::CompCarFBRate8020,
};

}  // namespace

SetupPanel::SetupPanel(QWidget* parent, const SetupPanelLayout& layout, std::span<const SetupRow> rows,
                       std::span<const SetupOptionPair> pairs, SetupValues& values)
    : Frame(parent, layout.name, layout.caption, PanelOrange()),
      values_(values),
      rows_(rows.begin(), rows.end()),
      pairs_(pairs.begin(), pairs.end()) {
    for (const SetupRow& row : rows_) {
        auto* label = new Label(this, QStringLiteral("lbl_") + row.name, row.caption);
        PlaceTwips(label, layout.captionLeft, row.top, layout.captionWidth, layout.rowHeight);
        auto* box = new NumBox(this, row.name);
        PlaceTwips(box, layout.boxLeft, row.top, layout.boxWidth, layout.rowHeight);
        ApplyFormat(box, row.format);
        if (!row.unit.caption.isEmpty()) {
            auto* unit = new Label(this, QStringLiteral("lblUnit_") + row.name, row.unit.caption);
            PlaceTwips(unit, row.unit.left, row.top, row.unit.width, layout.rowHeight);
        }
        double SetupValues::*field = row.field;
        connect(box, &NumBox::valueChanged, this, [this, box, field] { values_.*field = box->value(); });
        if (row.leave == SetupLeave::ZeroWhenReadsZero) ZeroWhenReadsZeroOnLeaving(box);
        boxes_.append(box);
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
    for (double SetupValues::*field : kRecordOrder)
        for (qsizetype i = 0; i < rows_.size(); ++i)
            if (rows_[i].field == field) boxes_[i]->setValue(values_.*field);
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
    for (qsizetype i = 0; i < rows_.size(); ++i)
        if (rows_[i].saved == SetupSaved::FromBoxText) saved.*rows_[i].field = boxes_[i]->shownValue();
    return saved;
}

StoreResult SetupPanel::save(const QString& settingsPath, SetupFields fields) const {
    return SaveSetup(settingsPath, fields, valuesToSave());
}

NumBox* SetupPanel::box(const QString& name) const {
    for (NumBox* b : boxes_)
        if (b->objectName() == name) return b;
    return nullptr;
}

OptionButton* SetupPanel::option(const QString& name) const {
    for (const auto& list : {firsts_, seconds_})
        for (OptionButton* o : list)
            if (o->objectName() == name) return o;
    return nullptr;
}

}  // namespace gravon
