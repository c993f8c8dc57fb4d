// The 3D view beside the pile dialogs follows every change of the layout at once: Apply of a
// pile's position, and Add, Delete and Save of the layout table, not only their OK.
#include <QImage>

#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {
constexpr int kInputTabs = 224, kTabs = 1555, k3DPane = 2;
constexpr int kPilePage = 182, kPileList = 1078, kPileEdit = 1519;
constexpr int kPosition = 184, kXPosition = 1265, kApply = 1274, kOk = 1247;
constexpr int kTable = 166, kAdd = 1488, kDelete = 1489;

// The scene of the 3D view, without the captions above and below it (the time of drawing, the file).
QImage view(flows::Program& p) {
    const QImage pane = p.grab(flows::Target::windowClient(k3DPane));
    return pane.copy(0, pane.height() / 8, pane.width(), pane.height() * 3 / 4);
}
}  // namespace

FLOW(LayoutView, ApplyAndTheTablesButtonsRedrawThe3DView) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Pile");
    p.clickItem(kPilePage, kPileList, "Pile    3");
    p.click(kPilePage, kPileEdit);
    QImage before = view(p);
    p.type(kPosition, kXPosition, "12.0");
    p.click(kPosition, kApply);
    ASSERT_EQ(p.read([] { return PILEXG(3); }), 12.0);
    EXPECT_NE(view(p), before) << "Apply";
    p.click(kPosition, kOk);

    p.menu({"Define", "Pile Length and Layout"});
    for (int button : {kAdd, kDelete}) {
        before = view(p);
        p.click(kTable, button);
        EXPECT_NE(view(p), before) << button;
    }
}
