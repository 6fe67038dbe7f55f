#pragma once
// The worked cases of the fortnightly, weekly and Spryla windows: steps typed into a
// freshly opened window (each box typed, then left), one click of "&Calculate", and what
// the boxes then show (plain digits, '.' as the point). The settings are the installed
// ones. Shared by the model tests, which replay them through the windows' own field tables
// (periodic/weeklyfields.h, periodic/frmsprylafields.h), and the window tests. Indexed
// boxes are written as the program names them (sidbEdit1_0).

#include <string>
#include <utility>
#include <vector>

namespace gravon::test {

using BoxTexts = std::vector<std::pair<std::string, std::string>>;

struct WorkedCase {
    const char* name;
    const char* window;  // class name
    BoxTexts inputs;     // typed in this order
    BoxTexts shows;      // afterwards
};

inline const std::vector<WorkedCase>& FortnightWeeklyCases() {
    static const std::vector<WorkedCase> cases{
        {"fortnight medaid members3",
         "frmFortNight",
         {{"silgEdit14", "40"},
          {"sidbEdit2", "10000"},
          {"numEmpERMedAidCont", "1000"},
          {"numEmpEEMedAidCont", "500"},
          {"numMedAidBens", "3"}},
         {{"numMAns1", "68.64"},
          {"numMAns2", "68.64"},
          {"numMAns3", "110.00"},
          {"numMAns", "1891.96"},
          {"numTaxCredit", "323.00"},
          {"numTaxLiability", "1568.96"},
          {"sidbEdit1", "1891.96"},
          {"silgEdit15", "0"},
          {"numMedAidBens", "3"}}},
        {"weekly salary5000 bonus10000",
         "frmWeekly",
         {{"silgEdit14", "40"}, {"sidbEdit2", "5000"}, {"sidbEdit4", "10000"}},
         {{"numMAns1", "34.32"},
          {"numMAns2", "34.32"},
          {"numMAns3", "150.00"},
          {"numMAns", "3795.98"},
          {"numTaxCredit", "0.00"},
          {"numTaxLiability", "3795.98"},
          {"sidbEdit1", "3795.98"},
          {"silgEdit15", "0"},
          {"numMedAidBens", "0"}}},
    };
    return cases;
}

inline const std::vector<WorkedCase>& SprylaCases() {
    static const std::vector<WorkedCase> cases{
        {"spryla income260000 age40",
         "frmSpryla",
         {{"sidbEdit1_0", "260000"}, {"sidbEdit1_1", "40"}},
         {{"sidbEdit1_0", "260000"},
          {"sidbEdit1_1", "40"},
          {"sidbEdit1_2", "53096"},
          {"sidbEdit1_3", "30"},
          {"sidbEdit1_4", "375"},
          {"sidbEdit1_5", "53471"},
          {"sidbEdit1_6", "12080"},
          {"sidbEdit1_7", "41391"},
          {"sidbEdit1_8", "20.6"},
          {"sidbEdit1_9", "15.9"}}},
    };
    return cases;
}

}  // namespace gravon::test
