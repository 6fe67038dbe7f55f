#pragma once
// What the field tables of the financial windows share (plain C++, no widget): where their
// caption and colon labels stand, the bindings of program-wide figures (single precision
// ones, and those reached through a window's record that holds figures of its own too),
// and the hook that keeps a box's message in MsgText and MsgTitle before it shows.

#include <type_traits>
#include <utility>

#include "platform/field.h"
#include "taxyear/module1.h"

namespace gravon {

// The caption and colon columns of the loan buster, loan comparison, daily balance and
// inflation windows; the colon labels are named "lblColon_" and the box's name.
inline constexpr Beside kFinanceCaption{nullptr, nullptr, 240, 1695};
inline constexpr Beside kFinanceColon{nullptr, nullptr, 1935, 375};
inline constexpr const char* kFinanceColonPrefix = "lblColon_";

// A box bound to a Single of the program-wide values: the box's figure kept in single
// precision.
template <Single Module1::*member>
constexpr Binding<Module1> SingleFigure() {
    return {.get = [](const Module1& m) { return static_cast<double>(m.*member); },
            .set = [](Module1& m, double v) { m.*member = static_cast<Single>(v); }};
}

// A box bound to a program-wide value (double or Single) through a window's record that
// holds the program-wide values as `state` beside figures of its own.
template <class Record, auto member>
constexpr Binding<Record> StateFigure() {
    using Value = std::remove_reference_t<decltype(std::declval<Module1&>().*member)>;
    return {.get = [](const Record& r) { return static_cast<double>(r.state->*member); },
            .set = [](Record& r, double v) { r.state->*member = static_cast<Value>(v); }};
}
// The same value read only: a result box that shows it.
template <class Record, auto member>
constexpr Binding<Record> StateResult() {
    return {.get = StateFigure<Record, member>().get};
}

// The message about to show is kept in MsgText and MsgTitle.
inline void KeepMessage(Module1& m, const char* text, const char* title) {
    m.MsgText = text;
    m.MsgTitle = title;
}

}  // namespace gravon
