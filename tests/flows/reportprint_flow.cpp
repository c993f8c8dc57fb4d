// The report printed from its window's File menu: the page set-up, then a PDF file's name or a
// cancel. The pages show the report as its window does: a table row on one line, its columns at
// their tab stops, its headers underlined to the last of them, each header row once.
#include <QImage>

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

// A line of the report's table rows: numbers only.
bool isRow(const std::string& line) {
    std::istringstream in(line);
    int n = 0;
    for (std::string w; in >> w; ++n)
        if (w.find_first_not_of("0123456789.+-E") != std::string::npos) return false;
    return n > 0;
}

// A word's box on a printed page, in points, as pdftotext -bbox gives it.
struct WordBox {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<std::pair<std::string, WordBox>> wordsOfFirstPage(const std::string& pdf) {
    std::vector<std::pair<std::string, WordBox>> all;
    const std::string html = flows::commandOutput("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
    const auto number = [](const std::string& tag, const std::string& name) {
        const std::size_t at = tag.find(name + "=\"");
        return at == std::string::npos ? 0.0 : std::stod(tag.substr(at + name.size() + 2));
    };
    for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        const std::size_t close = html.find('>', at), end = html.find("</word>", close);
        const std::string tag = html.substr(at, close - at);
        all.push_back({html.substr(close + 1, end - close - 1),
                       {number(tag, "xMin"), number(tag, "yMin"), number(tag, "xMax"), number(tag, "yMax")}});
    }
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

// A new project run, its report printed to a PDF file: the file's path.
std::string printedReportOfANewProject(flows::Program& p) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    const std::string pdf = p.path("report.pdf");
    p.answers().answerFile(pdf);
    printReport(p);
    return pdf;
}

}  // namespace

FLOW(ReportPrint, TheReportPrintsAsItsWindowShowsIt) {
    const std::string pdf = printedReportOfANewProject(p);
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

// A table that runs onto a new page goes on there with its rows: the print holds the report's
// lines as they stand, each header row once; a header row is underlined under its titles.
FLOW(ReportPrint, ATableRunsOntoTheNextPageWithItsRowsAlone) {
    const std::string pdf = printedReportOfANewProject(p);
    ASSERT_TRUE(fs::is_regular_file(pdf));

    std::vector<std::string> headings;  // the tables' headings in the report file
    for (const std::string& line : lines(flows::fileBytes(p.path("VellisontOutPut.DAT"))))
        if (line.find('\t') != std::string::npos && !isRow(line)) headings.push_back(words(line));
    ASSERT_GE(headings.size(), 7u);
    const std::string printed = flows::commandOutput("pdftotext -layout '" + pdf + "' -");
    std::vector<std::string> all;
    int pagesOnARow = 0;
    for (std::size_t start = 0; start < printed.size();) {
        std::size_t end = printed.find('\f', start);
        if (end == std::string::npos) end = printed.size();
        std::vector<std::string> page;
        for (const std::string& line : lines(printed.substr(start, end - start)))
            if (!words(line).empty()) page.push_back(words(line));
        start = end + 1;
        if (!page.empty() && isRow(page[0])) ++pagesOnARow;
        all.insert(all.end(), page.begin(), page.end());
    }
    for (const std::string& heading : headings)
        EXPECT_EQ(std::count(all.begin(), all.end(), heading), std::count(headings.begin(), headings.end(), heading))
            << heading;
    EXPECT_GE(pagesOnARow, 3) << "the node tables run over several pages each";

    // The layer table's heading on the first page: its underline (the row under the words with
    // the most dark pixels) runs under its titles to "Layer Name", rendered at 144 dpi (two pixels
    // a point). The blanks that end the printed line show nothing, underlined or not.
    const auto words1 = wordsOfFirstPage(pdf);
    auto name = words1.end();
    for (auto w = words1.begin(); w + 1 < words1.end() && name == words1.end(); ++w)
        if (w->first == "Layer" && (w + 1)->first == "Name") name = w + 1;
    ASSERT_NE(name, words1.end());
    const std::string png = p.path("page1");
    flows::commandOutput("pdftoppm -gray -r 144 -f 1 -l 1 -png '" + pdf + "' '" + png + "'");
    QImage page;
    for (const auto& e : fs::directory_iterator(p.path("")))
        if (e.path().filename().string().rfind("page1", 0) == 0) page.load(QString::fromStdString(e.path().string()));
    ASSERT_FALSE(page.isNull());
    const int baseline = static_cast<int>(2 * name->second.yMax);
    int underline = -1, most = 0;
    for (int y = baseline - 4; y <= baseline + 6 && y < page.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
        if (dark > most) most = dark, underline = y;
    }
    ASSERT_GE(underline, 0);
    int right = 0;
    for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, underline)) < 128) right = x;
    EXPECT_GE(right, 2 * name->second.xMax - 2) << "the underline ends at pixel " << right;
}
