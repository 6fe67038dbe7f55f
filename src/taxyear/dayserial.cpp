/*
 * Converts between calendar dates, day serials and dd/mm/yyyy text. Both directions count days
 * from 1970-01-01 and then shift by kEpoch, the count for 30 December 1899, so that day becomes
 * serial 0. ParseDate checks the text's shape and that the date exists before it makes a serial.
 */
#include "taxyear/dayserial.h"

#include <cctype>
#include <cstdio>

namespace gravon {

namespace {

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // Years are counted from March, so 29 February is the last day of its year and needs no
    // special case; January and February count in the previous year.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 1 January gives 306, because March is month
    // 0 here.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

CalendarDate CivilFromDays(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Turns the March-based month back into 1 to 12; January and February then belong to the next
    // calendar year, which the return adds.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Computed once; it is -25569, so DaySerial(1970, 1, 1) is 25569.
const long kEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

int DaySerial(int year, int month, int day) {
    // There is no validity check here: DaySerial(2013, 2, 30) gives the serial of 2 March 2013.
    return static_cast<int>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch);
}

CalendarDate DateOfSerial(int serial) { return CivilFromDays(serial + kEpoch); }

bool IsValidDate(int year, int month, int day) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap rule: 1900 is no leap year and 2000 is one, so 29/02/1900 is refused.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

std::optional<int> ParseDate(std::string_view text) {
    // Only the exact form dd/mm/yyyy passes; "1/3/2013" has 8 characters and is refused rather
    // than padded.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    auto field = [&](std::size_t from, std::size_t len) -> int {
        int v = 0;
        for (std::size_t i = from; i < from + len; ++i) {
            // A non-digit gives -1, and the check below turns that into no date; signs and blanks
            // count as non-digits.
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    const int day = field(0, 2), month = field(3, 2), year = field(6, 4);
    if (day < 0 || month < 0 || year < 0 || !IsValidDate(year, month, day)) return std::nullopt;
    return DaySerial(year, month, day);
}

std::string FormatDate(int serial) {
    const CalendarDate d = DateOfSerial(serial);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", d.day, d.month, d.year);
    return buffer;
}

}  // namespace gravon
