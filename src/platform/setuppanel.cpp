/*
 * Builds the Setup panel from the window's row table and option-pair table, binds every box and
 * option to the window's SetupValues, and writes changed fields back through SaveSetup. The
 * constructor builds the number rows, lists their boxes in the record's field order, then builds a
 * second form for the option pairs and "O&K" and connects each option to store its value.
 * showValues pushes values_ into the controls and snapshots valuesToSave() into shown_. save
 * compares against that snapshot, refreshes values_ from the stored record and shows it again.
 */
#include "platform/setuppanel.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/twips.h"

namespace gravon {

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
                // Names are compared by content, so a name listed twice still gives one flag, and
                // a name matching no row has no effect.
                const bool fromText = std::any_of(savedFromText.begin(), savedFromText.end(),
                                                  [&row](const char* name) { return std::string_view(name) == row.name; });
                boxes_.append(BoundBox{rows_.box(row.name), row.bind.amount, fromText});
            }

    // The option pairs and "O&K", built from fields made of the pairs.
    FieldTexts text;
    std::vector<Field<Unbound>> fields;
    for (const SetupOptionPair& pair : pairs_) {
        // Stays null without a container, so the caption and options are placed relative to the
        // panel itself.
        const char* in = nullptr;
        if (!pair.container.isEmpty()) {
            in = text(pair.container);
            // The container frame is pushed ahead of the controls that name it in `.in`.
            fields.push_back({.kind = FieldKind::Frame, .name = in, .place = pair.containerPlace, .text = "",
                              .shade = Shade::Orange});
        }
        fields.push_back({.kind = FieldKind::Label, .name = text(pair.captionName), .place = pair.captionPlace,
                          .text = text(pair.caption), .in = in});
        for (const SetupOption* option : {&pair.first, &pair.second})
            fields.push_back({.kind = FieldKind::Option, .name = text(option->name), .place = option->place,
                              .text = text(option->caption), .in = in});
    }
    fields.push_back({.kind = FieldKind::Button, .name = "cmdSetupOK", .place = layout.ok, .text = "O&K"});
    const FormControls form = BuildForm(this, fields);

    for (const SetupOptionPair& pair : pairs_) {
        if (!pair.container.isEmpty()) {
            // Only a holder of its caption and options: it shows nothing of its own.
            form.get<Frame>(pair.container.toStdString())->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
        }
        auto* first = form.get<OptionButton>(pair.first.name.toStdString());
        auto* second = form.get<OptionButton>(pair.second.name.toStdString());
        // As created, before any binding: the first option.
        first->select();
        const auto bind = [this, &pair](OptionButton* option, double value) {
            double SetupValues::*field = pair.field;
            bool SetupValues::*flag = pair.flag;
            // The inner lambda copies field, flag and value, so it does not depend on the loop's
            // `pair` reference.
            connect(option, &OptionButton::selected, this, [this, field, flag, value] {
                if (field) values_.*field = value;
                // Any nonzero option value stores true; with values 1 and 0 the options store true
                // and false.
                if (flag) values_.*flag = value != 0;
            });
        };
        bind(first, pair.first.value);
        bind(second, pair.second.value);
        // Appended in pairs_ order, so index i in showValues matches pairs_[i].
        firsts_.append(first);
        seconds_.append(second);
    }

    ok_ = form.get<Button>("cmdSetupOK");
    SetButtonGrey(ok_);
    connect(ok_, &QPushButton::clicked, this, &SetupPanel::okClicked);
    hide();
}

void SetupPanel::showValues() {
    for (const BoundBox& b : boxes_) b.box->setValue(values_.*b.member);
    for (qsizetype i = 0; i < pairs_.size(); ++i) {
        const SetupOptionPair& pair = pairs_[i];
        if (pair.field) {
            const double value = values_.*pair.field;
            // Exact comparison: a value equal to neither option selects nothing, and the old
            // selection stays.
            if (value == pair.first.value)
                firsts_[i]->select();
            else if (value == pair.second.value)
                seconds_[i]->select();
        } else if (pair.flag) {
            // The first option is selected when its value's truth equals the flag; with
            // first.value 1, true selects the first and false the second.
            const bool value = values_.*pair.flag;
            ((pair.first.value != 0) == value ? firsts_[i] : seconds_[i])->select();
        }
    }
    // From here, save treats a field as changed only when valuesToSave() differs from this
    // snapshot.
    shown_ = valuesToSave();
}

SetupValues SetupPanel::valuesToSave() const {
    SetupValues saved = values_;
    for (const BoundBox& b : boxes_)
        if (b.savedFromText) saved.*b.member = b.box->shownValue();
    return saved;
}

StoreResult SetupPanel::save(const ProgramFolder& folder, SetupFields fields) {
    const SetupValues toSave = valuesToSave();
    SetupValues stored = toSave;
    // `stored` starts as toSave and is passed by reference; shown_ is the baseline for what
    // changed.
    const StoreResult result = SaveSetup(folder, fields, shown_, stored);
    // Returning here leaves values_ and the controls untouched on failure.
    if (!result) return result;
    // What the user changed stays as the window holds it; every other field is the
    // record as stored, which the window may not have been able to read before.
    for (const SetupField& f : SetupRecord()) {
        if (f.number) {
            // An unchanged field takes the stored value. If shown_ held 100 and the user typed
            // 150, toSave differs, so values_ keeps 150.
            if (toSave.*(f.number) == shown_.*(f.number)) values_.*(f.number) = stored.*(f.number);
        } else if (toSave.CompCarMPYesNo == shown_.CompCarMPYesNo) {
            values_.CompCarMPYesNo = stored.CompCarMPYesNo;
        }
    }
    // Rewrites the controls and resets shown_, so the next save compares against what was just
    // stored.
    showValues();
    return result;
}

// Null both when no control has the name and when the control is not a NumBox.
NumBox* SetupPanel::box(const QString& name) const { return qobject_cast<NumBox*>(rows_.control(name.toStdString())); }

OptionButton* SetupPanel::option(const QString& name) const {
    // Searches the first options, then the second ones, and returns the first objectName match.
    for (const auto& list : {firsts_, seconds_})
        for (OptionButton* o : list)
            if (o->objectName() == name) return o;
    return nullptr;
}

}  // namespace gravon
