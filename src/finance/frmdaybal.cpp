#include "finance/frmdaybal.h"

#include <QApplication>
#include <algorithm>

#include "finance/financeform.h"
#include "platform/appcontext.h"
#include "platform/daterange.h"
#include "platform/hourglass.h"

namespace gravon {

namespace {

const FinanceRow kRows[] = {
    {"numCapAmount", "Capital amount", "R", NumBox::Kind::Double, Unbounded(AmountFormat(9, 2)), false, 2400, 360,
     1455},
    {"numIntRate", "Interest rate", ":", NumBox::Kind::Double, PercentFormat(2, 3, 40), false, 2400, 1440, 735,
     "% p.a."},
    {"numAnsDB1", "Interest accrued", "R", NumBox::Kind::Double, Unbounded(AmountFormat(11, 2)), true, 2400, 1920,
     1455},
    {"numAnsDB2", "Number of days", ":", NumBox::Kind::Whole, Unbounded(AmountFormat(6, 0)), true, 2400, 2280, 735},
};
constexpr int kStartTop = 720;
constexpr int kEndTop = 1080;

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

bool IsBlankDate(const DateBox* box) {
    const QString shown = box->displayText();
    return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

frmDayBal::frmDayBal(AppContext& app)
    : FinanceWindow(app, QStringLiteral("frmDayBal"), QStringLiteral("Daily Balance"), 5535, 3495,
                    {"DailyBal", "DayBal.rpt", QStringLiteral("Daily Balance Calculation"), false, 2880, 480, 2160,
                     3840, 1320, 600}) {
    const QList<NumBox*> boxes = BuildFinanceRows(this, kRows);
    numCapAmount = boxes[0];
    numIntRate = boxes[1];
    numAnsDB1 = boxes[2];
    numAnsDB2 = boxes[3];

    MakeRowLabels(this, "dtStartDate", "Start date", ":", kStartTop);
    dtStartDate = new DateBox(this, QStringLiteral("dtStartDate"));
    PlaceTwips(dtStartDate, 2400, kStartTop, 1215, 255);
    MakeRowLabels(this, "dtEndDate", "End date", ":", kEndTop);
    dtEndDate = new DateBox(this, QStringLiteral("dtEndDate"));
    PlaceTwips(dtEndDate, 2400, kEndTop, 1215, 255);
    ShowNoDate(dtStartDate);
    ShowNoDate(dtEndDate);

    spDate = new Spinner(this, QStringLiteral("spDate"));
    PlaceTwips(spDate, 3720, kEndTop - 30, 495, 315);
    auto* dateCaption = new Label(this, QStringLiteral("lbl_spDate"), QStringLiteral("Date"));
    PlaceTwips(dateCaption, 4320, kEndTop, 735, 255);
    spRate = new Spinner(this, QStringLiteral("spRate"));
    PlaceTwips(spRate, 4320, 1410, 495, 315);

    Module1& m = app.state;
    connect(numCapAmount, &NumBox::valueChanged, this,
            [this, &m] { m.DayBalCapital = static_cast<Single>(numCapAmount->value()); });
    connect(numIntRate, &NumBox::valueChanged, this,
            [this, &m] { m.DayBalRate = static_cast<Single>(numIntRate->value()); });
    BlankToZeroOnLeaving(numCapAmount);
    BlankToZeroOnLeaving(numIntRate);
    MessageOnRejection(numIntRate, QStringLiteral("The maximum Interest Rate allowed is 40%"),
                       QStringLiteral("Incorrect Interest Rate!"));

    dates_ = new DateRange(this, dtStartDate, dtEndDate, DailyBalanceDates());
    connect(dtStartDate, &DateBox::valueChanged, this, [this, &m] { m.DayBalStartDate = dtStartDate->value(); });
    connect(dtEndDate, &DateBox::valueChanged, this, [this, &m] { m.DayBalEndDate = dtEndDate->value(); });
    // A box the user emptied holds no date.
    for (DateBox* box : {dtStartDate, dtEndDate})
        connect(box, &DateBox::rejectedInvalid, this, [box] {
            if (IsBlankDate(box)) ShowNoDate(box);
        });

    connect(spRate, &Spinner::up, this, [this] { spRate_Step(true); });
    connect(spRate, &Spinner::down, this, [this] { spRate_Step(false); });
    connect(spDate, &Spinner::up, this, [this] { spDate_Step(true); });
    connect(spDate, &Spinner::down, this, [this] { spDate_Step(false); });

    connect(cmdCalculate, &QPushButton::clicked, this, &frmDayBal::cmdCalculate_Click);

    setPrint([this] { return DayBalPrintable(figures_); },
             [this, &m] {
                 PrintRecordBuilder rec;
                 rec.number("CapAmount", m.DayBalCapital)
                     .whole("StartDate", m.DayBalStartDate)
                     .whole("EndDate", m.DayBalEndDate)
                     .number("IntRate", m.DayBalRate)
                     .number("ANS1", figures_.AccruedInterest)
                     .whole("ANS2", figures_.DayCount);
                 return rec;
             });
}

void frmDayBal::ShowNoDate(DateBox* box) {
    box->setValue(kNoDateSerial);
    box->setText(QString());
}

void frmDayBal::Form_Activate() {
    const Module1& m = app().state;
    const Single capital = m.DayBalCapital, rate = m.DayBalRate;
    const Long start = m.DayBalStartDate, end = m.DayBalEndDate;
    numCapAmount->setValue(capital);
    if (DayBalDateSet(start))
        dtStartDate->setValue(start);
    else
        ShowNoDate(dtStartDate);
    if (DayBalDateSet(end))
        dtEndDate->setValue(end);
    else
        ShowNoDate(dtEndDate);
    numIntRate->setValue(rate);
    CalcDayBalance();
}

void frmDayBal::CalcDayBalance() {
    WindowHourglass hourglass(this);
    figures_ = gravon::CalcDayBalance(app().state);
    numAnsDB1->setValue(figures_.AccruedInterest);
    numAnsDB2->setValue(figures_.DayCount);
}

void frmDayBal::cmdCalculate_Click() {
    if (IsBlankDate(dtStartDate) || IsBlankDate(dtEndDate)) return;
    CalcDayBalance();
}

void frmDayBal::spRate_Step(bool up) {
    if (const auto step = StepDayBalRate(numIntRate->shownValue(), app().state.DayBalRateStep, up)) {
        if (step->beep) QApplication::beep();
        numIntRate->setValue(step->value);
        CalcDayBalance();
    }
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmDayBal::spDate_Step(bool up) {
    const Module1& m = app().state;
    if (IsBlankDate(dtStartDate) || IsBlankDate(dtEndDate)) return;
    // Within the dates the end box takes: never below its lower bound.
    if (const auto end = StepDayBalEndDate(m.DayBalStartDate, m.DayBalEndDate, up, dtEndDate->minimum())) {
        dtEndDate->setValue(*end);
        CalcDayBalance();
    }
}

}  // namespace gravon
