// The 3D view beside the pile dialogs is rebuilt when a dialog is left: OK of a pile's position
// and of the layout table show the layout just stored.
#include <QImage>

#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {
constexpr int kInputTabs = 224, kTabs = 1555, k3DPane = 2;
constexpr int kPilePage = 182, kPileList = 1078, kPileEdit = 1519;
constexpr int kPosition = 184, kXPosition = 1265, kApply = 1274, kOk = 1247;
constexpr int kTable = 166, kAdd = 1488, kSave = 1490, kTableOk = 1491;

// The scene of the 3D view, without the captions above and below it (the time of drawing, the file).
QImage view(flows::Program& p) {
    const QImage pane = p.grab(flows::Target::windowClient(k3DPane));
    return pane.copy(0, pane.height() / 8, pane.width(), pane.height() * 3 / 4);
}
}  // namespace

FLOW(LayoutView, TheViewShowsTheLayoutStoredWhenItsDialogIsLeft) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Pile");
    p.clickItem(kPilePage, kPileList, "Pile    3");
    QImage before = view(p);
    p.click(kPilePage, kPileEdit);
    p.type(kPosition, kXPosition, "12.0");
    p.click(kPosition, kApply);
    ASSERT_EQ(p.read([] { return PILEXG(3); }), 12.0);
    p.click(kPosition, kOk);
    EXPECT_NE(view(p), before) << "OK";

    p.menu({"Define", "Pile Length and Layout"});
    before = view(p);
    p.click(kTable, kAdd);
    p.click(kTable, kSave);
    ASSERT_EQ(p.read([] { return PILEN; }), 5);
    p.click(kTable, kTableOk);
    EXPECT_NE(view(p), before) << "the table's OK";
}
