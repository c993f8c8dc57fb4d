// A report of more lines than its window takes in one slice: the window comes with its first
// page and takes the rest while the program waits; once in, the report is the file's to its last
// line, styled there too, and Find goes through all of it.
#include <algorithm>
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/editor/editorrecord.h"

namespace {

constexpr int kAnalyze = 105, kAnalyzeOk = 1032;

struct ReportState {
    int lines = 0;
    std::string lastLine;
    int underlinedAt = -1;  // the underline of the first character of a line asked for
    int selectionLine = -1;
};

ReportState state(flows::Program& p, int n, int line) {
    return p.read([n, line] {
        ReportState s;
        if (const EditorRecord* r = editorRecord(n)) {
            const plat::EditorControl& e = *r->edit;
            s.lines = e.paragraphCount();
            const int last = e.paragraphStart(s.lines - 2);
            s.lastLine = e.text(last, e.paragraphStart(s.lines - 1) - 1);
            s.underlinedAt = e.formatAt(e.paragraphStart(line - 1)).underline;
            s.selectionLine = e.paragraphOf(e.selectionStart()) + 1;
        }
        return s;
    });
}

std::vector<std::string> fileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end = 0; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(bytes.substr(at, end - at));
    return lines;
}

}  // namespace

FLOW(LongReport, TheWholeReportComesStyledAndFindReachesItsEnd) {
    flows::newProject(p);
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(kAnalyze));
    p.click(kAnalyze, kAnalyzeOk);
    // Four piles of 200 elements, the node count raised after the run and saved (results the
    // file no longer matches are withdrawn, and their report with them): some 2,500 lines.
    p.read([] { NE = 200; });
    p.menu({"File", "Save"});
    const std::vector<int> before = p.openWindows();
    p.toolbar("Report Generator");
    int n = -1;
    for (int w : p.openWindows())
        if (std::find(before.begin(), before.end(), w) == before.end()) n = w;
    ASSERT_GE(n, 0);

    const std::vector<std::string> file = fileLines(flows::fileBytes(p.path("VellisontOutPut.DAT")));
    ASSERT_GT(file.size(), 2400u);
    for (const std::string& line : file) ASSERT_EQ(line.size(), 256u);
    // The header row of the last table, some 500 lines from the end, came in a later slice.
    int header = 0;
    for (std::size_t i = 0; i < file.size(); ++i)
        if (file[i].rfind("No ", 0) == 0 && file[i].find("Fy (kN)___") != std::string::npos) header = static_cast<int>(i) + 1;
    ASSERT_GT(header, 2000);
    const ReportState whole = state(p, n, header);
    EXPECT_EQ(whole.lines, static_cast<int>(file.size()) + 1);
    EXPECT_EQ(whole.lastLine, file.back());  // as written, its end blanks too
    EXPECT_EQ(whole.underlinedAt, 1);

    // Find from the top goes to that header.
    p.click(flows::Target::windowClient(n), 200, 100);
    p.key('F', flows::Control);
    p.typeText("Fy (kN)___");
    p.key(flows::Return);
    p.key(flows::Escape);
    EXPECT_EQ(state(p, n, 1).selectionLine, header);
    p.closeWindow(n);
}
