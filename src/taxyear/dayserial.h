#pragma once
// Dates as day serials counted from 30 December 1899 (serial 0); 41334 is 2013-03-01.

#include <optional>
#include <string>
#include <string_view>

namespace gravon {

struct CalendarDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const CalendarDate&) const = default;
};

// The tax year 2013/14: 1 March 2013 to 28 February 2014.
inline constexpr int kTaxYearStart = 41334;
inline constexpr int kTaxYearEnd = 41698;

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
