/*
 * Builds the daily balance window. Its fields bind to a DayBalRecord that joins the program-wide
 * values with the window's own figures. A DateRange checks the two date boxes against
 * DailyBalanceDates, and each box's changes are written back to the program-wide start or end
 * date. The rate and date spinners step a value and recalculate. Calculate recalculates only when
 * both dates are set. CalcDayBalance stores its results in record_.figures, which the print guard
 * and the printed row both read.
 */
#include "finance/frmdaybal.h"

#include <QApplication>
#include <algorithm>

#include "finance/financeform.h"
#include "platform/appcontext.h"
#include "platform/daterange.h"
#include "platform/hourglass.h"

namespace gravon {

namespace {

// Allows dates from 1 January 100 to 31 December 9999, with a span of at most kDayBalSpanDays.
// Four messages are given. The second quotes the end box's text and the fourth quotes the start
// box's text, and each gets the out-of-range title.
DateRangeRule DailyBalanceDates() {
    DateRangeRule rule;
    rule.outerMinimum = DaySerial(100, 1, 1);
    rule.outerMaximum = DaySerial(9999, 12, 31);
    rule.startGap = 1;
    rule.maximumSpan = kDayBalSpanDays;
    rule.restoreWhenHidden = false;
    const DateMessage invalid{QStringLiteral("The date entered is invalid please enter a valid date."), DateQuote::None,
                              QString(), QStringLiteral("INVALID DATE"), true};
    const QString outOfRange = QStringLiteral("DATE OUT OF RANGE");
    rule.messages = {
        invalid,
        {QStringLiteral("The date entered is more than 30 years(360 months) before "), DateQuote::EndText,
         QStringLiteral("."), outOfRange},
        invalid,
        {QStringLiteral("The date entered is more than 30 years(360 months) after "), DateQuote::StartText,
         QStringLiteral("."), outOfRange},
    };
    return rule;
}

}  // namespace

frmDayBal::frmDayBal(AppContext& app)
    : FinanceWindow(app, QStringLiteral("frmDayBal"), QStringLiteral("Daily Balance"), 5535, 3495,
                    {"DailyBal", "DayBal.rpt", QStringLiteral("Daily Balance Calculation"), false, 2880, 480, 2160,
                     3840, 1320, 600}) {
    Module1& m = app.state;
    // The table's program-wide bindings reach Module1 through this pointer, so it must be set
    // before BuildForm runs.
    record_.state = &m;
    const FormControls form = BuildForm(this, kDayBalFields, kFinanceLayout, record_);
    numCapAmount = form.get(daybalrows::numCapAmount);
    numIntRate = form.get(daybalrows::numIntRate);
    numAnsDB1 = form.get(daybalrows::numAnsDB1);
    numAnsDB2 = form.get(daybalrows::numAnsDB2);
    dtStartDate = form.get(daybalrows::dtStartDate);
    dtEndDate = form.get(daybalrows::dtEndDate);
    spDate = form.get(daybalrows::spDate);
    spRate = form.get(daybalrows::spRate);
    // An emptied box holds no date.
    for (DateBox* box : {dtStartDate, dtEndDate}) {
        // Both boxes start empty until Form_Activate fills them.
        box->setNoDateSerial(kNoDateSerial);
        ShowNoDate(box);
    }

    dates_ = new DateRange(this, dtStartDate, dtEndDate, DailyBalanceDates());
    // The table leaves the date boxes unbound, so these handlers copy each box's value to the
    // program-wide start or end date.
    connect(dtStartDate, &DateBox::valueChanged, this, [this, &m] { m.DayBalStartDate = dtStartDate->value(); });
    connect(dtEndDate, &DateBox::valueChanged, this, [this, &m] { m.DayBalEndDate = dtEndDate->value(); });

    connect(spRate, &Spinner::up, this, [this] { spRate_Step(true); });
    connect(spRate, &Spinner::down, this, [this] { spRate_Step(false); });
    connect(spDate, &Spinner::up, this, [this] { spDate_Step(true); });
    connect(spDate, &Spinner::down, this, [this] { spDate_Step(false); });

    connect(cmdCalculate, &QPushButton::clicked, this, &frmDayBal::cmdCalculate_Click);

    // The guard checks the window's last figures. The row joins the program-wide inputs with those
    // figures, so the printout matches the result boxes. Dates are written as whole day serials.
    setPrint([this] { return DayBalPrintable(record_.figures); },
             [this, &m] {
                 PrintRecordBuilder rec;
                 rec.number("CapAmount", m.DayBalCapital)
                     .whole("StartDate", m.DayBalStartDate)
                     .whole("EndDate", m.DayBalEndDate)
                     .number("IntRate", m.DayBalRate)
                     .number("ANS1", record_.figures.AccruedInterest)
                     .whole("ANS2", record_.figures.DayCount);
                 return rec;
             });
}

void frmDayBal::ShowNoDate(DateBox* box) { box->setValue(kNoDateSerial); }

// All four values are read before any box is set, so a date box's change handler, which writes
// back to Module1, cannot alter a value that has not yet been shown.
void frmDayBal::Form_Activate() {
    const Module1& m = app().state;
    const Single capital = m.DayBalCapital, rate = m.DayBalRate;
    const Long start = m.DayBalStartDate, end = m.DayBalEndDate;
    numCapAmount->setValue(capital);
    // A start date that is not set shows as an empty box, not as a serial.
    if (DayBalDateSet(start))
        dtStartDate->setValue(start);
    else
        ShowNoDate(dtStartDate);
    if (DayBalDateSet(end))
        dtEndDate->setValue(end);
    else
        ShowNoDate(dtEndDate);
    numIntRate->setValue(rate);
    // Unlike Calculate, activation recalculates even when a date is empty.
    CalcDayBalance();
}

void frmDayBal::CalcDayBalance() {
    // The hourglass lasts for the scope, which covers the whole calculation and both box updates.
    WindowHourglass hourglass(this);
    // The qualified name calls the model's function rather than this member. Its result replaces
    // the figures that the guard and the printed row read.
    record_.figures = gravon::CalcDayBalance(app().state);
    numAnsDB1->setValue(record_.figures.AccruedInterest);
    numAnsDB2->setValue(record_.figures.DayCount);
}

void frmDayBal::cmdCalculate_Click() {
    // When either date is empty, nothing happens and the old results stay in their boxes.
    if (dtStartDate->showsNoDate() || dtEndDate->showsNoDate()) return;
    CalcDayBalance();
}

void frmDayBal::spRate_Step(bool up) {
    // The step starts from the rate the box shows and uses the program-wide step size. An empty
    // result changes nothing and skips the recalculation.
    if (const auto step = StepDayBalRate(numIntRate->shownValue(), app().state.DayBalRateStep, up)) {
        if (step->beep) QApplication::beep();
        numIntRate->setValue(step->value);
        CalcDayBalance();
    }
    // The focus leaves the spinner whether or not the rate changed.
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmDayBal::spDate_Step(bool up) {
    const Module1& m = app().state;
    if (dtStartDate->showsNoDate() || dtEndDate->showsNoDate()) return;
    // Within the dates the end box takes: never below its lower bound.
    if (const auto end = StepDayBalEndDate(m.DayBalStartDate, m.DayBalEndDate, up, dtEndDate->minimum())) {
        dtEndDate->setValue(*end);
        CalcDayBalance();
    }
}

}  // namespace gravon
