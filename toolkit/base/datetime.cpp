/*
 * Reads the local clock and turns dates and times into text. IOsDateGet and IOsTimeGet both go
 * through localNow, so a time set by setFixedClock reaches them alike. The text routines read no
 * clock and format only the numbers passed in. Month and day names come from the current locale
 * through localeName, and IDateToString uses the month names when its options ask for them.
 */
#include "toolkit/base/datetime.h"

#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/base/toolkiterror.h"

namespace vl {
namespace {
// While empty, localNow reads the system clock. A fixed time stays in force until setFixedClock is
// called again, so a test that sets one must clear it.
std::optional<LocalDateTime> fixedClock;
}

LocalDateTime localNow() {
    if (fixedClock) return *fixedClock;
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime d;
    // The C library counts years from 1900 and months from 0: tm_year 100 with tm_mon 0 gives year
    // 2000, month 1.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    // Taken from the same instant as the seconds, since a second clock reading could already
    // belong to the next second. 5250 ms since the epoch gives 250.
    d.millisecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return d;
}

void setFixedClock(std::optional<LocalDateTime> fixed) { fixedClock = fixed; }

}  // namespace vl

// Each getter reads the clock anew, so a date and a time fetched by two calls can fall on either
// side of midnight.
void IOsDateGet(int& year, int& month, int& day) {
    const LocalDateTime d = vl::localNow();
    year = d.year;
    month = d.month;
    day = d.day;
}

void IOsTimeGet(int& hour, int& minute, int& second, int* milliseconds) {
    const LocalDateTime d = vl::localNow();
    hour = d.hour;
    minute = d.minute;
    second = d.second;
    if (milliseconds) *milliseconds = d.millisecond;
}

namespace {

// A number by its descriptor; a value too wide for it shows as asterisks.
std::string field(int value, const char* format) { return vl::formatInteger(value, format).value_or("**"); }

// Removes one zero at most: "05" becomes "5", and "00" becomes "0" rather than an empty text.
std::string withoutLeadingZero(std::string s) {
    if (!s.empty() && s[0] == '0') s.erase(0, 1);
    return s;
}

// The locale's names come through LC_TIME; in the C locale they are the English ones.
void localeName(nl_item item, int& error, int& osError, std::span<char> name) {
    const char* text = nl_langinfo(item);
    error = 0;
    osError = 0;
    if (text == nullptr || *text == '\0') {
        error = ToolkitError::SystemError;
        osError = EINVAL;
        return;
    }
    // The look-up passes a 40-byte buffer into a 30-character field.
    std::string value(text, std::min<std::size_t>(std::strlen(text), 39));
    vl::padCopy(value.substr(0, std::min<std::size_t>(value.size(), 30)), name);
}

}  // namespace

void YYMonthName(int month, bool abbreviated, int& error, int& osError, std::span<char> name) {
    // The range is checked first because the month is added to the locale's first month item; a
    // number outside it would select some other locale text.
    if (month < 1 || month > 12) {
        error = ToolkitError::SystemError;
        osError = EINVAL;
        return;
    }
    localeName(static_cast<nl_item>((abbreviated ? ABMON_1 : MON_1) + (month - 1)), error, osError, name);
}

void YYDayName(int day, bool abbreviated, int& error, int& osError, std::span<char> name) {
    // Day 7 must stay allowed: the remainder by 7 below turns it into 0, the locale's Sunday,
    // while 1 selects Monday.
    if (day < 1 || day > 7) {
        error = ToolkitError::SystemError;
        osError = EINVAL;
        return;
    }
    // The locale counts its days from Sunday.
    localeName(static_cast<nl_item>((abbreviated ? ABDAY_1 : DAY_1) + day % 7), error, osError, name);
}

void IDateToString(std::string& text, int year, int month, int day, int options, const char* separator) {
    const std::string sep(1, separator == nullptr ? '/' : (*separator == '\0' ? ' ' : *separator));
    std::string y = field(year, "(I4)");
    // 1998 becomes "98". Year 5 is written with three leading blanks, so " 5" is left here and
    // trimmed when the text is joined.
    if (options & 4) y = y.substr(2, 2);
    std::string m;
    if (options & 3) {
        // A month without a name keeps a clear mark rather than an empty field.
        char name[30];
        int error = 0;
        int osError = 0;
        vl::padCopy("???", name);
        YYMonthName(month, (options & 1) != 0, error, osError, name);
        m = std::string(vl::trimmed(std::string_view(name, sizeof name)));
    } else {
        m = field(month, "(I2.2)");
        if (options & 8) m = withoutLeadingZero(m);
    }
    std::string d = field(day, "(I2.2)");
    if (options & 8) d = withoutLeadingZero(d);
    auto trimmedField = [](const std::string& s) { return std::string(vl::trimmed(s)); };
    // With options 64 + 8 and no separator given, 7 March 2001 becomes "2001/3/7".
    if (options & 64) {
        text = trimmedField(y) + sep + m + sep + d;
    } else if (options & 32) {
        text = m + sep + d + sep + trimmedField(y);
    } else {
        text = d + sep + m + sep + trimmedField(y);
    }
}

void ITimeToString(std::string& text, int hour, int minute, int second, int* milliseconds, int options) {
    int h = hour;
    if (options & 1) {
        // Hours 0 and 12 both leave remainder 0 and show as 12; 13 shows as 01.
        h = hour % 12;
        if (h == 0) h = 12;
    }
    std::string hourField = field(h, "(I2.2)");
    if (options & 2) hourField = withoutLeadingZero(hourField);
    text = hourField + ":" + field(minute, "(I2.2)") + ":" + field(second, "(I2.2)");
    if (milliseconds) text += "." + vl::formatInteger(*milliseconds, "(I3.3)").value_or("***");
    // Tests the original hour, not h, which no longer tells morning from afternoon.
    if (options & 1) text += hour >= 12 ? " PM" : " AM";
}
