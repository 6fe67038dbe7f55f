#include "finance/frmloanbuster.h"

#include <QFrame>

#include "finance/financeform.h"
#include "platform/appcontext.h"
#include "platform/hourglass.h"

namespace gravon {

namespace {

constexpr int kLeft = 2400;   // the loan as agreed
constexpr int kRight = 4320;  // with the extra payment
constexpr NumBox::Kind kD = NumBox::Kind::Double;
constexpr NumBox::Kind kW = NumBox::Kind::Whole;
const BoxFormat kAmount = AmountFormat(8, 2, 99999999.99);
const BoxFormat kResult = Unbounded(AmountFormat(11, 2));
const BoxFormat kMonths = AmountFormat(3, 0, 600);
const BoxFormat kRate = PercentFormat(2, 3, 50);

// In the order the boxes are kept below; the right-hand column shares the rows' captions.
const FinanceRow kRows[] = {
    {"numPrinAmount", "Principal amount", ": R", kD, kAmount, false, kLeft, 360, 1455},
    {"numPeriod", "Period", ":", kW, kMonths, false, kLeft, 600, 735},
    {"numIntRate", "Interest rate", ":", kD, kRate, false, kLeft, 840, 735},
    {"numMonRePay", "Monthly repayment", ": R", kD, kResult, true, kLeft, 1080, 1455},
    {"numAns1_0", "Total interest", ": R", kD, kResult, true, kLeft, 1320, 1455},
    {"numAns1_1", "Total repayments", ": R", kD, kResult, true, kLeft, 1560, 1455},
    {"numXtraPay", "Extra voluntary payments", ": R", kD, kAmount, false, kLeft, 1920, 1455},
    {"numAns1_7", "Total saving", ": R", kD, kResult, true, kLeft, 2400, 1455},
    {"numAns1_2", nullptr, nullptr, kD, kResult, true, kRight, 360, 1455},
    {"numAns2", nullptr, nullptr, kW, Unbounded(AmountFormat(3, 0)), true, kRight, 600, 735, "months"},
    {"numAns1_3", nullptr, nullptr, kD, Unbounded(kRate), true, kRight, 840, 735, "% p.a."},
    {"numAns1_4", nullptr, nullptr, kD, kResult, true, kRight, 1080, 1455},
    {"numAns1_5", nullptr, nullptr, kD, kResult, true, kRight, 1320, 1455},
    {"numAns1_6", nullptr, nullptr, kD, kResult, true, kRight, 1560, 1455},
};

}  // namespace

frmLoanBuster::frmLoanBuster(AppContext& app)
    : FinanceWindow(
          app, QStringLiteral("frmLoanBuster"), QStringLiteral("Loan Buster"), 6375, 3615,
          {"BondBust", "loanbuster.rpt", QStringLiteral("Loan Buster"), false, 3000, 960, 2640, 4320, 1740, 600}) {
    FinanceRowLayout layout;
    // The longest caption, "Extra voluntary payments", sets where the colons stand.
    layout.captionLeft = 120;
    layout.captionWidth = 2025;
    layout.colonLeft = 2160;
    layout.colonWidth = 240;
    const QList<NumBox*> boxes = BuildFinanceRows(this, kRows, layout);
    numPrinAmount = boxes[0];
    numPeriod = boxes[1];
    numIntRate = boxes[2];
    numMonRePay = boxes[3];
    numAns1[0] = boxes[4];
    numAns1[1] = boxes[5];
    numXtraPay = boxes[6];
    numAns1[7] = boxes[7];
    numAns1[2] = boxes[8];
    numAns2 = boxes[9];
    for (int k = 3; k <= 6; ++k) numAns1[k] = boxes[7 + k];

    // The total saving stands between two lines, the lower one thicker.
    for (int k = 0; k < 2; ++k) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(k));
        line->setFrameShape(QFrame::HLine);
        line->setLineWidth(k + 1);
        PlaceTwips(line, 240, k == 0 ? 2265 : 2730, 3615, 45);
    }

    Module1& m = app.state;
    connect(numPrinAmount, &NumBox::valueChanged, this, [this, &m] { m.BusterPrincipal = numPrinAmount->value(); });
    connect(numIntRate, &NumBox::valueChanged, this,
            [this, &m] { m.BusterRate = static_cast<Single>(numIntRate->value()); });
    connect(numXtraPay, &NumBox::valueChanged, this, [this, &m] { m.BusterExtraPayment = numXtraPay->value(); });
    connect(numPeriod, &NumBox::valueChanged, this,
            [this] { figures_.BusterPeriod = static_cast<Integer>(numPeriod->wholeValue()); });
    for (NumBox* box : {numPrinAmount, numIntRate, numXtraPay}) BlankToZeroOnLeaving(box);
    MessageOnRejection(numIntRate, QStringLiteral("The maximum interest rate allowed is 50%"),
                       QStringLiteral("Incorrect Interest Rate!"));
    MessageOnRejection(numPeriod, QStringLiteral("The maximum period  allowed is 600 months"),
                       QStringLiteral("Incorrect Period!"));

    connect(cmdCalculate, &QPushButton::clicked, this, [this] {
        ScreenHourglass hourglass;
        BBCalc();
    });

    setPrint([&m] { return BusterPrintable(m); },
             [this, &m] {
                 const BusterFigures& f = figures_;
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
    const Integer period = figures_.BusterPeriod;
    numPrinAmount->setValue(principal);
    numPeriod->setValue(period);
    numIntRate->setValue(rate);
    numXtraPay->setValue(extra);
    BBCalc();
}

void frmLoanBuster::BBCalc() {
    Module1& m = app().state;
    BusterFigures& f = figures_;
    gravon::BBCalc(m, f, numXtraPay->shownValue());
    numMonRePay->setValue(f.BaseRepayment);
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
