#pragma once
// The salary package worked cases: what is typed into a freshly opened window and what
// every box then shows after "&Calculate", with the R/A panel's two computed lines. One
// table for the model test and the window test, both speaking the names of the windows'
// field tables (package/packagefields.h). Qt-free, so the model test can use it.

#include <string>
#include <vector>

#include "package/model/packagemodel.h"
#include "package/packagefields.h"
#include "support/fieldreplay.h"
#include "taxyear/numbers.h"

namespace gravon::test {

struct PackageBoxText {
    std::string box;   // objectName
    std::string text;  // typed, or shown
};

struct PackageWorkedCase {
    std::string name;
    const PackageVariant* window;
    std::vector<PackageBoxText> typed;  // in this order
    bool byEnter;                       // "&Calculate" by Enter in numNetMonSalReq, else by a click
    std::vector<PackageBoxText> shown;
    std::string label2_4;
    std::string label2_5;
};

inline const std::vector<PackageWorkedCase>& PackageWorkedCases() {
    // The boxes no case fills.
    const auto withZeros = [](std::vector<PackageBoxText> shown) {
        for (const char* box : {"numPenDeduct", "numCCPenDeduct", "numProvFund", "numCCProvFund", "numMedDeduct", "numRADeduct"})
            shown.push_back({box, "0.00"});
        return shown;
    };
    static const std::vector<PackageWorkedCase> cases = {
        {"GravonMon 20000", &kGravonMonVariant,
         {{"numAge", "40"}, {"numNetMonSalReq", "20000"}}, true,
         withZeros({{"numMAns", "4277.05"}, {"numTaxCredit", "0.00"}, {"numTaxDeduct", "4277.05"},
                    {"numUIFCont", "148.72"}, {"numCCUIFCont", "148.72"}, {"numCCSkillLev", "244.26"},
                    {"numPMems", "0"}, {"numGrossSal", "24425.77"}, {"numTotCostComp", "24818.75"}}),
         "ie: R 3 500 - R0.00 = R3 500.00", "ie: R 293 112.00 X 15% = R43 966.80"},
        {"GravonAnn 240000", &kGravonAnnVariant,
         {{"numAge", "40"}, {"numNetMonSalReq", "240000"}}, false,
         withZeros({{"numMAns", "51323.70"}, {"numTaxCredit", "0.00"}, {"numTaxDeduct", "51323.70"},
                    {"numUIFCont", "1784.64"}, {"numCCUIFCont", "1784.64"}, {"numCCSkillLev", "2931.09"},
                    {"numPMems", "0"}, {"numGrossSal", "293108.34"}, {"numTotCostComp", "297824.07"}}),
         "ie: R 3 500 - R0.00 = R3 500.00", "ie: R 293 109.00 X 15% = R43 966.35"},
        {"GravonMon medical aid", &kGravonMonVariant,
         {{"numAge", "40"}, {"numNetMonSalReq", "20000"}, {"numMedAidCont", "1000"}, {"numCCMedAidCont", "1500"},
          {"numPMems", "3"}},
         false,
         withZeros({{"numMAns", "5071.75"}, {"numTaxCredit", "646.00"}, {"numTaxDeduct", "4425.75"},
                    {"numUIFCont", "148.72"}, {"numCCUIFCont", "148.72"}, {"numCCSkillLev", "270.75"},
                    {"numPMems", "3"}, {"numGrossSal", "25574.47"}, {"numTotCostComp", "27493.94"}}),
         "ie: R 3 500 - R0.00 = R3 500.00", "ie: R 302 652.00 X 15% = R45 397.80"},
        {"MaplorAnn 300000", &kMaplorAnnVariant,
         {{"numAge", "30"}, {"numNetMonSalReq", "300000"}}, true,
         withZeros({{"numMAns", "53391.00"}, {"numTaxCredit", "0.00"}, {"numTaxDeduct", "53391.00"},
                    {"numUIFCont", "1784.64"}, {"numCCUIFCont", "1784.64"}, {"numCCSkillLev", "3000.00"},
                    {"numPMems", "0"}, {"numGrossSal", "244824.36"}, {"numTotCostComp", "304784.64"},
                    {"numCCNetMonSalReq", "300000.00"}}),
         "ie: R 3 500 - R0.00 = R3 500.00", "ie: R 300 000.00 X 15% = R45 000.00"},
    };
    return cases;
}

// What typing `text` into a box of the window sets: the box's binding in the window's
// table stores the figure read (a box bound to nothing, or not in the table, is a fault
// of the case: false).
inline bool TypeInto(const PackageVariant& window, PackageInputs& in, const PackageBoxText& typed) {
    const Field<PackageInputs>* f = FindField(PackageFieldsOf(window), typed.box);
    return f && f->kind == FieldKind::Number && EnterTyped(*f, in, typed.text);
}

// What a box of the window shows after a calculation, in its format: the figure the
// calculation writes into it, the main box's for a copy, else its working value; empty
// for a box the window does not have or that shows none of these.
inline std::string ShownAfterCalculation(const PackageVariant& window, const PackageInputs& in,
                                         const PackageDisplay& d, std::string box) {
    const std::span<const Field<PackageInputs>> fields = PackageFieldsOf(window);
    if (!FindField(fields, box)) return {};
    for (const PackageCopy& c : kPackageCopies)
        if (box == c.copy) box = c.source;
    const Field<PackageInputs>* f = FindField(fields, box);
    const auto shown = [f](double x) { return FormatDisplay(x, f->format.decimals); };
    for (const PackageShown& s : kPackageShown)
        if (box == s.box) return shown(d.*s.figure);
    return ShownOf(*f, in).value_or(std::string());
}

}  // namespace gravon::test
