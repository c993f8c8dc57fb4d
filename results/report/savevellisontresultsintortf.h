#pragma once
// The results report: the model and the last results written as a text file, shown in a
// read-only rich-text editor window with its headings, column headers and values styled; the
// engineer saves it from there as rich text.
#include <functional>
#include <string>
#include <string_view>

#include "results/report/reportstyling.h"
#include "toolkit/editor/weditputtext.h"

class ReportWriter;

// The report file, in the current directory (a name without a folder), replaced by every report.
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
    // Makes the window a read-only editor of the named file, shows the file's text in it whole
    // and then has `style` format it, all before it returns.
    using Styling = std::function<void(ReportEditor& editor)>;
    virtual void load(std::string_view fileName, EditorText text, const Styling& style) = 0;
    virtual void message(std::string_view text) = 0;           // a box telling of a failure
};

// Composes the report file, then opens the report's window on it and styles it. When the file
// cannot be written the engineer is told why, no window opens and an old file stays as it was.
void showReport(ReportWindow& window);

// The report through the toolkit's windows (the shell's Report Generator command).
void SAVEVELLISONTRESULTSINTORTF();

// A report belongs to the results it was written from: its window, when open, closes when they
// go (the project left, the results withdrawn).
void closeReportWindow();
