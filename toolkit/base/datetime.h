#pragma once
// The local date and time of the operating system's clock, and their text forms.
// The clock can be fixed for tests, so that dated texts are reproducible.
#include <optional>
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
void IDateToString(std::string& text, int year, int month, int day, int options = 0,
                   const char* separator = nullptr);
void ITimeToString(std::string& text, int hour, int minute, int second, int* milliseconds = nullptr,
                   int options = 0);
