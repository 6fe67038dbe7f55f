#include "finance/frminflation.h"

#include <QApplication>

#include "finance/financeform.h"
#include "finance/model/inflation.h"
#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "platform/reportrun.h"

namespace gravon {

namespace {

// Present cost: whole rand, eight digits; the rate may be negative (deflation).
const FinanceRow kRows[] = {
    {"numPresCost", "Present cost", "R", NumBox::Kind::Whole, AmountFormat(8, 0, 99999999), false, 2400, 360, 1455},
    {"numPeriod", "Period", ":", NumBox::Kind::Whole, AmountFormat(2, 0, 40), false, 2400, 720, 735, "year/s."},
    {"numInflaRate", "Inflation rate", ":", NumBox::Kind::Double, BoxFormat{3, 2, 3, -5.0, 40.0}, false, 2400, 1080,
     735, "% p.a."},
    {"numAns1", "Future value/cost", "R", NumBox::Kind::Double, Unbounded(AmountFormat(11, 0)), true, 2400, 1560, 1455},
    {"numAns2", "Buying power", "R", NumBox::Kind::Double, Unbounded(AmountFormat(11, 0)), true, 2400, 1920, 1455},
};

}  // namespace

frmInflation::frmInflation(AppContext& app)
    : FinanceWindow(app, QStringLiteral("frmInflation"), QStringLiteral("Inflation"), 5535, 3135,
                    {"Inflation", "Inflatin.rpt", ExportHintTitle(QStringLiteral("Inflation")), true, 2520, 480, 2160,
                     3840, 1320, 480}) {
    const QList<NumBox*> boxes = BuildFinanceRows(this, kRows);
    numPresCost = boxes[0];
    numPeriod = boxes[1];
    numInflaRate = boxes[2];
    numAns1 = boxes[3];
    numAns2 = boxes[4];

    Label2_12 = new Label(this, QStringLiteral("Label2_12"), QStringLiteral("Amount too large to display"));
    PlaceTwips(Label2_12, 2400, 1560, 2895, 255);
    Label2_12->hide();

    spPeriod = new Spinner(this, QStringLiteral("spPeriod"));
    PlaceTwips(spPeriod, 4335, 690, 495, 315);
    spInflation = new Spinner(this, QStringLiteral("spInflation"));
    PlaceTwips(spInflation, 4335, 1050, 495, 315);

    Module1& m = app.state;
    connect(numPresCost, &NumBox::valueChanged, this, [this, &m] { m.InflationPresentCost = numPresCost->value(); });
    connect(numPeriod, &NumBox::valueChanged, this, [this, &m] { m.InflationPeriod = numPeriod->value(); });
    connect(numInflaRate, &NumBox::valueChanged, this, [this, &m] { m.InflationRate = numInflaRate->value(); });
    FormatOnLeaving(numInflaRate);
    // The messages are kept in MsgText and MsgTitle before they show.
    const auto rejection = [&m](NumBox* box, const char* text, const char* title) {
        MessageOnRejection(box, QString::fromLatin1(text), QString::fromLatin1(title), [&m, text, title] {
            m.MsgText = text;
            m.MsgTitle = title;
        });
    };
    rejection(numInflaRate, "The range of the Inflation Rate is between -5% and 40%", "Incorrect Inflation Rate!");
    rejection(numPeriod, "The maximum period allowed 40 years", "Incorrect Period!");

    connect(spInflation, &Spinner::up, this, [this] { spInflation_Step(true); });
    connect(spInflation, &Spinner::down, this, [this] { spInflation_Step(false); });
    connect(spPeriod, &Spinner::up, this, [this] { spPeriod_Step(true); });
    connect(spPeriod, &Spinner::down, this, [this] { spPeriod_Step(false); });

    connect(cmdCalculate, &QPushButton::clicked, this, &frmInflation::CalcInflation);

    setPrint([&m] { return InflationPrintable(m); },
             [&m] {
                 PrintRecordBuilder rec;
                 rec.number("PresCost", m.InflationPresentCost)
                     .number("Period", m.InflationPeriod)
                     .number("InflaRate", m.InflationRate)
                     .number("Ans1", m.InflationFutureValue)
                     .number("ANS2", m.InflationBuyingPower);
                 return rec;
             });
}

void frmInflation::Form_Activate() {
    const Module1& m = app().state;
    const double cost = m.InflationPresentCost, period = m.InflationPeriod, rate = m.InflationRate;
    numPresCost->setValue(cost);
    numPeriod->setValue(period);
    numInflaRate->setValue(rate);
    CalcInflation();
}

void frmInflation::CalcInflation() {
    WindowHourglass hourglass(this);
    Label2_12->hide();
    numAns1->show();
    Module1& m = app().state;
    gravon::CalcInflation(m);
    if (FutureValueTooLarge(m.InflationFutureValue)) {
        numAns1->hide();
        Label2_12->show();
    } else {
        numAns1->setValue(m.InflationFutureValue);
    }
    numAns2->setValue(m.InflationBuyingPower);
}

void frmInflation::spInflation_Step(bool up) {
    const SpinStep step = StepInflationRate(numInflaRate->shownValue(), up);
    if (step.beep) QApplication::beep();
    numInflaRate->setValue(step.value);
    app().state.InflationRate = step.value;
    CalcInflation();
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmInflation::spPeriod_Step(bool up) {
    if (const auto step = StepInflationPeriod(numPeriod->shownValue(), up)) {
        if (step->beep) QApplication::beep();
        numPeriod->setValue(step->value);
        app().state.InflationPeriod = step->value;
        CalcInflation();
    }
    cmdOK->setFocus(Qt::OtherFocusReason);
}

}  // namespace gravon
