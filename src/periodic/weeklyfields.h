#pragma once
// The boxes of the fortnightly and weekly windows, top to bottom: one table per window,
// alike but for the day counts' captions, digits and bounds. Inputs are bound to the
// window's state, results read what the last calculation gave. Plain data, so the model
// test replays the worked cases through the same names the window uses.

#include <array>
#include <type_traits>

#include "periodic/model/weeklymodel.h"
#include "platform/field.h"
#include "taxyear/numbers.h"

namespace gravon::periodic {

// What a fortnightly or weekly window keeps: its state and the last calculation's results.
struct PeriodRecord {
    PeriodState state;
    PeriodResults results;
};

namespace period_fields {

// An input box keeps a member of the state (whole members rounded half to even).
template <auto Member>
constexpr Binding<PeriodRecord> Input() {
    return {.get = [](const PeriodRecord& r) { return double(r.state.*Member); },
            .set = [](PeriodRecord& r, double v) {
                using Kept = std::remove_cvref_t<decltype(r.state.*Member)>;
                if constexpr (std::is_integral_v<Kept>)
                    r.state.*Member = static_cast<Kept>(RoundHalfEven(v));
                else
                    r.state.*Member = v;
            }};
}

// A result box shows a member of the results.
template <double PeriodResults::*Member>
constexpr Binding<PeriodRecord> Shown() {
    return {.get = [](const PeriodRecord& r) { return r.results.*Member; }};
}

constexpr int Row(int i) { return 120 + i * 255; }
constexpr int kNarrow = 615;  // age, members, the deduction and the day counts
constexpr BoxFormat kAmount = AmountFormat(7, 2, 9999999.99);
constexpr BoxFormat kWholeRand = WholeFormat(8, 99999999);
constexpr BoxFormat kResult = AmountFormat(15, 2);
constexpr Beside kR{"R"};

constexpr Field<PeriodRecord> Amount(int row, const char* name, const char* caption, Binding<PeriodRecord> bind,
                                     LeaveRule leave = LeaveRule::Nothing) {
    return {.name = name, .place = {.top = Row(row)}, .caption = {caption}, .lead = kR, .format = kAmount,
            .bind = bind, .leave = leave};
}
constexpr Field<PeriodRecord> Whole(int row, const char* name, Beside caption, BoxFormat format,
                                    Binding<PeriodRecord> bind, bool rand = false) {
    const int width = rand ? 0 : kNarrow;
    return {.name = name, .place = {.top = Row(row), .width = width}, .caption = caption, .lead = rand ? kR : Beside{},
            .digits = Digits::Whole, .format = format, .bind = bind};
}
constexpr Field<PeriodRecord> Result(int top, const char* name, const char* caption, Binding<PeriodRecord> bind) {
    return {.kind = FieldKind::Result, .name = name, .place = {.top = top}, .caption = {caption}, .lead = kR,
            .format = kResult, .bind = bind};
}

// The day counts: their captions, the digits they take and their largest value.
struct DayCounts {
    const char* normalCaption;
    const char* thisCaption;
    int digits;
    double maximum;
};

constexpr std::array<Field<PeriodRecord>, 20> PeriodFields(DayCounts days) {
    const BoxFormat dayFormat = WholeFormat(days.digits, days.maximum);
    Field<PeriodRecord> deduction =
        Result(Row(8), "silgEdit15", "Med Aid contribution deduction", Shown<&PeriodResults::MedAidDeduction>());
    deduction.place.width = kNarrow;
    deduction.digits = Digits::Whole;
    deduction.format = AmountFormat(15, 0);
    return {{
        Whole(0, "silgEdit14", {"Age"}, WholeFormat(3, 999), Input<&PeriodState::Age>()),
        Amount(1, "sidbEdit2", "Salary/remuneration", Input<&PeriodState::Salary>(), LeaveRule::ZeroWhenReadsZero),
        Amount(2, "numEmpERMedAidCont", "Employer's med aid contrib.", Input<&PeriodState::EmployerMedAid>()),
        Amount(3, "numEmpEEMedAidCont", "Employee's med aid contrib.", Input<&PeriodState::EmployeeMedAid>()),
        Amount(4, "numComm", "Commissions", Input<&PeriodState::Commission>(), LeaveRule::ZeroWhenReadsZero),
        Amount(5, "sidbEdit4", "Bonus", Input<&PeriodState::Bonus>(), LeaveRule::ZeroWhenReadsZero),
        Amount(6, "sidbEdit6", "Travel allowance received", Input<&PeriodState::TravelAllowance>(),
               LeaveRule::ZeroWhenReadsZero),
        Whole(7, "numMedAidBens", {"Medical aid fund beneficiaries", "sivbLB1_1"}, WholeFormat(2, 99),
              Input<&PeriodState::MedAidBeneficiaries>()),
        deduction,
        Whole(9, "silgEdit19", {"Allowable pension contributions"}, kWholeRand, Input<&PeriodState::PensionContrib>(),
              true),
        Whole(10, "silgEdit20", {"Allowable R/A contributions"}, kWholeRand, Input<&PeriodState::RAContrib>(), true),
        Whole(11, "silgEdit21", {days.normalCaption}, dayFormat, Input<&PeriodState::NormalDays>()),
        Whole(12, "silgEdit22", {days.thisCaption}, dayFormat, Input<&PeriodState::ThisDays>()),
        Result(Row(13), "numMAns1", "UIF contribution Employee", Shown<&PeriodResults::EmployeeUIFAmount>()),
        Result(Row(14), "numMAns2", "UIF contribution Employer", Shown<&PeriodResults::EmployerUIFAmount>()),
        Result(Row(15), "numMAns3", "S.D.L.", Shown<&PeriodResults::SkillsLevy>()),
        Result(Row(16), "numMAns", "Tax liability", Shown<&PeriodResults::TaxLiability>()),
        Result(Row(17), "numTaxCredit", "Tax credit", Shown<&PeriodResults::TaxCredit>()),
        Result(Row(18), "numTaxLiability", "Total tax deduction", Shown<&PeriodResults::TotalTax>()),
        // Below the window's visible area (5715 twips high).
        Result(5715 + 240, "sidbEdit1", "Tax deduction", Shown<&PeriodResults::TaxDeduction>()),
    }};
}

}  // namespace period_fields

// The top of the first row below the boxes (the buttons stand there).
inline constexpr int kBelowPeriodRows = period_fields::Row(19);

inline constexpr auto kFortNightFields = period_fields::PeriodFields({"Normal fortnight", "This fortnight", 2, 14});
inline constexpr auto kWeeklyFields = period_fields::PeriodFields({"Normal work week", "This work week", 1, 7});

// A control of the weekly and fortnightly windows, which both tables hold.
template <class Control>
consteval FieldRef<Control> WeeklyRow(std::string_view name) {
    Row<Control>(std::span<const Field<PeriodRecord>>(kFortNightFields), name);
    return Row<Control>(std::span<const Field<PeriodRecord>>(kWeeklyFields), name);
}

// The controls the window takes from its table.
namespace weeklyrows {
inline constexpr auto silgEdit14 = WeeklyRow<NumBox>("silgEdit14");
inline constexpr auto numMedAidBens = WeeklyRow<NumBox>("numMedAidBens");
inline constexpr auto silgEdit15 = WeeklyRow<NumBox>("silgEdit15");
inline constexpr auto numMAns1 = WeeklyRow<NumBox>("numMAns1");
inline constexpr auto numMAns2 = WeeklyRow<NumBox>("numMAns2");
inline constexpr auto numMAns3 = WeeklyRow<NumBox>("numMAns3");
}  // namespace weeklyrows

}  // namespace gravon::periodic
