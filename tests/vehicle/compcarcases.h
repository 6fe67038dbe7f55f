#pragma once
// The company car window's worked cases: steps played in a freshly started program and
// what each box shows afterwards (plain digits, no leading blanks), with the figures
// also accepted where the rounding of a fraction is left open. The model test and the
// window test both play them.

#include <string_view>
#include <vector>

namespace gravon::test {

struct CompCarStep {
    enum Kind { Type, Click } kind;
    std::string_view control;  // objectName
    std::string_view text;     // typed text (Type)
};

struct CompCarShows {
    std::string_view box;
    std::string_view text;
    std::string_view alsoAccepted = {};  // empty: none
};

struct CompCarCase {
    std::string_view name;
    std::vector<CompCarStep> steps;
    std::vector<CompCarShows> shows;
};

inline const std::vector<CompCarCase>& CompCarCases() {
    using S = CompCarStep;
    static const std::vector<CompCarCase> cases{
        {"one car whole year no plan",
         {{S::Click, "cmdAdd", ""},
          {S::Type, "txtCCRegNumber", "CA 100-001"},
          {S::Type, "txtCCMake", "Toyota"},
          {S::Type, "txtCCModel", "Corolla 1.6"},
          {S::Type, "txtYearOfManfact", "2012"},
          {S::Type, "numCCPrice", "300000"},
          {S::Type, "numActual3802", "100000"},
          {S::Click, "cmdCalculate", ""}},
         {{"numCCMonths", "365"},
          {"numPrivateDistance", "0"},
          {"numTrueInclusion", "126000"},
          {"numTrueInclusion_1", "126000"},
          {"numFuelExp", "0"},
          {"numAdjustTaxableInc", "26000"},
          {"numAdjustTaxableIncSARS", "0"},
          {"numTotAdjustTaxableInc", "26000"},
          {"numTotAdjustTaxableIncSARS", "0"},
          {"numFuelComponent", "0"},
          {"numFuelClaim", "0"},
          {"numTotAddExpense", "0"},
          {"numIRP53802", "126000"},
          {"numMonFB80", "8400"},
          {"numMonFB20", "2100"},
          {"numFortFB80", "3877", "3876"},
          {"numFortFB20", "969"},
          {"numWeekFB80", "1938"},
          {"numWeekFB20", "485", "484"},
          {"numTotalDistance", "0"},
          {"numBusDistance", "0"},
          {"numFB3802ThisCar", "100000"},
          {"numActualExpEmployee", "0"},
          {"numActual3802", "100000"}}},
    };
    return cases;
}

}  // namespace gravon::test
