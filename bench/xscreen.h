#pragma once
// A real X display for the benchmarks that time what the screen shows: the one DISPLAY names,
// or a virtual X server started for the run (1920 × 1080, 24 bits) where none is set.
#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct xcb_connection_t;

// The CPU time, user and system, that a usage record counts.
inline double cpuSecondsOf(const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

class XScreen {
public:
    using Clock = std::chrono::steady_clock;

    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // The environment of a program started on the display: the benchmark's own, with DISPLAY
    // naming this display and Qt's platform set to X in place of any it had.
    std::vector<std::string> environment() const;

    // Watches the screen until, once it changed, it has shown the same picture for `quiet` (or
    // until `limit` after `start`) and returns the seconds from `start` to the moment it first showed that last
    // picture, as read back from the X server; a picture it showed already, as with a blinking
    // caret, counts from its first showing. The screen is read a few rows at a time across
    // its whole width, over and over, so that each look costs the server little.
    double secondsToSettledPicture(Clock::time_point start, std::chrono::milliseconds quiet,
                                   std::chrono::milliseconds limit);

    // Returns once the screen has shown the same picture for `quiet`, or after 3 s.
    void waitUntilStill(std::chrono::milliseconds quiet);

private:
    struct Settled {
        Clock::time_point since;  // when the screen first showed its last picture
        bool changed;             // whether that picture differs from the first look's
    };
    // With `firstAChange`, the quiet counts only once the screen changed.
    Settled watch(Clock::time_point start, std::chrono::milliseconds quiet, std::chrono::milliseconds limit,
                  bool firstAChange);
    unsigned long long lookAtTheScreen();

    std::string display_;
    pid_t server_ = 0;  // the X server started here, if any
    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    int width_ = 0, height_ = 0;
};
