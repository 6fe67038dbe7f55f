#include "finance/model/loanbuster.h"

#include "finance/model/loansolver.h"

namespace gravon {

namespace {

double BusterMonthlyRate(const Module1& m) { return MonthlyRate(double(m.BusterRate)); }

double NotBelowZero(double x) { return x < 0 ? 0 : x; }

}  // namespace

void BRPAYMENT(Module1& m, const BusterFigures& f) {
    m.LoanRepayment = RepaymentFor(m.BusterPrincipal, f.SearchPeriod, BusterMonthlyRate(m));
}

void BPAMOUNT(Module1& m, const BusterFigures& f) {
    m.BusterPrincipal = PresentValueOf(f.SearchPeriod, BusterMonthlyRate(m), m.LoanRepayment);
}

bool BPER(Module1& m, BusterFigures& f) {
    const PeriodSearchResult found = SearchPeriod(m.BusterPrincipal, BusterMonthlyRate(m), m.LoanRepayment);
    f.SearchPeriod = static_cast<Integer>(found.Period);
    if (found.Outcome == PeriodOutcome::NotSearched) return false;
    m.SavedPrincipal = m.BusterPrincipal;
    m.LoanRepayment = found.Repayment;
    return found.Outcome == PeriodOutcome::Exact || found.Outcome == PeriodOutcome::Raised;
}

void BBCalc(Module1& m, BusterFigures& f, double extraBoxReads) {
    f.SearchPeriod = f.BusterPeriod;
    BRPAYMENT(m, f);
    f.BaseRepayment = m.LoanRepayment;
    f.BaseInterest = NotBelowZero(f.BusterPeriod * f.BaseRepayment - m.BusterPrincipal);
    f.BaseTotal = NotBelowZero(f.BusterPeriod * f.BaseRepayment);

    // No new column: none worked out, or no whole-month period found.
    const auto clearNewColumn = [&f] {
        f.NewPeriod = 0;
        f.NewRepayment = 0;
        f.NewInterest = 0;
        f.NewTotal = 0;
        f.TotalSaving = 0;
    };
    // An extra payment of more than ten times the repayment is not worked out.
    if (10 * f.BaseRepayment < m.BusterExtraPayment) {
        clearNewColumn();
        return;
    }
    const double typedExtra = m.BusterExtraPayment;
    // The cent raise adds the cent back before its first test, so its first candidate is
    // the base repayment plus the extra payment as typed.
    m.BusterExtraPayment = typedExtra - kCent;
    m.LoanRepayment = m.BusterExtraPayment + f.BaseRepayment;
    if (!BPER(m, f)) {
        m.BusterExtraPayment = typedExtra;
        m.LoanRepayment = typedExtra + f.BaseRepayment;
        clearNewColumn();
        return;
    }
    m.BusterExtraPayment = extraBoxReads == 0 ? 0 : m.LoanRepayment - f.BaseRepayment;
    f.NewRepayment = m.LoanRepayment;
    f.NewPeriod = f.SearchPeriod;
    f.NewInterest = NotBelowZero(f.NewPeriod * f.NewRepayment - m.BusterPrincipal);
    f.NewTotal = NotBelowZero(f.NewPeriod * f.NewRepayment);
    f.TotalSaving = f.BusterPeriod * f.BaseRepayment - f.NewPeriod * f.NewRepayment;
    if (m.BusterExtraPayment == 0) {
        f.NewInterest = f.BaseInterest;
        f.NewTotal = f.BaseTotal;
        f.TotalSaving = 0;
    }
}

bool BusterPrintable(const Module1& m) { return m.BusterPrincipal > 0; }

}  // namespace gravon
