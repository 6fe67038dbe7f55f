/*
 * Builds the inflation window, whose fields bind straight to Module1, so its inputs and results
 * are all program-wide. CalcInflation runs the model, which writes the future value and buying
 * power into Module1, and then shows them. A future value that is too large replaces its box with
 * a label. Each spinner steps from the value its box shows, stores the new value in Module1 and
 * recalculates. The print guard and the printed row read only Module1.
 */
#include "finance/frminflation.h"

#include <QApplication>

#include "finance/financeform.h"
#include "finance/frminflationfields.h"
#include "finance/model/inflation.h"
#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "report/reportrun.h"

namespace gravon {

frmInflation::frmInflation(AppContext& app)
    : FinanceWindow(app, QStringLiteral("frmInflation"), QStringLiteral("Inflation"), 5535, 3135,
                    {"Inflation", "Inflatin.rpt", ExportHintTitle(QStringLiteral("Inflation")), true, 2520, 480, 2160,
                     3840, 1320, 480}) {
    Module1& m = app.state;
    const FormControls form = BuildForm(this, kInflationFields, kFinanceLayout, m);
    numPresCost = form.get(inflationrows::numPresCost);
    numPeriod = form.get(inflationrows::numPeriod);
    numInflaRate = form.get(inflationrows::numInflaRate);
    numAns1 = form.get(inflationrows::numAns1);
    numAns2 = form.get(inflationrows::numAns2);
    Label2_12 = form.get(inflationrows::Label2_12);
    spPeriod = form.get(inflationrows::spPeriod);
    spInflation = form.get(inflationrows::spInflation);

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
    // The result box is shown and the label hidden before each calculation, so a too-large result
    // from an earlier run does not stay on screen.
    Label2_12->hide();
    numAns1->show();
    Module1& m = app().state;
    gravon::CalcInflation(m);
    // When the value is too large, the hidden box is not updated and keeps its earlier value.
    if (FutureValueTooLarge(m.InflationFutureValue)) {
        numAns1->hide();
        Label2_12->show();
    } else {
        numAns1->setValue(m.InflationFutureValue);
    }
    // The buying power box is always updated.
    numAns2->setValue(m.InflationBuyingPower);
}

void frmInflation::spInflation_Step(bool up) {
    // StepInflationRate always returns a step. The value goes into Module1 as well as the box,
    // because CalcInflation works on the program-wide values.
    const SpinStep step = StepInflationRate(numInflaRate->shownValue(), up);
    if (step.beep) QApplication::beep();
    numInflaRate->setValue(step.value);
    app().state.InflationRate = step.value;
    CalcInflation();
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmInflation::spPeriod_Step(bool up) {
    // The period step is optional. An empty result changes neither the box nor the state, but the
    // focus still moves to OK.
    if (const auto step = StepInflationPeriod(numPeriod->shownValue(), up)) {
        if (step->beep) QApplication::beep();
        numPeriod->setValue(step->value);
        app().state.InflationPeriod = step->value;
        CalcInflation();
    }
    cmdOK->setFocus(Qt::OtherFocusReason);
}

}  // namespace gravon
