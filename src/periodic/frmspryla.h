#pragma once
// The Spryla quick tax window: the annual tax on one taxable income broken down as the tax
// table states it, for the age typed here. It holds nothing of its own: the income is the
// program-wide AnnualTaxable (the last income any calculator handed to the tax table, or
// the one typed here) and every result lives in Module1, so the window recalculates on
// every activation and its values survive closing and "&Initialise All".

#include "platform/childwindow.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace gravon {

class PrintPanel;

class frmSpryla : public ChildWindow {
    Q_OBJECT
public:
    explicit frmSpryla(AppContext& app);

    // The breakdown of AnnualTaxable for SprylaAge, into the program-wide values.
    void NEWCALC();
    // Writes the spryla row of the print database from the program-wide values as they
    // stand, then runs the report. A row that could not be written is named in a
    // critical message and no report runs.
    void SprylaPrint();

    // The first showing and every later activation (not the return from a message box):
    // "&Calculate", then the ten values written once more.
    void Form_Activate() override;

private:
    void cmdCalculate_Click();
    void ShowValues();
    void FinishPrint();

    FormControls form_;  // the ten boxes sidbEdit1(0) to sidbEdit1(9) and the buttons
    Button* cmdOk = nullptr;
    Button* cmdCalculate = nullptr;
    Button* cmPrint = nullptr;
    PrintPanel* Frame1 = nullptr;
};

}  // namespace gravon
