#pragma once
// Which report template the loans printout runs and which preview title it gives: one
// template per mode without a schedule and one with a schedule (monthly or annual rows
// share it), and a title naming the mode and the kind of schedule.

#include <string>

namespace gravon {

// The schedule a printout includes: none, the monthly rows (AmortKind 1) or the annual
// rows (AmortKind 2).
enum class LoanSchedulePrint { None = 0, Monthly = 1, Annual = 2 };

struct LoanReportChoice {
    std::string templateFile;  // "Lonrepa.rpt", "LonrepaA.rpt", ...
    std::string titleStem;     // the preview title before the export hint
};

// `mode`: the loans calculator's mode index (0 "Monthly repayment" ... 3 "Interest rate");
// any other index prints as mode 0. Without a schedule the title is "Loans", so that no
// other calculator's title is left on the preview.
LoanReportChoice LoanReportFor(int mode, LoanSchedulePrint schedule);

}  // namespace gravon
