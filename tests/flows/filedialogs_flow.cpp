// The file dialogs the engineer meets: each proposes its name without the blanks that pad the
// program's fixed-length texts, so that a name taken as it stands is the file written; and a save
// or print that ends without writing its file says why.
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

constexpr int kResults = 140, kResultsPrint = 1184;
constexpr int kCapResults = 156, kCapSummaryGraph = 1444, kCapSummary = 147, kCapSummaryCsv = 1342;

// The name the file dialog that `open` brings up proposes; the engineer cancels it.
std::optional<std::string> proposedName(flows::Program& p, const std::function<void()>& open) {
    p.answers().cancelNext(Kind::File);
    const std::size_t before = p.answers().asked().size();
    open();
    const auto& asked = p.answers().asked();
    for (std::size_t i = asked.size(); i > before; --i)
        if (asked[i - 1].kind == Kind::File) return asked[i - 1].text;
    return std::nullopt;
}

// The report window of a new project's run, in front.
void openReport(flows::Program& p) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
}

}  // namespace

FLOW(FileDialogs, EveryFileDialogProposesItsNameWithoutPadding) {
    flows::newProjectAndRun(p);
    const std::string project = p.read([] { return INPUTFILENAME.trimmed(); });
    const std::string bare = fs::path(project).filename().string();
    struct Case {
        const char* dialog;
        std::function<void()> open;
        std::optional<std::string> proposed;  // none: any name, as long as it is not padded
    };
    const std::vector<Case> cases = {
        {"File > Open", [&] { p.menu({"File", "Open"}); }, bare},
        {"File > Save As", [&] { p.menu({"File", "Save As"}); }, bare},
        {"File > Print, the ground profile into a PDF file",
         [&] {
             p.menu({"File", "Print"});
             flows::confirmPageSetUp(p);
         },
         "dorvdump.pdf"},
        {"a result plot's Print into a PDF file",
         [&] {
             p.menu({"Result Graph", "Displacement Ux vs. Depth"});
             p.click(kResults, kResultsPrint);
             flows::confirmPageSetUp(p);
             p.closeDialog(kResults);
         },
         "dorvdump.pdf"},
        {"the bitmap viewer's Save As BMP File",
         [&] {
             p.toolbar("Copy 3D Graph");
             const int viewer = p.openWindows().back();
             p.menu({"File", "Save As BMP File"});
             p.closeWindow(viewer);
         },
         "ResultCopy.bmp"},
        {"the group summary's CSV export",
         [&] {
             p.menu({"Result Graph", "Pile Top Results"});
             p.click(kCapResults, kCapSummaryGraph);
             p.click(kCapSummary, kCapSummaryCsv);
             p.closeDialog(kCapSummary);
             p.closeDialog(kCapResults);
         },
         std::nullopt},
        // The report window holds the others while it is up: its own dialogs come last.
        {"the report window's Save As",
         [&] {
             p.toolbar("Report Generator");
             p.menu({"File", "Save As"});
         },
         fs::path(project).parent_path().string() + "/VellisontOutPut.DAT"},
        {"the report window's Open", [&] { p.menu({"File", "Open"}); },
         fs::path(project).parent_path().string() + "/VellisontOutPut.DAT"},
        {"the report window's Print into a PDF file",
         [&] {
             p.menu({"File", "Print"});
             flows::confirmPageSetUp(p);
         },
         "text.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        const std::optional<std::string> proposed = proposedName(p, c.open);
        ASSERT_TRUE(proposed) << "no file dialog";
        if (c.proposed) EXPECT_EQ(*proposed, *c.proposed);
        EXPECT_EQ(proposed->find_last_not_of(' ') + 1, proposed->size()) << "\"" << *proposed << "\"";
    }
    EXPECT_TRUE(p.messages().empty()) << p.messages().front();
}

// The names proposed taken as they stand: the print goes into "text.pdf", and the report is saved
// under its own name after the question before a file is replaced.
FLOW(FileDialogs, AProposedNameTakenAsItStandsIsTheFileWritten) {
    openReport(p);
    p.answers().answerFileAsProposed();
    p.menu({"File", "Print"});
    flows::confirmPageSetUp(p);
    const std::string pdf = p.path("text.pdf");
    ASSERT_TRUE(fs::is_regular_file(pdf));
    EXPECT_NE(flows::commandOutput("pdftotext '" + pdf + "' -").find("Soil Layers"), std::string::npos);

    const std::string report = p.path("VellisontOutPut.DAT");
    const std::string before = flows::fileBytes(report);
    p.answers().answerFileAsProposed();
    p.answers().answerMessageBox(plat::ButtonYes);
    p.menu({"File", "Save As"});
    ASSERT_FALSE(p.messages().empty());
    EXPECT_EQ(p.messages().back(), report + " already exists.\nDo you want to replace it?");
    const std::string after = flows::fileBytes(report);
    EXPECT_NE(after, before);  // the window's text, its lines without the blanks that ended them
    EXPECT_NE(after.find("Soil Layers"), std::string::npos);
}

// A print whose file cannot be made, and a name longer than the system takes, are told with the
// reason; nothing is written.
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
    EXPECT_EQ(p.messages().back(), "Unable to print text\n" + pdf + ": Not a directory");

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
