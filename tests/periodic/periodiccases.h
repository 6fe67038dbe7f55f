#pragma once
// The worked cases of the monthly, annual and daily windows: each starts from a fresh
// window with the settings given, types the inputs in order (each box left after its
// entry), clicks "&Calculate" once and lists what each box then shows. One table for
// the model tests and the window tests; the model tests replay it through the windows'
// own field tables, so both go by the same names.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/field.h"
#include "support/fieldreplay.h"
#include "taxyear/setupvalues.h"

namespace gravon::periodic::cases {

struct Settings {
    double EmployeeUIF = 1;
    double EmployerUIF = 1;
    double SkillLevy = 1;
    double UIFLimit = 14872;
    double TAIncRate8020 = 0.8;
};

// The settings as a window's SetupValues (the fields the periodic windows do not use at 0).
inline SetupValues SetupOf(const Settings& s) {
    SetupValues v;
    v.EmployeeUIF = s.EmployeeUIF;
    v.EmployerUIF = s.EmployerUIF;
    v.SkillLevy = s.SkillLevy;
    v.UIFLimit = s.UIFLimit;
    v.TAIncRate8020 = s.TAIncRate8020;
    return v;
}

struct WorkedCase {
    std::string name;
    std::string window;  // frmMonthly, frmAnnual or frmDaily
    Settings settings;
    std::vector<std::pair<std::string, std::string>> typed;  // objectName, text typed
    std::vector<std::pair<std::string, std::string>> shown;  // objectName, text shown
};

inline const std::vector<WorkedCase>& WorkedCases() {
    static const std::vector<WorkedCase> cases = {
        {"monthly age30 march salary20000", "frmMonthly", {},
         {{"silgEdit9", "30"}, {"silgEdit10", "20000"}},
         {{"numMAns1", "148.72"}, {"numMAns2", "148.72"}, {"numMAns3", "200.00"},
          {"numMAns", "3027.33"}, {"numTaxCredit", "0.00"}, {"numTaxLiability", "3027.33"},
          {"numMTAAns", "0"}, {"silgEdit15", "0"}, {"numMedAidBens", "0"},
          {"dtMStartDate", "01/03/2013"}, {"dtMEndDate", "31/03/2013"}}},
        {"monthly age64 members3 at cap via employer aid", "frmMonthly", {},
         {{"silgEdit9", "64"}, {"silgEdit10", "12872"}, {"numEmpERMedAidCont", "2000"},
          {"numEmpEEMedAidCont", "1000"}, {"numMedAidBens", "3"}},
         {{"numMAns1", "148.72"}, {"numMAns2", "148.72"}, {"numMAns3", "148.72"},
          {"numMAns", "1745.33"}, {"numTaxCredit", "646.00"}, {"numTaxLiability", "1099.33"},
          {"numMTAAns", "0"}, {"silgEdit15", "0"}, {"numMedAidBens", "3"},
          {"dtMStartDate", "01/03/2013"}, {"dtMEndDate", "31/03/2013"}}},
        {"annual part year member months commission bonus", "frmAnnual", {},
         {{"silgEdit1", "40"}, {"silgEdit2", "120000"}, {"numDirFees", "6000"},
          {"silgEdit4", "20000"}, {"silgEdit6", "6000"}, {"silgEdit7", "2000"},
          {"numEmpERMedAidCont", "4800"}, {"numEmpEEMedAidCont", "3000"},
          {"numAnnCalcBens_3", "2"}, {"numAnnCalcBens_4", "2"}, {"numAnnCalcBens_5", "3"},
          {"numAnnCalcBens_6", "3"}, {"numAnnCalcBens_7", "4"}, {"numAnnCalcBens_8", "1"},
          {"numAnnCalcBens_9", "0"}, {"numAnnCalcBens_10", "2"}, {"numAnnCalcBens_11", "3"},
          {"numAnnCalcBens_12", "2"}, {"numAnnCalcBens_1", "1"}, {"numAnnCalcBens_2", "1"},
          {"dtStartDate", "15/06/2013"}, {"dtEndDate", "14/11/2013"}},
         {{"numMAns", "27494.19"}, {"numTaxCredit", "2826.00"}, {"numTaxLiability", "24668.19"},
          {"numAns_1", "24668.19"}, {"silgEdit15", "0"},
          {"numAnnCalcBens_3", "0"}, {"numAnnCalcBens_4", "0"}, {"numAnnCalcBens_5", "0"},
          {"numAnnCalcBens_6", "3"}, {"numAnnCalcBens_7", "4"}, {"numAnnCalcBens_8", "1"},
          {"numAnnCalcBens_9", "0"}, {"numAnnCalcBens_10", "2"}, {"numAnnCalcBens_11", "3"},
          {"numAnnCalcBens_12", "0"}, {"numAnnCalcBens_1", "0"}, {"numAnnCalcBens_2", "0"},
          {"dtStartDate", "15/06/2013"}, {"dtEndDate", "14/11/2013"}}},
        {"daily age64 members3 ta80 below cap", "frmDaily", {},
         {{"silgEdit23", "64"}, {"sidbEdit1", "400"}, {"numEmpERMedAidCont", "50"},
          {"numEmpEEMedAidCont", "30"}, {"numMedAidBens", "3"}, {"sidbEdit6", "100"}},
         {{"numMAns1", "5.30"}, {"numMAns2", "5.30"}, {"numMAns3", "5.30"},
          {"numMAns", "48.94"}, {"numTaxCredit", "29.82"}, {"numTaxLiability", "19.12"},
          {"silgEdit15", "0"}, {"numMedAidBens", "3"}}},
    };
    return cases;
}

inline std::vector<WorkedCase> WorkedCasesOf(const std::string& window) {
    std::vector<WorkedCase> out;
    for (const WorkedCase& c : WorkedCases())
        if (c.window == window) out.push_back(c);
    return out;
}

// Plays a worked case on a model: each entry typed through the window's input fields,
// `calculate` (the working values and settings to the results), then every listed box
// read from the result fields or the input fields. Returns what differs.
template <class Values, class InputFields, class ResultFields, class Calculate>
std::vector<std::string> PlayOnModel(const WorkedCase& c, const InputFields& inputs, const ResultFields& results,
                                     Calculate calculate) {
    std::vector<std::string> wrong;
    Values v;
    for (const auto& [box, text] : c.typed)
        if (!test::EnterTyped(inputs, v, box, text)) wrong.push_back(box + " takes no entry");
    const auto r = calculate(v, SetupOf(c.settings));
    for (const auto& [box, text] : c.shown) {
        std::optional<std::string> shown = test::ShownOf(results, r, box);
        if (!shown) shown = test::ShownOf(inputs, v, box);
        if (!shown) wrong.push_back(box + " shows nothing");
        else if (*shown != text) wrong.push_back(box + " shows " + *shown + ", expected " + text);
    }
    return wrong;
}

}  // namespace gravon::periodic::cases
