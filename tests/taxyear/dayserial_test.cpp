/*
 * Checks that dd/mm/yyyy text and day serials convert both ways, with serial 0 on 30 December
 * 1899, and that malformed or impossible dates give no value.
 */
#include <gtest/gtest.h>

#include "taxyear/dayserial.h"

using namespace gravon;

TEST(DaySerial, CountsFromTheThirtiethOfDecember1899) {
    const struct {
        const char* text;
        int serial;
    } cases[] = {
        {"30/12/1899", 0},     {"31/12/1899", 1},     {"01/03/2013", 41334},
        {"31/03/2013", 41364}, {"28/02/2014", 41698}, {"01/01/1800", -36522},
        {"29/02/2016", 42429}, {"01/01/1900", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDate(c.text), c.serial) << c.text;
        EXPECT_EQ(FormatDate(c.serial), c.text);
    }
    // The tax year's ends both count as days, hence the + 1.
    EXPECT_EQ(kTaxYearEnd - kTaxYearStart + 1, 365);
}

TEST(DaySerial, RejectsTextThatIsNoRealDate) {
    for (const char* text : {"31/02/2014", "29/02/2014", "00/03/2013", "01/13/2013", "1/3/2013", "", "__/__/____",
                             "01-03-2013", "32/01/2013"})
        EXPECT_FALSE(ParseDate(text).has_value()) << text;
}
