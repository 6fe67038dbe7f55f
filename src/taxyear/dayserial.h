#pragma once
// Dates as day serials counted from 30 December 1899 (serial 0); 41334 is 2013-03-01.

#include <optional>
#include <string>
#include <string_view>

#include "taxyear/taxyear2014.h"

namespace gravon {

struct CalendarDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const CalendarDate&) const = default;
};

// The first and last day of the tax year, as the date boxes and their bounds use them.
inline constexpr int kTaxYearStart = TaxYear2014().firstDay;
inline constexpr int kTaxYearEnd = TaxYear2014().lastDay;

// Serial of a calendar date (proleptic Gregorian; no check that the date exists).
int DaySerial(int year, int month, int day);
CalendarDate DateOfSerial(int serial);

// True when day, month and year form a real date (31/02 does not; 29/02/2016 does).
bool IsValidDate(int year, int month, int day);

// "dd/mm/yyyy" to a serial; nothing for text that is no complete, real date.
std::optional<int> ParseDate(std::string_view text);
// A serial as "dd/mm/yyyy".
std::string FormatDate(int serial);

}  // namespace gravon
