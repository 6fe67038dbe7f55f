#include "periodic/frmmonthly.h"

#include "periodic/model/periodiccommon.h"
#include "periodic/periodicrows.h"
#include "platform/appcontext.h"
#include "platform/daterange.h"
#include "platform/msgbox.h"
#include "taxyear/dayserial.h"

namespace gravon {

using periodic::MonthlyValues;

namespace {

constexpr int kTop = 120;
constexpr int kRowStep = 240;
constexpr int Row(int r) { return kTop + r * kRowStep; }
constexpr double kWhole8 = 99999999;

using Row_ = PeriodicRow<MonthlyValues>;

// The main area, top to bottom. Every whole-rand input takes up to 8 digits, at most
// 99 999 999, with no lower limit.
const Row_ kRows[] = {
    {"Age", "silgEdit9", PeriodicBox::Whole, 3, 0.0, 999.0, nullptr, &MonthlyValues::EmployeeAge, Row(0)},
    {"Salary/remuneration", "silgEdit10", PeriodicBox::Whole, 8, std::nullopt, kWhole8, &MonthlyValues::Salary,
     nullptr, Row(1), nullptr, true},
    {"Employer's med aid contrib.", "numEmpERMedAidCont", PeriodicBox::Whole, 8, std::nullopt, kWhole8,
     &MonthlyValues::EmployerMedAid, nullptr, Row(2), nullptr, true},
    {"Employee's med aid contrib.", "numEmpEEMedAidCont", PeriodicBox::Whole, 8, std::nullopt, kWhole8,
     &MonthlyValues::EmployeeMedAid, nullptr, Row(3), nullptr, true},
    {"Commissions", "numComm", PeriodicBox::Whole, 8, std::nullopt, kWhole8, &MonthlyValues::Commission, nullptr,
     Row(4), nullptr, true},
    {"Bonus", "silgEdit12", PeriodicBox::Whole, 8, std::nullopt, kWhole8, &MonthlyValues::BonusAmount, nullptr,
     Row(5), nullptr, true},
    {"Travel Allowance R", "silgEdit13", PeriodicBox::Whole, 8, std::nullopt, kWhole8,
     &MonthlyValues::TravelAllowance, nullptr, Row(6), nullptr, false, PeriodicLeave::Nothing, 0, 810},
    {nullptr, "numMTAAns", PeriodicBox::WholeResult, 0, std::nullopt, std::nullopt, nullptr, nullptr, Row(6),
     nullptr, false, PeriodicLeave::Nothing, 3795, 810},
    {"Medical aid fund beneficiaries", "numMedAidBens", PeriodicBox::Whole, 2, 0.0, 99.0, nullptr,
     &MonthlyValues::MedAidMembers, Row(7), "sivbLB1_14"},
    {"Med Aid contribution deduction", "silgEdit15", PeriodicBox::WholeResult, 0, std::nullopt, std::nullopt,
     &MonthlyValues::MedAidDeduction, nullptr, Row(8), nullptr, true},
    {"Allowable pension contributions", "silgEdit16", PeriodicBox::Whole, 8, std::nullopt, kWhole8,
     &MonthlyValues::PensionAllowed, nullptr, Row(9), nullptr, true},
    {"Allowable R/A contributions", "silgEdit17", PeriodicBox::Whole, 8, std::nullopt, kWhole8,
     &MonthlyValues::RAAllowed, nullptr, Row(10), nullptr, true},
    // Rows 11 and 12 are the date boxes.
    {"UIF contribution Employee", "numMAns1", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr,
     nullptr, Row(13), nullptr, true},
    {"UIF contribution Employer", "numMAns2", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr,
     nullptr, Row(14), nullptr, true},
    {"S.D.L.", "numMAns3", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr, nullptr, Row(15),
     nullptr, true},
    {"Tax liability", "numMAns", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr, nullptr,
     Row(16), nullptr, true},
    {"Tax credit", "numTaxCredit", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr, nullptr,
     Row(17), nullptr, true},
    {"Total tax deduction", "numTaxLiability", PeriodicBox::AmountResult, 0, std::nullopt, std::nullopt, nullptr,
     nullptr, Row(18), nullptr, true},
};

// The captions take the width of the longest, "Allowable pension contributions".
constexpr PeriodicColumns kColumns{120, 2580, 2700, 2940, 0, 1215, 240};

// The IRP5Mon record, in the order its fields are written.
const PeriodicRecordField kIRP5Mon[] = {
    {"TypeAM", "Monthly Check", "Maandelikse Inkomste"},
    {"Employee", " For : ", "Vir : ", true},
    {"Age", "Age : ", "Ouderdom : "},
    {"AgeNum"},
    {"Sal", "Remuneration/salary", "Besoldiging"},
    {"SalNum"},
    {"DirFees", "Commissions", "Kommissie"},
    {"DirFeesNum"},
    {"TravAll", "Travel allowance ", "Reistoelae "},
    {"TravOne"},
    {"TravTwo"},
    {"Bonus", "Bonus", "Bonus"},
    {"BonusNum"},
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
    {"UIFEMPE", "U.I.F. contribution employee", "U.I.F. bydrae werknemer"},
    {"UIFEMPENum"},
    {"UIFEMPR", "U.I.F. contribution employer", "U.I.F. bydrae werkgewer"},
    {"UIFEMPRNum"},
    {"SDL", "S.D.L.", "S.D.L."},
    {"SDLNum"},
    {"EOE", "(E.& O.E.)", "(B.& F.W.)"},
    {"Taxliability", "Tax liability", "Belasting verpligting"},
    {"Taxliabilitynum"},
    {"TaxCredit", "Tax credit", "Belastingkrediet"},
    {"Taxcreditnum"},
    {"EmpERMedAidCont", "Employer's med aid contrib.", "Werkgewer se bydrae aan mediesefonds"},
    {"EmpERMedAidContnum"},
    {"EmpEEMedAidCont", "Employee's med aid contrib.", "Werknemer se bydrae aan mediesefonds"},
    {"EmpEEMedAidContnum"},
    {"AnnCalcBens3", "Medical aid fund beneficiaries", "Getal mediesefondslede en afhanklikes"},
    {"AnnCalcBens3num"},
    {"MedAidBens", "Med Aid contribution deduction", "Mediesfondsbydrae afrekking"},
    {"MedAidBensnum"},
    {"Total", "Total tax deduction", "Totaal belasting"},
    {"TotalNum"},
};

QString MessageText(const DateMessage& m, const DateBox* start, const DateBox* end) {
    QString quoted;
    if (m.quote == DateQuote::StartText) quoted = start->currentText();
    if (m.quote == DateQuote::EndText) quoted = end->currentText();
    return m.before + quoted + m.after;
}

}  // namespace

frmMonthly::frmMonthly(AppContext& app) : ChildWindow(app, QStringLiteral("frmMonthly"), QStringLiteral("Monthly"), 4755, 5700) {
    setFont(BoldFont());
    boxes_ = BuildPeriodicRows<MonthlyValues>(this, kRows, kColumns, v_);
    silgEdit9 = boxes_.value("silgEdit9");
    silgEdit10 = boxes_.value("silgEdit10");
    numComm = boxes_.value("numComm");
    silgEdit12 = boxes_.value("silgEdit12");
    silgEdit13 = boxes_.value("silgEdit13");
    numMTAAns = boxes_.value("numMTAAns");
    numMedAidBens = boxes_.value("numMedAidBens");
    silgEdit15 = boxes_.value("silgEdit15");
    silgEdit16 = boxes_.value("silgEdit16");
    silgEdit17 = boxes_.value("silgEdit17");
    numMAns1 = boxes_.value("numMAns1");
    numMAns2 = boxes_.value("numMAns2");
    numMAns3 = boxes_.value("numMAns3");
    numMAns = boxes_.value("numMAns");
    numTaxCredit = boxes_.value("numTaxCredit");
    numTaxLiability = boxes_.value("numTaxLiability");
    sivbLB1_14 = findChild<QWidget*>(QStringLiteral("sivbLB1_14"));

    // The two date boxes: the tax year's bounds, which never move.
    const auto dateRow = [this](const char* caption, const char* name, int top) {
        auto* label = new Label(this, QStringLiteral("lbl_") + QLatin1String(name), QString::fromLatin1(caption));
        PlaceTwips(label, kColumns.captionLeft, top, kColumns.captionWidth, kColumns.rowHeight);
        auto* box = new DateBox(this, QString::fromLatin1(name));
        PlaceTwips(box, kColumns.boxLeft, top, kColumns.boxWidth, kColumns.rowHeight);
        box->setBounds(kTaxYearStart, kTaxYearEnd);
        connect(box, &DateBox::rejectedInvalid, this, [this, box] { dateRejected(box); });
        connect(box, &DateBox::rejectedOutOfRange, this, [this, box] { dateRejected(box); });
        return box;
    };
    dtMStartDate = dateRow("Start date", "dtMStartDate", Row(11));
    dtMEndDate = dateRow("End date", "dtMEndDate", Row(12));
    connect(dtMStartDate, &DateBox::valueChanged, this, [this] { v_.StartDate = dtMStartDate->value(); });
    connect(dtMEndDate, &DateBox::valueChanged, this, [this] { v_.EndDate = dtMEndDate->value(); });

    connect(silgEdit9, &NumBox::lostFocus, this, &frmMonthly::silgEdit9_LostFocus);

    const PeriodicControls c = MakePeriodicControls(
        this, Row(19) + 120, kMonthlySetupPlace, MonthlyPrintPlace(), setup_, ReportLanguage, EmployeeName,
        [this] { cmdCalculate_Click(); }, [this] { return WritePrintRecord(); });
    buttons_ = c.buttons;
    setup = c.setup;
    fraPrint = c.fraPrint;
}

void frmMonthly::Form_Load() {
    setup->ReadSetup();
    v_ = MonthlyValues{};
    EmployeeName.clear();
    // Through the boxes, in this order; the medical aid contribution and members boxes
    // keep their design value 0.
    silgEdit9->setValue(v_.EmployeeAge);
    silgEdit10->setValue(v_.Salary);
    numComm->setValue(v_.Commission);
    silgEdit12->setValue(v_.BonusAmount);
    silgEdit13->setValue(v_.TravelAllowance);
    silgEdit15->setValue(v_.MedAidDeduction);
    silgEdit16->setValue(v_.PensionAllowed);
    silgEdit17->setValue(v_.RAAllowed);
    dtMStartDate->setValue(static_cast<int>(v_.StartDate));
    dtMEndDate->setValue(static_cast<int>(v_.EndDate));
    fraPrint->nameBox()->setText(EmployeeName);
    setup->ShowSetupValues();
    cmdCalculate_Click();
}

void frmMonthly::silgEdit9_LostFocus() {
    ApplyMembersAgeRule(v_.EmployeeAge, numMedAidBens, sivbLB1_14);
}

void frmMonthly::dateRejected(DateBox* box) {
    const DateRangeMessages messages = TaxYearDateMessages();
    const DateMessage& m = box == dtMStartDate ? messages.startInvalid : messages.endInvalid;
    MsgBox(this, MessageText(m, dtMStartDate, dtMEndDate), MsgIcon::Critical, m.title);
    // An emptied box shows its last date again: no calculation may meet an empty date.
    RestoreEmptiedDate(box);
    if (isVisible()) box->setFocus();
}

void frmMonthly::cmdCalculate_Click() {
    const periodic::MonthlyOutcome out = periodic::CalculateMonthly(app().state, v_, setup_);
    silgEdit15->setValue(out.MedAidDeductionShown);  // before the checks, as the binding keeps it
    switch (out.check) {
    case periodic::MonthlyPeriodCheck::DifferentMonths:
        MsgBox(this, QStringLiteral("The Start and End dates entered must be for the same Month"), MsgIcon::Critical,
               QStringLiteral("Incorrect Date"));
        dtMEndDate->setFocus();
        return;
    case periodic::MonthlyPeriodCheck::StartAfterEnd:
        MsgBox(this, QStringLiteral("The Start date entered must be before the End date"), MsgIcon::Critical,
               QStringLiteral("Incorrect Date"));
        dtMStartDate->setFocus();
        return;
    case periodic::MonthlyPeriodCheck::Passed:
        break;
    }
    if (out.clearMembers) {
        numMedAidBens->setValue(0);
        numMedAidBens->setEnabled(false);
    }
    const periodic::MonthlyResults& r = out.results;
    numMTAAns->setValue(r.TaxableTravelShown);
    numMAns->setValue(r.TaxLiability);
    numMAns1->setValue(r.EmployeeUIFAmount);
    numMAns2->setValue(r.EmployerUIFAmount);
    numMAns3->setValue(r.SkillsLevy);
    numTaxCredit->setValue(r.TaxCredit);
    numTaxLiability->setValue(r.TotalTax);
}

StoreResult frmMonthly::WritePrintRecord() {
    // The UIF and S.D.L. amounts exist only in their boxes: printed as the boxes show them.
    const PeriodicRecordValues values = {
        {"AgeNum", int(v_.EmployeeAge)},
        {"SalNum", v_.Salary},
        {"DirFeesNum", v_.Commission},
        {"TravOne", v_.TravelAllowance},
        {"TravTwo", v_.TaxableTravel},
        {"BonusNum", v_.BonusAmount},
        {"MedExpNum", v_.MedAidDeduction},
        {"PenContNum", v_.PensionAllowed},
        {"RAContNum", v_.RAAllowed},
        {"SDateNum", QString::fromStdString(FormatDate(static_cast<int>(v_.StartDate)))},
        {"EDateNum", QString::fromStdString(FormatDate(static_cast<int>(v_.EndDate)))},
        {"UIFEMPENum", numMAns1->shownValue()},
        {"UIFEMPRNum", numMAns2->shownValue()},
        {"SDLNum", numMAns3->shownValue()},
        {"Taxliabilitynum", v_.MonthTax},
        {"Taxcreditnum", v_.MedicalCredit},
        {"EmpERMedAidContnum", v_.EmployerMedAid},
        {"EmpEEMedAidContnum", v_.EmployeeMedAid},
        {"AnnCalcBens3num", int(v_.MedAidMembers)},
        {"MedAidBensnum", silgEdit15->wholeValue()},
        {"TotalNum", periodic::TotalTaxDeduction(v_.MonthTax, v_.MedicalCredit)},
    };
    return WritePeriodicRecord(app(), kIRP5Mon, LanguageOf(ReportLanguage), EmployeeName, values,
                               QStringLiteral("IRP5Mon"), QStringLiteral("Monthly.rpt"), QStringLiteral("Monthly"));
}

}  // namespace gravon
