#include "results/report/reportstyling.h"

#include <algorithm>

void applyReportStyling(std::span<const ReportRange> ranges, ReportEditor& editor) {
    std::vector<StyledStretch> stretches;
    stretches.reserve(ranges.size());
    for (const ReportRange& r : ranges) {
        const int p = editor.linePosition(r.line);
        int first = p, last = p;
        switch (r.shape) {
            case RangeShape::Label: first = p - 1; last = first + r.length; break;
            case RangeShape::Heading: first = p; last = p + r.length; break;
            case RangeShape::Value: first = p + r.column; last = first + r.length; break;
            case RangeShape::WholeLine: first = p - 1; last = first + editor.lineLength(r.line); break;
        }
        stretches.push_back({first, last, r.format});
    }
    editor.format(stretches);
}

namespace {

// How many characters from a line's start a range formats (a whole line: none past its text).
int rangeReach(const ReportRange& r) {
    switch (r.shape) {
        case RangeShape::Label: return r.length;
        case RangeShape::Heading: return r.length + 1;
        case RangeShape::Value: return r.column + r.length + 1;
        case RangeShape::WholeLine: return 0;
    }
    return 0;
}

}  // namespace

std::string reportScreenText(std::string_view content, const std::vector<ReportRange>& ranges, int firstLine) {
    std::string text;
    text.reserve(content.size() / 4);
    // Recorded in line order.
    auto range = std::lower_bound(ranges.begin(), ranges.end(), firstLine,
                                  [](const ReportRange& r, int line) { return r.line < line; });
    int line = firstLine;
    for (std::size_t start = 0; start < content.size(); ++line) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view l = content.substr(start, end - start);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        std::size_t keep = l.find_last_not_of(' ') + 1;  // npos + 1 == 0 for a blank line
        for (; range != ranges.end() && range->line <= line; ++range)
            if (range->line == line) keep = std::max(keep, static_cast<std::size_t>(std::max(rangeReach(*range), 0)));
        text.append(l.substr(0, std::min(keep, l.size())));
        text += '\n';
        start = end + 1;
    }
    return text;
}
