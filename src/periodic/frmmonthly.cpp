/*
 * Builds and drives the monthly tax window. The constructor lays out the input and result tables
 * from their field lists, picks single boxes out of them by row handle, bounds and wires the two
 * date boxes, and places the frame. Typed values reach v_ through each box's binding.
 * cmdCalculate_Click hands v_ and setup_ to periodic::CalculateMonthly, stops on a failed period
 * check, and otherwise copies the outcome into results_ and redraws it through shown_. SetDefaults
 * resets v_ and pushes it back through the boxes, and PrintRecord reads v_ and three result boxes
 * through PrintTable.
 */
#include "periodic/frmmonthly.h"

#include "periodic/frmmonthlyfields.h"
#include "periodic/model/periodiccommon.h"
#include "platform/appcontext.h"
#include "platform/daterange.h"
#include "platform/form.h"
#include "platform/leavejudge.h"
#include "platform/msgbox.h"
#include "taxyear/dayserial.h"

namespace gravon {

using periodic::MonthlyValues;
using periodic::kMonthlyBoxLeft;
using periodic::kMonthlyFields;
using periodic::kMonthlyResultFields;
using periodic::MonthlyRow;

namespace {

// The captions take the width of the longest, "Allowable pension contributions"; the
// "R" labels stand between them and the boxes.
constexpr FormLayout kLayout{.rowHeight = 240,
                             .caption = {nullptr, nullptr, 120, 2580},
                             .lead = {nullptr, nullptr, 2700, 0},
                             .boxLeft = kMonthlyBoxLeft};

// Joins the message's fixed text around an optional quote. A box's current text is read and
// inserted only when the quote names the start or end box; with any other quote the result is just
// before followed by after.
QString MessageText(const DateMessage& m, const DateBox* start, const DateBox* end) {
    QString quoted;
    if (m.quote == DateQuote::StartText) quoted = start->currentText();
    if (m.quote == DateQuote::EndText) quoted = end->currentText();
    return m.before + quoted + m.after;
}

}  // namespace

frmMonthly::frmMonthly(AppContext& app)
    : PeriodicWindow(app, QStringLiteral("frmMonthly"), QStringLiteral("Monthly"), 4755, 5700,
                     {"IRP5Mon", "Monthly.rpt", "Monthly"}) {
    // The input table binds its boxes into v_ and the result table into results_. Only the result
    // controls are kept as a member, since every calculation redraws them through shown_.
    const FormControls inputs = BuildForm(this, kMonthlyFields, kLayout, v_);
    shown_ = BuildForm(this, kMonthlyResultFields, kLayout, results_);
    silgEdit9 = inputs.get(periodic::monthlyrows::silgEdit9);
    silgEdit10 = inputs.get(periodic::monthlyrows::silgEdit10);
    numComm = inputs.get(periodic::monthlyrows::numComm);
    silgEdit12 = inputs.get(periodic::monthlyrows::silgEdit12);
    silgEdit13 = inputs.get(periodic::monthlyrows::silgEdit13);
    numMedAidBens = inputs.get(periodic::monthlyrows::numMedAidBens);
    silgEdit15 = inputs.get(periodic::monthlyrows::silgEdit15);
    silgEdit16 = inputs.get(periodic::monthlyrows::silgEdit16);
    silgEdit17 = inputs.get(periodic::monthlyrows::silgEdit17);
    // The first widget beside the members row is its caption. It is passed with the members box to
    // ApplyMembersAgeRule whenever the age box loses focus.
    sivbLB1_14 = inputs.beside(periodic::monthlyrows::numMedAidBens).front();  // its caption
    dtMStartDate = inputs.get(periodic::monthlyrows::dtMStartDate);
    dtMEndDate = inputs.get(periodic::monthlyrows::dtMEndDate);
    numMAns1 = shown_.get(periodic::monthlyresultrows::numMAns1);
    numMAns2 = shown_.get(periodic::monthlyresultrows::numMAns2);
    numMAns3 = shown_.get(periodic::monthlyresultrows::numMAns3);

    // The date boxes take the tax year's bounds, which never move.
    for (DateBox* box : {dtMStartDate, dtMEndDate}) {
        box->setBounds(kTaxYearStart, kTaxYearEnd);
        // Both rejection signals go to the same handler, with the box captured so the handler can
        // tell the start message from the end message.
        connect(box, &DateBox::rejectedInvalid, this, [this, box] { dateRejected(box); });
        connect(box, &DateBox::rejectedOutOfRange, this, [this, box] { dateRejected(box); });
    }

    connect(silgEdit9, &NumBox::lostFocus, this, &frmMonthly::silgEdit9_LostFocus);

    // The frame starts below row 19, where the buttons stand: MonthlyRow(19) + 120 = 120 + 19 ×
    // 240 + 120 = 4800.
    BuildFrame(MonthlyRow(19) + 120, kMonthlySetupPlace, MonthlyPrintPlace());
}

void frmMonthly::SetDefaults() {
    // Replacing v_ whole also clears values no box shows, such as MonthTax and MedicalCredit,
    // which the print table reads.
    v_ = MonthlyValues{};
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
}

void frmMonthly::silgEdit9_LostFocus() {
    // The age comes from v_, not from the box's text.
    ApplyMembersAgeRule(v_.EmployeeAge, numMedAidBens, sivbLB1_14);
}

void frmMonthly::dateRejected(DateBox* box) {
    const DateRangeMessages messages = TaxYearDateMessages();
    // Any box other than the start box gets the end message.
    const DateMessage& m = box == dtMStartDate ? messages.startInvalid : messages.endInvalid;
    MsgBox(this, MessageText(m, dtMStartDate, dtMEndDate), MsgIcon::Critical, m.title);
    // An emptied box shows its last date again: no calculation may meet an empty date.
    RestoreEmptiedDate(box);
    ReturnFocusTo(box);
}

void frmMonthly::cmdCalculate_Click() {
    // The model reads the program-wide state, the working values and setup_. It returns the period
    // check, the adjusted deduction, the members flag and the results together in one outcome.
    const periodic::MonthlyOutcome out = periodic::CalculateMonthly(app().state, v_, setup_);
    silgEdit15->setValue(out.MedAidDeduction);  // before the checks, as the binding keeps it
    switch (out.Check) {
    // The period checks run in the model; the window only reports them and puts focus on the date
    // to change. Returning here leaves results_ and the result boxes showing the previous
    // calculation.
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
    // The members box is zeroed and disabled only when the model asks for it, and only after both
    // period checks pass.
    if (out.ClearMembers) {
        numMedAidBens->setValue(0);
        numMedAidBens->setEnabled(false);
    }
    // results_ is replaced whole, and every result box is redrawn from it, including the taxable
    // travel box beside the allowance.
    results_ = out.Results;
    ShowBound(shown_, kMonthlyResultFields, results_);
}

// The UIF and S.D.L. amounts exist only in their boxes: printed as the boxes show them.
struct frmMonthly::PrintTable {
    using W = frmMonthly;

    // The first list holds the record's header, captions and single values; the second fills the
    // named amount columns. TotalNum is stored nowhere: it is worked out at print time from
    // MonthTax and MedicalCredit. MedAidBensnum reads the deduction box's whole value rather than
    // v_.
    static constexpr auto kIRP5Mon = PeriodRecord<W>(
        {
            {"TypeAM", "Monthly Check", "Maandelikse Inkomste"},
            Caption("Employee", true),
            Caption("Age"),
            {"AgeNum", [](const W& w) { return int(w.v_.EmployeeAge); }},
            Caption("TravAll"),
            {"TravOne", [](const W& w) { return w.v_.TravelAllowance; }},
            {"TravTwo", [](const W& w) { return w.v_.TaxableTravel; }},
            // The caption of the taxable part of the allowance, which stands in a column of its own.
            {"TravTaxable", "Taxable", "Belasbaar"},
            Caption("SDate"),
            {"SDateNum", [](const W& w) { return PrintDate(w.v_.StartDate); }},
            Caption("EDate"),
            {"EDateNum", [](const W& w) { return PrintDate(w.v_.EndDate); }},
        },
        {
            .SalNum = [](const W& w) { return w.v_.Salary; },
            .DirFeesNum = [](const W& w) { return w.v_.Commission; },
            .BonusNum = [](const W& w) { return w.v_.BonusAmount; },
            .MedExpNum = [](const W& w) { return w.v_.MedAidDeduction; },
            .PenContNum = [](const W& w) { return w.v_.PensionAllowed; },
            .RAContNum = [](const W& w) { return w.v_.RAAllowed; },
            .UIFEMPENum = [](const W& w) { return w.numMAns1->shownValue(); },
            .UIFEMPRNum = [](const W& w) { return w.numMAns2->shownValue(); },
            .SDLNum = [](const W& w) { return w.numMAns3->shownValue(); },
            .Taxliabilitynum = [](const W& w) { return w.v_.MonthTax; },
            .EmpERMedAidContnum = [](const W& w) { return w.v_.EmployerMedAid; },
            .EmpEEMedAidContnum = [](const W& w) { return w.v_.EmployeeMedAid; },
            .AnnCalcBens3num = [](const W& w) { return int(w.v_.MedAidMembers); },
            .MedAidBensnum = [](const W& w) { return w.silgEdit15->wholeValue(); },
            .Taxcreditnum = [](const W& w) { return w.v_.MedicalCredit; },
            .TotalNum = [](const W& w) { return periodic::TotalTaxDeduction(w.v_.MonthTax, w.v_.MedicalCredit); },
        });
};

// The record follows PrintTable for the chosen language and is filled from this window and
// EmployeeName.
PrintRecordBuilder frmMonthly::PrintRecord(PrintLanguage language) const {
    return PeriodicRecord<frmMonthly>(PrintTable::kIRP5Mon, language, EmployeeName, *this);
}

}  // namespace gravon
