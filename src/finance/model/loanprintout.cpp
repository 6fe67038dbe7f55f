/*
 * Builds what a loans printout writes: the single Loans row and, with a schedule, the Amort rows,
 * worked afresh into Module1 before they are read back. LoanReportFor picks the template and title
 * from a four-entry table whose entries follow the mode order 0 to 3.
 */
#include "finance/model/loanprintout.h"

#include "finance/model/loansolver.h"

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
    // An index outside 0 to 3, such as -1, falls back to mode 0.
    const ModeReports& r = kReports[mode >= 0 && mode < 4 ? mode : 0];
    switch (schedule) {
    // Both scheduled kinds share one template; only the title tells annual rows from monthly ones.
    case LoanSchedulePrint::Annual: return {r.scheduled, r.annualTitle};
    case LoanSchedulePrint::Monthly: return {r.scheduled, r.monthlyTitle};
    case LoanSchedulePrint::None: break;
    }
    return {r.plain, "Loans"};
}

PrintRow LoansPrintRow(const Module1& m, LoanSchedulePrint schedule) {
    // The totals' fields hold their captions and figures only while the window shows them.
    const bool totals = m.FinChargesState == "DOWN";
    const auto caption = [totals](const char* text) { return PrintValue(std::string(totals ? text : "")); };
    // Hidden totals print the integer 0, not the figure.
    const auto total = [totals](double figure) { return totals ? PrintValue(figure) : PrintValue(0); };
    PrintRow row = {
        {"Heading", m.LoanCalcMode},
        {"Num1", m.LoanPrincipal},
        {"Num2", m.LoanPeriod},
        {"Num3", m.LoanRate},
        {"Num4", m.LoanRepayment},
        {"FinText1", caption("Total Interest")},
        {"FinText1A", caption(": R")},
        {"FinNum1", total(LoanTotalInterest(m))},
        {"FinText2", caption("Total Repayments")},
        {"FinNum2", total(LoanTotalRepayments(m))},
    };
    if (schedule != LoanSchedulePrint::None)
        row.emplace_back("YearMon", std::string(schedule == LoanSchedulePrint::Annual ? "Year" : "Month"));
    return row;
}

PrintRow AmortPrintRow(const ScheduleLine& line) {
    // A monthly schedule's month number also goes into the Year field.
    return {{"Year", line.number}, {"Capital", line.capital}, {"Interest", line.interest}, {"Required", line.balance}};
}

LoanPrintout PrintRows(Module1& m, LoanSchedulePrint schedule) {
    LoanPrintout printout{LoansPrintRow(m, schedule), std::nullopt};
    if (schedule == LoanSchedulePrint::None) return printout;
    std::vector<ScheduleLine> lines;
    if (schedule == LoanSchedulePrint::Annual) {
        // CalcAnnAmort overwrites ScheduleBalance at the year indexes, so the monthly branch runs
        // only the monthly pass, keeping each month's balance.
        CalcAnnAmort(m);
        lines = YearlySchedule(m);
    } else {
        MonthlyAmortisation(m);
        lines = MonthlySchedule(m);
    }
    // Engaged even when there are no lines, such as for a period below 1, so Amort is then
    // refilled empty.
    printout.amort.emplace();
    for (const ScheduleLine& line : lines) printout.amort->push_back(AmortPrintRow(line));
    return printout;
}

}  // namespace gravon
