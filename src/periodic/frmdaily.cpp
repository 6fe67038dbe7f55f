#include "periodic/frmdaily.h"

#include "periodic/model/periodiccommon.h"
#include "periodic/periodicrows.h"
#include "platform/appcontext.h"

namespace gravon {

using periodic::DailyValues;

namespace {

constexpr int kTop = 120;
constexpr int kRowStep = 240;
constexpr int kGap = 120;
// Rows 0 to 10 are the inputs; a gap before the UIF rows (11 to 13) and another before
// the tax rows (14 to 16).
constexpr int Row(int r) { return kTop + r * kRowStep + (r >= 11 ? kGap : 0) + (r >= 14 ? kGap : 0); }
constexpr double kAmount7 = 9999999.99;

using Row_ = PeriodicRow<DailyValues>;

const Row_ kRows[] = {
    {"Age", "silgEdit23", PeriodicBox::Whole, 3, 0.0, 999.0, nullptr, &DailyValues::EmployeeAge, Row(0)},
    {"Salary/remuneration", "sidbEdit1", PeriodicBox::Amount, 7, 0.0, kAmount7, &DailyValues::Salary, nullptr, Row(1),
     nullptr, false, PeriodicLeave::ZeroWhenReadsZero},
    {"Employer's med aid contrib.", "numEmpERMedAidCont", PeriodicBox::Amount, 7, 0.0, kAmount7,
     &DailyValues::EmployerMedAid, nullptr, Row(2)},
    {"Employee's med aid contrib.", "numEmpEEMedAidCont", PeriodicBox::Amount, 7, 0.0, kAmount7,
     &DailyValues::EmployeeMedAid, nullptr, Row(3)},
    {"Commissions", "numComm", PeriodicBox::Amount, 7, 0.0, kAmount7, &DailyValues::Commission, nullptr, Row(4),
     nullptr, false, PeriodicLeave::ZeroWhenReadsZero},
    {"Bonus", "sidbEdit4", PeriodicBox::Amount, 7, 0.0, kAmount7, &DailyValues::BonusAmount, nullptr, Row(5), nullptr,
     false, PeriodicLeave::ZeroWhenReadsZero},
    {"Travel allowance received", "sidbEdit6", PeriodicBox::Amount, 7, 0.0, kAmount7, &DailyValues::TravelAllowance,
     nullptr, Row(6), nullptr, false, PeriodicLeave::ZeroWhenReadsZero},
    {"Medical aid fund beneficiaries", "numMedAidBens", PeriodicBox::Whole, 2, 0.0, 99.0, nullptr,
     &DailyValues::MedAidMembers, Row(7), "sivbLB1_14"},
    {"Med Aid contribution deduction", "silgEdit15", PeriodicBox::WholeResult, 0, std::nullopt, std::nullopt, nullptr,
     nullptr, Row(8)},
    {"Allowable pension contributions", "silgEdit25", PeriodicBox::Whole, 8, 0.0, 99999999.0,
     &DailyValues::PensionAllowed, nullptr, Row(9)},
    {"Allowable R/A contributions", "silgEdit26", PeriodicBox::Whole, 8, 0.0, 99999999.0, &DailyValues::RAAllowed,
     nullptr, Row(10)},
    {"UIF contribution Employee", "numMAns1", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr,
     nullptr, Row(11)},
    {"UIF contribution Employer", "numMAns2", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr,
     nullptr, Row(12)},
    {"S.D.L.", "numMAns3", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr, nullptr, Row(13)},
    {"Tax liability", "numMAns", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr, nullptr, Row(14)},
    {"Tax credit", "numTaxCredit", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr, nullptr,
     Row(15)},
    {"Total tax deduction", "numTaxLiability", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr,
     nullptr, Row(16)},
};

constexpr PeriodicColumns kColumns{120, 3135, 0, 3345, 0, 1215, 240};

// The IRP5Day record, in the order its fields are written.
const PeriodicRecordField kIRP5Day[] = {
    {"TypeAM", "Daily Check", "Daaglikse Inkomste"},
    {"Employee", " For : ", "Vir : ", true},
    {"Age", "Age : ", "Ouderdom : "},
    {"AgeNum"},
    {"Sal", "Remuneration/salary", "Besoldiging"},
    {"SalNum"},
    {"DirFees", "Commissions", "Kommissie"},
    {"DirFeesNum"},
    {"TravAll", "Travel allowance ", "Reistoelae "},
    {"RecBefNum"},
    {"Bonus", "Bonus", "Bonus"},
    {"BonusNum"},
    {"MedExp", "Medical expenses", "Mediese onkoste"},
    {"MedExpNum"},
    {"PenCont", "Allowable pension contributions", "Toelaatbare pension bydrae"},
    {"PenContNum"},
    {"RACont", "Allowable R/A contributions", "Toelaatbare U/T bydrae"},
    {"RAContNum"},
    {"UIFEMPE", "U.I.F. contribution employee", "U.I.F. bydrae werknemer"},
    {"UIFEMPENum"},
    {"UIFEMPR", "U.I.F. contribution employer", "U.I.F. bydrae werkgewer"},
    {"UIFEMPRNum"},
    {"SDL", "S.D.L.", "S.D.L."},
    {"SDLNum"},
    {"EOE", "(E.& O.E.)", "(B.& F.W.)"},
    {"Taxliability", "Tax liability", "Belasting verpligting"},
    {"Taxliabilitynum"},
    {"EmpERMedAidCont", "Employer's med aid contrib.", "Werkgewer se bydrae aan mediesefonds"},
    {"EmpERMedAidContnum"},
    {"EmpEEMedAidCont", "Employee's med aid contrib.", "Werknemer se bydrae aan mediesefonds"},
    {"EmpEEMedAidContnum"},
    {"AnnCalcBens3", "Medical aid fund beneficiaries", "Getal mediesefondslede en afhanklikes"},
    {"AnnCalcBens3num"},
    {"MedAidBens", "Med Aid contribution deduction", "Mediesfondsbydrae afrekking"},
    {"MedAidBensnum"},
    {"TaxCredit", "Tax credit", "Belastingkrediet"},
    {"Taxcreditnum"},
    {"Total", "Total tax deduction", "Totaal belasting"},
    {"TotalNum"},
};

}  // namespace

frmDaily::frmDaily(AppContext& app) : ChildWindow(app, QStringLiteral("frmDaily"), QStringLiteral("Daily"), 4875, 5595) {
    setFont(BoldFont());
    const QHash<QString, NumBox*> boxes = BuildPeriodicRows<DailyValues>(this, kRows, kColumns, v_);
    silgEdit23 = boxes.value("silgEdit23");
    sidbEdit1 = boxes.value("sidbEdit1");
    numComm = boxes.value("numComm");
    sidbEdit4 = boxes.value("sidbEdit4");
    sidbEdit6 = boxes.value("sidbEdit6");
    numMedAidBens = boxes.value("numMedAidBens");
    silgEdit15 = boxes.value("silgEdit15");
    silgEdit25 = boxes.value("silgEdit25");
    silgEdit26 = boxes.value("silgEdit26");
    numMAns1 = boxes.value("numMAns1");
    numMAns2 = boxes.value("numMAns2");
    numMAns3 = boxes.value("numMAns3");
    numMAns = boxes.value("numMAns");
    numTaxCredit = boxes.value("numTaxCredit");
    numTaxLiability = boxes.value("numTaxLiability");
    sivbLB1_14 = findChild<QWidget*>(QStringLiteral("sivbLB1_14"));

    connect(silgEdit23, &NumBox::lostFocus, this, &frmDaily::silgEdit23_LostFocus);

    const PeriodicControls c = MakePeriodicControls(
        this, Row(17) + 120, kDailySetupPlace, DailyPrintPlace(), setup_, ReportLanguage, EmployeeName,
        [this] { cmdCalculate_Click(); }, [this] { return WritePrintRecord(); });
    buttons_ = c.buttons;
    setup = c.setup;
    fraPrint = c.fraPrint;
}

void frmDaily::Form_Load() {
    setup->ReadSetup();
    v_ = DailyValues{};
    EmployeeName.clear();
    // The medical aid boxes keep their design value 0.
    for (NumBox* box : {silgEdit23, sidbEdit1, numComm, sidbEdit4, sidbEdit6, silgEdit25, silgEdit26})
        box->setValue(0);
    fraPrint->nameBox()->setText(EmployeeName);
    setup->ShowSetupValues();
    cmdCalculate_Click();
}

void frmDaily::silgEdit23_LostFocus() {
    ApplyMembersAgeRule(v_.EmployeeAge, numMedAidBens, sivbLB1_14);
}

void frmDaily::cmdCalculate_Click() {
    const periodic::DailyResults r = periodic::CalculateDaily(app().state, v_, setup_);
    silgEdit15->setValue(r.MedAidDeductionShown);
    if (r.clearMembers) {
        numMedAidBens->setValue(0);
        numMedAidBens->setEnabled(false);
    }
    numMAns1->setValue(r.EmployeeUIFAmount);
    numMAns2->setValue(r.EmployerUIFAmount);
    numMAns3->setValue(r.SkillsLevy);
    numMAns->setValue(r.TaxLiability);
    numTaxCredit->setValue(r.TaxCredit);
    numTaxLiability->setValue(r.TotalTax);
}

StoreResult frmDaily::WritePrintRecord() {
    // The UIF and skills levy amounts exist only in their boxes: printed as shown.
    const PeriodicRecordValues values = {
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
    return WritePeriodicRecord(app(), kIRP5Day, LanguageOf(ReportLanguage), EmployeeName, values,
                               QStringLiteral("IRP5Day"), QStringLiteral("Daily.rpt"), QStringLiteral("Daily"));
}

}  // namespace gravon
