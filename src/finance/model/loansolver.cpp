#include "finance/model/loansolver.h"

#include <cmath>
#include <string>

namespace gravon {

double MonthlyRate(double ratePercent) { return ratePercent / 12 / 100; }

double RepaymentFor(double principal, double months, double monthlyRate) {
    if (principal == 0 || months == 0 || monthlyRate == 0) return 0;
    const double i = monthlyRate;
    return (i * principal) / (1 - std::pow(1 + i, -months));
}

double PresentValueOf(double months, double monthlyRate, double repayment) {
    if (months == 0 || monthlyRate == 0 || repayment == 0) return 0;
    const double i = monthlyRate;
    return (1 - std::pow(1 + i, -months)) * repayment / i;
}

namespace {

// The cent raise: starting at `repayment`, add 0.01 again and again until the present
// value over `months` is at least `principal`.
//
// The running sum is not repayment + k x 0.01: every addition rounds. But inside one
// binade of the running value (its exponent unchanged, the sum staying clear of the
// binade's edges) each addition adds the same exact amount, the cent rounded to the
// binade's spacing, because that spacing never makes the cent a tie (a tie needs a
// spacing of 2^-58, below 1/16, where the raise steps one cent at a time). So within such
// a stretch the k-th sum is the start plus k times that amount, exactly, and the present
// value (1 - (1 + i)^-n) x R / i never falls as R grows: the first sum that meets the
// test is found by halving. Near the edges of a binade, and for small values, the cents
// are added one at a time as the literal loop does.
PeriodSearchResult RaiseByCents(double principal, double months, double monthlyRate, double repayment) {
    const double i = monthlyRate;
    const double factor = 1 - std::pow(1 + i, -months);  // as every present value computes it
    const auto meets = [&](double r) {
        const double pv = r == 0 ? 0.0 : factor * r / i;
        return pv >= principal;
    };

    PeriodSearchResult result{PeriodOutcome::Raised, months, repayment, 0};
    double r = repayment;
    std::int64_t steps = 0;
    for (;;) {
        const double magnitude = std::fabs(r);
        const double delta = (r + kCent) - r;  // what one addition adds here
        if (!std::isfinite(r) || !(delta > 0)) {
            // A cent no longer changes the sum (or it is no number): the literal loop could
            // never end. No period.
            return {PeriodOutcome::NoPeriod, 0, repayment, steps};
        }
        std::int64_t stretch = 0;  // additions that stay inside this binade, clear of its edges
        if (magnitude >= 0.0625) {
            int exponent = 0;
            std::frexp(magnitude, &exponent);  // magnitude in [2^(exponent-1), 2^exponent)
            const double low = std::ldexp(1.0, exponent - 1);
            const double high = std::ldexp(1.0, exponent);
            const double spacing = std::ldexp(1.0, exponent - 53);
            if (std::fmod(kCent, spacing) != spacing / 2) {
                // Towards zero for a negative sum, away from it for a positive one.
                const double room = r > 0 ? high - magnitude : magnitude - low;  // exact
                const double k = std::floor((room - kCent) / delta) - 2;
                if (k > 0) stretch = static_cast<std::int64_t>(std::fmin(k, 9.0e15));
            }
        }
        if (stretch < 2) {
            r += kCent;
            ++steps;
            if (meets(r)) break;
            continue;
        }
        const auto sumAfter = [&](std::int64_t k) { return r + static_cast<double>(k) * delta; };
        if (!meets(sumAfter(stretch))) {
            r = sumAfter(stretch);
            steps += stretch;
            continue;
        }
        std::int64_t lo = 1, hi = stretch;  // the first k in [lo, hi] that meets the test
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            if (meets(sumAfter(mid)))
                hi = mid;
            else
                lo = mid + 1;
        }
        r = sumAfter(lo);
        steps += lo;
        break;
    }
    result.Repayment = r;
    result.CentSteps = steps;
    return result;
}

}  // namespace

PeriodSearchResult SearchPeriod(double principal, double monthlyRate, double repayment) {
    if (principal == 0 || monthlyRate == 0 || repayment == 0) return {PeriodOutcome::NotSearched, 0, repayment, 0};

    // Month by month: the last count whose present value does not exceed the principal.
    double n = 1;
    for (;;) {
        const double pv = PresentValueOf(n, monthlyRate, repayment);
        if (n > kMaxLoanMonths) return {PeriodOutcome::NoPeriod, 0, repayment, 0};
        if (pv > principal) {
            n = n - 1;
            break;
        }
        if (pv == principal) return {PeriodOutcome::Exact, n, repayment, 0};
        n = n + 1;
    }
    // One repayment already pays more than the principal and a month's interest: over 0
    // months the present value is 0, and no number of cents would ever reach it.
    if (n == 0) return {PeriodOutcome::NoPeriod, 0, repayment, 0};
    return RaiseByCents(principal, n, monthlyRate, repayment);
}

void RPAYMENT(Module1& m) { m.LoanRepayment = RepaymentFor(m.LoanPrincipal, m.LoanPeriod, MonthlyRate(m.LoanRate)); }

void PAMOUNT(Module1& m) { m.LoanPrincipal = PresentValueOf(m.LoanPeriod, MonthlyRate(m.LoanRate), m.LoanRepayment); }

PeriodOutcome PER(Module1& m) {
    const PeriodSearchResult found = SearchPeriod(m.LoanPrincipal, MonthlyRate(m.LoanRate), m.LoanRepayment);
    m.LoanPeriod = found.Period;
    if (found.Outcome == PeriodOutcome::NotSearched) return found.Outcome;
    // The principal stands where the search put it back: the one it was given.
    m.SavedPrincipal = m.LoanPrincipal;
    m.LoanRepayment = found.Repayment;
    return found.Outcome;
}

bool Rate(Module1& m) {
    if (m.LoanPrincipal == 0 || m.LoanPeriod == 0 || m.LoanRepayment == 0) {
        m.LoanRate = 0;
        return true;
    }
    const double given = m.LoanRepayment;
    m.LoanRate = 0;
    bool answered = true;
    for (const double step : {5.0, 1.0, 0.1, 0.01}) {
        for (;;) {
            m.LoanRate += step;
            RPAYMENT(m);
            if (m.LoanRepayment > given) break;
            if (m.LoanRate > kRateSearchCap) {
                answered = false;
                break;
            }
        }
        if (!answered) break;
        m.LoanRate -= step;
    }
    if (!answered) m.LoanRate = kRateSearchCap;
    m.LoanRepayment = given;
    return answered;
}

int LoanModeIndex(const std::string& mode) {
    for (int k = 0; k < 4; ++k)
        if (mode == kLoanModes[k]) return k;
    return -1;
}

LoanCalcResult LoanCalc(Module1& m) {
    LoanCalcResult result;
    result.Solved = LoanModeIndex(m.LoanCalcMode);
    switch (result.Solved) {
    case 0:
        RPAYMENT(m);
        break;
    case 1:
        PAMOUNT(m);
        break;
    case 2:
        m.LoanPeriod = 0;
        m.LoanRepayment = m.LoanRepayment - kCent;
        PER(m);
        break;
    case 3:
        m.LoanRate = 0;
        Rate(m);
        result.RateMarker = m.LoanRate > 50;
        break;
    default:
        break;
    }
    return result;
}

double LoanTotalInterest(const Module1& m) { return m.LoanRepayment * m.LoanPeriod - m.LoanPrincipal; }
double LoanTotalRepayments(const Module1& m) { return m.LoanRepayment * m.LoanPeriod; }

}  // namespace gravon
