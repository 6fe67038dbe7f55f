#pragma once
// The program-wide state after the reset, holding one loan in one mode: the start of the
// loans calculator's model tests and benchmarks.

#include <string>

#include "taxyear/module1.h"

namespace gravon::cases {

inline Module1 LoanState(const std::string& mode, double principal, double period, double rate, double repayment) {
    Module1 m;
    InitGlobals(m);
    m.LoanCalcMode = mode;
    m.LoanPrincipal = principal;
    m.LoanPeriod = period;
    m.LoanRate = rate;
    m.LoanRepayment = repayment;
    return m;
}

}  // namespace gravon::cases
