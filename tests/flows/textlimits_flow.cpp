// A text typed past what the program keeps of it stops in the field, which says so: the engineer
// sees the name the output goes to, never a longer one cut unseen on the way.
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>

#include "app/projectdialogs/projectdialogids.h"
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/output/imageprint/yyimageprintdefaults.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"

namespace {

constexpr int kResults = 140, kResultsPrint = 1184;

// A path of `total` characters in a folder of the flow's that exists, whose file part is long
// enough that the first OutputNameText::length characters end inside it.
std::string longPath(const flows::Program& p, std::size_t total) {
    std::string folder = p.path("names-");
    folder += std::string(150 - folder.size(), 'd');
    std::filesystem::create_directories(folder);
    const std::string stem = "plot-", extension = ".prn";
    return folder + "/" + stem + std::string(total - folder.size() - 1 - stem.size() - extension.size(), 'x') +
           extension;
}

// What a field says where its text stops: the count is of bytes, as the files keep the text.
std::string limitNote(int bytes) {
    return "The field takes at most " + std::to_string(bytes) +
           " bytes: one for each letter A to Z, digit or plain sign, up to four for another letter (\u00e9, \u20ac)";
}

std::string repeated(const std::string& letter, int times) {
    std::string s;
    for (int k = 0; k < times; ++k) s += letter;
    return s;
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().string());
    return names;
}

}  // namespace

// Print Graph with a file as the image print device (a raster printer's, as a start-up that
// names that device sets it): the page set-up's file name takes what the print keeps of it.
FLOW(TextLimits, ANameTypedPastWhatThePrintKeepsStopsAndThePrintGoesWhereItShows) {
    ASSERT_LT(p.path("").size(), 140u) << "the flow's folder leaves no room for the names";
    flows::newProjectAndRun(p);
    p.onGui([] { YYImagePrintDefaults(HardcopyDevice::RasterPrinter); });
    p.menu({"Result Graph", "Displacement Ux vs. Depth"});
    ASSERT_TRUE(p.dialogShown(kResults));
    p.click(kResults, kResultsPrint);
    ASSERT_TRUE(p.dialogShown(pagesetup::PlotterPageSetup));

    const std::string typed = longPath(p, 299);
    const std::string kept = typed.substr(0, OutputNameText::length);
    p.type(pagesetup::PlotterPageSetup, pagesetup::FileField, typed);
    EXPECT_EQ(p.fieldText(pagesetup::PlotterPageSetup, pagesetup::FileField), kept);
    EXPECT_EQ(p.toolTipText(), limitNote(260));

    p.click(pagesetup::PlotterPageSetup, 1);
    EXPECT_FALSE(p.dialogShown(pagesetup::PlotterPageSetup));
    EXPECT_TRUE(p.messages().empty());
    // The print is the one file in its folder, under the name the field showed.
    const std::string folder = std::filesystem::path(typed).parent_path().string();
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{kept});
    EXPECT_GT(flows::fileBytes(kept).size(), 0u);
    p.closeDialog(kResults);
}

// A number typed into a cell of the pile layout table stops at what leaving the cell reads, and
// says so: "000...05" typed to 60 characters was stored as the 0 of its first 50.
FLOW(TextLimits, ANumberTypedIntoATableCellStopsAtWhatTheCellReads) {
    constexpr int kLayoutTable = 166, kLayoutGrid = 1484;
    flows::newProject(p);
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kLayoutTable));
    p.typeCell(kLayoutTable, kLayoutGrid, 1, 3, std::string(59, '0') + "5");
    const std::string shown = p.read([] {
        Dialog* d = findDialogById(kLayoutTable);
        const Field* f = d ? d->field(kLayoutGrid) : nullptr;
        return f && f->grid && f->grid->editor ? f->grid->editor->text : std::string();
    });
    EXPECT_EQ(shown, std::string(50, '0'));
    EXPECT_EQ(p.toolTipText(), limitNote(50));
    p.key(flows::Tab);
    EXPECT_EQ(p.cellText(kLayoutTable, kLayoutGrid, 1, 3), "0.000");
}

// The title takes 128 bytes, as its record and the project files keep them: "é" takes two, "€"
// three. Typed on past that, the field stops at the last whole letter that fits and says what it
// counts; a paste keeps as many whole letters as fit; the title stored is the field's text
// whole, and one click on OK (or one Return) closes the dialog.
FLOW(TextLimits, ATitleOfTwoAndThreeByteLettersStopsWhereItsBytesFillTheFieldAndOkClosesAtOnce) {
    using namespace projectdialogs;
    const std::string e = "\u00e9", euro = "\u20ac";
    flows::newProject(p);

    // Typed: "Quai " and 41 euro signs make 128 bytes; the 42nd stops.
    p.menu({"Define", "Project Title"});
    ASSERT_TRUE(p.dialogShown(TitleDialog));
    const std::string euros = "Quai " + repeated(euro, 41);
    p.type(TitleDialog, TitleField, "Quai " + repeated(euro, 45));
    EXPECT_EQ(p.fieldText(TitleDialog, TitleField), euros);
    EXPECT_EQ(p.toolTipText(), limitNote(128));
    p.click(TitleDialog, TitleOkButton);
    EXPECT_FALSE(p.dialogShown(TitleDialog));
    EXPECT_EQ(p.read([] { return std::string(PROJECTTITLE.trimmed()); }), euros);

    // Typed: 64 "é" fill it; Return closes the dialog at once.
    p.menu({"Define", "Project Title"});
    ASSERT_TRUE(p.dialogShown(TitleDialog));
    p.type(TitleDialog, TitleField, repeated(e, 70));
    EXPECT_EQ(p.fieldText(TitleDialog, TitleField), repeated(e, 64));
    p.key(flows::Return);
    EXPECT_FALSE(p.dialogShown(TitleDialog));
    EXPECT_EQ(p.read([] { return std::string(PROJECTTITLE.trimmed()); }), repeated(e, 64));

    // Pasted over the whole text: "é€" pairs take five bytes, so 25 pairs and one "é" more fit
    // (127 bytes); the next "€" would pass 128.
    p.onGui([&] { QApplication::clipboard()->setText(QString::fromStdString(repeated(e + euro, 60))); });
    p.menu({"Define", "Project Title"});
    ASSERT_TRUE(p.dialogShown(TitleDialog));
    p.click(TitleDialog, TitleField);
    p.key('A', flows::Control);
    p.key('V', flows::Control);
    const std::string pasted = repeated(e + euro, 25) + e;
    EXPECT_EQ(p.fieldText(TitleDialog, TitleField), pasted);
    EXPECT_EQ(p.toolTipText(), limitNote(128));
    p.click(TitleDialog, TitleOkButton);
    EXPECT_FALSE(p.dialogShown(TitleDialog));
    EXPECT_EQ(p.read([] { return std::string(PROJECTTITLE.trimmed()); }), pasted);
    EXPECT_TRUE(p.messages().empty());
}
