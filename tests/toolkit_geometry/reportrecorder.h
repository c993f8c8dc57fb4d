#pragma once
// Records the toolkit's error reports (number and routine name) through the application hook of
// report mode 5, and puts the error state back afterwards.
#include <string>
#include <vector>

#include "toolkit/base/errorreport.h"

struct RecordedReport {
    int number;
    std::string routine;
    bool operator==(const RecordedReport&) const = default;
};

class ReportRecorder {
public:
    ReportRecorder() {
        vl::resetErrorState();
        vl::setErrorReportHooks({nullptr, [this](int number, std::string_view routine, std::string_view) {
                                     reports.push_back({number, std::string(routine)});
                                 }});
        WErrorReportMode(5);
    }
    ~ReportRecorder() {
        vl::setErrorReportHooks({});
        vl::resetErrorState();
    }
    std::vector<RecordedReport> reports;
};
