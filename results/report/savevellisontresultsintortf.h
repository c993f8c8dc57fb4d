#pragma once
// The results report: the model and the last results written as a text file, shown in a
// read-only rich-text editor window with its headings, column headers and values styled; the
// engineer saves it from there as rich text.
#include <string>
#include <string_view>

#include "results/report/reportstyling.h"

class ReportWriter;

// The report file, beside the project file (fileInProjectFolder), replaced by every report.
constexpr std::string_view ReportFileName = "VellisontOutPut.DAT";

// Writes every section in order: header and soil layers, p-y parameters, pile sections, layout,
// results along the piles and at the pile heads.
void composeReport(ReportWriter& w);

// What the report asks of the toolkit besides the styling; the toolkit binds it, tests record.
class ReportWindow : public ReportEditor {
public:
    virtual int screen(int code) = 0;                          // WInfoScreen
    virtual void open(int width, int height) = 0;              // the report's child window
    virtual void debugLine(std::string_view text) = 0;         // WDebugText
    // WEditFile on the new window, showing the text as the named file's.
    virtual void load(std::string_view fileName, const std::string& text) = 0;
    virtual void message(std::string_view text) = 0;           // a box telling of a failure
};

// Composes the report file and, once it is written, opens and styles its window. When the file
// cannot be written the engineer is told why, no window opens and an old file stays as it was.
void showReport(ReportWindow& window);

// The report through the toolkit's windows (the shell's Report Generator command).
void SAVEVELLISONTRESULTSINTORTF();
