#pragma once
// What a number box takes and shows, as plain data: its display format, the digits the
// user may type, its bounds. Plain C++, so the tables of fields that name formats stay
// free of widgets.

#include <optional>

namespace gravon {

// A number box's display format, the digits the user may type and its bounds. No bounds
// (nullopt): the box takes any value its digits allow, a minus sign included.
struct BoxFormat {
    int decimals = 2;        // decimals shown when code writes a value
    int wholeDigits = 8;     // digits the user may type before the point
    int fractionDigits = 2;  // ... and after it
    std::optional<double> minimum = 0.0;
    std::optional<double> maximum = 99999999.99;
    // A typed figure keeps the decimals typed beyond those shown (the box shows it rounded);
    // otherwise leaving the box makes the shown figure the box's value.
    bool keepsTypedFraction = false;
};

// Amounts: `decimals` shown and typed, `wholeDigits` before the point, 0 to `maximum`.
constexpr BoxFormat AmountFormat(int wholeDigits = 8, int decimals = 2, double maximum = 99999999.99) {
    return BoxFormat{decimals, wholeDigits, decimals, 0.0, maximum};
}
// Percentages: " 0.000" by default, 0 to `maximum` percent.
constexpr BoxFormat PercentFormat(int wholeDigits = 3, int decimals = 3, double maximum = 100) {
    return AmountFormat(wholeDigits, decimals, maximum);
}
// Whole figures: " 0", `wholeDigits` digits, 0 to `maximum`.
constexpr BoxFormat WholeFormat(int wholeDigits, double maximum) { return BoxFormat{0, wholeDigits, 0, 0.0, maximum}; }
// The same format without bounds.
constexpr BoxFormat Unbounded(BoxFormat format) {
    format.minimum.reset();
    format.maximum.reset();
    return format;
}

}  // namespace gravon
