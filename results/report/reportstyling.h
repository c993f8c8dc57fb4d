#pragma once
// The styling pass of the report: after the report's text is put into its editor, every range
// the sections recorded is formatted in the order written, all in one call to the editor, so
// that the text is laid out once however many ranges there are.
#include <span>
#include <vector>

#include "results/report/reportwriter.h"

// Positions first to last inclusive in one format.
struct StyledStretch {
    int first = 0, last = 0;
    RangeFormat format = RangeFormat::Bold;
    bool operator==(const StyledStretch&) const = default;
};

// What the pass asks of the editor; the report window binds the toolkit's editor routines,
// tests a recorder.
class ReportEditor {
public:
    virtual ~ReportEditor() = default;
    // The position of a line's first character, line ends counting two (WEditPos mode 2).
    virtual int linePosition(int line) = 0;
    virtual int lineLength(int line) = 0;  // without its line end (WEditLineLength)
    // Formats every stretch (positions first to last inclusive, as WEditFormatText takes them)
    // in one edit.
    virtual void format(const std::vector<StyledStretch>& stretches) = 0;
};

void applyReportStyling(std::span<const ReportRange> ranges, ReportEditor& editor);

// The brown of the report's values: red 128, green 64, blue 0.
constexpr int ReportValueColour = 128 + 256 * 64;
