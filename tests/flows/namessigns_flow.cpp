// The engineer reading the names the menus show, the signs the result windows, pictures and
// report state, and the recent files' check mark.
#include <QApplication>
#include <QImage>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/signconventions.h"
#include "model/view3dstate.h"
#include "platform/dialogs/answers.h"
#include "platform/windows/statusbar.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148;
constexpr int kAnalyze = 105, kAnalyzeOk = 1032;
constexpr int kView3D = 181, kLayoutTable = 166;
// Pile Top Results with its notes, a head moment and its two graph buttons; the group summary
// with its note and its CSV file.
constexpr int kCapResults = 156, kCapNote = 1065, kPileTopNote = 1066, kPileTopMx = 1421, kCapOk = 1435;
constexpr int kPileTopFrame = 1399, kSummaryTopFrame = 1313;
constexpr int kPilePlotButton = 1443, kSummaryButton = 1444;
constexpr int kSummary = 147, kSummaryNote = 1315, kSummaryCsv = 1342;
// The tables along the piles and at the heads, and the load summary: each its line under the grid.
constexpr int kNodeTable = 174, kHeadTable = 178, kHeadGrid = 1515, kLoadSummary = 176, kSignLine = 1105;
constexpr int kContour = 158, kContourNote = 1002;
// The load case table and its notes.
constexpr int kLoadCases = 163, kLoadNotes = 1245, kLoadCasesOk = 1496;
// The pictures with a sign line and their print buttons; the curves' tables with theirs.
constexpr int kResultsPlot = 140, kResultsPrint = 1184;
constexpr int kHeadCurves = 143, kHeadPrint = 1229, kHeadTableButton = 1230, kHeadCurveTable = 180;
constexpr int kPyCurves = 103, kPyPrint = 1197, kPyTableButton = 1195, kPyTable = 142;

// The title a group box shows: the platform paints it from the dialog's field.
std::string frameTitle(flows::Program& p, int dialog, int field) {
    return p.read([&] {
        Dialog* d = findDialogById(dialog);
        const Field* f = d ? d->field(field) : nullptr;
        return f ? f->text : std::string("(no field)");
    });
}

// The recent-file entries that carry the check mark.
std::vector<std::string> checkedRecentFiles(flows::Program& p) {
    std::vector<std::string> checked;
    for (const std::string& entry : p.menuItems({"File", "Recent Files"}))
        if (entry != "Empty" && p.menuChecked({"File", "Recent Files", entry})) checked.push_back(entry);
    return checked;
}

// A text without its blanks and line breaks: the text extracted from a PDF has blanks after some
// punctuation, and a long line of the report may be broken.
std::string unspaced(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) kept += c;
    return kept;
}

// The texts of a picture printed into a PDF file by the step given, without blanks.
std::string printedText(flows::Program& p, const std::string& name, const std::function<void()>& print) {
    const std::string pdf = p.path(name);
    p.answers().answerFile(pdf);
    print();
    flows::confirmPageSetUp(p);
    EXPECT_TRUE(std::filesystem::exists(pdf)) << name;
    return unspaced(flows::commandOutput("pdftotext '" + pdf + "' -"));
}

}  // namespace

FLOW_ARGS(NamesSigns, RecentFilesCheckOnlyTheProjectThatIsOpen,
          flows::projectsBeforeStart({{"first.grp", nullptr}, {"second.grp", nullptr}})) {
    const std::string first = p.path("first.grp"), second = p.path("second.grp");
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{"1 " + first});
    p.answers().answerFile(second);
    p.menu({"File", "Open"});
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{"1 " + second});

    // A new project is on no entry: none is checked.
    p.menu({"File", "New"});
    p.click(kStartDialog, kStartNew);
    EXPECT_EQ(p.menuItems({"File", "Recent Files"})[0], "1 " + second);
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{});

    // The first project from the list: its entry moves to the top with the mark.
    p.menu({"File", "Recent Files", "2 " + first});
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + first + "]");
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{"1 " + first});
}

// The 3D pane's context menu names its commands in its own words, in the state of the main
// menu's entries for the same commands (greyed while the input is locked).
FLOW(NamesSigns, TheContextMenuShowsItsOwnNames) {
    flows::newProject(p);
    using Item = plat::ScriptedAnswers::MenuItemSeen;
    const std::vector<std::string> names = {"Define Pile Layout", "Create Soil Layers", "Define Loads",
                                            "3D View Control", "Display Soil Layer", "Display Pile Layout",
                                            "Reset View", "Copy Screen to Clipboard",
                                            "Tabulated Results along Pile Length", "Tabulated Results at Pile Head"};
    const QImage pane = p.grab(flows::Target::dialogArea(kView3D));
    const auto rightClick = [&] { p.click(flows::Target::dialogArea(kView3D), pane.width() / 2, pane.height() / 2, 3); };
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Item& i : p.answers().asked().back().items) texts.push_back(i.text);
        return texts;
    };
    const auto enabled = [&](int id) {
        for (const Item& i : p.answers().asked().back().items)
            if (i.id == id) return i.enabled;
        return false;
    };
    // Its first entry opens the layout table, as Define > Pile Length and Layout does.
    p.answers().answerMenu(40029);
    rightClick();
    EXPECT_EQ(shown(), names);
    EXPECT_TRUE(enabled(40029));
    EXPECT_TRUE(p.dialogShown(kLayoutTable));
    p.closeDialog(kLayoutTable);

    p.menu({"Analyze", "Run Analysis"});
    p.click(kAnalyze, kAnalyzeOk);
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
    rightClick();
    EXPECT_EQ(shown(), names);
    EXPECT_FALSE(enabled(40029));
    EXPECT_FALSE(enabled(40008));
    EXPECT_TRUE(enabled(40090));
}

// A menu entry's prompt shows in the status bar where the menu has one: of the main menu only the
// Project menu's title, whose entries have none of their own and so show an empty bar; the report
// window's menus one on every command.
FLOW(NamesSigns, MenuPromptsShowWhereTheMenusHaveThem) {
    flows::newProjectAndRun(p);
    EXPECT_EQ(p.menuPrompt({"Project"}), "Project Information");
    EXPECT_EQ(p.menuPrompt({"Project", "Pile Information"}), "");
    EXPECT_EQ(p.menuPrompt({"Define", "Analysis Option"}), "");
    EXPECT_EQ(p.statusTexts().at(1), "Vellisont 2.3");  // the parts come back

    // Opened by its key, the menu highlights its first entry, which has no prompt.
    p.key('P', flows::Alt);
    EXPECT_TRUE(p.read([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(p.read([] {
        plat::StatusBar* bar = statusBarOf(0);
        return bar && bar->isSimple() ? bar->simpleText() : std::string("(no prompt shown)");
    }), "");
    while (p.read([] { return QApplication::activePopupWidget() != nullptr; })) p.key(flows::Escape);

    p.toolbar("Report Generator");
    EXPECT_EQ(p.menuPrompt({"File", "Save As"}), "Save current document with a new name");
    EXPECT_EQ(p.menuPrompt({"Edit", "Select All"}), "Select entire document");
}

// The two graph buttons of Pile Top Results show pictures, each named "Graph" in its tip; the
// first opens the pile's results plot, the second the group summary.
FLOW(NamesSigns, TheGraphButtonsAreNamedGraphAndOpenTheirPictures) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    EXPECT_EQ(p.fieldToolTip(kCapResults, kPilePlotButton), "Graph");
    EXPECT_EQ(p.fieldToolTip(kCapResults, kSummaryButton), "Graph");
    p.click(kCapResults, kSummaryButton);
    EXPECT_TRUE(p.dialogShown(kSummary));
}

// Where signed numbers are read, a line says how they read: the cap's and the pile tops' in Pile
// Top Results and the group summary (and the first line of its CSV file), the internal forces
// under the tables along the piles and at the heads, the loads under their summary (the load
// dialog's notes give the moments' sense), the cap's points beside its contours.
FLOW(NamesSigns, EverySignedTableSaysHowItsSignsRead) {
    flows::newProject(p);
    p.menu({"Define", "Loading on Pile Cap"});
    EXPECT_NE(p.fieldText(kLoadCases, kLoadNotes).find("(2). Bending moment, Mx and Mz and Torsion, My follow the right hand rule."),
              std::string::npos);
    p.click(kLoadCases, kLoadCasesOk);
    p.menu({"Project", "Load Information"});
    EXPECT_EQ(p.fieldText(kLoadSummary, kSignLine), signs::Loads);
    p.closeDialog(kLoadSummary);

    p.menu({"Analyze", "Run Analysis"});
    p.click(kAnalyze, kAnalyzeOk);
    p.menu({"Result Graph", "Pile Top Results"});
    EXPECT_EQ(p.fieldText(kCapResults, kCapNote), signs::PileCap);
    EXPECT_EQ(p.fieldText(kCapResults, kPileTopNote), signs::PileTop);
    // The same head in both sign rules: the cap's action about x, and the moment along the pile.
    EXPECT_EQ(p.fieldText(kCapResults, kPileTopMx), "-477.26785");
    p.click(kCapResults, kSummaryButton);
    EXPECT_EQ(p.fieldText(kSummary, kSummaryNote), std::string(signs::PileCap) + "\n" + std::string(signs::PileTop));
    const std::string csv = p.path("tops.csv");
    p.answers().answerFile(csv);
    p.click(kSummary, kSummaryCsv);
    EXPECT_EQ(flows::fileBytes(csv).substr(0, signs::PileTop.size() + 4), "# " + std::string(signs::PileTop) + "\r\n");
    p.closeDialog(kSummary);
    p.click(kCapResults, kCapOk);

    p.menu({"Result Graph", "Tabulated Results at Pile Head"});
    EXPECT_EQ(p.fieldText(kHeadTable, kSignLine), signs::AlongPile);
    EXPECT_EQ(p.cellText(kHeadTable, kHeadGrid, 1, 5), "477.268");
    p.closeDialog(kHeadTable);
    p.menu({"Result Graph", "Tabulated Results along Pile Length"});
    EXPECT_EQ(p.fieldText(kNodeTable, kSignLine), signs::AlongPile);
    p.closeDialog(kNodeTable);
    p.toolbar("Pile Cap Deformations");
    EXPECT_EQ(p.fieldText(kContour, kContourNote), signs::CapPoints);
}

// A head's Mx reads -477.27 in Pile Top Results and +477.268 in the tables along the piles: both
// windows' sign lines say why (the cap's moment on the head against the pile's internal moment);
// the frames keep their names, the head's reactions.
FLOW(NamesSigns, BothWindowsSayWhyAHeadsMxReadsWithTwoSigns) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    EXPECT_EQ(p.fieldText(kCapResults, kPileTopMx), "-477.26785");
    EXPECT_EQ(frameTitle(p, kCapResults, kPileTopFrame), "Pile Top Reactions (Local Coordinates)");
    const std::string top = p.fieldText(kCapResults, kPileTopNote);
    EXPECT_NE(top.find("the cap's actions on it"), std::string::npos) << top;
    EXPECT_NE(top.find("Mx is the cap's moment on the head: the tables along the piles show the pile's internal "
                       "moment there with the opposite sign."),
              std::string::npos)
        << top;
    p.click(kCapResults, kSummaryButton);
    EXPECT_EQ(frameTitle(p, kSummary, kSummaryTopFrame), "Pile Top Deformations and Reactions (Local Coordinates)");
    p.closeDialog(kSummary);
    p.click(kCapResults, kCapOk);

    const std::string along = "At the head Mx is the pile's internal moment: Pile Top Results show the cap's moment on "
                              "the head, with the opposite sign.";
    p.menu({"Result Graph", "Tabulated Results at Pile Head"});
    EXPECT_EQ(p.cellText(kHeadTable, kHeadGrid, 1, 5), "477.268");
    EXPECT_NE(p.fieldText(kHeadTable, kSignLine).find(along), std::string::npos) << p.fieldText(kHeadTable, kSignLine);
    p.closeDialog(kHeadTable);
    p.menu({"Result Graph", "Tabulated Results along Pile Length"});
    EXPECT_NE(p.fieldText(kNodeTable, kSignLine).find(along), std::string::npos) << p.fieldText(kNodeTable, kSignLine);
    p.closeDialog(kNodeTable);
}

// The pictures of one quantity say how its sign reads: the 3D view's caption under its title and
// the results plot above its values, in the same words; the curves' plots under their titles and
// their tables under the grid; the report at the head of its sections along the piles and at the
// pile heads.
FLOW(NamesSigns, EverySignedPictureAndTheReportSayHowTheirSignsRead) {
    flows::newProjectAndRun(p);
    p.menu({"Forces 3D", "Bending Moment, Mx"});
    const std::string caption = p.read([] { return std::string(VIEW3DSTATE.VIEW3DCAPTION.trimmed()); });
    EXPECT_EQ(caption.rfind("Bending Moment Mx: \r\n" + std::string(signs::along::Mx) + "\r\n", 0), 0u) << caption;

    p.menu({"Result Graph", "Bending Moment Mx vs. Depth"});
    const std::string plot = printedText(p, "mx.pdf", [&] { p.click(kResultsPlot, kResultsPrint); });
    EXPECT_NE(plot.find(unspaced(signs::along::Mx)), std::string::npos) << plot;
    p.closeDialog(kResultsPlot);

    p.menu({"Result Graph", "Pile Settlement and Torque Rotation Plot"});
    const std::string head = printedText(p, "head.pdf", [&] { p.click(kHeadCurves, kHeadPrint); });
    EXPECT_NE(head.find(unspaced(signs::HeadCurves)), std::string::npos) << head;
    p.click(kHeadCurves, kHeadTableButton);
    EXPECT_EQ(p.fieldText(kHeadCurveTable, kSignLine), signs::HeadCurves);
    p.closeDialog(kHeadCurveTable);
    p.closeDialog(kHeadCurves);

    p.menu({"Result Graph", "P-Y Curve Plot"});
    const std::string py = printedText(p, "py.pdf", [&] { p.click(kPyCurves, kPyPrint); });
    EXPECT_NE(py.find(unspaced(signs::PyCurves)), std::string::npos) << py;
    p.click(kPyCurves, kPyTableButton);
    EXPECT_EQ(p.fieldText(kPyTable, kSignLine), signs::PyCurves);
    p.closeDialog(kPyTable);
    p.closeDialog(kPyCurves);

    p.toolbar("Report Generator");
    const std::string txt = p.path("report.txt");
    p.answers().answerFile(plat::FileAnswer{true, {txt}, 2});
    p.menu({"File", "Save As"});
    const std::string report = unspaced(flows::fileBytes(txt));
    for (std::string_view line : {signs::AlongPile, signs::PileTop})
        EXPECT_NE(report.find(unspaced(line)), std::string::npos) << line;
}
