#pragma once
// The loans calculator's acceptance cases, as one table for the model tests and the
// window tests: the mode, what is typed into a fresh window, and what each box then shows
// (digits only: no leading blanks, no grouping blanks), the totals after "&Fin. charges",
// and the schedules' rows as the grid shows them (grouping blanks kept).
// Standard library only, so the model tests can use it.

#include <string>
#include <vector>

namespace gravon::cases {

struct LoanTyped {
    std::string box;
    std::string text;
};

struct LoanCase {
    std::string name;
    int mode = 0;                    // optLoanCalc_0 ... _3
    std::vector<LoanTyped> typed;    // in this order, then "&Calculate"
    std::string principal, period, rate, repayment;  // what the four boxes then show
    bool marker = false;             // "   Error" over the rate box
    std::string totalInterest, totalRepayments;  // numAns1, numAns2 after "&Fin. charges"
    int monthlyRows = 0;             // the monthly grid's rows, heading row included
    std::vector<std::vector<std::string>> monthly;  // its first and last rows
    int annualRows = 0;              // the annual grid's rows, heading row included (0: none)
    std::vector<std::vector<std::string>> annual;   // the annual grid's rows, in full
};

inline const std::vector<std::string> kMonthlyHeadings = {" Month   ", "Capital payment ", "Interest payment",
                                                          "    Balance    "};
inline const std::vector<std::string> kAnnualHeadings = {" Year ", "Capital payments", "Interest payment",
                                                         "    Balance      "};

inline const std::vector<LoanCase>& LoanCases() {
    static const std::vector<LoanCase> cases = {
        {"repayment 12pc 240 totals grids",
         0,
         {{"numPrinAmount", "100000"}, {"numPeriod", "240"}, {"numIntRate", "12"}},
         "100000.00",
         "240",
         "12.000",
         "1101.09",
         false,
         "164260.67",
         "264260.67",
         241,
         {{"1", "101.09", "1 000.00", "99 898.91"}, {"240", "1 090.18", "10.90", ".00"}},
         21,
         {{"1", "1 282.03", "11 931.01", "98 717.97"},   {"2", "1 444.62", "11 768.42", "97 273.36"},
          {"3", "1 627.83", "11 585.20", "95 645.52"},   {"4", "1 834.28", "11 378.75", "93 811.24"},
          {"5", "2 066.91", "11 146.12", "91 744.33"},   {"6", "2 329.05", "10 883.98", "89 415.28"},
          {"7", "2 624.43", "10 588.60", "86 790.85"},   {"8", "2 957.28", "10 255.76", "83 833.57"},
          {"9", "3 332.33", "9 880.70", "80 501.23"},    {"10", "3 754.96", "9 458.08", "76 746.28"},
          {"11", "4 231.18", "8 981.85", "72 515.10"},   {"12", "4 767.80", "8 445.24", "67 747.30"},
          {"13", "5 372.47", "7 840.56", "62 374.83"},   {"14", "6 053.84", "7 159.19", "56 320.99"},
          {"15", "6 821.62", "6 391.42", "49 499.37"},   {"16", "7 686.77", "5 526.26", "41 812.60"},
          {"17", "8 661.64", "4 551.39", "33 150.96"},   {"18", "9 760.16", "3 452.88", "23 390.80"},
          {"19", "10 997.99", "2 215.04", "12 392.81"},  {"20", "12 392.81", "820.22", ".00"}}},
        // The period search lands on 110 months and raises 1 499.99 by 308 cents.
        {"period 110 months raised",
         2,
         {{"numPrinAmount", "100000"}, {"numIntRate", "12"}, {"numMonRePay", "1500"}},
         "100000.00",
         "110",
         "12.000",
         "1503.07",
         false,
         "65337.70",
         "165337.70",
         111,
         {},
         11,
         {}},
        {"rate 35.07 cut to the grid",
         3,
         {{"numPrinAmount", "1000"}, {"numPeriod", "12"}, {"numMonRePay", "100"}},
         "1000.00",
         "12",
         "35.070",
         "100.00",
         false,
         "200.00",
         "1200.00",
         13,
         {},
         0,
         {}},
        {"rate above 50 with the marker",
         3,
         {{"numPrinAmount", "1000"}, {"numPeriod", "12"}, {"numMonRePay", "200"}},
         "1000.00",
         "12",
         "203.310",
         "200.00",
         true,
         "1400.00",
         "2400.00",
         13,
         {},
         0,
         {}},
        // A repayment below one month's interest: no period, a cent off the repayment.
        {"period none below the interest",
         2,
         {{"numPrinAmount", "100000"}, {"numIntRate", "12"}, {"numMonRePay", "1000"}},
         "100000.00",
         "0",
         "12.000",
         "999.99",
         false,
         "-100000.00",
         "0.00",
         0,
         {},
         0,
         {}},
    };
    return cases;
}

}  // namespace gravon::cases
