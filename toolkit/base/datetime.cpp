#include "toolkit/base/datetime.h"

#include <langinfo.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace vl {
namespace {
std::optional<LocalDateTime> fixedClock;
}

LocalDateTime localNow() {
    if (fixedClock) return *fixedClock;
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.millisecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return d;
}

void setFixedClock(std::optional<LocalDateTime> fixed) { fixedClock = fixed; }

}  // namespace vl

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
// Month names from the user's locale (LC_TIME); in the C locale they are the English ones.
std::string monthName(int month, bool full) {
    if (month < 1 || month > 12) return "???";
    const nl_item item = static_cast<nl_item>((full ? MON_1 : ABMON_1) + (month - 1));
    return nl_langinfo(item);
}
}  // namespace

void IDateToString(std::string& text, int year, int month, int day, int options, const char* separator) {
    const std::string sep = separator ? separator : "/";
    char buf[32];
    const bool noZeros = options & 8;
    std::snprintf(buf, sizeof buf, noZeros ? "%d" : "%02d", day);
    const std::string d = buf;
    std::string m;
    if (options & 2) {
        m = monthName(month, true);
    } else if (options & 1) {
        m = monthName(month, false);
    } else {
        std::snprintf(buf, sizeof buf, noZeros ? "%d" : "%02d", month);
        m = buf;
    }
    if (options & 4) {
        std::snprintf(buf, sizeof buf, "%02d", ((year % 100) + 100) % 100);
    } else {
        std::snprintf(buf, sizeof buf, "%04d", year);
    }
    const std::string y = buf;
    if (options & 0x40) {
        text = y + sep + m + sep + d;
    } else if (options & 0x20) {
        text = m + sep + d + sep + y;
    } else {
        text = d + sep + m + sep + y;
    }
}

void ITimeToString(std::string& text, int hour, int minute, int second, int* milliseconds, int options) {
    int h = hour;
    const char* suffix = "";
    if (options & 1) {
        suffix = hour < 12 ? " AM" : " PM";
        h = hour % 12;
        if (h == 0) h = 12;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, (options & 2) ? "%d:%02d:%02d" : "%02d:%02d:%02d", h, minute, second);
    text = buf;
    if (milliseconds) {
        std::snprintf(buf, sizeof buf, ".%03d", *milliseconds);
        text += buf;
    }
    text += suffix;
}
