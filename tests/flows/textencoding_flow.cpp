// The engineer whose project path holds a letter beyond ASCII: the 3D pane writes the path
// with that letter, not with the two characters of its bytes taken one by one. The engineer with
// a project file of one-byte letters, as an older program wrote them: every window shows the
// same letters, and an edit of the title keeps every other letter's byte.
#include <QColor>
#include <QImage>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/saveinputtxtfile.h"
#include "model/saveprojectfiles.h"
#include "platform/dialogs/dialoghost.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/editor/editorrecord.h"
#include "view3d/view3dids.h"

namespace {

// The right end of the path at the foot of the 3D pane: the last column holding blue text in
// the picture's lowest tenth.
int pathEnd(flows::Program& p) {
    const QImage image = p.grab(flows::Target::dialogField(view3d::Pane, view3d::Picture));
    int end = -1;
    for (int y = image.height() * 9 / 10; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100) end = std::max(end, x);
        }
    return end;
}

// Texts with "è" and "é" as one byte each (0xE8, 0xE9), and the letters the windows show.
const std::string kTitle = "Quai \xE8\xE9 nord", kTitleShown = "Quai \u00e8\u00e9 nord";
const std::string kLayer = "Argile \xE9paisse", kLayerShown = "Argile \u00e9paisse";
const std::string kCase = "Cas \xE9t\xE8", kCaseShown = "Cas \u00e9t\u00e8";

// A project and its companion whose title, first soil layer and first load case hold them.
std::string oneByteProject() {
    DEFAULTNEWINPUTFILE();
    PROJECTTITLE = kTitle;
    LAYERNAME(1) = kLayer;
    LOADCASENAME(1) = kCase;
    if (!saveProjectFiles("quai.grp").whole()) throw std::runtime_error("cannot write quai.grp");
    return "quai.grp";
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of a file (CR LF or LF), the companion's stamp line left out: it follows the input.
std::vector<std::string> linesWithoutStamp(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        lines.push_back(bytes.substr(at, end - at));
        at = end + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (!lines.empty()) lines.pop_back();
    return lines;
}

// The bytes with the first `from` replaced by `to`.
std::string withTitle(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// A file's bytes without the date and the time of its save, which every save writes anew.
std::string withoutSaveTime(const std::string& bytes) {
    static const std::regex date("[0-9]{2}/[0-9]{2}/[0-9]{4}"), time("[0-9]{2}:[0-9]{2}:[0-9]{2}");
    return std::regex_replace(std::regex_replace(bytes, date, "dd/mm/yyyy"), time, "hh:mm:ss");
}

}  // namespace

// "ü" and "u" are as wide in the pane's font; its two bytes read as Latin-1 ("Ã¼") are wider.
FLOW_ARGS(TextEncoding, TheThreeDPaneWritesAPathWithAnUmlautWhole,
          flows::projectsBeforeStart({{"Br\xc3\xbc" "cke.grp", nullptr}, {"Brucke.grp", nullptr}})) {
    const int umlaut = pathEnd(p);
    ASSERT_GT(umlaut, 0);
    p.answers().answerFile(p.path("Brucke.grp"));
    p.menu({"File", "Open"});
    const int plain = pathEnd(p);
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(umlaut, plain, 1);
}

FLOW_ARGS(TextEncoding, OneByteLettersShowAlikeInEveryWindow, oneByteProject()) {
    using namespace projectdialogs;
    constexpr int kSoilLayer = 120, kLayerList = 1005, kInputPane = 225, kInputTree = 1556;
    p.menu({"Define", "Project Title"});
    EXPECT_EQ(p.fieldText(TitleDialog, TitleField), kTitleShown);
    p.click(TitleDialog, TitleOkButton);

    p.menu({"Define", "Soil Layers and Properties"});
    const std::vector<std::string> layers = p.fieldItems(kSoilLayer, kLayerList);
    ASSERT_FALSE(layers.empty());
    EXPECT_TRUE(holds(layers.front(), kLayerShown)) << layers.front();
    p.closeDialog(kSoilLayer);

    const std::vector<plat::TreeEntry> tree = p.read([] {
        Dialog* d = findDialogById(kInputPane);
        Field* f = d ? d->field(kInputTree) : nullptr;
        return f && f->control ? plat::treeEntriesOf(*f->control) : std::vector<plat::TreeEntry>{};
    });
    for (const std::string& shown : {kLayerShown, kCaseShown})
        EXPECT_TRUE(std::ranges::any_of(tree, [&](const plat::TreeEntry& e) { return holds(e.text, shown); })) << shown;

    // The report's window shows the title as the dialog does.
    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    p.toolbar("Report Generator");
    const int report = p.openWindows().back();
    const std::string text = p.read([report] {
        const EditorRecord* r = editorRecord(report);
        return r && r->edit ? r->edit->text(0, r->edit->length()) : std::string();
    });
    EXPECT_TRUE(holds(text, kTitleShown));
    EXPECT_FALSE(holds(text, "\xEF\xBF\xBD"));
}

FLOW_ARGS(TextEncoding, AnEditOfOneLetterKeepsEveryOtherLetterOfAFileOfOneByteLetters, oneByteProject()) {
    using namespace projectdialogs;
    const std::string project = p.path("quai.grp"), companion = companionFileName(project);
    const std::string projectBytes = flows::fileBytes(project), companionBytes = flows::fileBytes(companion);
    ASSERT_TRUE(holds(projectBytes, kTitle));

    // Confirmed unedited and saved, both files stay byte for byte (but for the time of the save).
    p.menu({"Define", "Project Title"});
    p.click(TitleDialog, TitleOkButton);
    p.menu({"File", "Save"});
    EXPECT_EQ(withoutSaveTime(flows::fileBytes(project)), withoutSaveTime(projectBytes));
    EXPECT_EQ(linesWithoutStamp(withoutSaveTime(flows::fileBytes(companion))),
              linesWithoutStamp(withoutSaveTime(companionBytes)));

    // One letter typed at the end of the title: every other letter keeps its byte in both files.
    p.menu({"Define", "Project Title"});
    p.click(TitleDialog, TitleField);
    p.key(flows::End);
    p.typeText("s");
    EXPECT_EQ(p.fieldText(TitleDialog, TitleField), kTitleShown + "s");
    p.click(TitleDialog, TitleOkButton);
    p.menu({"File", "Save"});
    const std::string edited = kTitle + "s";
    // Both files keep the title in a blank-padded field: the letter takes a blank's place.
    EXPECT_EQ(withoutSaveTime(flows::fileBytes(project)), withoutSaveTime(withTitle(projectBytes, kTitle + " ", edited)));
    const std::string companionNow = flows::fileBytes(companion);
    EXPECT_EQ(linesWithoutStamp(withoutSaveTime(companionNow)),
              linesWithoutStamp(withoutSaveTime(withTitle(companionBytes, kTitle + " ", edited))));
    for (const std::string& kept : {edited, kLayer, kCase}) EXPECT_TRUE(holds(companionNow, kept)) << kept;
}
