// The file dialogs the engineer meets: what each proposes, without the blanks that pad the
// program's fixed-length texts, under the type it writes; the file written is of the type the
// dialog chose, its name saying so; a save or print that ends without writing its file says why.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

namespace fs = std::filesystem;
using Kind = plat::ScriptedAnswers::Kind;
using Question = plat::ScriptedAnswers::Question;

constexpr int kResults = 140, kResultsPrint = 1184;
constexpr int kCapResults = 156, kCapSummaryGraph = 1444, kCapSummary = 147, kCapSummaryCsv = 1342;
constexpr int kPileSummary = 160, kPileSummaryCsv = 1531, kSoilSummary = 108, kSoilSummaryCsv = 1532;
constexpr int kHeadCurves = 143, kHeadPrint = 1229, kHeadAxial = 1227, kPyCurves = 103, kPyPrint = 1197;
constexpr int kContour = 158, kContourPrint = 1468;

// The file a dialog proposed: its name in the folder it starts in, or a path proposed whole.
std::string proposedPath(const Question& q) {
    return q.text.starts_with('/') || q.folder.empty() ? q.text : q.folder + "/" + q.text;
}

// The file dialog that `open` brings up, as it was asked; the engineer cancels it.
std::optional<Question> fileDialog(flows::Program& p, const std::function<void()>& open) {
    p.answers().cancelNext(Kind::File);
    const std::size_t before = p.answers().asked().size();
    open();
    const auto& asked = p.answers().asked();
    for (std::size_t i = asked.size(); i > before; --i)
        if (asked[i - 1].kind == Kind::File) return asked[i - 1];
    return std::nullopt;
}

// The report window of a new project's run, in front.
void openReport(flows::Program& p) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
}

bool isRichText(const std::string& file) { return flows::fileBytes(file).rfind("{\\rtf", 0) == 0; }

}  // namespace

// Every file dialog's proposal, under the type it writes: the PDF printer and the bitmap viewer a
// file of their own beside the project (the project's name and what the picture shows), the
// report window the file it shows, the three CSV exports the one name they share (blank until
// one of them chose a file).
FLOW(FileDialogs, WhatEachFileDialogProposes) {
    flows::newProjectAndRun(p);
    const std::string project = p.read([] { return INPUTFILENAME.trimmed(); });
    const std::string folder = fs::path(project).parent_path().string();
    const auto beside = [&](const std::string& name) { return folder + "/" + name; };
    const auto print = [&](int dialog, int button) {
        p.click(dialog, button);
        flows::confirmPageSetUp(p);
        p.closeDialog(dialog);
    };
    struct Case {
        const char* dialog;
        std::function<void()> open;
        std::string proposed;
        std::string filter;  // the type shown first
    };
    const std::vector<Case> cases = {
        {"File > Open", [&] { p.menu({"File", "Open"}); }, project, "Vellisont File"},
        {"File > Save As", [&] { p.menu({"File", "Save As"}); }, project, "Vellisont File"},
        {"File > Print, the ground profile into a PDF file",
         [&] {
             p.menu({"File", "Print"});
             flows::confirmPageSetUp(p);
         },
         beside("NewFile Ground Profile.pdf"), "PDF files (*.pdf)"},
        {"the results plot's Print Graph",
         [&] {
             p.menu({"Result Graph", "Displacement Ux vs. Depth"});
             print(kResults, kResultsPrint);
         },
         beside("NewFile Results Plot.pdf"), "PDF files (*.pdf)"},
        {"the p-y curves' Print Graph",
         [&] {
             p.menu({"Result Graph", "P-Y Curve Plot"});
             print(kPyCurves, kPyPrint);
         },
         beside("NewFile P-Y Curves.pdf"), "PDF files (*.pdf)"},
        // The head curves' dialog shows one of two pictures, each printed under its own name.
        {"the pile head curves' Print Graph, the torque-rotation curve",
         [&] {
             p.menu({"Result Graph", "Pile Settlement and Torque Rotation Plot"});
             print(kHeadCurves, kHeadPrint);
         },
         beside("NewFile Pile Torque Rotation Curves.pdf"), "PDF files (*.pdf)"},
        {"the pile head curves' Print Graph, the axial load-settlement curves",
         [&] {
             p.menu({"Result Graph", "Pile Settlement and Torque Rotation Plot"});
             p.click(kHeadCurves, kHeadAxial);
             print(kHeadCurves, kHeadPrint);
         },
         beside("NewFile Pile Axial Load Settlement Curves.pdf"), "PDF files (*.pdf)"},
        {"the cap contours' Print Graph",
         [&] {
             p.toolbar("Pile Cap Deformations");
             print(kContour, kContourPrint);
         },
         beside("NewFile Pile Cap Contours.pdf"), "PDF files (*.pdf)"},
        {"the bitmap viewer's Save As BMP File",
         [&] {
             p.toolbar("Copy 3D Graph");
             const int viewer = p.openWindows().back();
             p.menu({"File", "Save As BMP File"});
             p.closeWindow(viewer);
         },
         beside("ResultCopy.bmp"), "BMP File"},
        {"the group summary's CSV export",
         [&] {
             p.menu({"Result Graph", "Pile Top Results"});
             p.click(kCapResults, kCapSummaryGraph);
             p.click(kCapSummary, kCapSummaryCsv);
             p.closeDialog(kCapSummary);
             p.closeDialog(kCapResults);
         },
         beside(""), "Pile Top Results File"},
        {"the pile summary's CSV export",
         [&] {
             p.menu({"Project", "Pile Information"});
             p.click(kPileSummary, kPileSummaryCsv);
             p.closeDialog(kPileSummary);
         },
         beside(""), "CSV File"},
        {"the soil summary's CSV export",
         [&] {
             p.menu({"Project", "Layer Information"});
             p.click(kSoilSummary, kSoilSummaryCsv);
             p.closeDialog(kSoilSummary);
         },
         beside(""), "CSV File"},
        // The report window holds the others while it is up: its own dialogs come last.
        {"the report window's Save As",
         [&] {
             p.toolbar("Report Generator");
             p.menu({"File", "Save As"});
         },
         beside("VellisontOutPut.DAT"), "Rich Text Files (*.RTF)"},
        {"the report window's Open", [&] { p.menu({"File", "Open"}); }, beside("VellisontOutPut.DAT"),
         "Rich Text Files (*.RTF)"},
        {"the report window's Print into a PDF file",
         [&] {
             p.menu({"File", "Print"});
             flows::confirmPageSetUp(p);
         },
         beside("VellisontOutPut.pdf"), "PDF files (*.pdf)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        const std::optional<Question> asked = fileDialog(p, c.open);
        ASSERT_TRUE(asked) << "no file dialog";
        EXPECT_EQ(proposedPath(*asked), c.proposed);
        EXPECT_EQ(asked->filter, c.filter);
        EXPECT_EQ(asked->text.find_last_not_of(' ') + 1, asked->text.size()) << "\"" << asked->text << "\"";
    }
    EXPECT_TRUE(p.messages().empty()) << p.messages().front();
}

// The report's Save As proposes the report's own text file, and the name chosen decides the file
// written: rich text under a name ending in ".rtf" (a bare name takes the chosen type's), plain
// text under any other. The report's text file is replaced only by text, after the question,
// titled as its dialog. Its print goes into the PDF file proposed.
FLOW(FileDialogs, TheReportIsSavedAsItsNameSaysAndItsOwnFileKeptAsText) {
    openReport(p);
    const std::string report = p.path("VellisontOutPut.DAT");
    const std::string text = flows::fileBytes(report);
    ASSERT_EQ(text.find("{\\rtf"), std::string::npos);

    // Proposed, its own file: not replaced, the dialog again, then cancelled.
    p.answers().answerFileAsProposed();
    p.answers().answerMessageBox(plat::ButtonNo);
    p.answers().cancelNext(Kind::File);
    p.menu({"File", "Save As"});
    EXPECT_EQ(p.answers().asked().at(p.answers().asked().size() - 2).text,
              report + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(flows::fileBytes(report), text);

    struct Case {
        const char* typed;
        int filter;  // 1 rich text, 2 text, 3 all files
        const char* written;
        bool rich;
    };
    const Case cases[] = {
        {"report", 1, "report.rtf", true},        // a bare name takes the type's ending
        {"notes.txt", 1, "notes.txt", false},     // any other ending: plain text, whatever the type
        {"copy.DAT", 1, "copy.DAT", false},
        {"plain", 2, "plain.txt", false},
        {"copy.rtf", 3, "copy.rtf", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        p.answers().answerFile(plat::FileAnswer{true, {p.path(c.typed)}, c.filter});
        p.menu({"File", "Save As"});
        const std::string written = p.path(c.written);
        ASSERT_TRUE(fs::is_regular_file(written));
        EXPECT_EQ(isRichText(written), c.rich);
        EXPECT_NE(flows::fileBytes(written).find("Soil Layers"), std::string::npos);
        EXPECT_NE(p.windowTitle(p.openWindows().back()).find(written), std::string::npos);  // the window's file now
    }
    EXPECT_NE(flows::commandOutput("unrtf --text '" + p.path("report.rtf") + "'").find("Soil Layers"), std::string::npos);
    EXPECT_EQ(flows::fileBytes(report), text);
    EXPECT_EQ(p.messages(), std::vector<std::string>{report + " already exists.\nDo you want to replace it?"});

    // The report's own file under All Files: text again, after the question before it is replaced.
    p.answers().answerFile(plat::FileAnswer{true, {report}, 3});
    p.answers().answerMessageBox(plat::ButtonYes);
    p.menu({"File", "Save As"});
    const Question& replace = p.answers().asked().back();
    EXPECT_EQ(replace.text, report + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(replace.title, "Save As");
    EXPECT_FALSE(isRichText(report));
    EXPECT_NE(flows::fileBytes(report).find("Soil Layers"), std::string::npos);

    p.answers().answerFileAsProposed();
    p.menu({"File", "Print"});
    flows::confirmPageSetUp(p);
    const std::string pdf = p.path("VellisontOutPut.pdf");
    ASSERT_TRUE(fs::is_regular_file(pdf));
    EXPECT_NE(flows::commandOutput("pdftotext '" + pdf + "' -").find("Soil Layers"), std::string::npos);
}

// The pictures go where their dialogs propose, each into its own file: the results plot's print
// leaves the ground profile's PDF as it was; the tables where the engineer says. A bare name takes
// the ending of the type chosen; a name typed with an ending stands as typed.
FLOW(FileDialogs, PicturesAndTablesGoWhereTheDialogsSayInTheTypeChosen) {
    flows::newProjectAndRun(p);
    p.answers().answerFileAsProposed();
    p.menu({"File", "Print"});
    flows::confirmPageSetUp(p);
    const std::string profile = p.path("NewFile Ground Profile.pdf");
    ASSERT_TRUE(fs::is_regular_file(profile));
    EXPECT_EQ(harness::pdfInfoField(profile, "Title"), "Tarnwik Ground Profile");
    const std::string profileBytes = flows::fileBytes(profile);

    p.menu({"Result Graph", "Displacement Ux vs. Depth"});
    p.answers().answerFileAsProposed();
    p.click(kResults, kResultsPrint);
    flows::confirmPageSetUp(p);
    p.closeDialog(kResults);
    const std::string plot = p.path("NewFile Results Plot.pdf");
    ASSERT_TRUE(fs::is_regular_file(plot));
    EXPECT_EQ(harness::pdfInfoField(plot, "Title"), "Tarnwik Analysis Results");
    EXPECT_EQ(flows::fileBytes(profile), profileBytes);

    p.toolbar("Copy 3D Graph");
    const int viewer = p.openWindows().back();
    // The bitmap is written in the format its name's ending names.
    struct Saved {
        std::string typed, written, format;
    };
    for (const Saved& c : {Saved{"", "ResultCopy.bmp", "BMP3"}, Saved{"view.png", "view.png", "PNG"},
                           Saved{"view", "view.bmp", "BMP3"}}) {
        SCOPED_TRACE(c.written);
        if (c.typed.empty()) p.answers().answerFileAsProposed();
        else p.answers().answerFile(p.path(c.typed));
        p.menu({"File", "Save As BMP File"});
        EXPECT_EQ(flows::commandOutput("identify -format '%m' '" + p.path(c.written) + "'"), c.format);
    }
    p.closeWindow(viewer);

    // The CSV exports share one name: each proposes the file the last one chose.
    p.menu({"Project", "Pile Information"});
    p.answers().answerFile(p.path("piles"));
    p.click(kPileSummary, kPileSummaryCsv);
    p.answers().answerFile(p.path("piles.txt"));
    p.click(kPileSummary, kPileSummaryCsv);
    p.closeDialog(kPileSummary);
    const std::string table = flows::fileBytes(p.path("piles.csv"));
    EXPECT_NE(table.find("\",\""), std::string::npos);  // quoted fields between commas
    EXPECT_EQ(flows::fileBytes(p.path("piles.txt")), table);
    p.menu({"Project", "Layer Information"});
    const std::optional<Question> soil = fileDialog(p, [&] { p.click(kSoilSummary, kSoilSummaryCsv); });
    ASSERT_TRUE(soil);
    EXPECT_EQ(proposedPath(*soil), p.path("piles.txt"));
    p.closeDialog(kSoilSummary);

    p.answers().answerFile(p.path("pier3 v1.2"));
    p.menu({"File", "Save As"});
    EXPECT_TRUE(fs::is_regular_file(p.path("pier3 v1.2")));
    EXPECT_EQ(p.read([] { return INPUTFILENAME.trimmed(); }), p.path("pier3 v1.2"));
    EXPECT_TRUE(p.messages().empty()) << p.messages().front();
}

// A print whose file cannot be made is told as a print that could not start, and a name longer
// than the system takes with the reason; nothing is written.
FLOW(FileDialogs, ASaveOrPrintThatWritesNothingSaysWhy) {
    openReport(p);
    const std::string notAFolder = p.path("plain.txt");
    harness::writeFileBytes(notAFolder, "x");
    const std::string pdf = notAFolder + "/report.pdf";
    p.answers().answerFile(pdf);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"File", "Print"});
    flows::confirmPageSetUp(p);
    ASSERT_FALSE(p.messages().empty());
    EXPECT_EQ(p.messages().back(), "Unable to print text");

    const std::string tooLong = p.path(std::string(5000, 'r') + ".rtf");
    p.answers().answerFile(tooLong);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.answers().cancelNext(Kind::File);
    p.menu({"File", "Save As"});
    EXPECT_EQ(p.messages().back(), tooLong + "\nThe name is longer than 4095 characters, the most this program takes "
                                             "here.\nChoose a shorter name.");
    EXPECT_EQ(p.answers().asked().back().kind, Kind::File);  // the dialog again, to choose another
    p.closeWindow(p.openWindows().back());

    // The ground profile into the same impossible file: the picture's print says why as well.
    p.answers().answerFile(pdf);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"File", "Print"});
    flows::confirmPageSetUp(p);
    EXPECT_EQ(p.messages().back().rfind("The picture could not be printed.\r\n" + pdf + ": Not a directory\r\n", 0), 0u)
        << p.messages().back();
}

// Projects whose file names hold one-byte letters, in a folder so named: File > Open lists them as
// every window shows their letters, proposes the project's own name so, and opens the file chosen
// or typed as it shows by the file's own bytes; a name of no file is told.
FLOW(FileDialogs, NamesOfOneByteLettersAreListedProposedAndOpened) {
    flows::newProject(p);
    const std::string folder = p.path("d\xE9p\xF4ts");
    fs::create_directory(folder);
    for (const char* name : {"caf\xE9.grp", "d\xE9p\xF4t.grp"}) fs::copy_file(p.path("NewFile.grp"), folder + "/" + name);
    const auto project = [&] { return p.read([] { return INPUTFILENAME.trimmed(); }); };

    // From the project's folder: the path typed as it shows.
    p.fileDialogOnScreen("d\u00e9p\u00f4ts/d\u00e9p\u00f4t.grp");
    p.menu({"File", "Open"});
    EXPECT_EQ(project(), folder + "/d\xE9p\xF4t.grp");
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + p.path("d\u00e9p\u00f4ts/d\u00e9p\u00f4t.grp") + "]");
    // In their folder: the project's own name proposed, and Return on it.
    p.fileDialogOnScreen();
    p.menu({"File", "Open"});
    EXPECT_EQ(project(), folder + "/d\xE9p\xF4t.grp");
    p.fileDialogOnScreen("caf\u00e9.grp");
    p.menu({"File", "Open"});
    EXPECT_EQ(project(), folder + "/caf\xE9.grp");
    EXPECT_TRUE(p.messages().empty()) << p.messages().front();
    // A name of no file is told; the project shown stays.
    p.answers().answerMessageBox(plat::ButtonOk);
    p.fileDialogOnScreen("quai.grp");
    p.menu({"File", "Open"});
    EXPECT_EQ(project(), folder + "/caf\xE9.grp");
    EXPECT_EQ(p.messages(), std::vector<std::string>{"Could not open file:\r\n" + folder + "/quai.grp\r\nNo such file or directory."});

    const std::vector<flows::Program::ShownFileDialog> shown = p.fileDialogsShown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].folder, fs::path(p.path("NewFile.grp")).parent_path().string());
    EXPECT_EQ(shown[0].proposed, "NewFile.grp");
    const auto& first = shown[0].listed;
    const auto at = [&](const char* name) { return std::find(first.begin(), first.end(), name) - first.begin(); };
    EXPECT_LT(at("d\u00e9p\u00f4ts"), at("NewFile.grp"));  // the folder first
    EXPECT_LT(at("NewFile.grp"), static_cast<long>(first.size()));
    for (std::size_t i = 1; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].folder, p.path("d\u00e9p\u00f4ts"));
        EXPECT_EQ(shown[i].listed, (std::vector<std::string>{"caf\u00e9.grp", "d\u00e9p\u00f4t.grp"}));
    }
    EXPECT_EQ(shown[1].proposed, "d\u00e9p\u00f4t.grp");
    EXPECT_EQ(shown[3].proposed, "caf\u00e9.grp");
}
