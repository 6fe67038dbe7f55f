/*
 * Builds the annual window from its two field tables, with the input boxes bound to the working
 * values in v_ and the result boxes bound to results_. The constructor takes the controls it needs
 * by row handle and wires up the month boxes, the duplicate button, the age box and the pair of
 * date boxes. Calculate runs periodic::CalculateAnnual on the app state, v_ and setup_, zeroes the
 * month boxes that the result clears, and shows the results. PrintTable lists the IRP5Ann fields
 * in writing order, and PrintRecord hands them to PeriodicRecord with the chosen language.
 */
#include "periodic/frmannual.h"

#include "periodic/frmannualfields.h"
#include "periodic/model/periodiccommon.h"
#include "platform/appcontext.h"
#include "platform/daterange.h"
#include "platform/form.h"
#include "platform/leavejudge.h"
#include "platform/msgbox.h"

namespace gravon {

using periodic::AnnualValues;
using periodic::AnnualResult;
using periodic::kAnnualBoxLeft;
using periodic::kAnnualFields;
using periodic::kAnnualResultFields;

namespace {

// Captions from 120, 3480 wide; input boxes from 3720, result boxes from 3600; rows 240
// twips high.
constexpr FormLayout kLayout{.rowHeight = 240,
                             .caption = {nullptr, nullptr, 120, 3480},
                             .resultLeft = 3600,
                             .boxLeft = kAnnualBoxLeft};

// The month boxes by calendar month, as the frame reads them left to right.
constexpr int kMonthOrder[12] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2};

// The per-month member limit that CapMembers enforces. The boxes' own format lets values up to 99
// through, so this check is what holds the cap.
constexpr int kMaxMembers = periodic::kMaxMembersPerMonth;
const QString kCapMessage = QStringLiteral("Only a maximum of 24 are allowed i.e. Principal member & first beneficiary!");

}  // namespace

frmAnnual::frmAnnual(AppContext& app)
    : PeriodicWindow(app, QStringLiteral("frmAnnual"), QStringLiteral("Annual"), 5115, 6090,
                     {"IRP5Ann", "Annual.rpt", "Annual"}) {
    // The input boxes write into v_, and only the returned handles are used here. The result
    // controls stay in shown_ so that ShowBound can fill them in cmdCalculate_Click.
    const FormControls inputs = BuildForm(this, kAnnualFields, kLayout, v_);
    shown_ = BuildForm(this, kAnnualResultFields, kLayout, results_);
    silgEdit1 = inputs.get(periodic::annualrows::silgEdit1);
    silgEdit2 = inputs.get(periodic::annualrows::silgEdit2);
    numEmpERMedAidCont = inputs.get(periodic::annualrows::numEmpERMedAidCont);
    numEmpEEMedAidCont = inputs.get(periodic::annualrows::numEmpEEMedAidCont);
    numDirFees = inputs.get(periodic::annualrows::numDirFees);
    silgEdit4 = inputs.get(periodic::annualrows::silgEdit4);
    silgEdit8 = inputs.get(periodic::annualrows::silgEdit8);
    silgEdit6 = inputs.get(periodic::annualrows::silgEdit6);
    silgEdit7 = inputs.get(periodic::annualrows::silgEdit7);
    silgEdit15 = shown_.get(periodic::annualresultrows::silgEdit15);
    // The row gives the twelve boxes January first, so members[month - 1] is that calendar month's
    // box. They are stored from index 1, which leaves numAnnCalcBens[0] unused; for example month
    // 3 takes members[2], numAnnCalcBens_3, March.
    const auto members = inputs.get(periodic::annualrows::numAnnCalcBens);
    for (int month = 1; month <= 12; ++month) {
        NumBox* box = members[month - 1];
        // Leaving a month box caps it with the deferred message, so an entry above kMaxMembers is
        // cut down as soon as focus moves away.
        connect(box, &NumBox::lostFocus, this, [this, box] { CapMembers(box, CapSays::OnceLeft); });
        numAnnCalcBens[month] = box;
    }
    cmdDuplicate = inputs.get(periodic::annualrows::cmdDuplicate);
    connect(cmdDuplicate, &QPushButton::clicked, this, &frmAnnual::cmdDuplicate_Click);

    // The dates, whose bounds move so the start can never come after the end.
    dtStartDate = inputs.get(periodic::annualrows::dtStartDate);
    dtEndDate = inputs.get(periodic::annualrows::dtEndDate);
    dates_ = new DateRange(this, dtStartDate, dtEndDate);
    for (DateBox* box : {dtStartDate, dtEndDate}) {
        // After the range's message: an emptied box shows its last date again.
        connect(box, &DateBox::rejectedInvalid, this, [box] { RestoreEmptiedDate(box); });
    }

    // silgEdit1 is the Age box; leaving it switches the month boxes and the duplicate button on or
    // off by age.
    connect(silgEdit1, &NumBox::lostFocus, this, &frmAnnual::silgEdit1_LostFocus);

    // AnnualResult(4) is the button row of the field table, at 5520 twips; with 120 added,
    // BuildFrame receives 5640.
    BuildFrame(AnnualResult(4) + 120, kAnnualSetupPlace, AnnualPrintPlace());
}

// v_ is reset first so that the date boxes take the start and end dates of a default AnnualValues.
// All nine input boxes and all twelve month boxes are set to 0, while the result boxes keep what
// they show.
void frmAnnual::SetDefaults() {
    v_ = AnnualValues{};
    for (NumBox* box : {silgEdit1, silgEdit2, numEmpERMedAidCont, numEmpEEMedAidCont, numDirFees, silgEdit4,
                        silgEdit8, silgEdit6, silgEdit7})
        box->setValue(0);
    for (int month = 1; month <= 12; ++month) numAnnCalcBens[month]->setValue(0);
    dtStartDate->setValue(static_cast<int>(v_.StartDate));
    dtEndDate->setValue(static_cast<int>(v_.EndDate));
}

void frmAnnual::CapMembers(NumBox* box, CapSays says) {
    // Values at or under the limit are left untouched, so calling this for every month, as the
    // duplicate button does, changes only the boxes that are over it.
    if (box->value() <= kMaxMembers) return;
    if (says == CapSays::OnceLeft) {
        // The box is capped at once; its message waits for the click that left it, which
        // may close the window.
        box->setValue(kMaxMembers);
        MsgBoxWhileOpen(box, kCapMessage);
        return;
    }
    // On this path the message comes before the box is capped, the reverse of the OnceLeft order.
    MsgBox(this, kCapMessage);
    box->setValue(kMaxMembers);
}

void frmAnnual::cmdDuplicate_Click() {
    // Every month over the limit is capped, each with its own message, before March is copied.
    for (int month = 1; month <= 12; ++month) CapMembers(numAnnCalcBens[month], CapSays::Now);
    // March is read from v_, the value bound to its box, not from the box itself. kMonthOrder then
    // writes it into every month from March through February, March included; with March at 5, all
    // twelve boxes end at 5.
    const int march = v_.MembersByMonth[3];
    for (int month : kMonthOrder) numAnnCalcBens[month]->setValue(march);
}

void frmAnnual::silgEdit1_LostFocus() {
    // The decision comes from v_.EmployeeAge through periodic::IsSeniorAge. At senior age every
    // month box is disabled and set to 0, and the duplicate button is disabled; below it they are
    // enabled again and keep whatever they hold.
    const bool underSenior = !periodic::IsSeniorAge(v_.EmployeeAge);
    for (int month = 1; month <= 12; ++month) {
        numAnnCalcBens[month]->setEnabled(underSenior);
        if (!underSenior) numAnnCalcBens[month]->setValue(0);
    }
    cmdDuplicate->setEnabled(underSenior);
}

void frmAnnual::cmdCalculate_Click() {
    // The model's results are taken first and the months marked in ClearedMonths are zeroed
    // afterwards, so the figures shown come from the counts in v_ before that zeroing.
    results_ = periodic::CalculateAnnual(app().state, v_, setup_);
    for (int month = 1; month <= 12; ++month)
        if (results_.ClearedMonths[month]) numAnnCalcBens[month]->setValue(0);
    ShowBound(shown_, kAnnualResultFields, results_);
}

// The IRP5Ann record, in the order its fields are written.
struct frmAnnual::PrintTable {
    using W = frmAnnual;
    // The members of a calendar month (1 = January).
    template <int Month>
    static int Members(const W& w) { return int(w.v_.MembersByMonth[Month]); }

    // Entries with three strings give a field name with its two language texts, and entries with a
    // function give a value read from the window. Members<Month> writes the month counts from
    // March to February, in the frame's order. MedExpNum is written as 0, PAYENum combines PayeTax
    // with the medical credit, and TotalNum combines PeriodTax with it. MedAidBensnum is read from
    // the result box silgEdit15, not from results_.
    static constexpr PeriodicRecordField<W> kIRP5Ann[] = {
        {"TypeAM", "Annual Check", "Jaarlikse Inkomste"},
        Caption("Employee", true),
        Caption("Age"),
        {"AgeNum", [](const W& w) { return int(w.v_.EmployeeAge); }},
        Caption("Sal"),
        {"SalNum", [](const W& w) { return w.v_.Salary; }},
        Caption("DirFees"),
        {"DirFeesNum", [](const W& w) { return w.v_.Commission; }},
        Caption("Bonus"),
        {"BonusNum", [](const W& w) { return w.v_.BonusAmount; }},
        {"TravAll", "Travel allowance received", "Reistoelae ontvang"},
        {"RecBefNum", [](const W& w) { return w.v_.TravelAllowance; }},
        Caption("MedExp"),
        {"MedExpNum", [](const W&) { return 0.0; }},
        Caption("PenCont"),
        {"PenContNum", [](const W& w) { return w.v_.PensionAllowed; }},
        Caption("RACont"),
        {"RAContNum", [](const W& w) { return w.v_.RAAllowed; }},
        Caption("SDate"),
        {"SDateNum", [](const W& w) { return PrintDate(w.v_.StartDate); }},
        Caption("EDate"),
        {"EDateNum", [](const W& w) { return PrintDate(w.v_.EndDate); }},
        {"SITE", "SITE", "SIBW"},
        {"SITENum", [](const W& w) { return w.v_.SiteTax; }},
        {"PAYE", "PAYE", "LBS"},
        {"PAYENum", [](const W& w) { return periodic::TotalTaxDeduction(w.v_.PayeTax, w.v_.MedicalCredit); }},
        Caption("Taxliability"),
        {"Taxliabilitynum", [](const W& w) { return w.v_.PeriodTax; }},
        Caption("TaxCredit"),
        {"Taxcreditnum", [](const W& w) { return w.v_.MedicalCredit; }},
        {"NumOFBens", "Number of Medical Aid Beneficiaries", "Getal mediesefondslede en afhanklikes"},
        Caption("EmpERMedAidCont"),
        {"EmpERMedAidContnum", [](const W& w) { return w.v_.EmployerMedAid; }},
        Caption("EmpEEMedAidCont"),
        {"EmpEEMedAidContnum", [](const W& w) { return w.v_.EmployeeMedAid; }},
        {"AnnCalcBens3", "Mar", "Mar"},
        {"AnnCalcBens3num", &Members<3>},
        {"AnnCalcBens4", "Apr ", "Apr "},
        {"AnnCalcBens4num", &Members<4>},
        {"AnnCalcBens5", "May", "Mei"},
        {"AnnCalcBens5num", &Members<5>},
        {"AnnCalcBens6", "Jun", "Jun"},
        {"AnnCalcBens6num", &Members<6>},
        {"AnnCalcBens7", "Jul", "Jul"},
        {"AnnCalcBens7num", &Members<7>},
        {"AnnCalcBens8", "Aug", "Aug"},
        {"AnnCalcBens8num", &Members<8>},
        {"AnnCalcBens9", "Sep", "Sep"},
        {"AnnCalcBens9num", &Members<9>},
        {"AnnCalcBens10", "Oct", "Okt"},
        {"AnnCalcBens10num", &Members<10>},
        {"AnnCalcBens11", "Nov", "Nov"},
        {"AnnCalcBens11num", &Members<11>},
        {"AnnCalcBens12", "Dec", "Dec"},
        {"AnnCalcBens12num", &Members<12>},
        {"AnnCalcBens1", "Jan", "Jan"},
        {"AnnCalcBens1num", &Members<1>},
        {"AnnCalcBens2", "Feb", "Feb"},
        {"AnnCalcBens2num", &Members<2>},
        Caption("MedAidBens"),
        {"MedAidBensnum", [](const W& w) { return w.silgEdit15->wholeValue(); }},
        {"Total", "Total tax deduction", "Totaal"},
        {"TotalNum", [](const W& w) { return periodic::TotalTaxDeduction(w.v_.PeriodTax, w.v_.MedicalCredit); }},
        Caption("EOE"),
    };
};

PrintRecordBuilder frmAnnual::PrintRecord(PrintLanguage language) const {
    // Passes the table, the language, the base's EmployeeName and this window to PeriodicRecord,
    // and each value function reads from that window.
    return PeriodicRecord<frmAnnual>(PrintTable::kIRP5Ann, language, EmployeeName, *this);
}

}  // namespace gravon
