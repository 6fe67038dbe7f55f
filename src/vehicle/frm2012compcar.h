#pragma once
// The company car window: one entry of the program-wide vehicle list at a time, with
// buttons to step back and forward through the list, add and delete entries, calculate,
// print and close. Its boxes are bound to entry CurrentVehicle: a typed change stores
// into it at once; what the program writes into the boxes the list already holds
// (companycar.h), so those writes store nothing again. An entry's inputs stay locked
// until it has a registration number.
//
// The window refuses to close while an end date outside its bounds is pending
// (DateErrorPending), and recalculates the list as it closes.

#include <QList>
#include <array>

#include "platform/childwindow.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "vehicle/model/companycar.h"

namespace gravon {

class DateRange;
class PrintPanel;

class frm2012CompCar : public ChildWindow {
    Q_OBJECT
public:
    explicit frm2012CompCar(AppContext& app);

    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    // Recalculate the list and show the current entry's results and the totals.
    void CompCarCalc();
    // Recalculate for the printout, empty table compcar and write one row per car in one
    // transaction, then run "compcar.rpt". A row that could not be written is named in a
    // critical message and no report runs.
    void CompCarPrint();

    // The window's working fields, for the print and for tests.
    const CompCarWork& work() const { return work_; }

protected:

private:
    void buildControls();
    void bindInputs();
    void buildPrintPanel();

    // The list's entry `k` written into the boxes (k = 0: the blank entry).
    void showEntry(int k);
    void applyDisplay(const CompCarDisplay& display);
    void setCaption();

    // Enabled states. Every control the list operations switch: the table's, the print
    // panel and its buttons.
    QList<QWidget*> everyControl() const;
    void setEveryControlEnabled(bool enabled);
    void setControlsEnabled(std::initializer_list<QWidget*> controls, bool enabled);
    void navigationEnabling();
    void registrationRule();
    bool listHasMany() const;

    // True while the focus is in a date box that refused the date it shows.

    void cmdOk_Click();
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdCalculate_Click();
    void cmdPrint_Click();
    void FinishPrint();

    // The entry the boxes edit, or null.
    VehicleEntry* current();

    CompCarWork work_;
    int quiet_ = 0;  // > 0 while the program writes into the boxes
    FormControls form_;  // frm2012compcarfields.h
    std::array<NumBox*, kCompCarFigures> shownBoxes_{};  // the box of each figure

    TextBox* txtCCRegNumber = nullptr;
    Label* Label1_6 = nullptr;
    NumBox* numActual3802 = nullptr;
    NumBox* numFB3802ThisCar = nullptr;
    NumBox* numActualExpEmployee = nullptr;
    NumBox* numFuelComponent = nullptr;
    NumBox* numAdjustTaxableInc = nullptr;
    CheckBox* chkSARSTable = nullptr;
    CheckBox* chkAutoCalc3802 = nullptr;
    DateBox* dtCCStartDate = nullptr;
    DateBox* dtCCEndDate = nullptr;
    DateRange* dateRange_ = nullptr;
    Frame* Frame2 = nullptr;
    PrintPanel* Frame1 = nullptr;

    Button* cmdOk = nullptr;
    Button* cmdBack = nullptr;
    Button* cmdAdd = nullptr;
    Button* cmdDelete = nullptr;
    Button* cmdForward = nullptr;
    Button* cmdCalculate = nullptr;
    Button* cmdPrint = nullptr;
};

}  // namespace gravon
