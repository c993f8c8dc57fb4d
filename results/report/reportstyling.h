#pragma once
// The styling pass of the report: after the report file is loaded into its editor, every range
// the sections recorded is formatted in the order written, through the editor calls below.
#include <vector>

#include "results/report/reportwriter.h"

// What the pass asks of the editor; the report window binds the toolkit's editor routines,
// tests a recorder.
class ReportEditor {
public:
    virtual ~ReportEditor() = default;
    // The position of a line's first character, line ends counting two (WEditPos mode 2).
    virtual int linePosition(int line) = 0;
    virtual int lineLength(int line) = 0;  // without its line end (WEditLineLength)
    // Formats positions first to last inclusive (WEditFormatText).
    virtual void format(int first, int last, RangeFormat format) = 0;
};

void applyReportStyling(const std::vector<ReportRange>& ranges, ReportEditor& editor);

// The brown of the report's values: red 128, green 64, blue 0.
constexpr int ReportValueColour = 128 + 256 * 64;
