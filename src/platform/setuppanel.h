#pragma once
// The Setup panel of the calculator windows that use the settings record: an orange
// frame, hidden until the window's "&Settings" brings it to the front, built from a table
// of number rows and a table of option pairs, with the "O&K" button.
//
//   static const SetupRow rows[] = {
//       {"Employee UIF portion", "numEmpEUIF", &SetupValues::EmployeeUIF, PercentFormat(),
//        SetupLeave::Nothing, SetupSaved::FromMember, 240, {"%", 3120, 255}},
//       {"UIF monthly limit", "numUIFLimit", &SetupValues::UIFLimit, AmountFormat(6, 0, 999999),
//        SetupLeave::Nothing, SetupSaved::FromBoxText, 720, {"  R", 1800, 345}},
//   };
//   Frame3 = new SetupPanel(this, layout, rows, pairs, setup_);   // binds to setup_
//   connect(Frame3, &SetupPanel::okClicked, this, &frmAnnual::cmdSetupOK_Click);
//   ...
//   Frame3->showValues();                                         // in Form_Load
//   StoreResult saved = Frame3->save(app().folder.settingsPath(), SetupFields::Periodic);
//
// Binding: each box's valueChanged stores the box's value into its field of the bound
// SetupValues at once (also when showValues writes it); a click on an option stores that
// option's exact value. The panel never calculates, never saves by itself and never
// hides itself: "O&K" only emits okClicked, the window does the rest.
// Places are twips relative to the panel (or to the option pair's container frame).

#include <QList>
#include <QString>
#include <span>

#include "platform/controls.h"
#include "platform/looks.h"
#include "store/settings.h"
#include "store/storeresult.h"
#include "taxyear/setupvalues.h"

namespace gravon {

// What leaving a box does.
enum class SetupLeave {
    Nothing,
    // An empty entry, or one that reads as 0, becomes the value 0 (shown in the box's
    // display format); any other entry stays as typed.
    ZeroWhenReadsZero,
};

// Where save() takes a row's field from: the bound member, or the box's text read as a
// number (NumBox::shownValue; empty text is 0).
enum class SetupSaved { FromMember, FromBoxText };

// A label beside a row's box ("%" right of it, "  R" before it). An empty caption: none.
struct SetupUnit {
    QString caption;
    int left = 0;
    int width = 0;
};

// One number row: caption label at the layout's caption column, the box at its box column.
struct SetupRow {
    QString caption;
    QString name;                  // the box's objectName; its caption is "lbl_" + name
    double SetupValues::*field;    // the bound field
    BoxFormat format;
    SetupLeave leave = SetupLeave::Nothing;
    SetupSaved saved = SetupSaved::FromMember;
    int top = 0;
    SetupUnit unit;                // its label is named "lblUnit_" + name
};

// A place in twips.
struct SetupPlace {
    int left = 0, top = 0, width = 0, height = 0;
};

// One option of a pair: objectName, caption, the exact value it stands for (1 and 0 for
// a yes/no field), its place.
struct SetupOption {
    QString name;
    QString caption;
    double value = 0;
    SetupPlace place;
};

// Two options over one field; the first is selected at creation (before any binding).
// Showing values selects the option whose value equals the field exactly (0.8 is only
// 0.8); any other value selects neither, the selection stays as it was and the field
// keeps its value. Exactly one of `field` and `flag` is set.
struct SetupOptionPair {
    QString captionName;           // objectName of the caption label
    QString caption;
    SetupPlace captionPlace;
    double SetupValues::*field = nullptr;  // a rate: the options' values exactly
    bool SetupValues::*flag = nullptr;     // yes/no: true is an option value other than 0
    SetupOption first;
    SetupOption second;
    // When not empty: a borderless orange frame of this name at `containerPlace` holds
    // the caption and the two options (their places then relative to it).
    QString container;
    SetupPlace containerPlace;
};

struct SetupPanelLayout {
    QString name = QStringLiteral("Frame3");
    QString caption = QStringLiteral("Setup");
    int captionLeft = 120;     // the rows' caption labels
    int captionWidth = 3015;
    int boxLeft = 3240;        // the rows' boxes
    int boxWidth = 855;
    int rowHeight = 255;
    SetupPlace ok{1920, 3360, 975, 300};  // "O&K" (cmdSetupOK)
};

class SetupPanel : public Frame {
    Q_OBJECT
public:
    // Made hidden on the orange background; the caller places the panel. `values` must
    // outlive the panel (it is the window's own copy of the settings).
    SetupPanel(QWidget* parent, const SetupPanelLayout& layout, std::span<const SetupRow> rows,
               std::span<const SetupOptionPair> pairs, SetupValues& values);

    // Put the bound values into the boxes, in the order of the record's fields, then
    // select the options that match their fields exactly (see SetupOptionPair).
    void showValues();

    // The values save() would write: the bound values, with the rows saved from their
    // box's text taken from the box.
    SetupValues valuesToSave() const;
    // Write valuesToSave() into the Setup row at `settingsPath` (the fields of `fields`).
    // Changes no bound value. A failure is returned for the window to show.
    StoreResult save(const QString& settingsPath, SetupFields fields) const;

    // The controls, by objectName (null when there is none of that name).
    NumBox* box(const QString& name) const;
    OptionButton* option(const QString& name) const;
    Button* okButton() const { return ok_; }

signals:
    void okClicked();  // "O&K"

private:
    SetupValues& values_;
    QList<SetupRow> rows_;
    QList<SetupOptionPair> pairs_;
    QList<NumBox*> boxes_;
    QList<OptionButton*> firsts_;
    QList<OptionButton*> seconds_;
    Button* ok_ = nullptr;
};

}  // namespace gravon
