// The Analysis Results dialog shows the pile the engineer chose for its table until another is
// chosen: copying the graph, or anything else that has the plot drawn again, leaves the choice
// and its values alone. The pile-head curves are set up again whenever their picture is
// uncovered: the pile menu goes back to pile 1 with the curves of the option that is on.
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <string>
#include <vector>

#include "input/inputstate.h"
#include "platform/qt/qtwidget.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "tests/flows/flowdriver.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kResults = 140, kPileMenu = 1176, kValues = 1222, kWiden = 1189, kCopyGraph = 1190;
constexpr int kHeadCurves = 143, kHeadPileMenu = 1325, kHeadPicture = 1221, kPileNote = 1324;
constexpr int kAxialOption = 1227, kTorsionOption = 1228;

// Is either option of the head curves on?
bool headOptionOn(flows::Program& p) {
    return p.read([] {
        WDialogSelect(kHeadCurves);
        return checkBoxState(kAxialOption) == 1 || checkBoxState(kTorsionOption) == 1;
    });
}

}  // namespace

FLOW(ResultsPile, CopyingTheGraphKeepsThePileChosenForTheTable) {
    flows::newProjectAndRun(p);
    // The new project's loads share the axial force unequally among its four piles.
    p.menu({"Result Graph", "Axial Force Fy vs. Depth"});
    ASSERT_TRUE(p.dialogShown(kResults));
    p.click(kResults, kWiden);
    const std::vector<std::string> piles = p.fieldItems(kResults, kPileMenu);
    ASSERT_EQ(piles.size(), 4u);
    const std::string first = p.cellText(kResults, kValues, 1, 2);
    p.choose(kResults, kPileMenu, piles[1]);
    const std::string second = p.cellText(kResults, kValues, 1, 2);
    ASSERT_NE(second, first);

    p.click(kResults, kCopyGraph);
    EXPECT_EQ(p.fieldText(kResults, kPileMenu), piles[1]);
    EXPECT_EQ(p.cellText(kResults, kValues, 1, 2), second);
}

FLOW(ResultsPile, TheHeadCurvesUncoveredAreSetUpAgainForPile1) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Settlement and Torque Rotation Plot"});
    ASSERT_TRUE(p.dialogShown(kHeadCurves));
    p.click(kHeadCurves, kAxialOption);
    const flows::Target picture = flows::Target::dialogField(kHeadCurves, kHeadPicture);
    const QImage pile1 = p.grab(picture);
    const std::vector<std::string> piles = p.fieldItems(kHeadCurves, kHeadPileMenu);
    ASSERT_EQ(piles.size(), 4u);
    p.choose(kHeadCurves, kHeadPileMenu, piles[2]);
    EXPECT_EQ(p.fieldText(kHeadCurves, kHeadPileMenu), piles[2]);
    // Grabbing the picture paints it from outside, as uncovering it does: the picture shows
    // pile 3 while it is painted, then the set-up runs again.
    EXPECT_NE(p.grab(picture), pile1);
    EXPECT_EQ(p.fieldText(kHeadCurves, kHeadPileMenu), piles[0]);
    EXPECT_EQ(p.grab(picture), pile1);
    EXPECT_TRUE(p.read([] {
        WDialogSelect(kHeadCurves);
        return checkBoxState(kAxialOption) == 1;
    }));
}

FLOW(ResultsPile, TheHeadCurvesOpenWithNoOptionOnAndStillFollowThePileChosen) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Settlement and Torque Rotation Plot"});
    ASSERT_TRUE(p.dialogShown(kHeadCurves));
    // Until the engineer chooses a kind no option is on; the torsion curve stands in the picture.
    EXPECT_FALSE(headOptionOn(p));
    const flows::Target picture = flows::Target::dialogField(kHeadCurves, kHeadPicture);
    const QImage pile1 = p.grab(picture);
    const std::vector<std::string> piles = p.fieldItems(kHeadCurves, kHeadPileMenu);
    ASSERT_EQ(piles.size(), 4u);
    // Another pile is drawn (its legend names it) and the options stay off.
    p.choose(kHeadCurves, kHeadPileMenu, piles[2]);
    EXPECT_NE(p.grab(picture), pile1);
    EXPECT_FALSE(headOptionOn(p));
}

// The note beside the head curves' pile menu shows its two lines whole and no scroll bar.
FLOW(ResultsPile, TheNoteBesideTheHeadCurvesPileMenuHasNoScrollBar) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Settlement and Torque Rotation Plot"});
    ASSERT_TRUE(p.dialogShown(kHeadCurves));
    EXPECT_FALSE(p.read([] {
        const Field* f = findDialogById(kHeadCurves)->field(kPileNote);
        QWidget* w = f && f->control ? plat::qtWidget(*f->control) : nullptr;
        auto* e = qobject_cast<QPlainTextEdit*>(w);
        if (!e && w) e = w->findChild<QPlainTextEdit*>();
        return !e || e->verticalScrollBar()->isVisible();
    }));
}
