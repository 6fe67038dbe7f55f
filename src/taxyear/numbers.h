#pragma once
// Reading box text as a number, and the display formats every window shares.

#include <string>
#include <string_view>

namespace gravon {

// The blanks a figure's text may hold anywhere, which reading it skips: space, tab, line
// ends, and the no-break space (U+00A0) of a figure copied from a printout.
bool IsFigureBlank(char32_t c);

// Read a box's text (UTF-8) as a figure: blanks anywhere are ignored, an optional
// sign, digits with at most one decimal point and an optional exponent (E or D) are read,
// and reading stops at the first character that cannot belong to a number. Empty text,
// or text that starts with no number, reads as 0. Always the C locale ('.' decimal point).
double ReadNumber(std::string_view text);

// A value in a box's display format: " 0" (decimals 0), " 0.0" (1), " 0.00" (2) or
// " 0.000" (3). No thousands separator; a minus sign for negative values; rounded half
// away from zero on the value's exact decimal expansion, as the box shows it.
std::string FormatDisplay(double value, int decimals);

// A value in one of the space-grouped patterns built in code: "### ### ##0.00",
// "# ### ### ##0.00 " (a trailing blank) and "# ### ### ###.00" (no forced units digit,
// so 0.5 gives ".50"). Digits are grouped in threes with a blank; no leading padding.
std::string FormatGrouped(double value, std::string_view pattern);

// A value as plain number text: up to 15 significant digits, no thousands separator,
// no trailing zeros after the decimal point and no point for a whole number
// ("12500", "12500.5").
std::string FormatPlain(double value);

// Round to the given number of decimals (0 or 1 where the calculators round), a tie
// going to the even digit: 2.5 -> 2, 3.5 -> 4, 0.25 -> 0.2 (one decimal).
double RoundHalfEven(double value, int decimals = 0);

}  // namespace gravon
