#include "periodic/frmdaily.h"

#include "periodic/frmdailyfields.h"
#include "periodic/model/periodiccommon.h"
#include "platform/appcontext.h"
#include "platform/form.h"

namespace gravon {

using periodic::DailyValues;
using periodic::kDailyFields;
using periodic::kDailyResultFields;
using periodic::DailyRow;

namespace {

// Captions from 120, 3135 wide; boxes from 3345; rows 240 twips high.
constexpr FormLayout kLayout{.rowHeight = 240, .caption = {nullptr, nullptr, 120, 3135}, .boxLeft = 3345};

// The IRP5Day record.
constexpr auto kIRP5Day = PeriodRecord({
    {"TypeAM", "Daily Check", "Daaglikse Inkomste"},
    Caption("Employee", true),
    Caption("Age"),
    {"AgeNum"},
    Caption("TravAll"),
    {"RecBefNum"},
});

}  // namespace

frmDaily::frmDaily(AppContext& app)
    : PeriodicWindow(app, QStringLiteral("frmDaily"), QStringLiteral("Daily"), 4875, 5595,
                     {kIRP5Day, "IRP5Day", "Daily.rpt", "Daily"}) {
    const FormControls inputs = BuildForm(this, kDailyFields, kLayout, v_);
    shown_ = BuildForm(this, kDailyResultFields, kLayout, results_);
    silgEdit23 = inputs.get(periodic::dailyrows::silgEdit23);
    sidbEdit1 = inputs.get(periodic::dailyrows::sidbEdit1);
    numComm = inputs.get(periodic::dailyrows::numComm);
    sidbEdit4 = inputs.get(periodic::dailyrows::sidbEdit4);
    sidbEdit6 = inputs.get(periodic::dailyrows::sidbEdit6);
    numMedAidBens = inputs.get(periodic::dailyrows::numMedAidBens);
    silgEdit25 = inputs.get(periodic::dailyrows::silgEdit25);
    silgEdit26 = inputs.get(periodic::dailyrows::silgEdit26);
    sivbLB1_14 = inputs.beside(periodic::dailyrows::numMedAidBens).front();  // its caption
    silgEdit15 = shown_.get(periodic::dailyresultrows::silgEdit15);
    numMAns1 = shown_.get(periodic::dailyresultrows::numMAns1);
    numMAns2 = shown_.get(periodic::dailyresultrows::numMAns2);
    numMAns3 = shown_.get(periodic::dailyresultrows::numMAns3);

    connect(silgEdit23, &NumBox::lostFocus, this, &frmDaily::silgEdit23_LostFocus);

    BuildFrame(DailyRow(17) + 120, kDailySetupPlace, DailyPrintPlace());
}

void frmDaily::SetDefaults() {
    v_ = DailyValues{};
    // The medical aid boxes keep their design value 0.
    for (NumBox* box : {silgEdit23, sidbEdit1, numComm, sidbEdit4, sidbEdit6, silgEdit25, silgEdit26})
        box->setValue(0);
}

void frmDaily::silgEdit23_LostFocus() {
    ApplyMembersAgeRule(v_.EmployeeAge, numMedAidBens, sivbLB1_14);
}

void frmDaily::cmdCalculate_Click() {
    results_ = periodic::CalculateDaily(app().state, v_, setup_);
    if (results_.ClearMembers) {
        numMedAidBens->setValue(0);
        numMedAidBens->setEnabled(false);
    }
    ShowBound(shown_, kDailyResultFields, results_);
}

PeriodicRecordValues frmDaily::PrintValues() const {
    // The UIF and skills levy amounts exist only in their boxes: printed as shown.
    return {
        {"AgeNum", int(v_.EmployeeAge)},
        {"SalNum", v_.Salary},
        {"DirFeesNum", v_.Commission},
        {"RecBefNum", v_.TravelAllowance},
        {"BonusNum", v_.BonusAmount},
        {"MedExpNum", 0.0},
        {"PenContNum", v_.PensionAllowed},
        {"RAContNum", v_.RAAllowed},
        {"UIFEMPENum", numMAns1->shownValue()},
        {"UIFEMPRNum", numMAns2->shownValue()},
        {"SDLNum", numMAns3->shownValue()},
        {"Taxliabilitynum", v_.DayTax},
        {"EmpERMedAidContnum", v_.EmployerMedAid},
        {"EmpEEMedAidContnum", v_.EmployeeMedAid},
        {"AnnCalcBens3num", int(v_.MedAidMembers)},
        {"MedAidBensnum", silgEdit15->wholeValue()},
        {"Taxcreditnum", v_.MedicalCredit},
        {"TotalNum", periodic::TotalTaxDeduction(v_.DayTax, v_.MedicalCredit)},
    };
}

}  // namespace gravon
