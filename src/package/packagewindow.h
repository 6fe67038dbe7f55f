#pragma once
// The four salary package windows: one window class, PackageWindow, made in four variants
// (net-to-gross frmGravonAnn / frmGravonMon, gross-to-net frmMaplorAnn / frmMaplorMon) by
// a table of what differs between them (captions, sizes, the rows that differ, the
// panels' places, the beneficiaries' bounds, the print heading, template and title).
//
// The window binds every input box to one working value of the model (PackageInputs,
// SetupValues): a box's valueChanged sets its value at once, also when the window's own
// code writes the box, so what a box shows is what the next calculation uses. Nothing is
// calculated at opening; "&Calculate" (the default button), the Setup panel's "O&K" and
// "&Print" run the calculation. Closing discards everything.

#include <QString>
#include <array>

#include "package/model/packagemodel.h"
#include "platform/childwindow.h"
#include "platform/controls.h"
#include "taxyear/setupvalues.h"

namespace gravon {

class PrintPanel;
class SetupPanel;
struct PackageRow;  // one line of the window's table of rows

// What differs between the four windows.
struct PackageVariant {
    const char* className;
    const char* caption;
    int widthTwips;
    int heightTwips;
    bool minimiseButton;
    PackageDirection direction;
    PackagePeriod period;
    const char* amountCaption;   // caption of the numNetMonSalReq row
    const char* resultCaption;   // caption of the numGrossSal row
    const char* skillsCaption;   // caption of the skills levy row
    bool medDeductRow;           // the "Medical deductions" row is shown
    int pmemsMaximum;            // numPMems: 0 to 999 (annual) or 99 (monthly)
    int pmemsDigits;
    int frame1Left, frame1Top, frame1Width;  // the print panel
    int frame3Left, frame3Top;   // the Setup panel
    const char* taRateCaption;   // caption of the travel allowance inclusion rate row
    int taRateOptionsTop, taRateLabelTop;
    int uifRLabelLeft;           // the "  R" label before numUIFLimit
    const char* monAnn;          // heading of the printout
    const char* monAnnSal;       // wording of the amount field of the printout
    const char* reportTemplate;  // "Gravon.rpt" or "Maplor.rpt"
    const char* titleStem;       // the preview title's stem
};

extern const PackageVariant kGravonAnnVariant;
extern const PackageVariant kGravonMonVariant;
extern const PackageVariant kMaplorAnnVariant;
extern const PackageVariant kMaplorMonVariant;

class PackageWindow : public ChildWindow {
    Q_OBJECT
public:
    PackageWindow(AppContext& app, const PackageVariant& variant);

    const PackageVariant& variant() const { return variant_; }

    // Reads the Setup record into the window's settings and its Setup panel, then resets
    // the working values. A settings file that cannot be read is named in a critical
    // message and the window goes on with zero settings.
    void Form_Load() override;

    // The opening state of the working values (the boxes are in theirs already).
    void ResetPackage();

    // Writes the SalPackage row of the print database from the boxes as they stand, then
    // runs the window's report. A row that could not be written is named in a critical
    // message and no report runs (the previous print's figures must not print as these).
    void SalPackPrint();

    // The working values, for the print and for tests.
    const PackageInputs& inputs() const { return in_; }
    const PackageResults& results() const { return r_; }
    const SetupValues& setupValues() const { return setup_; }

private:
    void buildMainRows();
    void buildSetupPanel();
    void buildRAPanel();
    void buildPrintPanel();
    void buildButtons(int top);

    // A row of the table of rows (see the .cpp), at `row`, which it advances when the row
    // takes a line; the boxes of the main and the cost-to-company column at a row.
    void buildRow(const PackageRow& spec, int& row);
    NumBox* makeMainBox(const QString& name, int row, NumBox::Kind kind = NumBox::Kind::Double, bool rLabel = true);
    NumBox* makeCostBox(const QString& name, int row);
    void buildRADirective(int row);

    void cmdCalculate_Click();
    void cmdRAExpl_Click();
    void cmdSettings_Click();
    void cmdSetupOK_Click();
    void cmdPrint_Click();
    void FinishPrint();
    void setButtonsEnabled(bool enabled, bool withPrint);

    const PackageVariant& variant_;
    PackageInputs in_;
    PackageResults r_;
    SetupValues setup_;

    // Main column and the cost-to-company column.
    NumBox* numAge = nullptr;
    NumBox* numNetMonSalReq = nullptr;
    NumBox* numCCNetMonSalReq = nullptr;  // gross-to-net windows only
    NumBox* numCompCar = nullptr;
    NumBox* numCCCompCar = nullptr;
    NumBox* numTravAll = nullptr;
    NumBox* numCCTravAll = nullptr;
    NumBox* numMedAidCont = nullptr;
    NumBox* numCCMedAidCont = nullptr;
    NumBox* numPMems = nullptr;
    NumBox* numOTaxFB = nullptr;
    NumBox* numCCOTaxFB = nullptr;
    NumBox* numPenDeduct = nullptr;
    NumBox* numCCPenDeduct = nullptr;
    NumBox* numProvFund = nullptr;
    NumBox* numCCProvFund = nullptr;
    NumBox* numRADeduct = nullptr;
    OptionButton* Option3_0 = nullptr;  // "&Yes"
    OptionButton* Option3_1 = nullptr;  // "&No"
    NumBox* numMedDeduct = nullptr;
    NumBox* numUIFCont = nullptr;
    NumBox* numCCUIFCont = nullptr;
    NumBox* numCCSkillLev = nullptr;
    NumBox* numMAns = nullptr;
    NumBox* numTaxCredit = nullptr;
    NumBox* numTaxDeduct = nullptr;
    std::array<TextBox*, 4> txtOtherDet{};
    std::array<NumBox*, 4> numOtherDet{};
    std::array<NumBox*, 4> numOtherDetCC{};
    NumBox* numGrossSal = nullptr;
    NumBox* numTotCostComp = nullptr;
    Label* sivbLB1_11 = nullptr;  // "(plus a "once-off" cost of R"
    NumBox* numOnceOff = nullptr;
    Label* sivbLB1_5 = nullptr;   // "for the company car and this does not include ..."
    NumBox* numAddBens = nullptr;
    Frame* Frame2 = nullptr;

    Button* cmdOk = nullptr;
    Button* cmdCalculate = nullptr;
    Button* cmdSettings = nullptr;
    Button* cmdRAExpl = nullptr;
    Button* cmdPrint = nullptr;

    // The R/A panel.
    Frame* Frame4 = nullptr;
    std::array<Label*, 6> Label2{};
    Button* cmdRAOK = nullptr;

    // The Setup panel.
    SetupPanel* Frame3 = nullptr;

    // The print panel.
    PrintPanel* Frame1 = nullptr;
};

// The four windows, named as the menu knows them.
class frmGravonAnn : public PackageWindow {
    Q_OBJECT
public:
    explicit frmGravonAnn(AppContext& app) : PackageWindow(app, kGravonAnnVariant) {}
};
class frmGravonMon : public PackageWindow {
    Q_OBJECT
public:
    explicit frmGravonMon(AppContext& app) : PackageWindow(app, kGravonMonVariant) {}
};
class frmMaplorAnn : public PackageWindow {
    Q_OBJECT
public:
    explicit frmMaplorAnn(AppContext& app) : PackageWindow(app, kMaplorAnnVariant) {}
};
class frmMaplorMon : public PackageWindow {
    Q_OBJECT
public:
    explicit frmMaplorMon(AppContext& app) : PackageWindow(app, kMaplorMonVariant) {}
};

}  // namespace gravon
