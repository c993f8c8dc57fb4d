/*
 * Composes the report, writes it to its file and shows it in a styled editor window. showReport
 * sets the order: open the file, let composeReport push its parts through the writer's sink into
 * both the file and the editor's text, commit, and only then open, load and style the window.
 * ToolkitReportWindow binds these steps to the toolkit, and shownReport keeps the window's number
 * between calls so that closeReportWindow can find it.
 */
#include "results/report/savevellisontresultsintortf.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/inputpara.h"
#include "results/report/reportheader.h"
#include "results/report/reportpilelayout.h"
#include "results/report/reportpilesections.h"
#include "results/report/reportpyparameters.h"
#include "results/report/reportresults.h"
#include "results/report/reportwriter.h"
#include "toolkit/base/atomicfile.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/desktop/winfoscreen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowopening.h"
#include "toolkit/editor/weditfile.h"
#include "toolkit/editor/weditpos.h"
#include "toolkit/editor/weditputtext.h"

namespace {

// At most as many lines as the largest sections take, so the text is never grown while written.
std::size_t reportLinesAtMost() {
    const std::size_t layers = static_cast<std::size_t>(std::clamp(LAYERNO, 0, MAXLAYERS));
    const std::size_t sections = static_cast<std::size_t>(std::clamp(PILESECNUM, 0, MAXSECTIONS));
    const std::size_t piles = static_cast<std::size_t>(std::clamp(PILEN, 0, MAXPILES));
    const std::size_t nodes = static_cast<std::size_t>(std::clamp(NE, -1, MAXNODES - 1) + 1);
    // The three node tables take 3 * nodes lines for each pile: 10 piles of 41 nodes make the last
    // term 10 * 126 = 1260.
    return 40 + 12 * layers + 14 * sections + piles * (3 * nodes + 3);
}

// The report's window while it may be open: its number, and which opening of it it was.
struct ShownReport {
    int window = -1;
    unsigned long long opening = 0;
    // The number alone does not identify the window, as a later one may carry it; the opening must
    // match as well.
    bool open() const { return window >= 0 && opening != 0 && windowOpening(window) == opening; }
};
ShownReport shownReport;

class ToolkitReportWindow final : public ReportWindow {
public:
    int screen(int code) override { return WInfoScreen(code); }
    void open(int width, int height) override {
        int n = 0;
        WindowOpenChild(n, {.flags = 39, .width = width, .height = height, .title = "Vellisont Output Report"});
        // On failure window_ stays -1, which makes load return at once, and shownReport keeps its
        // former value.
        if (n < 0) return;
        window_ = n;
        shownReport = {n, windowOpening(n)};
    }
    void debugLine(std::string_view text) override { WDebugText(text); }
    void load(std::string_view fileName, EditorText text, const Styling& style) override {
        if (window_ < 0) return;  // no window of its own to make an editor of
        WEditFile({.mode = 3, .menu = 0, .flags = 69, .font = 3, .size = 9});
        editorShowFileText(fileName, std::move(text));
        // Styling comes after the text is in, because it asks the editor for line positions.
        style(*this);
        YYWindowsPaintNow();
    }
    void message(std::string_view text) override { WMessageBox(0, 1, 1, text, "Vellisont Output Report"); }
    int linePosition(int line) override { return WEditPos(2, line); }
    int lineLength(int line) override { return WEditLineLength(line); }
    void format(const std::vector<StyledStretch>& stretches) override {
        std::vector<EditorFormatStretch> all;
        all.reserve(stretches.size());
        for (const StyledStretch& s : stretches) {
            WEditFormatArgs a{.end = s.last};
            // A Value range takes the underline here and its colour below; only Bold goes without
            // the underline.
            if (s.format == RangeFormat::Bold) a.bold = 1;
            else a.underline = 1;
            if (s.format == RangeFormat::Value) a.colour = ReportValueColour;
            all.push_back({s.first, a});
        }
        editorFormatTexts(all);
    }

private:
    int window_ = -1;
};

}  // namespace

void composeReport(ReportWriter& w) {
    w.reserveLines(reportLinesAtMost());
    writeReportHeader(w);
    writeReportPyParameters(w);
    writeReportPileSections(w);
    writeReportPileLayout(w);
    writeReportResults(w);
    // The last part is usually shorter than a full one and would otherwise stay in the writer,
    // missing from both file and window.
    w.flush();
}

void showReport(ReportWindow& window) {
    std::error_code unnamed;  // a current directory that cannot be named: the name alone
    const std::string reportPath = (std::filesystem::current_path(unnamed) / ReportFileName).string();
    AtomicFileWriter file;
    if (const FileStatus opened = file.open(reportPath); !opened.ok) {
        window.message("The results report was not made.\r\n" + opened.message);
        return;
    }
    // The file is written a part at a time; the editor's text is made of the same parts, as they
    // come: the file's UTF-8 is the window's text.
    EditorText shown;
    shown.reserveLines(reportLinesAtMost() + 1);
    ReportWriter w;
    // The sink holds references to file and shown, so both must live as long as the writer uses
    // it.
    w.setSink([&](std::string_view lines, int) {
        file.write(lines);
        shown.append(lines);
    });
    composeReport(w);
    // Nothing is shown until the commit succeeds; on failure the composed text is dropped with the
    // function.
    if (const FileStatus status = file.commit(); !status.ok) {
        window.message("The results report was not made.\r\n" + status.message);
        return;
    }
    // Multiplying before dividing keeps the integer result close: 1920 by 1080 gives 1536 by 648.
    window.open(window.screen(1) * 8 / 10, window.screen(2) * 6 / 10);
    window.debugLine(ReportFileName);
    // The lambda refers to the local writer, which works because load calls it before returning.
    window.load(reportPath, std::move(shown), [&w](ReportEditor& editor) { applyReportStyling(w.ranges(), editor); });
}

void SAVEVELLISONTRESULTSINTORTF() {
    ToolkitReportWindow window;
    showReport(window);
}

void closeReportWindow() {
    // A window already closed, or replaced under the same number, is left alone; the record is
    // cleared either way.
    if (shownReport.open()) WindowCloseChild(shownReport.window);
    shownReport = {};
}
