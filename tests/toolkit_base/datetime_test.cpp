/*
 * Checks how dates, times and the names of days and months are turned into text. The fixture fixes
 * the clock at 7 September 2021, 13:05:09.007, before each test and removes it afterwards. The
 * date and time tests read that clock first and pass its fields to the formatter, so the expected
 * strings do not depend on the day of the run.
 */
#include "toolkit/base/datetime.h"

#include <gtest/gtest.h>

namespace {

class DateTime : public ::testing::Test {
protected:
    void SetUp() override {
        LocalDateTime t;
        t.year = 2021;
        t.month = 9;
        t.day = 7;
        t.hour = 13;
        t.minute = 5;
        t.second = 9;
        t.millisecond = 7;
        vl::setFixedClock(t);
    }
    void TearDown() override { vl::setFixedClock(std::nullopt); }
};

TEST_F(DateTime, DatesByOption) {
    int year = 0;
    int month = 0;
    int day = 0;
    IOsDateGet(year, month, day);
    // The options add up: 9 is 8 (no leading zeros) plus 1 (short month name). With 1 and 2
    // together the short name wins, and 96 gives the same order as 64. Of the separator "--" just
    // the first character is used, an empty one gives a blank, and nullptr gives a slash.
    const struct {
        int options;
        const char* separator;
        const char* expected;
    } cases[] = {
        {0, nullptr, "07/09/2021"},   {8, nullptr, "7/9/2021"},        {64, "-", "2021-09-07"},
        {32, nullptr, "09/07/2021"},  {96, ".", "2021.09.07"},         {4, nullptr, "07/09/21"},
        {17, " ", "07 Sep 2021"},     {2, " ", "07 September 2021"},   {3, " ", "07 Sep 2021"},
        {9, "--", "7-Sep-2021"},      {0, "", "07 09 2021"},           {128, nullptr, "07/09/2021"},
    };
    for (const auto& c : cases) {
        std::string text;
        IDateToString(text, year, month, day, c.options, c.separator);
        EXPECT_EQ(text, c.expected) << c.options;
    }
    std::string text;
    IDateToString(text, 2021, 13, 7, 1, " ");
    EXPECT_EQ(text, "07 ??? 2021");
}

TEST_F(DateTime, TimesByOption) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ms = 0;
    IOsTimeGet(hour, minute, second, &ms);
    EXPECT_EQ(ms, 7);
    // With option 1 the hours 0 and 12 both print as 12 and differ in AM and PM. Option 2 drops
    // the leading zero of the hour but not of the minute, so 5 stays 05.
    const struct {
        int hour;
        int* milliseconds;
        int options;
        const char* expected;
    } cases[] = {
        {0, nullptr, 1, "12:05:09 AM"}, {13, nullptr, 3, "1:05:09 PM"},  {13, &ms, 0, "13:05:09.007"},
        {12, nullptr, 1, "12:05:09 PM"}, {9, nullptr, 2, "9:05:09"},       {13, &ms, 1, "01:05:09.007 PM"},
    };
    for (const auto& c : cases) {
        std::string text;
        ITimeToString(text, c.hour, minute, second, c.milliseconds, c.options);
        EXPECT_EQ(text, c.expected) << c.hour << " " << c.options;
    }
}

TEST_F(DateTime, LocaleNames) {
    char name[30];
    int error = -1;
    int osError = -1;
    YYDayName(1, false, error, osError, name);
    EXPECT_EQ(std::string(name, 6), "Monday");
    EXPECT_EQ(error, 0);
    YYDayName(7, true, error, osError, name);
    // The fourth character shows that blanks follow the short name and overwrite what was left of
    // Monday.
    EXPECT_EQ(std::string(name, 4), "Sun ");
    YYMonthName(12, false, error, osError, name);
    EXPECT_EQ(std::string(name, 9), "December ");
    YYMonthName(0, false, error, osError, name);
    EXPECT_EQ(error, 13);
    EXPECT_EQ(std::string(name, 9), "December ");  // unchanged
    YYDayName(8, false, error, osError, name);
    EXPECT_EQ(error, 13);
    EXPECT_EQ(std::string(name, 9), "December ");
}

}  // namespace
