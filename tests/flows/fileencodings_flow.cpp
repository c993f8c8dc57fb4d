// The letters of the files the engineer meets. A title longer than its field in the project file
// keeps whole letters there, so that the file opened without its companion shows them. A project
// whose texts are of both kinds (one-byte letters of an older file beside UTF-8 typed with a
// letter the code page lacks) gives a report and a CSV export in UTF-8 throughout, which outside
// readers take; the report window reads an older report of both kinds line by line.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/saveinputtxtfile.h"
#include "model/saveprojectfiles.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/editor/editorrecord.h"

namespace {

constexpr int kSoilSummary = 108, kSoilSummaryCsv = 1532;

// The title as the issue met it: its 64th byte is the first of "é".
const std::string kLongTitle = "Fondation \u00e9t\u00e9 quai de la Gare pieux pour la reprise du mur ou\u00e9difi\u00e9e";
// What 64 bytes keep of it: the letters before that "é".
const std::string kKeptTitle = "Fondation \u00e9t\u00e9 quai de la Gare pieux pour la reprise du mur ou";

// One-byte letters ("è", "é" as 0xE8, 0xE9) beside UTF-8 with letters Windows-1252 lacks
// ("Ł", "ź"), each with the letters every reader should show.
const std::string kTitle = "Quai \xE8\xE9 nord", kTitleShown = "Quai \u00e8\u00e9 nord";
const std::string kClient = "\u0141\u00f3d\u017a \u0153uvre";
const std::string kLayer1 = "Argile \xE9paisse", kLayer1Shown = "Argile \u00e9paisse";
const std::string kLayer2 = "Glina \u0141\u0119g";

std::string mixedProject() {
    DEFAULTNEWINPUTFILE();
    PROJECTTITLE = kTitle;
    CLIENTNAME = kClient;
    LAYERNAME(1) = kLayer1;
    LAYERNAME(2) = kLayer2;
    if (!saveProjectFiles("mixed.grp").whole()) throw std::runtime_error("cannot write mixed.grp");
    return "mixed.grp";
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whether an outside reader takes the file as UTF-8 throughout.
bool utf8Throughout(const std::string& file) {
    return harness::commandStatus("iconv -f UTF-8 -t UTF-8 '" + file + "'") == 0;
}

// Line n (from 1) of a file as Python reads it decoded from UTF-8, its blanks dropped at the end.
std::string pythonLine(const std::string& file, int n) {
    return harness::standardOutput(
        "python3 -c 'import sys; print(open(sys.argv[1], encoding=\"utf-8\", newline=\"\").read().split(\"\\r\\n\")[" +
        std::to_string(n - 1) + "].rstrip(), end=\"\")' '" + file + "'");
}

std::string editorText(flows::Program& p, int window) {
    return p.read([window] {
        const EditorRecord* r = editorRecord(window);
        return r && r->edit ? r->edit->text(0, r->edit->length()) : std::string();
    });
}

}  // namespace

FLOW(FileEncodings, ATitleCutAtItsFieldReadsBackWholeWithoutItsCompanion) {
    using namespace projectdialogs;
    flows::newProject(p);
    p.menu({"Define", "Project Title"});
    p.type(TitleDialog, TitleField, kLongTitle);
    ASSERT_EQ(p.fieldText(TitleDialog, TitleField), kLongTitle);
    p.click(TitleDialog, TitleOkButton);
    const std::string project = p.path("fondation.grp");
    p.answers().answerFile(project);
    p.menu({"File", "Save As"});
    ASSERT_TRUE(std::filesystem::remove(companionFileName(project)));

    p.answers().answerFile(project);
    p.answers().answerMessageBox(1);  // the note that the companion is missing
    p.menu({"File", "Open"});
    p.menu({"Define", "Project Title"});
    EXPECT_EQ(p.fieldText(TitleDialog, TitleField), kKeptTitle);
    p.click(TitleDialog, TitleOkButton);
    // The field holds no room for "é": what the companion kept beyond it is said to be missing.
    ASSERT_FALSE(p.messages().empty());
    EXPECT_TRUE(holds(p.messages().back(), "fills all 64 characters it keeps")) << p.messages().back();
}

FLOW_ARGS(FileEncodings, AProjectOfBothKindsOfLettersGivesFilesOfOneEncoding, mixedProject()) {
    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    p.toolbar("Report Generator");
    const int report = p.openWindows().back();
    const std::string reportFile = p.path("VellisontOutPut.DAT");
    EXPECT_TRUE(utf8Throughout(reportFile));
    EXPECT_EQ(pythonLine(reportFile, 5), "Client: " + kClient);
    EXPECT_EQ(pythonLine(reportFile, 6), "Analysis File Name: " + kTitleShown);
    const std::string shown = editorText(p, report);
    for (const std::string& letters : {kClient, kTitleShown, kLayer1Shown, kLayer2})
        EXPECT_TRUE(holds(shown, letters)) << letters;

    // A report an older program wrote with both kinds side by side, opened in the report's window:
    // each line shows its letters.
    const std::string older = p.path("older.DAT");
    harness::writeFileBytes(older, "Client: " + kClient + "\r\nAnalysis File Name: " + kTitle + "\r\n");
    p.answers().answerFile(older);
    p.menu({"File", "Open"});
    const std::string reread = editorText(p, report);
    EXPECT_TRUE(holds(reread, "Client: " + kClient)) << reread;
    EXPECT_TRUE(holds(reread, "Analysis File Name: " + kTitleShown)) << reread;
    p.closeWindow(report);

    // The soil summary's CSV: both layer names on one line, read by Python's CSV reader.
    p.menu({"Project", "Layer Information"});
    const std::string csv = p.path("layers.csv");
    p.answers().answerFile(csv);
    p.click(kSoilSummary, kSoilSummaryCsv);
    p.closeDialog(kSoilSummary);
    EXPECT_TRUE(utf8Throughout(csv));
    const std::string names = flows::commandOutput(
        "python3 -c 'import csv, sys\nfor row in csv.reader(open(sys.argv[1], encoding=\"utf-8\", newline=\"\")):\n"
        "    if any(sys.argv[2] in c for c in row): print(\"|\".join(c.strip() for c in row))' '" + csv + "' '" +
        kLayer2 + "'");
    EXPECT_TRUE(holds(names, kLayer1Shown + "|" + kLayer2)) << names;
}
