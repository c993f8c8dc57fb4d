#pragma once
// The results report: the model and the last results written as a text file, shown in a
// read-only rich-text editor window with its headings, column headers and values styled; the
// engineer saves it from there as rich text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "results/report/reportstyling.h"

class ReportWriter;
struct ReportTable;

// The report file, in the current directory (a name without a folder), replaced by every report.
constexpr std::string_view ReportFileName = "VellisontOutPut.DAT";

// Writes every section in order: header and soil layers, p-y parameters, pile sections, layout,
// results along the piles and at the pile heads.
void composeReport(ReportWriter& w);

// What the report asks of the toolkit besides the styling; the toolkit binds it, tests record.
class ReportWindow : public ReportEditor {
public:
    virtual int screen(int code) = 0;                          // WInfoScreen
    // The report's child window with its read-only editor, shown at once.
    virtual void open(int width, int height) = 0;
    virtual void close() = 0;                                  // the window opened, closed again
    virtual void debugLine(std::string_view text) = 0;         // WDebugText
    // Shows the text, given in parts of whole lines, as the named file's: the first part at once,
    // the others a part at a time while the program waits; `style` is given an editor and the
    // lines (1-based, inclusive) of each part once it is in.
    using Styling = std::function<void(ReportEditor& editor, int from, int to)>;
    virtual void load(std::string_view fileName, std::vector<std::string> parts, Styling style) = 0;
    virtual void message(std::string_view text) = 0;           // a box telling of a failure
    // The report's tables, whose headings a print repeats on the pages their rows continue onto.
    virtual void tables(const std::vector<ReportTable>& tables) = 0;
};

// Opens the report's window, composes the report file into it and styles it. When the file
// cannot be written the engineer is told why, the window does not stay (or, when the folder
// takes no file, never opens) and an old file stays as it was.
void showReport(ReportWindow& window);

// The report through the toolkit's windows (the shell's Report Generator command).
void SAVEVELLISONTRESULTSINTORTF();

// A report belongs to the results it was written from: its window, when open, closes when they
// go (the project left, the results withdrawn).
void closeReportWindow();
