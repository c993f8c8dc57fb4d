#pragma once
// The local date and time of the operating system's clock, and their text forms.
// The clock can be fixed for tests, so that dated texts are reproducible.
#include <optional>
#include <span>
#include <string>

struct LocalDateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

namespace vl {
// The clock every date and time routine reads: the system's local time, or a fixed time set
// by a test. std::nullopt goes back to the system clock.
LocalDateTime localNow();
void setFixedClock(std::optional<LocalDateTime> fixed);
}  // namespace vl

void IOsDateGet(int& year, int& month, int& day);
void IOsTimeGet(int& hour, int& minute, int& second, int* milliseconds = nullptr);

// Text routines of the toolkit return the text without padding; a fixed-length member that
// receives it pads it with blanks.
//
// Date options: 1 the locale's abbreviated month name, 2 its full month name (1 wins), 4 a
// two-digit year, 8 no leading zero in the day or a numeric month, 32 the order month, day,
// year, 64 the order year, month, day (wins over 32); otherwise day, month, year. Only the
// separator's first character is used (a blank for an empty separator; "/" when absent).
void IDateToString(std::string& text, int year, int month, int day, int options = 0,
                   const char* separator = nullptr);
// Time options: 1 a twelve-hour clock with " AM" or " PM", 2 no leading zero in the hour.
void ITimeToString(std::string& text, int hour, int minute, int second, int* milliseconds = nullptr,
                   int options = 0);

// The locale's name of a month (1 to 12) or a day (1 Monday to 7 Sunday), full or abbreviated,
// into a text. No name: error 13 and the text unchanged.
void YYMonthName(int month, bool abbreviated, int& error, int& osError, std::span<char> name);
void YYDayName(int day, bool abbreviated, int& error, int& osError, std::span<char> name);
