#pragma once
// The toolkit's error reports of one test, in order, as number and routine.
#include <gtest/gtest.h>

#include <algorithm>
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
