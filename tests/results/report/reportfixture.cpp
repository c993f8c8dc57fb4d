/*
 * Runs the report composer on the model in memory and splits its text at the CRLF line ends,
 * keeping the style ranges beside the lines so that tests look up both by the same 1-based line
 * numbers.
 */
#include "tests/results/report/reportfixture.h"


#include "model/clearmodel.h"

std::string visible(const std::string& line) {
    const std::size_t last = line.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

int ComposedReport::lineOf(std::string_view text) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (visible(lines[i]) == text) return static_cast<int>(i) + 1;
    return 0;
}

std::vector<ReportRange> ComposedReport::rangesOn(int L) const {
    std::vector<ReportRange> out;
    for (const ReportRange& r : ranges)
        if (r.line == L) out.push_back(r);
    return out;
}

ComposedReport composed() {
    ReportWriter w;
    composeReport(w);
    return {harness::crlfLines(w.content(), harness::LastLine::Kept), w.ranges()};
}

// The model is global, so values set by an earlier test would otherwise enter the next report.
void ReportTest::SetUp() { clearModel(); }
