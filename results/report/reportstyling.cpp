#include "results/report/reportstyling.h"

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

std::string reportScreenText(std::string_view content) {
    std::string text;
    text.reserve(content.size());
    for (std::size_t start = 0; start < content.size();) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view l = content.substr(start, end - start);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        text.append(l);
        text += '\n';
        start = end + 1;
    }
    return text;
}
