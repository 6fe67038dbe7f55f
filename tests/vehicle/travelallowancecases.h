/*
 * Holds a fixed table of allowance cases for the tests to replay. Each case lists steps that
 * either type text into a control or click it, named by objectName. It then gives the exact text
 * expected in named boxes afterwards, and an optional message with its title. The table is built
 * once, on the first call, and returned by const reference.
 */
#pragma once
// The travel allowance window's worked cases: steps typed into a freshly started program
// and what each box shows afterwards (plain digits, no leading blanks). The model test and
// the window test both play them.

#include <string_view>
#include <vector>

namespace gravon::test {

// One user action. A Click step carries an empty text, which the player should ignore.
struct AllowanceStep {
    enum Kind { Type, Click } kind;
    std::string_view control;  // objectName
    std::string_view text;     // typed text (Type)
};

// One expected box reading, compared as exact text such as "365" or "218.9".
struct AllowanceShows {
    std::string_view box;
    std::string_view text;
};

struct AllowanceMessage {
    std::string_view text;  // empty: no message
    std::string_view title;
};

// The steps run in vector order. The shows entries describe the state after the last step. An
// empty-initialised message ({}) means no message is expected.
struct AllowanceCase {
    std::string_view name;
    std::vector<AllowanceStep> steps;
    std::vector<AllowanceShows> shows;
    AllowanceMessage message;
};

// The function-local static is initialised once, and thread-safely under C++11. The returned
// reference stays valid for the program's lifetime. Every string_view points at a string literal,
// so none dangles.
inline const std::vector<AllowanceCase>& AllowanceCases() {
    using S = AllowanceStep;
    static const std::vector<AllowanceCase> cases{
        {"deemed band4 anchor example",
         {{S::Type, "Text1", "Sedan 2.0"},
          {S::Type, "silgEdit1", "200000"},
          {S::Type, "silgEdit2", "72000"},
          {S::Type, "silgEdit3", "40000"},
          {S::Type, "silgEdit4", "10000"},
          {S::Type, "silgEdit5", "18000"},
          {S::Click, "cmdCalculate", ""}},
         {{"silgEdit12", "365"},
          {"sidbEdit3_0", "18000"},
          {"sidbEdit3_1", "12000"},
          {"sidbEdit3_2", "30000"},
          {"sidbEdit3_3", "65667"},
          {"silgEdit13_4", "365"},
          {"sidbEdit3_4", "30000"},
          {"silgEdit13_6", "365"},
          {"sidbEdit1_0", "218.9"},
          {"sidbEdit1_1", "98.7"},
          {"sidbEdit1_2", "39.4"},
          {"sidbEdit1_3", "357.0"},
          {"sidbEdit1_4", "64258"}},
         {}},
        {"actual logbook capped wear lease message",
         {{S::Click, "Option4", ""},
          {S::Type, "silgEdit1", "250000"},
          {S::Type, "silgEdit2", "10000"},
          {S::Type, "silgEdit3", "40000"},
          {S::Type, "silgEdit4", "10000"},
          {S::Type, "silgEdit5", "12000"},
          {S::Type, "silgEdit6", "30000"},
          {S::Type, "silgEdit7", "8000"},
          {S::Type, "silgEdit8", "6000"},
          {S::Type, "silgEdit9", "2000"},
          {S::Type, "silgEdit10", "16000"},
          {S::Type, "silgEdit11", "5000"},
          {S::Click, "cmdCalculate", ""}},
         {{"silgEdit12", "365"},
          {"sidbEdit2_0", "12000"},
          {"sidbEdit2_1", "18000"},
          {"sidbEdit2_2", "30000"},
          {"sidbEdit2_3", "62000"},
          {"sidbEdit2_4", "37200"},
          {"sidbEdit2_5", "10000"},
          {"sidbEdit2_6", "10000"}},
         {"Only one amount for either Wear & Tear or Lease payments will be accepted", "Single Payment"}},
    };
    return cases;
}

}  // namespace gravon::test
