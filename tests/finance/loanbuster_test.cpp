#include "finance/model/loanbuster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "finance/casehelp.h"
#include "finance/financecases.h"
#include "finance/fieldreplay.h"
#include "finance/frmloanbusterfields.h"
#include "taxyear/numbers.h"

using namespace gravon;

namespace {

struct Buster {
    Module1 m;
    BusterRecord record{&m, {}};  // what the window's boxes are bound to
    BusterFigures& f = record.figures;

    Buster() { InitGlobals(m); }
    Buster(double principal, Integer period, double rate, double extra) : Buster() {
        m.BusterPrincipal = principal;
        f.BusterPeriod = period;
        m.BusterRate = static_cast<Single>(rate);
        m.BusterExtraPayment = extra;
    }
    // As the window does: the extra-payment box reads what it last showed.
    void calc() { BBCalc(m, f, ReadNumber(FormatDisplay(m.BusterExtraPayment, 2))); }

    void expectShows(const std::vector<cases::Shows>& shows) const {
        for (const auto& s : shows)
            EXPECT_EQ(cases::WithoutBlanks(cases::ShownIn(kLoanBusterFields, record, s.box)), s.text) << s.box;
    }
    void expectNoNewColumn() const {
        EXPECT_EQ(f.NewPeriod, 0);
        EXPECT_EQ(f.NewRepayment, 0);
        EXPECT_EQ(f.NewInterest, 0);
        EXPECT_EQ(f.NewTotal, 0);
        EXPECT_EQ(f.TotalSaving, 0);
    }
};

}  // namespace

TEST(LoanBuster, WorkedCaseAndReopening) {
    const cases::WorkedCase& c = cases::WorkedCaseOf("frmLoanBuster");
    Buster b;
    for (const cases::Typed& t : c.typed) cases::EnterInto(kLoanBusterFields, b.record, t.box, t.text);
    b.calc();
    b.expectShows(c.shows);
    const std::map<std::string, double> row = {
        {"PAmt", b.m.BusterPrincipal},       {"Period", b.f.BusterPeriod},     {"IntRate", b.m.BusterRate},
        {"MonRep", b.f.BaseRepayment},       {"TotIntPaid", b.f.BaseInterest}, {"TotRep", b.f.BaseTotal},
        {"XtraPay", b.m.BusterExtraPayment}, {"Xper", b.f.NewPeriod},          {"XMonRep", b.f.NewRepayment},
        {"XTotIntPaid", b.f.NewInterest},    {"XTotRep", b.f.NewTotal},        {"XTotSavings", b.f.TotalSaving}};
    for (const auto& f : c.row) EXPECT_EQ(cases::SixDigits(row.at(f.name)), f.value) << f.name;
    // The loans calculator sees the raised repayment.
    EXPECT_EQ(b.m.LoanRepayment, b.f.NewRepayment);

    // Calculating again keeps the extra payment actually used.
    const double used = b.m.BusterExtraPayment;
    b.calc();
    EXPECT_EQ(FormatDisplay(b.m.BusterExtraPayment, 2), FormatDisplay(used, 2));
    EXPECT_EQ(b.f.NewPeriod, 179);

    // A new window: its period starts at 0, the program-wide values stay.
    b.f = BusterFigures{};
    b.calc();
    b.expectShows(cases::kBusterReopened);
    b.expectNoNewColumn();
}

TEST(LoanBuster, OneRepaymentBeyondPrincipalAndInterestEnds) {
    // One new repayment pays more than the principal and a month's interest: no period.
    struct Case {
        Integer period;
        double extra;
    };
    for (const Case& c : {Case{1, 0.02}, Case{2, 600}, Case{1, 5}}) {
        Buster b(1000, c.period, 12, c.extra);
        b.calc();
        EXPECT_EQ(b.m.BusterPrincipal, 1000) << c.period;
        EXPECT_EQ(b.m.BusterExtraPayment, c.extra) << c.period;
        EXPECT_EQ(b.m.LoanRepayment, c.extra + b.f.BaseRepayment) << c.period;
        b.expectNoNewColumn();
        // Again (as each activation does): the same, not a cent lower.
        b.calc();
        EXPECT_EQ(b.m.BusterExtraPayment, c.extra);
        b.expectNoNewColumn();
    }
}

TEST(LoanBuster, ExtraAboveTenTimesTheRepaymentClearsTheNewColumn) {
    Buster b(100000, 240, 12, 100);
    b.calc();
    ASSERT_EQ(b.f.NewPeriod, 179);
    b.m.BusterExtraPayment = 11100;  // more than ten times 1101.09
    b.calc();
    EXPECT_EQ(b.m.BusterExtraPayment, 11100);
    EXPECT_EQ(FormatDisplay(b.f.BaseRepayment, 2), "1101.09");
    b.expectNoNewColumn();
}

TEST(LoanBuster, NoExtraGivesTheLoanAsAgreed) {
    Buster b(100000, 240, 12, 0);
    b.calc();
    EXPECT_EQ(b.m.BusterExtraPayment, 0);
    EXPECT_EQ(b.f.NewPeriod, 240);
    EXPECT_EQ(FormatDisplay(b.f.NewRepayment, 2), FormatDisplay(b.f.BaseRepayment, 2));
    EXPECT_EQ(b.f.NewInterest, b.f.BaseInterest);
    EXPECT_EQ(b.f.NewTotal, b.f.BaseTotal);
    EXPECT_EQ(b.f.TotalSaving, 0);
}

TEST(LoanBuster, RateZeroAndNothingEntered) {
    Buster rateZero(100000, 240, 0, 0);
    rateZero.calc();
    EXPECT_EQ(rateZero.f.BaseRepayment, 0);
    EXPECT_EQ(rateZero.f.BaseInterest, 0);  // not minus the principal
    EXPECT_EQ(rateZero.f.BaseTotal, 0);
    rateZero.expectNoNewColumn();

    Buster empty(0, 0, 0, 0);
    empty.calc();
    EXPECT_EQ(empty.m.LoanRepayment, 0);  // not -0.01
    EXPECT_EQ(empty.m.BusterExtraPayment, 0);
    empty.expectNoNewColumn();
    EXPECT_FALSE(BusterPrintable(empty.m));
    EXPECT_TRUE(BusterPrintable(rateZero.m));
}

TEST(LoanBuster, RateHeldInSinglePrecision) {
    Buster b(250000, 240, 7.3, 0);
    b.calc();
    const double i = 7.300000190734863 / 12 / 100;
    EXPECT_EQ(b.f.BaseRepayment, i * 250000 / (1 - std::pow(1 + i, -240.0)));
    EXPECT_NE(b.f.BaseRepayment, (7.3 / 1200) * 250000 / (1 - std::pow(1 + 7.3 / 1200, -240.0)));
}

TEST(LoanBuster, RaisedRepaymentIsTheFirstCentThatPaysOff) {
    // The new repayment is the typed one raised by whole cents: its present value over the
    // months found reaches the principal, one cent less does not.
    Buster b(350000, 300, 9.5, 750);
    b.calc();
    ASSERT_GT(b.f.NewPeriod, 0);
    const double i = double(static_cast<Single>(9.5)) / 12 / 100;
    const auto pv = [&](double r) { return (1 - std::pow(1 + i, -double(b.f.NewPeriod))) * r / i; };
    EXPECT_GE(pv(b.f.NewRepayment), 350000);
    EXPECT_LT(pv(b.f.NewRepayment - 0.01), 350000);
    EXPECT_GT(b.f.TotalSaving, 0);
}
