#pragma once
// The Setup panel of the calculator windows that use the settings record: an orange
// frame, hidden until the window's "&Settings" brings it to the front, built from a table
// of number rows (fields of the window builder, platform/field.h, bound to SetupValues),
// a table of option pairs and the list of rows saved from their box's text, with the
// "O&K" button.
//
//   constexpr Field<SetupValues> rows[] = {
//       {.name = "numEmpEUIF", .place = {0, 240}, .caption = {"Employee UIF portion"},
//        .unit = {"%", nullptr, 3120, 255}, .format = PercentFormat(),
//        .bind = {.amount = &SetupValues::EmployeeUIF}},
//       {.name = "numUIFLimit", .place = {0, 720}, .caption = {"UIF monthly limit"},
//        .unit = {"  R", nullptr, 1800, 345}, .format = AmountFormat(6, 0, 999999),
//        .bind = {.amount = &SetupValues::UIFLimit}},
//   };
//   constexpr const char* savedFromText[] = {"numUIFLimit"};
//   Frame3 = new SetupPanel(this, layout, rows, savedFromText, pairs, setup_);   // binds to setup_
//   connect(Frame3, &SetupPanel::okClicked, this, &frmAnnual::cmdSetupOK_Click);
//   ...
//   Frame3->showValues();                                         // in Form_Load
//   StoreResult saved = Frame3->save(app().folder, SetupFields::Periodic);  // what the user changed
//
// Rows: a caption label at the layout's caption column ("lbl_" + name), the box at its box
// column, a unit label where the row places it ("lblUnit_" + name); each row's top is its
// place's top, its leave rule its own. Binding: each box's valueChanged stores the box's
// value into its member at once (also when showValues writes it); a click on an option
// stores that option's exact value. The panel never calculates, never saves by itself and
// never hides itself: "O&K" only emits okClicked, the window does the rest.
// Places are twips relative to the panel (or to the option pair's container frame).

#include <QList>
#include <QString>
#include <span>

#include "platform/controls.h"
#include "platform/field.h"
#include "platform/form.h"
#include "platform/looks.h"
#include "store/settings.h"
#include "store/storeresult.h"
#include "taxyear/setupvalues.h"

namespace gravon {

// One option of a pair: objectName, caption, the exact value it stands for (1 and 0 for
// a yes/no field), its place.
struct SetupOption {
    QString name;
    QString caption;
    double value = 0;
    FieldPlace place;
};

// Two options over one field; the first is selected at creation (before any binding).
// Showing values selects the option whose value equals the field exactly (0.8 is only
// 0.8); any other value selects neither, the selection stays as it was and the field
// keeps its value. Exactly one of `field` and `flag` is set.
struct SetupOptionPair {
    QString captionName;           // objectName of the caption label
    QString caption;
    FieldPlace captionPlace;
    double SetupValues::*field = nullptr;  // a rate: the options' values exactly
    bool SetupValues::*flag = nullptr;     // yes/no: true is an option value other than 0
    SetupOption first;
    SetupOption second;
    // When not empty: a borderless orange frame of this name at `containerPlace` holds
    // the caption and the two options (their places then relative to it).
    QString container;
    FieldPlace containerPlace;
};

struct SetupPanelLayout {
    QString name = QStringLiteral("Frame3");
    QString caption = QStringLiteral("Setup");
    // The rows' columns: caption labels at 120 (3015 wide), boxes at 3240 (855 wide).
    FormLayout rows{.rowHeight = 255, .boxWidth = 855, .caption = {nullptr, nullptr, 120, 3015}, .boxLeft = 3240};
    FieldPlace ok{1920, 3360, 975, 300};  // "O&K" (cmdSetupOK)
};

class SetupPanel : public Frame {
    Q_OBJECT
public:
    // Made hidden on the orange background; the caller places the panel. `rows` are number
    // fields bound to amounts of SetupValues; `savedFromText` names the rows that save()
    // takes from the box's text read as a number (NumBox::shownValue; empty text is 0),
    // the others are saved from their member. `values` must outlive the panel (it is the
    // window's own copy of the settings).
    SetupPanel(QWidget* parent, const SetupPanelLayout& layout, std::span<const Field<SetupValues>> rows,
               std::span<const char* const> savedFromText, std::span<const SetupOptionPair> pairs, SetupValues& values);

    // Put the bound values into the boxes, in the order of the record's fields, then
    // select the options that match their fields exactly (see SetupOptionPair). What
    // save() would then write is what the panel shows: a later save writes only what the
    // user changes after this.
    void showValues();

    // The values save() would write: the bound values, with the rows saved from their
    // box's text taken from the box.
    SetupValues valuesToSave() const;
    // Write into the Setup row of the folder's settings the fields of `fields` whose value
    // in valuesToSave() the user changed since showValues() (SaveSetup), keeping every
    // other stored value; once saved, the fields the user did not change take the record
    // as stored (the changed ones keep the window's values) and the panel shows them. A
    // failure changes no bound value. A failure, or a note, is returned for the window to
    // show (TellStoreResult).
    StoreResult save(const ProgramFolder& folder, SetupFields fields);

    // The controls, by objectName (null when there is none of that name).
    NumBox* box(const QString& name) const;
    OptionButton* option(const QString& name) const;
    Button* okButton() const { return ok_; }

signals:
    void okClicked();  // "O&K"

private:
    // A row's box and its member, in the order of the record's fields.
    struct BoundBox {
        NumBox* box;
        double SetupValues::*member;
        bool savedFromText;
    };

    SetupValues& values_;
    SetupValues shown_;  // valuesToSave() as showValues() left the panel
    FormControls rows_;
    QList<BoundBox> boxes_;
    QList<SetupOptionPair> pairs_;
    QList<OptionButton*> firsts_;
    QList<OptionButton*> seconds_;
    Button* ok_ = nullptr;
};

}  // namespace gravon
