#include "finance/model/loanprintout.h"

namespace gravon {

namespace {

struct ModeReports {
    const char* plain;      // without a schedule
    const char* scheduled;  // with a schedule
    const char* annualTitle;
    const char* monthlyTitle;
};

constexpr ModeReports kReports[4] = {
    {"Lonrepa.rpt", "LonrepaA.rpt", "Annual repayment of Loan with Amortisation",
     "Annual repayment of Loan with Monthly Amortisation"},
    {"LonPrAm.rpt", "LonPrAmA.rpt", "Principal calculation of Loan with Annual Amortisation",
     "Principal calculation of Loan with Monthly Amortisation"},
    {"LonRPer.rpt", "LonRPerA.rpt", "Repayment period calculation of Loan with Annual Amortisation",
     "Repayment period calculation of Loan with Monthly Amortisation"},
    {"LonInRt.rpt", "LonInRtA.rpt", "Interest rate calculation of Loan with Annual Amortisation",
     "Interest rate calculation of Loan with Monthly Amortisation"},
};

}  // namespace

LoanReportChoice LoanReportFor(int mode, LoanSchedulePrint schedule) {
    const ModeReports& r = kReports[mode >= 0 && mode < 4 ? mode : 0];
    switch (schedule) {
    case LoanSchedulePrint::Annual: return {r.scheduled, r.annualTitle};
    case LoanSchedulePrint::Monthly: return {r.scheduled, r.monthlyTitle};
    case LoanSchedulePrint::None: break;
    }
    return {r.plain, "Loans"};
}

}  // namespace gravon
