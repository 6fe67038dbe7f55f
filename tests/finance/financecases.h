#pragma once
// The worked cases of the inflation, daily balance, loan comparison and loan buster
// windows, as one table for the model tests and the window tests: what is typed, what
// each box then shows (digits only: no leading blanks, no grouping blanks) and the print
// row as the report engine reads it (each value to six significant digits).
// Standard library only, so the model tests can use it.

#include <string>
#include <vector>

namespace gravon::cases {

struct Typed {
    std::string box;
    std::string text;
};
struct Shows {
    std::string box;
    std::string text;
};
struct Field {
    std::string name;
    std::string value;  // "%g" of the stored value
};

struct WorkedCase {
    std::string name;
    std::string window;                          // class name, as the menu opens it
    std::vector<Typed> typed;                    // in this order, then "&Calculate"
    std::vector<Shows> shows;                    // right after the calculation, and again after the print
    std::vector<std::vector<std::string>> grid;  // loan comparison: the grid's rows
    std::string table;                           // print table
    std::vector<Field> row;
    std::string reportFile;
    std::string title;
};

inline const std::vector<std::string> kComparisonHeadings = {" Period ", "Monthly repayment", "   Total Interest   ",
                                                             "  Total Paid    "};

inline const std::vector<WorkedCase>& WorkedCases() {
    static const std::vector<WorkedCase> cases = {
        {"inflation 6pc 10 years",
         "frmInflation",
         {{"numPresCost", "10000"}, {"numPeriod", "10"}, {"numInflaRate", "6"}},
         {{"numPresCost", "10000"},
          {"numPeriod", "10"},
          {"numInflaRate", "6.000"},
          {"numAns1", "17908"},
          {"numAns2", "5584"}},
         {},
         "Inflation",
         {{"PresCost", "10000"}, {"Period", "10"}, {"InflaRate", "6"}, {"Ans1", "17908.5"}, {"ANS2", "5583.95"}},
         "Inflatin.rpt",
         "Inflation - To export printout click on the suitcase button or goto Help"},
        {"daily balance 364 days",
         "frmDayBal",
         {{"numCapAmount", "10000"}, {"dtStartDate", "01/03/2013"}, {"dtEndDate", "28/02/2014"}, {"numIntRate", "10"}},
         {{"numCapAmount", "10000.00"},
          {"numIntRate", "10.000"},
          {"numAnsDB1", "997.26"},
          {"numAnsDB2", "364"},
          {"dtStartDate", "01/03/2013"},
          {"dtEndDate", "28/02/2014"}},
         {},
         "DailyBal",
         {{"CapAmount", "10000"},
          {"StartDate", "41334"},
          {"EndDate", "41698"},
          {"IntRate", "10"},
          {"ANS1", "997.26"},
          {"ANS2", "364"}},
         "DayBal.rpt",
         "Daily Balance Calculation"},
        {"loan comparison 500000 at 8.5",
         "frmLoanComp",
         {{"numBAmt", "500000"}, {"numIntRate", "8.5"}},
         {{"numBAmt", "500000.00"}, {"numIntRate", "8.500"}},
         {{"5 yrs.", "10 258.27 ", "115 495.94 ", "615 495.94 "},
          {"10 yrs.", "6 199.28 ", "243 914.13 ", "743 914.13 "},
          {"15 yrs.", "4 923.70 ", "386 265.60 ", "886 265.60 "},
          {"20 yrs.", "4 339.12 ", "541 387.88 ", "1 041 387.88 "},
          {"25 yrs.", "4 026.14 ", "707 840.63 ", "1 207 840.63 "},
          {"30 yrs.", "3 844.57 ", "884 044.27 ", "1 384 044.27 "}},
         "BondComp",
         {{"PAmt", "500000"},        {"IntRate", "8.5"},        {"MonRep1", "10258.3"}, {"IntPaid1", "115496"},
          {"Total1", "615496"},      {"MonRep2", "6199.28"},    {"IntPaid2", "243914"}, {"Total2", "743914"},
          {"MonRep3", "4923.7"},     {"IntPaid3", "386266"},    {"Total3", "886266"},   {"MonRep4", "4339.12"},
          {"IntPaid4", "541388"},    {"Total4", "1.04139e+06"}, {"MonRep5", "4026.14"}, {"IntPaid5", "707841"},
          {"Total5", "1.20784e+06"}, {"MonRep6", "3844.57"},    {"IntPaid6", "884044"}, {"Total6", "1.38404e+06"}},
         "LoanComparison.rpt",
         "Loan Comparison"},
        {"loan buster extra 100",
         "frmLoanBuster",
         {{"numPrinAmount", "100000"}, {"numPeriod", "240"}, {"numIntRate", "12"}, {"numXtraPay", "100"}},
         {{"numPrinAmount", "100000.00"},
          {"numPeriod", "240"},
          {"numIntRate", "12.000"},
          {"numXtraPay", "101.49"},
          {"numMonRePay", "1101.09"},
          {"numAns1_0", "164260.67"},
          {"numAns1_1", "264260.67"},
          {"numAns1_2", "100000.00"},
          {"numAns2", "179"},
          {"numAns1_3", "12.000"},
          {"numAns1_4", "1202.58"},
          {"numAns1_5", "115261.13"},
          {"numAns1_6", "215261.13"},
          {"numAns1_7", "48999.54"}},
         {},
         "BondBust",
         {{"PAmt", "100000"},
          {"Period", "240"},
          {"IntRate", "12"},
          {"MonRep", "1101.09"},
          {"TotIntPaid", "164261"},
          {"TotRep", "264261"},
          {"XtraPay", "101.49"},
          {"Xper", "179"},
          {"XMonRep", "1202.58"},
          {"XTotIntPaid", "115261"},
          {"XTotRep", "215261"},
          {"XTotSavings", "48999.5"}},
         "loanbuster.rpt",
         "Loan Buster"},
    };
    return cases;
}

// A loan buster window opened again after the worked case: the period is the window's
// own and starts at 0, the rest is program-wide.
inline const std::vector<Shows> kBusterReopened = {
    {"numPrinAmount", "100000.00"}, {"numPeriod", "0"},         {"numIntRate", "12.000"},
    {"numXtraPay", "101.49"},       {"numMonRePay", "0.00"},    {"numAns1_0", "0.00"},
    {"numAns1_1", "0.00"},          {"numAns1_2", "100000.00"}, {"numAns1_3", "12.000"}};

inline const WorkedCase& WorkedCaseOf(const std::string& window) {
    for (const WorkedCase& c : WorkedCases())
        if (c.window == window) return c;
    return WorkedCases().front();
}

inline std::string TypedText(const WorkedCase& c, const std::string& box) {
    for (const Typed& t : c.typed)
        if (t.box == box) return t.text;
    return {};
}

}  // namespace gravon::cases
