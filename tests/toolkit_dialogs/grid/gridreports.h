#pragma once
// The toolkit's error reports of one test, in order, as number and routine.
#include <string>
#include <utility>
#include <vector>

#include "toolkit/base/errorreport.h"

class GridReports {
public:
    GridReports() {
        mode_ = vl::errorReportMode();
        vl::ErrorReportHooks hooks;
        hooks.application = [this](int n, std::string_view routine, std::string_view) {
            list.emplace_back(n, std::string(routine));
        };
        vl::setErrorReportHooks(hooks);
        WErrorReportMode(5);
    }
    ~GridReports() {
        WErrorReportMode(mode_);
        vl::setErrorReportHooks({});
    }
    // The reports so far, then forgets them.
    std::vector<std::pair<int, std::string>> take() { return std::exchange(list, {}); }
    std::vector<std::pair<int, std::string>> list;

private:
    int mode_ = 0;
};
