#include "results/report/reportstyling.h"

void applyReportStyling(const std::vector<ReportRange>& ranges, ReportEditor& editor) {
    for (const ReportRange& r : ranges) {
        const int p = editor.linePosition(r.line);
        int first = p, last = p;
        switch (r.shape) {
            case RangeShape::Label: first = p - 1; last = first + r.length; break;
            case RangeShape::Heading: first = p; last = p + r.length; break;
            case RangeShape::Value: first = p + r.column; last = first + r.length; break;
            case RangeShape::WholeLine: first = p - 1; last = first + editor.lineLength(r.line); break;
        }
        editor.format(first, last, r.format);
    }
}
