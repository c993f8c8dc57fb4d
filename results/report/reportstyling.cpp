/*
 * Turns the ranges recorded during writing into editor positions and hands them over in one call.
 * The text must already be in the editor, which is asked for line positions and lengths.
 */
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
            // With p = 259, column 12 and length 5 give 271 to 276.
            case RangeShape::Value: first = p + r.column; last = first + r.length; break;
            case RangeShape::WholeLine: first = p - 1; last = first + editor.lineLength(r.line); break;
        }
        stretches.push_back({first, last, r.format});
    }
    editor.format(stretches);
}
