// The engineer reading the names the menus show, the notes of the result windows, pictures and
// report, and the recent files' check mark.
#include <QApplication>
#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "app/commands/resultsplotpicture.h"
#include "input/load/pycurveoutput.h"
#include "model/view3dstate.h"
#include "platform/dialogs/answers.h"
#include "results/plots/loadhycurvedialog.h"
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
// Pile Top Results with its note, a head moment and its two graph buttons; the group summary
// with its note and its CSV file.
constexpr int kCapResults = 156, kCapNote = 1065, kPileTopMx = 1421, kCapOk = 1435;
constexpr int kPilePlotButton = 1443, kSummaryButton = 1444;
constexpr int kSummary = 147, kSummaryNote = 1315, kSummaryCsv = 1342;
constexpr int kPileTopFrame = 1399, kSummaryTopFrame = 1313;
// The tables along the piles and at the heads, and the load summary: each its grid alone.
constexpr int kNodeTable = 174, kNodeGrid = 1104, kHeadTable = 178, kHeadGrid = 1515;
constexpr int kLoadSummary = 176, kLoadGrid = 1115;
constexpr int kContour = 158, kContourNote = 1002;
// The load case table and its notes.
constexpr int kLoadCases = 163, kLoadNotes = 1245, kLoadCasesOk = 1496;
// The pictures; the curves' tables.
constexpr int kResultsPlot = 140;
constexpr int kHeadCurves = 143, kHeadTableButton = 1230, kHeadCurveTable = 180, kHeadCurveGrid = 1517;
constexpr int kPyCurves = 103, kPyTableButton = 1195, kPyTable = 142, kPyGrid = 1201;

// The ids of the fields a shown dialog holds, in its order.
std::vector<int> fieldIds(flows::Program& p, int dialog) {
    return p.read([&] {
        std::vector<int> ids;
        if (Dialog* d = findDialogById(dialog))
            for (const Field& f : d->fields) ids.push_back(f.id);
        return ids;
    });
}

// The recent-file entries that carry the check mark.
std::vector<std::string> checkedRecentFiles(flows::Program& p) {
    std::vector<std::string> checked;
    for (const std::string& entry : p.menuItems({"File", "Recent Files"}))
        if (p.menuChecked({"File", "Recent Files", entry})) checked.push_back(entry);
    return checked;
}

// The texts a picture draws when `redraw` draws it again, a line each.
std::string drawnText(flows::Program& p, const std::function<void()>& redraw) {
    std::string all;
    for (const flows::DrawnText& t : flows::textsDrawn(p, redraw)) all += t.text + "\n";
    return all;
}

// The title a group box shows: the platform paints it from the dialog's field.
std::string frameTitle(flows::Program& p, int dialog, int field) {
    return p.read([&] {
        Dialog* d = findDialogById(dialog);
        const Field* f = d ? d->field(field) : nullptr;
        return f ? f->text : std::string("(no field)");
    });
}

}  // namespace

FLOW_ARGS(NamesSigns, RecentFilesCheckTheFirstEntryOnly,
          flows::projectsBeforeStart({{"first.grp", nullptr}, {"second.grp", nullptr}})) {
    const std::string first = p.path("first.grp"), second = p.path("second.grp");
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{});
    for (const std::string& name : {first, second}) {
        p.answers().answerFile(name);
        p.menu({"File", "Open"});
    }
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{"1 " + second});

    // The mark stays on the first entry whatever is open, a new project too.
    p.menu({"File", "New"});
    p.click(kStartDialog, kStartNew);
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{"1 " + second});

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

// The result windows read as their dialogs give them: Pile Top Results and the group summary
// with their notes on the coordinates, the summary's CSV file opening with its header row, the
// tables along the piles, at the heads and of the loads holding their grid alone, the cap's
// contour with its note. A head's Mx reads with the cap's sign in Pile Top Results and with the
// pile's along it.
FLOW(NamesSigns, EachResultWindowShowsTheNotesItsDialogGives) {
    flows::newProject(p);
    p.menu({"Define", "Loading on Pile Cap"});
    EXPECT_NE(p.fieldText(kLoadCases, kLoadNotes).find("(2). Bending moment, Mx and Mz and Torsion, My follow the right hand rule."),
              std::string::npos);
    p.click(kLoadCases, kLoadCasesOk);
    p.menu({"Project", "Load Information"});
    EXPECT_EQ(fieldIds(p, kLoadSummary), std::vector<int>{kLoadGrid});
    p.closeDialog(kLoadSummary);

    p.menu({"Analyze", "Run Analysis"});
    p.click(kAnalyze, kAnalyzeOk);
    p.menu({"Result Graph", "Pile Top Results"});
    EXPECT_EQ(p.fieldText(kCapResults, kCapNote),
              "(1) Pile cap results are based on global coordinate system;               (2) Pile top results for "
              "individual piles are based on local coordinate system.");
    EXPECT_EQ(p.fieldText(kCapResults, kPileTopMx), "-477.26785");
    EXPECT_EQ(frameTitle(p, kCapResults, kPileTopFrame), "Pile Top Reactions (Local Coordinates)");
    p.click(kCapResults, kSummaryButton);
    EXPECT_EQ(frameTitle(p, kSummary, kSummaryTopFrame), "Pile Top Deformations and Reactions (Local Coordinates)");
    EXPECT_EQ(p.fieldText(kSummary, kSummaryNote),
              "Notes: (1) Pile cap results are based on the origin of the global axis, X, Y, Z; (2) Pile top "
              "deformation and reaction force results are based on the local axes, x, y, z.");
    const std::string csv = p.path("tops.csv");
    p.answers().answerFile(csv);
    p.click(kSummary, kSummaryCsv);
    const std::string file = flows::fileBytes(csv);
    EXPECT_EQ(file.substr(0, file.find("\r\n")), "\"\",\"Pile No  1\",\"Pile No  2\",\"Pile No  3\",\"Pile No  4\"");
    p.closeDialog(kSummary);
    p.click(kCapResults, kCapOk);

    p.menu({"Result Graph", "Tabulated Results at Pile Head"});
    EXPECT_EQ(fieldIds(p, kHeadTable), std::vector<int>{kHeadGrid});
    EXPECT_EQ(p.cellText(kHeadTable, kHeadGrid, 1, 5), "477.268");
    p.closeDialog(kHeadTable);
    p.menu({"Result Graph", "Tabulated Results along Pile Length"});
    EXPECT_EQ(fieldIds(p, kNodeTable), std::vector<int>{kNodeGrid});
    p.closeDialog(kNodeTable);
    p.toolbar("Pile Cap Deformations");
    EXPECT_EQ(p.fieldText(kContour, kContourNote),
              "Pile cap deformation results are displayed in accordance with the global axes, X, Y and Z.");
}

// The pictures of one quantity carry their titles and values alone: the 3D view's caption its
// title, a blank line and the extremes; the results plot and curve plots draw no line beyond
// their titles, axes and legends; the curves' tables their grid alone; the report's result
// sections their header rows right after their headings.
FLOW(NamesSigns, ThePicturesTablesAndReportShowTheirValuesUnderTheirTitles) {
    flows::newProjectAndRun(p);
    p.menu({"Forces 3D", "Bending Moment, Mx"});
    const std::string caption = p.read([] { return std::string(VIEW3DSTATE.VIEW3DCAPTION.trimmed()); });
    EXPECT_EQ(caption.rfind("Bending Moment Mx: \r\n\r\nMax = ", 0), 0u) << caption;

    p.menu({"Result Graph", "Bending Moment Mx vs. Depth"});
    const std::string plot = drawnText(p, redrawResultsPlot);
    EXPECT_NE(plot.find("Bending Moment, Mx (kN.m)"), std::string::npos) << plot;
    EXPECT_EQ(plot.find("stretches"), std::string::npos) << plot;
    p.closeDialog(kResultsPlot);

    p.menu({"Result Graph", "Pile Settlement and Torque Rotation Plot"});
    const std::string head = drawnText(p, LOADHYCURVEDIALOG);
    EXPECT_NE(head.find("Pile Head"), std::string::npos) << head;
    EXPECT_EQ(head.find("magnitudes"), std::string::npos) << head;
    p.click(kHeadCurves, kHeadTableButton);
    EXPECT_EQ(fieldIds(p, kHeadCurveTable), std::vector<int>{kHeadCurveGrid});
    p.closeDialog(kHeadCurveTable);
    p.closeDialog(kHeadCurves);

    p.menu({"Result Graph", "P-Y Curve Plot"});
    const std::string py = drawnText(p, redrawPyCurvePlot);
    EXPECT_NE(py.find("P-Y curve plots for the selected nodes"), std::string::npos) << py;
    EXPECT_EQ(py.find("magnitudes"), std::string::npos) << py;
    p.click(kPyCurves, kPyTableButton);
    EXPECT_EQ(fieldIds(p, kPyTable), std::vector<int>{kPyGrid});
    p.closeDialog(kPyTable);
    p.closeDialog(kPyCurves);

    p.toolbar("Report Generator");
    const std::string txt = p.path("report.txt");
    p.answers().answerFile(plat::FileAnswer{true, {txt}, 2});
    p.menu({"File", "Save As"});
    const std::string report = flows::fileBytes(txt);
    const auto twoLinesAfter = [&](const std::string& heading) {
        std::size_t at = report.find(heading);
        if (at == std::string::npos) return std::string("(no heading)");
        for (int line = 0; line < 2; ++line) at = report.find("\r\n", at) + 2;
        return report.substr(at, report.find("\r\n", at) - at);
    };
    EXPECT_EQ(twoLinesAfter("5.0 Pile Group Analysis Results").rfind("Pile \tNode \tDepth (m) \tUx (m)", 0), 0u);
    EXPECT_EQ(twoLinesAfter("6.0 Pile Group Head Analysis Results").rfind("No \tUx (m)", 0), 0u);
}
