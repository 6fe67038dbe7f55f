/*
 * Builds the loan buster window. Its two-column table binds to a BusterRecord that joins the
 * program-wide values with the window's own figures. The layout changes where captions and colons
 * stand, and two rules are drawn around the total saving. Calculate runs BBCalc under a screen
 * hourglass. BBCalc passes the model the extra payment shown in its box, then fills every result
 * box from the figures and from Module1. The period is kept in record_.figures, not in Module1.
 */
#include "finance/frmloanbuster.h"

#include <QFrame>
#include <string>

#include "finance/financeform.h"
#include "platform/appcontext.h"
#include "platform/hourglass.h"

namespace gravon {

frmLoanBuster::frmLoanBuster(AppContext& app)
    : FinanceWindow(
          app, QStringLiteral("frmLoanBuster"), QStringLiteral("Loan Buster"), 6375, 3615,
          {"BondBust", "loanbuster.rpt", QStringLiteral("Loan Buster"), false, 3000, 960, 2640, 4320, 1740, 600}) {
    // The longest caption, "Extra voluntary payments", sets where the colons stand.
    FormLayout layout = kFinanceLayout;
    // Only the caption and colon places differ from kFinanceLayout. The unit place and the colon
    // prefix are kept.
    layout.caption = {nullptr, nullptr, 120, 2025};
    layout.lead = {nullptr, nullptr, 2160, 240};
    // The table's program-wide bindings read through this pointer, so it is set before BuildForm.
    record_.state = &app.state;
    const FormControls form = BuildForm(this, kLoanBusterFields, layout, record_);
    numPrinAmount = form.get(loanbusterrows::numPrinAmount);
    numPeriod = form.get(loanbusterrows::numPeriod);
    numIntRate = form.get(loanbusterrows::numIntRate);
    numMonRePay = form.get(loanbusterrows::numMonRePay);
    numXtraPay = form.get(loanbusterrows::numXtraPay);
    numAns2 = form.get(loanbusterrows::numAns2);
    numAns1 = form.get(loanbusterrows::numAns1);

    // The total saving stands between two lines, the lower one thicker, each ruled in a
    // strip 45 twips high (taller than the builder's lines, which are as high as thick).
    for (int k = 0; k < 2; ++k) {
        // Each line is a child of the window, so Qt deletes it with the window.
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(k));
        line->setFrameShape(QFrame::HLine);
        line->setLineWidth(k + 1);
        // The first line (k = 0) is 1 wide at top 2265 and the second (k = 1) is 2 wide at top
        // 2730. Both start at left 240 and are 3615 twips long, enclosing the saving box at top
        // 2400.
        PlaceTwips(line, 240, k == 0 ? 2265 : 2730, 3615, 45);
    }

    Module1& m = app.state;
    connect(cmdCalculate, &QPushButton::clicked, this, [this] {
        // The hourglass is shown only for Calculate. Form_Activate calls BBCalc without it.
        ScreenHourglass hourglass;
        BBCalc();
    });

    // The guard reads only Module1, while the row mixes Module1 inputs with the window's figures.
    // Both periods are written as whole numbers.
    setPrint([&m] { return BusterPrintable(m); },
             [this, &m] {
                 const BusterFigures& f = record_.figures;
                 PrintRecordBuilder rec;
                 rec.number("PAmt", m.BusterPrincipal)
                     .whole("Period", f.BusterPeriod)
                     .number("IntRate", m.BusterRate)
                     .number("MonRep", f.BaseRepayment)
                     .number("TotIntPaid", f.BaseInterest)
                     .number("TotRep", f.BaseTotal)
                     .number("XtraPay", m.BusterExtraPayment)
                     .whole("Xper", f.NewPeriod)
                     .number("XMonRep", f.NewRepayment)
                     .number("XTotIntPaid", f.NewInterest)
                     .number("XTotRep", f.NewTotal)
                     .number("XTotSavings", f.TotalSaving);
                 return rec;
             });
}

void frmLoanBuster::Form_Activate() {
    const Module1& m = app().state;
    const double principal = m.BusterPrincipal, extra = m.BusterExtraPayment;
    const Single rate = m.BusterRate;
    // The period comes from the window's figures, so it is whatever the last entry or calculation
    // left there.
    const Integer period = record_.figures.BusterPeriod;
    numPrinAmount->setValue(principal);
    numPeriod->setValue(period);
    numIntRate->setValue(rate);
    numXtraPay->setValue(extra);
    BBCalc();
}

void frmLoanBuster::BBCalc() {
    Module1& m = app().state;
    BusterFigures& f = record_.figures;
    // The extra payment passed is the one the box shows, even if it has not been committed to
    // Module1. Afterwards the box is set to the value Module1 holds after the call.
    gravon::BBCalc(m, f, numXtraPay->shownValue());
    numMonRePay->setValue(f.BaseRepayment);
    // numAns1 is indexed by the number in each box's name, not by table order. Indexes 0 and 1 and
    // 7 are in the left column, while 2 to 6 are in the right column, with 2 and 3 repeating the
    // principal and the rate.
    numAns1[0]->setValue(f.BaseInterest);
    numAns1[1]->setValue(f.BaseTotal);
    numXtraPay->setValue(m.BusterExtraPayment);
    numAns1[2]->setValue(m.BusterPrincipal);
    numAns2->setValue(f.NewPeriod);
    numAns1[3]->setValue(m.BusterRate);
    numAns1[4]->setValue(f.NewRepayment);
    numAns1[5]->setValue(f.NewInterest);
    numAns1[6]->setValue(f.NewTotal);
    numAns1[7]->setValue(f.TotalSaving);
}

}  // namespace gravon
