/*
 * Builds the daily window from its two field tables, with the inputs bound to v_ and the results
 * bound to results_, and keeps pointers to the boxes it resets, reads or prints. Leaving the age
 * box applies the members age rule. Calculate runs periodic::CalculateDaily, clears and disables
 * the members box when the result asks for it, and then shows the results. The IRP5Day record is
 * put together by PeriodRecord from a few leading fields and a set of named value readers.
 */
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

}  // namespace

frmDaily::frmDaily(AppContext& app)
    : PeriodicWindow(app, QStringLiteral("frmDaily"), QStringLiteral("Daily"), 4875, 5595,
                     {"IRP5Day", "Daily.rpt", "Daily"}) {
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
    // The members box's caption is the first widget placed beside it; it is kept so that it can be
    // passed to ApplyMembersAgeRule along with the box.
    sivbLB1_14 = inputs.beside(periodic::dailyrows::numMedAidBens).front();  // its caption
    silgEdit15 = shown_.get(periodic::dailyresultrows::silgEdit15);
    numMAns1 = shown_.get(periodic::dailyresultrows::numMAns1);
    numMAns2 = shown_.get(periodic::dailyresultrows::numMAns2);
    numMAns3 = shown_.get(periodic::dailyresultrows::numMAns3);

    connect(silgEdit23, &NumBox::lostFocus, this, &frmDaily::silgEdit23_LostFocus);

    // DailyRow(17) is the button row at 4440; with 120 added, BuildFrame receives 4560.
    BuildFrame(DailyRow(17) + 120, kDailySetupPlace, DailyPrintPlace());
}

void frmDaily::SetDefaults() {
    v_ = DailyValues{};
    // The medical aid boxes keep their design value 0.
    for (NumBox* box : {silgEdit23, sidbEdit1, numComm, sidbEdit4, sidbEdit6, silgEdit25, silgEdit26})
        box->setValue(0);
}

void frmDaily::silgEdit23_LostFocus() {
    // The age, the members box and its caption all go to ApplyMembersAgeRule together.
    ApplyMembersAgeRule(v_.EmployeeAge, numMedAidBens, sivbLB1_14);
}

void frmDaily::cmdCalculate_Click() {
    results_ = periodic::CalculateDaily(app().state, v_, setup_);
    // When the model sets ClearMembers, the members box is zeroed and disabled after the
    // calculation, and this method does not enable it again.
    if (results_.ClearMembers) {
        numMedAidBens->setValue(0);
        numMedAidBens->setEnabled(false);
    }
    ShowBound(shown_, kDailyResultFields, results_);
}

// The UIF and skills levy amounts exist only in their boxes: printed as shown.
struct frmDaily::PrintTable {
    using W = frmDaily;

    // The first list holds the leading fields in writing order, and the named readers fill in the
    // rest. The single members count is written as AnnCalcBens3num, MedExpNum is written as 0, and
    // TotalNum combines DayTax with the medical credit.
    static constexpr auto kIRP5Day = PeriodRecord<W>(
        {
            {"TypeAM", "Daily Check", "Daaglikse Inkomste"},
            Caption("Employee", true),
            Caption("Age"),
            {"AgeNum", [](const W& w) { return int(w.v_.EmployeeAge); }},
            Caption("TravAll"),
            {"RecBefNum", [](const W& w) { return w.v_.TravelAllowance; }},
        },
        {
            .SalNum = [](const W& w) { return w.v_.Salary; },
            .DirFeesNum = [](const W& w) { return w.v_.Commission; },
            .BonusNum = [](const W& w) { return w.v_.BonusAmount; },
            .MedExpNum = [](const W&) { return 0.0; },
            .PenContNum = [](const W& w) { return w.v_.PensionAllowed; },
            .RAContNum = [](const W& w) { return w.v_.RAAllowed; },
            .UIFEMPENum = [](const W& w) { return w.numMAns1->shownValue(); },
            .UIFEMPRNum = [](const W& w) { return w.numMAns2->shownValue(); },
            .SDLNum = [](const W& w) { return w.numMAns3->shownValue(); },
            .Taxliabilitynum = [](const W& w) { return w.v_.DayTax; },
            .EmpERMedAidContnum = [](const W& w) { return w.v_.EmployerMedAid; },
            .EmpEEMedAidContnum = [](const W& w) { return w.v_.EmployeeMedAid; },
            .AnnCalcBens3num = [](const W& w) { return int(w.v_.MedAidMembers); },
            .MedAidBensnum = [](const W& w) { return w.silgEdit15->wholeValue(); },
            .Taxcreditnum = [](const W& w) { return w.v_.MedicalCredit; },
            .TotalNum = [](const W& w) { return periodic::TotalTaxDeduction(w.v_.DayTax, w.v_.MedicalCredit); },
        });
};

PrintRecordBuilder frmDaily::PrintRecord(PrintLanguage language) const {
    // Passes the record, the language, the base's EmployeeName and this window to PeriodicRecord.
    return PeriodicRecord<frmDaily>(PrintTable::kIRP5Day, language, EmployeeName, *this);
}

}  // namespace gravon
