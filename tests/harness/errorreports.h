#pragma once
// The toolkit's error reports of one test, in order, as number and routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/base/errorreport.h"

class ErrorReports {
public:
    ErrorReports() {
        mode_ = vl::errorReportMode();
        vl::ErrorReportHooks hooks;
        hooks.application = [this](int n, std::string_view routine, std::string_view) {
            list.emplace_back(n, std::string(routine));
        };
        vl::setErrorReportHooks(hooks);
        WErrorReportMode(5);
    }
    ~ErrorReports() {
        WErrorReportMode(mode_);
        vl::setErrorReportHooks({});
    }
    // The reports so far, then forgets them.
    std::vector<std::pair<int, std::string>> take() { return std::exchange(list, {}); }
    std::vector<std::pair<int, std::string>> list;

    // Takes the reports so far and expects none when error is 0, else error among them as the
    // reporter reported it.
    void expectTaken(int error, const std::string& reporter) {
        const std::vector<std::pair<int, std::string>> seen = take();
        if (error == 0)
            EXPECT_TRUE(seen.empty()) << seen.front().first << " from " << seen.front().second;
        else
            EXPECT_NE(std::find(seen.begin(), seen.end(), std::pair<int, std::string>(error, reporter)), seen.end())
                << error << " from " << reporter << " not reported";
    }

private:
    int mode_ = 0;
};

// One error a routine reports, as a row of a table of cases: the condition set up, the routine
// meeting it, and what the routine left.
struct ErrorCase {
    const char* name;
    int error;             // 0: no report at all
    const char* reporter;  // the toolkit routine that reports it
    void (*setUp)();       // what the condition needs, before the reports are watched
    void (*call)();        // the routine meeting the condition
    bool (*left)();        // what the routine left, as the error (or its absence) says
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// Sets the case up, calls its routine with the reports watched, and expects its report (or
// none) and what it left.
inline void expectReportedAsItOccurs(const ErrorCase& c) {
    c.setUp();
    ErrorReports reports;
    c.call();
    reports.expectTaken(c.error, c.reporter);
    EXPECT_TRUE(c.left()) << c.name;
}
