/*
 * Turns box text into numbers and numbers into the display texts the windows share. ReadNumber
 * strips blanks, keeps the longest leading number and hands it to strtod. FormatDisplay and
 * FormatGrouped both round through RoundedDigits, working on the stored value's decimal expansion
 * rather than on a scaled double. They differ only in grouping and pattern handling.
 */
#include "taxyear/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gravon {

namespace {

// The value's exact decimal expansion, rounded half away from zero to `decimals`
// places, as (negative, integer digits, fraction digits).
struct Digits {
    bool negative = false;
    std::string whole;     // at least "0"
    std::string fraction;  // exactly `decimals` digits
};

// decimals is taken as 0 to 59: the expansion has 60 fraction digits, and the digit at index
// decimals decides the rounding.
Digits RoundedDigits(double value, int decimals) {
    Digits d;
    if (!std::isfinite(value)) value = 0;
    // The binary value's exact decimal expansion to 60 places: far enough that the digit
    // after the last kept one, and whether anything follows it, are known.
    char buffer[512];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 60);
    std::string text(buffer, written.ptr);
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = text.substr(point + 1);
    // Only the first dropped digit decides. 2.675 is stored as 2.67499..., so with 2 decimals that
    // digit is 4 and the result is 2.67, not 2.68.
    const bool roundUp = fraction[static_cast<std::size_t>(decimals)] >= '5';
    std::string kept = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
    // Carry: trailing nines become zeros and the next digit goes up, or a 1 is put in front. 99.96
    // with 1 decimal gives "999", then "1000", so whole is "100" and fraction is "0".
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) kept = std::string(1, '1').append(kept);
        else ++kept[static_cast<std::size_t>(i)];
    }
    const std::size_t wholeLength = kept.size() - static_cast<std::size_t>(decimals);
    // Drops leading zeros but always keeps the last whole digit; when every digit is zero,
    // find_first_not_of gives npos, which min also caps.
    const std::size_t firstDigit = std::min(kept.find_first_not_of('0'), wholeLength - 1);
    d.whole.assign(kept, firstDigit, wholeLength - firstDigit);
    d.fraction.assign(kept, wholeLength, std::string::npos);
    const bool allZero = d.whole == "0" && d.fraction.find_first_not_of('0') == std::string::npos;
    // A value that rounds to all zeros loses its sign: -0.004 with 2 decimals gives "0.00", not
    // "-0.00".
    d.negative = value < 0 && !allZero;
    return d;
}

std::string GroupInThrees(const std::string& whole) {
    std::string out;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A blank goes before each digit that starts a group of three counted from the right, so
        // "1234567" becomes "1 234 567".
        if (i > 0 && (n - i) % 3 == 0) out += ' ';
        out += whole[i];
    }
    return out;
}

}  // namespace

bool IsFigureBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u00A0'; }

double ReadNumber(std::string_view text) {
    std::string compact;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // The no-break space is the two bytes C2 A0 in UTF-8.
        if (static_cast<unsigned char>(text[k]) == 0xC2 && k + 1 < text.size() &&
            static_cast<unsigned char>(text[k + 1]) == 0xA0) {
            ++k;
            continue;
        }
        if (!IsFigureBlank(static_cast<unsigned char>(text[k]))) compact += text[k];
    }
    // Keep the longest leading run that can be a number, then let strtod read it.
    std::size_t i = 0;
    const std::size_t n = compact.size();
    if (i < n && (compact[i] == '+' || compact[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(compact[i]))) ++i, ++digits;
    if (i < n && compact[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(compact[i]))) ++i, ++digits;
    }
    // Integer and fraction digits are counted together, so ".5" and "5." are numbers while ".",
    // "-" and "abc" read as 0; "0x10" reads as 0.
    if (digits == 0) return 0;
    std::size_t end = i;
    // An exponent counts only with at least one digit, so "12e" reads 12. The D marker is
    // rewritten to e because strtod does not take D.
    if (i < n && (compact[i] == 'e' || compact[i] == 'E' || compact[i] == 'd' || compact[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < n && (compact[j] == '+' || compact[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < n && std::isdigit(static_cast<unsigned char>(compact[j]))) ++j, ++expDigits;
        if (expDigits > 0) {
            compact[i] = 'e';
            end = j;
        }
    }
    const std::string number = compact.substr(0, end);
    const double value = std::strtod(number.c_str(), nullptr);
    // On overflow, as with "1e999", strtod gives an infinity, which reads as 0 like text with no
    // number.
    return std::isfinite(value) ? value : 0;
}

std::string FormatDisplay(double value, int decimals) {
    const Digits d = RoundedDigits(value, decimals);
    std::string out = d.negative ? "-" : "";
    out += d.whole;
    if (decimals > 0) out += "." + d.fraction;
    return out;
}

// Decimals are the run of 0 or # after the point, and whatever follows that run is appended as the
// suffix; a pattern with no point gives 0 decimals and no suffix.
std::string FormatGrouped(double value, std::string_view pattern) {
    const auto point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    int decimals = 0;
    std::string_view suffix;
    if (point != std::string_view::npos) {
        std::size_t j = point + 1;
        while (j < pattern.size() && (pattern[j] == '0' || pattern[j] == '#')) ++j, ++decimals;
        suffix = pattern.substr(j);
    }
    // Only a 0 at the end of the integer part forces a whole digit. With "###.00", a value that
    // rounds below 1 shows its fraction alone: 0.5 gives ".50".
    const bool forcedUnits = !integerPart.empty() && integerPart.back() == '0';
    const Digits d = RoundedDigits(value, decimals);
    std::string out = d.negative ? "-" : "";
    if (d.whole != "0" || forcedUnits) out += GroupInThrees(d.whole);
    if (decimals > 0) out += "." + d.fraction;
    out += suffix;
    return out;
}

std::string FormatPlain(double value) {
    if (!std::isfinite(value)) value = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text(buffer);
    // %.15g switches to an exponent below 1e-4: 0.00001 gives "1e-05", which is rewritten here as
    // "0.00001". Values from 1e15 up keep the exponent.
    if (text.find('e') != std::string::npos && std::fabs(value) < 1e15) {
        // Small fractions: write them out in full, then trim the trailing zeros.
        std::snprintf(buffer, sizeof buffer, "%.15f", value);
        text = buffer;
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A value below 1e-15 in size trims to "0" or "-0", and -0.0 gives "-0" from %.15g; both
    // become "0".
    if (text == "-0") text = "0";
    return text;
}

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double floor = std::floor(scaled);
    const double rest = scaled - floor;
    double rounded;
    // A tie is seen only when the scaled value is exactly half. -2.5 gives floor -3 and rest 0.5;
    // fmod(-3, 2) is -1, so the result is -2, the even neighbour.
    if (rest > 0.5) rounded = floor + 1;
    else if (rest < 0.5) rounded = floor;
    else rounded = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    return rounded / scale;
}

}  // namespace gravon
