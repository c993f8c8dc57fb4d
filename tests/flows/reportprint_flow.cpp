// The report printed from its window's File menu: the page set-up, then a PDF file's name or a
// cancel. The pages show the report as its window does: a table row on one line, its columns at
// their tab stops.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPageSetup = 32010, kOk = 1;

// A line's words joined by single blanks: how a printed line and a report line compare.
std::string words(const std::string& line) {
    std::istringstream in(line);
    std::string joined;
    for (std::string w; in >> w;) joined += (joined.empty() ? "" : " ") + w;
    return joined;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

int pagesOf(const std::string& pdf) {
    return std::stoi(flows::commandOutput("pdfinfo '" + pdf + "' | awk '/^Pages/ {print $2}'"));
}

// Print with the page set-up confirmed; the answer for the file dialog given.
void printReport(flows::Program& p) {
    p.menu({"File", "Print"});
    ASSERT_TRUE(p.dialogShown(kPageSetup));
    p.click(kPageSetup, kOk);
    EXPECT_FALSE(p.dialogShown(kPageSetup));
}

}  // namespace

FLOW(ReportPrint, TheReportPrintsAsItsWindowShowsIt) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    const std::string pdf = p.path("report.pdf");
    p.answers().answerFile(pdf);
    printReport(p);
    ASSERT_TRUE(fs::is_regular_file(pdf));

    // Every row of a table (its cells parted by tabs in the report file) is one printed line.
    const std::vector<std::string> report = lines(flows::fileBytes(p.path("VellisontOutPut.DAT")));
    std::vector<std::string> printed;
    for (const std::string& line : lines(flows::commandOutput("pdftotext -layout '" + pdf + "' -")))
        printed.push_back(words(line));
    int rows = 0;
    for (const std::string& line : report) {
        if (line.find('\t') == std::string::npos) continue;
        ++rows;
        const std::string row = words(line);
        EXPECT_NE(std::find(printed.begin(), printed.end(), row), printed.end()) << "not one line: " << row;
    }
    EXPECT_GT(rows, 400);
    // As many pages as the lines take at about 60 to a page (9-point lines on A4 or Letter with
    // margins of an inch), not a page per handful of rows.
    const int reportLines = static_cast<int>(report.size());
    EXPECT_GE(pagesOf(pdf), reportLines / 75);
    EXPECT_LE(pagesOf(pdf), reportLines / 45 + 1);
}

// A cancel in the file dialog after the page set-up prints nothing; the program goes on and
// prints the next time.
FLOW(ReportPrint, ACancelledFileNamePrintsNothingAndTheNextPrintWorks) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    printReport(p);
    EXPECT_TRUE(p.messages().empty());
    const std::string pdf = p.path("again.pdf");
    p.answers().answerFile(pdf);
    printReport(p);
    EXPECT_TRUE(fs::is_regular_file(pdf));
    EXPECT_NE(flows::commandOutput("pdftotext '" + pdf + "' -").find("Soil Layers"), std::string::npos);
}
