#pragma once
// The travel allowance window: what an employee may claim against a travel allowance,
// on the actual costs ("Accurate record kept" Yes) or on the deemed cost of the vehicle
// cost scale (No). Every input lives in the program-wide state (AllowanceInput,
// IncludeFuel, IncludeMaintenance, CarDescription), so the window shows the same inputs
// each time it opens until "Initialise All"; only the period starts as the whole tax year
// at every opening.
//
// Each input box stores its value as it is typed; nothing recalculates while typing. The
// window calculates at opening, on "&Calculate", on either check box, on Enter (anywhere in
// the window, on a focused button too, which it does not press; the focus then goes to
// "&OK"), before the print panel opens and whenever it closes. Esc puts back what the
// focused input held when it got the focus. The window never refuses to close.

#include <QHash>
#include <QString>
#include <array>

#include "platform/childwindow.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "taxyear/module1.h"

namespace gravon {

class DateRange;
class PrintPanel;

class frmCarAll1 : public ChildWindow {
    Q_OBJECT
public:
    explicit frmCarAll1(AppContext& app);

    void Form_Load() override;
    // Recalculates from the inputs as they stand, however the window closes.
    void Form_Unload() override;

    // Works out the period's days from the two dates, runs the chosen method (Module1's
    // calculation) and writes the result boxes of the panels it worked out.
    void CalcAllowance();
    // Writes the traveldeduction row of the print database and runs "caeprk.rpt" (actual
    // cost) or "caepnrk.rpt" (deemed cost). A row that could not be written is named in a
    // critical message and no report runs.
    void PrintCarAll1();

    // Enable the inputs of the chosen method, and show its result panel.
    void SetInputsForMethod();
    void ShowResultPanel();

    // The period's day serials, as the date boxes last stored them.
    double startDate() const { return TAStartDate; }
    double endDate() const { return TAEndDate; }

protected:
    // The window sees every key first: Enter calculates, Esc undoes the focused input.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void buildPrintPanel();
    void watchKeysAndFocus();

    void onInputChanged(NumBox* box, double AllowanceInputRecord::*field);
    void onGotFocus(QObject* control);
    void EnterKey();
    void EscKey();
    void FinishPrint();

    // Window fields.
    double TAStartDate = 0;
    double TAEndDate = 0;
    int FocusField = 0;
    double SavedValue = 0;
    QString SavedDateText;
    QString SavedCarText;

    // Inputs.
    TextBox* Text1 = nullptr;
    OptionButton* Option3 = nullptr;  // "&No"
    OptionButton* Option4 = nullptr;  // "&Yes"
    std::array<NumBox*, 12> silgEdit{};  // silgEdit1 to silgEdit12 at 0 to 11
    NumBox* silgEdit14 = nullptr;        // covers the period box in the actual-cost mode
    DateBox* dtCarAlStartDate = nullptr;
    DateBox* dtCarAlEndDate = nullptr;
    DateRange* dateRange = nullptr;
    TextBox* Text2 = nullptr;  // takes the focus for a moment during Esc
    CheckBox* Check1 = nullptr;
    CheckBox* Check2 = nullptr;

    // The captions that the method enables and disables.
    QList<QWidget*> costControls;  // captions, "R" labels and boxes of the six costs
    QList<QWidget*> dateControls;  // the date boxes and their captions, the period caption

    // The left half with the buttons, and the two result panels (frmcarall1fields.h).
    FormControls form_;
    FormControls deemedForm_;
    FormControls actualForm_;

    Button* cmdOk = nullptr;
    Button* cmdCalculate = nullptr;
    Button* cmdPrint = nullptr;
    PrintPanel* Frame1 = nullptr;

    // The Esc codes of the inputs (FocusField), and the controls that set it to 0.
    QHash<QObject*, int> focusCodes;
};

}  // namespace gravon
