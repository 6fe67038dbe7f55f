#include "periodic/frmannual.h"

#include "periodic/model/periodiccommon.h"
#include "periodic/periodicrows.h"
#include "platform/appcontext.h"
#include "platform/daterange.h"
#include "platform/msgbox.h"
#include "taxyear/dayserial.h"

namespace gravon {

using periodic::AnnualValues;

namespace {

constexpr int kTop = 120;
constexpr int kRowStep = 240;
constexpr int Row(int r) { return kTop + r * kRowStep; }
// The month frame stands in the place of the eighth row; the rows below follow it.
constexpr int kFrame1Top = Row(7);
constexpr int kFrame1Height = 1335;
constexpr int Below(int r) { return kFrame1Top + kFrame1Height + 105 + r * kRowStep; }
constexpr int Result(int r) { return Below(5) + 120 + r * kRowStep; }

using Row_ = PeriodicRow<AnnualValues>;

const Row_ kRows[] = {
    {"Age", "silgEdit1", PeriodicBox::Whole, 3, 0.0, 999.0, nullptr, &AnnualValues::EmployeeAge, Row(0)},
    {"Salary/remuneration", "silgEdit2", PeriodicBox::Whole, 9, 0.0, 999999999.0, &AnnualValues::Salary, nullptr,
     Row(1)},
    {"Employer's med aid contrib.", "numEmpERMedAidCont", PeriodicBox::Whole, 8, std::nullopt, 99999999.0,
     &AnnualValues::EmployerMedAid, nullptr, Row(2)},
    {"Employee's med aid contrib.", "numEmpEEMedAidCont", PeriodicBox::Whole, 8, std::nullopt, 99999999.0,
     &AnnualValues::EmployeeMedAid, nullptr, Row(3)},
    {"Commissions", "numDirFees", PeriodicBox::Whole, 9, 0.0, 999999999.0, &AnnualValues::Commission, nullptr,
     Row(4)},
    {"Bonus", "silgEdit4", PeriodicBox::Whole, 9, 0.0, 999999999.0, &AnnualValues::BonusAmount, nullptr, Row(5)},
    {"Travel allowance received", "silgEdit8", PeriodicBox::Whole, 9, 0.0, 999999999.0,
     &AnnualValues::TravelAllowance, nullptr, Row(6)},
    {"Med Aid contribution deduction", "silgEdit15", PeriodicBox::WholeResult, 0, std::nullopt, std::nullopt,
     nullptr, nullptr, Below(0)},
    {"Allowable pension contributions", "silgEdit6", PeriodicBox::Whole, 9, 0.0, 999999999.0,
     &AnnualValues::PensionAllowed, nullptr, Below(1)},
    {"Allowable R/A contributions", "silgEdit7", PeriodicBox::Whole, 9, 0.0, 999999999.0,
     &AnnualValues::RAAllowed, nullptr, Below(2)},
    // Below(3) and Below(4) are the date boxes.
    {"Tax liability", "numMAns", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr, nullptr,
     Result(0)},
    {"Tax credit", "numTaxCredit", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr, nullptr,
     Result(1)},
    {"Total tax deduction", "numTaxLiability", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr,
     nullptr, Result(2)},
    {"PAYE", "numAns_1", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr, nullptr, Result(3)},
};

constexpr PeriodicColumns kColumns{120, 3480, 0, 3720, 3600, 1215, 240};

// The month table reads the tax year from March on the left to February on the right.
constexpr int kMonthOrder[12] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2};
const char* const kMonthLabels[12] = {"Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                      "Sep", "Oct", "Nov", "Dec", "Jan", "Feb"};

constexpr int kMaxMembers = periodic::kMaxMembersPerMonth;
const QString kCapMessage = QStringLiteral("Only a maximum of 24 are allowed i.e. Principal member & first beneficiary!");

// The IRP5Ann record, in the order its fields are written.
const PeriodicRecordField kIRP5Ann[] = {
    {"TypeAM", "Annual Check", "Jaarlikse Inkomste"},
    {"Employee", " For : ", "Vir : ", true},
    {"Age", "Age : ", "Ouderdom : "},
    {"AgeNum"},
    {"Sal", "Remuneration/salary", "Besoldiging"},
    {"SalNum"},
    {"DirFees", "Commissions", "Kommissie"},
    {"DirFeesNum"},
    {"Bonus", "Bonus", "Bonus"},
    {"BonusNum"},
    {"TravAll", "Travel allowance received", "Reistoelae ontvang"},
    {"RecBefNum"},
    {"MedExp", "Medical expenses", "Mediese onkoste"},
    {"MedExpNum"},
    {"PenCont", "Allowable pension contributions", "Toelaatbare pension bydrae"},
    {"PenContNum"},
    {"RACont", "Allowable R/A contributions", "Toelaatbare U/T bydrae"},
    {"RAContNum"},
    {"SDate", "Start date", "Begin datum"},
    {"SDateNum"},
    {"EDate", "End date", "Eind datum"},
    {"EDateNum"},
    {"SITE", "SITE", "SIBW"},
    {"SITENum"},
    {"PAYE", "PAYE", "LBS"},
    {"PAYENum"},
    {"Taxliability", "Tax liability", "Belasting verpligting"},
    {"Taxliabilitynum"},
    {"TaxCredit", "Tax credit", "Belastingkrediet"},
    {"Taxcreditnum"},
    {"NumOFBens", "Number of Medical Aid Beneficiaries", "Getal mediesefondslede en afhanklikes"},
    {"EmpERMedAidCont", "Employer's med aid contrib.", "Werkgewer se bydrae aan mediesefonds"},
    {"EmpERMedAidContnum"},
    {"EmpEEMedAidCont", "Employee's med aid contrib.", "Werknemer se bydrae aan mediesefonds"},
    {"EmpEEMedAidContnum"},
    {"AnnCalcBens3", "Mar", "Mar"},
    {"AnnCalcBens3num"},
    {"AnnCalcBens4", "Apr ", "Apr "},
    {"AnnCalcBens4num"},
    {"AnnCalcBens5", "May", "Mei"},
    {"AnnCalcBens5num"},
    {"AnnCalcBens6", "Jun", "Jun"},
    {"AnnCalcBens6num"},
    {"AnnCalcBens7", "Jul", "Jul"},
    {"AnnCalcBens7num"},
    {"AnnCalcBens8", "Aug", "Aug"},
    {"AnnCalcBens8num"},
    {"AnnCalcBens9", "Sep", "Sep"},
    {"AnnCalcBens9num"},
    {"AnnCalcBens10", "Oct", "Okt"},
    {"AnnCalcBens10num"},
    {"AnnCalcBens11", "Nov", "Nov"},
    {"AnnCalcBens11num"},
    {"AnnCalcBens12", "Dec", "Dec"},
    {"AnnCalcBens12num"},
    {"AnnCalcBens1", "Jan", "Jan"},
    {"AnnCalcBens1num"},
    {"AnnCalcBens2", "Feb", "Feb"},
    {"AnnCalcBens2num"},
    {"MedAidBens", "Med Aid contribution deduction", "Mediesfondsbydrae afrekking"},
    {"MedAidBensnum"},
    {"Total", "Total tax deduction", "Totaal"},
    {"TotalNum"},
    {"EOE", "(E.& O.E.)", "(B.& F.W.)"},
};

}  // namespace

frmAnnual::frmAnnual(AppContext& app) : ChildWindow(app, QStringLiteral("frmAnnual"), QStringLiteral("Annual"), 5115, 6090) {
    setFont(BoldFont());
    const QHash<QString, NumBox*> boxes = BuildPeriodicRows<AnnualValues>(this, kRows, kColumns, v_);
    silgEdit1 = boxes.value("silgEdit1");
    silgEdit2 = boxes.value("silgEdit2");
    numEmpERMedAidCont = boxes.value("numEmpERMedAidCont");
    numEmpEEMedAidCont = boxes.value("numEmpEEMedAidCont");
    numDirFees = boxes.value("numDirFees");
    silgEdit4 = boxes.value("silgEdit4");
    silgEdit8 = boxes.value("silgEdit8");
    silgEdit15 = boxes.value("silgEdit15");
    silgEdit6 = boxes.value("silgEdit6");
    silgEdit7 = boxes.value("silgEdit7");
    numMAns = boxes.value("numMAns");
    numTaxCredit = boxes.value("numTaxCredit");
    numTaxLiability = boxes.value("numTaxLiability");
    numAns_1 = boxes.value("numAns_1");

    // The members of each month, March to February, and the copying button.
    Frame1 = new Frame(this, QStringLiteral("Frame1"), QStringLiteral("Number of Medical Aid Beneficiaries "),
                       palette().color(QPalette::Window));
    PlaceTwips(Frame1, 120, kFrame1Top, 4815, kFrame1Height);
    for (int column = 0; column < 12; ++column) {
        const int month = kMonthOrder[column];
        const int left = 120 + column * 380;
        auto* label = new Label(Frame1, QStringLiteral("lblMonth_%1").arg(month), QString::fromLatin1(kMonthLabels[column]));
        PlaceTwips(label, left, 240, 360, 240);
        auto* box = new NumBox(Frame1, QStringLiteral("numAnnCalcBens_%1").arg(month), NumBox::Kind::Whole);
        PlaceTwips(box, left, 480, 360, 285);
        box->setDecimals(0);
        box->setDigits(2, 0);
        box->setBounds(0, 99);
        box->setValue(0);
        connect(box, &NumBox::valueChanged, this,
                [this, box, month] { v_.MembersByMonth[month] = static_cast<Integer>(box->wholeValue()); });
        connect(box, &NumBox::lostFocus, this, [this, box] { CapMembers(box); });
        numAnnCalcBens[month] = box;
    }
    cmdDuplicate = new Button(Frame1, QStringLiteral("cmdDuplicate"), QStringLiteral("Duplicate March to all 12 months "));
    PlaceTwips(cmdDuplicate, 840, 855, 3135, 375);
    connect(cmdDuplicate, &QPushButton::clicked, this, &frmAnnual::cmdDuplicate_Click);

    // The dates, whose bounds move so the start can never come after the end.
    const auto dateRow = [this](const char* caption, const char* name, int top) {
        auto* label = new Label(this, QStringLiteral("lbl_") + QLatin1String(name), QString::fromLatin1(caption));
        PlaceTwips(label, kColumns.captionLeft, top, kColumns.captionWidth, kColumns.rowHeight);
        auto* box = new DateBox(this, QString::fromLatin1(name));
        PlaceTwips(box, kColumns.boxLeft, top, kColumns.boxWidth, kColumns.rowHeight);
        return box;
    };
    dtStartDate = dateRow("Start date", "dtStartDate", Below(3));
    dtEndDate = dateRow("End date", "dtEndDate", Below(4));
    dates_ = new DateRange(this, dtStartDate, dtEndDate);
    for (DateBox* box : {dtStartDate, dtEndDate}) {
        // After the range's message: an emptied box shows its last date again.
        connect(box, &DateBox::rejectedInvalid, this, [box] { RestoreEmptiedDate(box); });
    }
    connect(dtStartDate, &DateBox::valueChanged, this, [this] { v_.StartDate = dtStartDate->value(); });
    connect(dtEndDate, &DateBox::valueChanged, this, [this] { v_.EndDate = dtEndDate->value(); });

    connect(silgEdit1, &NumBox::lostFocus, this, &frmAnnual::silgEdit1_LostFocus);

    const PeriodicControls c = MakePeriodicControls(
        this, Result(4) + 120, kAnnualSetupPlace, AnnualPrintPlace(), setup_, ReportLanguage, EmployeeName,
        [this] { cmdCalculate_Click(); }, [this] { return WritePrintRecord(); });
    buttons_ = c.buttons;
    setup = c.setup;
    fraPrint = c.fraPrint;
}

void frmAnnual::Form_Load() {
    setup->ReadSetup();
    v_ = AnnualValues{};
    EmployeeName.clear();
    for (NumBox* box : {silgEdit1, silgEdit2, numEmpERMedAidCont, numEmpEEMedAidCont, numDirFees, silgEdit4,
                        silgEdit8, silgEdit6, silgEdit7})
        box->setValue(0);
    for (int month = 1; month <= 12; ++month) numAnnCalcBens[month]->setValue(0);
    dtStartDate->setValue(static_cast<int>(v_.StartDate));
    dtEndDate->setValue(static_cast<int>(v_.EndDate));
    fraPrint->nameBox()->setText(EmployeeName);
    setup->ShowSetupValues();
    cmdCalculate_Click();
}

void frmAnnual::CapMembers(NumBox* box) {
    if (box->value() <= kMaxMembers) return;
    MsgBox(this, kCapMessage);
    box->setValue(kMaxMembers);
}

void frmAnnual::cmdDuplicate_Click() {
    for (int month = 1; month <= 12; ++month) CapMembers(numAnnCalcBens[month]);
    const int march = v_.MembersByMonth[3];
    for (int month : kMonthOrder) numAnnCalcBens[month]->setValue(march);
}

void frmAnnual::silgEdit1_LostFocus() {
    const bool underSenior = !periodic::IsSeniorAge(v_.EmployeeAge);
    for (int month = 1; month <= 12; ++month) {
        numAnnCalcBens[month]->setEnabled(underSenior);
        if (!underSenior) numAnnCalcBens[month]->setValue(0);
    }
    cmdDuplicate->setEnabled(underSenior);
}

void frmAnnual::cmdCalculate_Click() {
    const periodic::AnnualResults r = periodic::CalculateAnnual(app().state, v_, setup_);
    silgEdit15->setValue(r.MedAidDeductionShown);
    for (int month = 1; month <= 12; ++month)
        if (r.clearedMonths[month]) numAnnCalcBens[month]->setValue(0);
    numMAns->setValue(r.TaxLiability);
    numTaxCredit->setValue(r.TaxCredit);
    numTaxLiability->setValue(r.TotalTax);
    numAns_1->setValue(r.Paye);
}

StoreResult frmAnnual::WritePrintRecord() {
    PeriodicRecordValues values = {
        {"AgeNum", int(v_.EmployeeAge)},
        {"SalNum", v_.Salary},
        {"DirFeesNum", v_.Commission},
        {"BonusNum", v_.BonusAmount},
        {"RecBefNum", v_.TravelAllowance},
        {"MedExpNum", 0.0},
        {"PenContNum", v_.PensionAllowed},
        {"RAContNum", v_.RAAllowed},
        {"SDateNum", QString::fromStdString(FormatDate(static_cast<int>(v_.StartDate)))},
        {"EDateNum", QString::fromStdString(FormatDate(static_cast<int>(v_.EndDate)))},
        {"SITENum", v_.SiteTax},
        {"PAYENum", periodic::TotalTaxDeduction(v_.PayeTax, v_.MedicalCredit)},
        {"Taxliabilitynum", v_.PeriodTax},
        {"Taxcreditnum", v_.MedicalCredit},
        {"EmpERMedAidContnum", v_.EmployerMedAid},
        {"EmpEEMedAidContnum", v_.EmployeeMedAid},
        {"MedAidBensnum", silgEdit15->wholeValue()},
        {"TotalNum", periodic::TotalTaxDeduction(v_.PeriodTax, v_.MedicalCredit)},
    };
    for (int month = 1; month <= 12; ++month)
        values.insert(QStringLiteral("AnnCalcBens%1num").arg(month), int(v_.MembersByMonth[month]));
    return WritePeriodicRecord(app(), kIRP5Ann, LanguageOf(ReportLanguage), EmployeeName, values,
                               QStringLiteral("IRP5Ann"), QStringLiteral("Annual.rpt"), QStringLiteral("Annual"));
}

}  // namespace gravon
