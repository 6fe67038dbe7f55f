#pragma once
// The loan buster: what an extra voluntary monthly payment does to an annuity loan. The
// loan as agreed (repayment, total interest, total repayments), then with the extra added
// to every repayment the whole months that pay it off, the repayment raised cent by cent
// until exactly those months pay it off, the new totals and the saving.
//
// Units: rand, whole months, percent a year held as a Single (7.3 is used as
// 7.30000019...), i = rate / 12 / 100 in double precision. Principal, rate and extra
// payment are program-wide (Module1); the period and the figures belong to the window.
// The formulas and the period search are the loans calculator's (loansolver.h).

#include "taxyear/module1.h"

namespace gravon {

// The window's own values (all 0 in a new window).
struct BusterFigures {
    Integer BusterPeriod = 0;  // months typed into the period box
    Integer SearchPeriod = 0;  // months the formulas read and the search finds
    double BaseRepayment = 0;  // without the extra payment
    double BaseInterest = 0;
    double BaseTotal = 0;
    Integer NewPeriod = 0;  // with the extra payment
    double NewRepayment = 0;
    double NewInterest = 0;
    double NewTotal = 0;
    double TotalSaving = 0;
};

// BRPAYMENT: LoanRepayment for BusterPrincipal over SearchPeriod months at BusterRate
// (0 when any of them is 0).
void BRPAYMENT(Module1& m, const BusterFigures& f);
// BPAMOUNT: BusterPrincipal from LoanRepayment over SearchPeriod months at BusterRate
// (0 when any of them is 0).
void BPAMOUNT(Module1& m, const BusterFigures& f);
// BPER: SearchPeriod, the whole months in which LoanRepayment pays BusterPrincipal off,
// with LoanRepayment raised by whole cents until those months pay it off exactly.
// SearchPeriod 0 and LoanRepayment as given when there is no such period (none within
// 600 months, or one repayment already pays more than the principal and a month's
// interest); BusterPrincipal is never changed. Returns whether a period was found.
bool BPER(Module1& m, BusterFigures& f);

// BBCalc, the whole calculation. `extraBoxReads` is what the extra-payment box reads
// (its text as a number) before the calculation. Afterwards BusterExtraPayment holds the
// extra payment actually used: the typed one raised by whole cents to pay the loan off
// in whole months. Without a period, and when the extra payment is more than ten times
// the base repayment, the new column is 0 (period, repayment, totals) with no saving,
// and the extra payment and LoanRepayment are left as typed (not a cent lower).
void BBCalc(Module1& m, BusterFigures& f, double extraBoxReads);

// The print guard: a principal above 0.
bool BusterPrintable(const Module1& m);

}  // namespace gravon
