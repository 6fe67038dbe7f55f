#pragma once
// The loans printout: the rows it writes to the print tables, which report template it
// runs and which preview title it gives. The single row of table Loans holds the loan,
// its totals while the window shows them and the kind of schedule; table Amort is refilled
// with the schedule's lines when one is included, and left as it is when not. There is
// one template per mode without a schedule and one with a schedule (monthly or annual
// rows share it), and a title naming the mode and the kind of schedule.

#include <optional>
#include <string>
#include <vector>

#include "finance/model/loanschedule.h"
#include "taxyear/module1.h"
#include "taxyear/printrow.h"

namespace gravon {

// The schedule a printout includes: none, the monthly rows (AmortKind 1) or the annual
// rows (AmortKind 2).
enum class LoanSchedulePrint { None = 0, Monthly = 1, Annual = 2 };

// What one loans printout writes.
struct LoanPrintout {
    PrintRow loans;                              // the single row of Loans
    std::optional<std::vector<PrintRow>> amort;  // with a schedule: all of Amort
};

// The Loans row: Heading (the mode text), Num1 to Num4 (principal, period, rate,
// repayment, unrounded), then FinText1, FinText1A, FinNum1, FinText2, FinNum2: the
// totals' captions and figures while FinChargesState is "DOWN", else empty texts and the
// Integer 0; with a schedule, YearMon ("Year" or "Month") last.
PrintRow LoansPrintRow(const Module1& m, LoanSchedulePrint schedule);
// The Amort row of one schedule line: Year (its month or year number, an Integer),
// Capital, Interest and Required (the balance after it).
PrintRow AmortPrintRow(const ScheduleLine& line);
// The printout of a complete loan (LoanComplete). With a schedule it is worked out afresh
// first, into the program-wide schedule values: CalcAnnAmort for the annual rows, the
// monthly pass for the monthly ones.
LoanPrintout PrintRows(Module1& m, LoanSchedulePrint schedule);

struct LoanReportChoice {
    std::string templateFile;  // "Lonrepa.rpt", "LonrepaA.rpt", ...
    std::string titleStem;     // the preview title before the export hint
};

// `mode`: the loans calculator's mode index (0 "Monthly repayment" ... 3 "Interest rate");
// any other index prints as mode 0. Without a schedule the title is "Loans", so that no
// other calculator's title is left on the preview.
LoanReportChoice LoanReportFor(int mode, LoanSchedulePrint schedule);

}  // namespace gravon
