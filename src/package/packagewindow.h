#pragma once
// The four salary package windows: one window class, PackageWindow, made in four variants
// (net-to-gross frmGravonAnn / frmGravonMon, gross-to-net frmMaplorAnn / frmMaplorMon) by
// the record of what differs between them (captions, sizes, the rows that differ, the
// panels' places, the beneficiaries' bounds, the print heading, template and title); its
// controls are built from the variant's table of fields (package/packagefields.h).
//
// The window binds every input box to one working value of the model (PackageInputs,
// SetupValues): a box's valueChanged sets its value at once, also when the window's own
// code writes the box, so what a box shows is what the next calculation uses. Nothing is
// calculated at opening; "&Calculate" (the default button), the Setup panel's "O&K" and
// "&Print" run the calculation. Closing discards everything.

#include <QString>

#include "package/model/packagemodel.h"
#include "package/packagefields.h"
#include "platform/childwindow.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "taxyear/setupvalues.h"

namespace gravon {

class PrintPanel;
class SetupPanel;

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
    FormControls form_;  // the rows and buttons

    // The controls the window's code works with (the rest it finds in form_ by name).
    NumBox* numPMems = nullptr;
    NumBox* numMedDeduct = nullptr;
    OptionButton* Option3_0 = nullptr;  // "&Yes"
    OptionButton* Option3_1 = nullptr;  // "&No"
    Label* sivbLB1_11 = nullptr;  // "(plus a "once-off" cost of R"
    NumBox* numOnceOff = nullptr;
    Label* sivbLB1_5 = nullptr;   // "for the company car and this does not include ..."

    Button* cmdOk = nullptr;
    Button* cmdCalculate = nullptr;
    Button* cmdSettings = nullptr;
    Button* cmdRAExpl = nullptr;
    Button* cmdPrint = nullptr;

    // The R/A panel.
    Frame* Frame4 = nullptr;
    Label* Label2_4 = nullptr;  // limit A's figures
    Label* Label2_5 = nullptr;  // limit C's figures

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
