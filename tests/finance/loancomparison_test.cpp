/*
 * Tests the loan comparison model against the form's worked case and against edge cases. The
 * worked case is typed into the comparison form's fields. The test then checks what each box
 * shows, the term grid from CompareTerms, and the printout row's named fields. GridRows turns each
 * ComparisonTerm into the four text cells the grid shows, so whole rows compare to case strings.
 * Further tests pin BCPayCalc to the annuity on the Single-widened rate, and check which zero
 * inputs block printing.
 */
#include "finance/model/loancomparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "finance/casehelp.h"
#include "finance/financecases.h"
#include "finance/fieldreplay.h"
#include "finance/frmloancompfields.h"
#include "taxyear/numbers.h"

using namespace gravon;

namespace {

// Each term becomes its label and three amounts in the "# ### ### ##0.00 " picture, which keeps
// grouping blanks and a trailing blank, as in "-150 000.00 ", so rows compare directly with the
// case's strings.
std::vector<std::vector<std::string>> GridRows(const TermComparison& terms) {
    std::vector<std::vector<std::string>> rows;
    for (const ComparisonTerm& t : terms)
        rows.push_back({t.label, FormatGrouped(t.repayment, "# ### ### ##0.00 "),
                        FormatGrouped(t.interest, "# ### ### ##0.00 "), FormatGrouped(t.total, "# ### ### ##0.00 ")});
    return rows;
}

}  // namespace

// The amount and rate are not set directly; they come from replaying the typed text through the
// form's fields into a freshly initialised Module1.
TEST(LoanComparison, WorkedCase) {
    const cases::WorkedCase& c = cases::WorkedCaseOf("frmLoanComp");
    Module1 m;
    InitGlobals(m);
    for (const cases::Typed& t : c.typed) cases::EnterInto(kLoanCompFields, m, t.box, t.text);
    for (const auto& s : c.shows)
        EXPECT_EQ(cases::WithoutBlanks(cases::ShownIn(kLoanCompFields, m, s.box)), s.text) << s.box;
    const double amount = m.ComparisonAmount;
    const Single rate = m.ComparisonRate;
    const TermComparison terms = CompareTerms(amount, rate);
    EXPECT_EQ(GridRows(terms), c.grid);
    // The printout row's fields are keyed by name: PAmt, IntRate, then MonRep, IntPaid and Total
    // suffixed 1 up to kComparisonTerms. The case lists which names to check, each compared as
    // SixDigits text.
    std::map<std::string, double> row = {{"PAmt", amount}, {"IntRate", rate}};
    for (int k = 0; k < kComparisonTerms; ++k) {
        const std::string n = std::to_string(k + 1);
        row["MonRep" + n] = terms[k].repayment;
        row["IntPaid" + n] = terms[k].interest;
        row["Total" + n] = terms[k].total;
    }
    for (const auto& f : c.row) EXPECT_EQ(cases::SixDigits(row.at(f.name)), f.value) << f.name;
}

TEST(LoanComparison, RepaymentIsTheAnnuityOnTheSingleRate) {
    // 7.3 % is used as 7.30000019... %.
    const double i = double(static_cast<Single>(7.3)) / 12 / 100;
    EXPECT_NE(i, 7.3 / 12 / 100);
    EXPECT_EQ(BCPayCalc(250000, static_cast<Single>(7.3), 240), i * 250000 / (1 - std::pow(1 + i, -240.0)));
    // A zero amount, rate or term each gives a repayment of 0.
    EXPECT_EQ(BCPayCalc(0, 10, 240), 0);
    EXPECT_EQ(BCPayCalc(1000, 0, 240), 0);
    EXPECT_EQ(BCPayCalc(1000, 10, 0), 0);
}

TEST(LoanComparison, AmountOrRateZero) {
    const std::vector<std::string> labels = {"5 yrs.", "10 yrs.", "15 yrs.", "20 yrs.", "25 yrs.", "30 yrs."};
    const auto noAmount = GridRows(CompareTerms(0, 10));
    for (std::size_t k = 0; k < noAmount.size(); ++k)
        EXPECT_EQ(noAmount[k], (std::vector<std::string>{labels[k], "0.00 ", "0.00 ", "0.00 "}));
    // Rate 0: every interest is minus the amount, nothing floored, and nothing to print.
    const auto noRate = GridRows(CompareTerms(150000, 0));
    for (std::size_t k = 0; k < noRate.size(); ++k)
        EXPECT_EQ(noRate[k], (std::vector<std::string>{labels[k], "0.00 ", "-150 000.00 ", "0.00 "}));
    // ComparisonPrintable needs both amount and rate nonzero; amount alone, both, then rate alone
    // are tried in turn.
    Module1 m;
    m.ComparisonAmount = 150000;
    EXPECT_FALSE(ComparisonPrintable(m));
    m.ComparisonRate = 10;
    EXPECT_TRUE(ComparisonPrintable(m));
    m.ComparisonAmount = 0;
    EXPECT_FALSE(ComparisonPrintable(m));
}
