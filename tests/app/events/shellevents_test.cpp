// Keys, mouse, redraws and tab changes as the main loop hands them to the shell's handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "app/inputlock.h"
#include "app/resid.h"
#include "app/ruderi.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/drawpilelayout.h"
#include "input/section/sectionlist.h"
#include "input/soil/pilegroundprofile.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "platform/windows/userinput.h"
#include "results/plots/drawpilelayoutresultsdisplay.h"
#include "tests/app/view3drecorder.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/drawingfield.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "view3d/view3dids.h"

using Kind = plat::ScriptedAnswers::Kind;

namespace {

constexpr float kPi = 3.14159265358979f;

// m times the rotation by `degrees` about axis 1 (x) or 2 (y), both column by column.
Matrix4 turnedBy(const Matrix4& m, float degrees, int axis) {
    const float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    // The rotation's columns: about x (1, 0, 0), (0, c, s), (0, -s, c); about y (c, 0, -s),
    // (0, 1, 0), (s, 0, c).
    const float R[3][3] = {{axis == 1 ? 1 : c, 0, axis == 1 ? 0 : -s},
                           {0, axis == 1 ? c : 1, axis == 1 ? s : 0},
                           {axis == 1 ? 0 : s, axis == 1 ? -s : 0, c}};
    Matrix4 out = m;
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            out[4 * col + row] = m[row] * R[col][0] + m[4 + row] * R[col][1] + m[8 + row] * R[col][2];
    return out;
}

class ShellEvents : public View3DRecorder {
protected:
    void expectView(const Matrix4& expected, const std::string& what) {
        for (int k = 0; k < 16; ++k) EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[k], expected[k], 1e-5) << what << " at " << k;
    }
    static MessageRecordType key(int code) {
        MessageRecordType r;
        r.win = VIEW3DPANE;
        r.value1 = code;
        return r;
    }
    // A mouse message of the 3D picture at pixel (x, y).
    static MessageRecordType onPicture(int button, int state, int x, int y) {
        MessageRecordType r;
        r.win = view3d::Pane;
        r.value1 = button;
        r.value2 = state;
        r.value3 = 1;
        r.value4 = 1518;
        r.pixelX = x;
        r.pixelY = y;
        return r;
    }
    // A press at (x0, y0), a move to (x, y) with the state bits, a release.
    void drag(int x0, int y0, int x, int y, int state = 4) {
        ShellHooks& h = shellHooks();
        MessageRecordType press = onPicture(1, 4, x0, y0), move = onPicture(-1, state, x, y),
                          release = onPicture(1, 0, x, y);
        h.mouseDown(press);
        h.mouseMove(move);
        h.mouseUp(release);
    }
    // A message of a dialog's picture field.
    static MessageRecordType ofField(int dialog, int field) {
        MessageRecordType r;
        r.win = dialog;
        r.value3 = 1;
        r.value4 = field;
        return r;
    }
    // Every third pixel of a dialog's picture field, as it shows now.
    static std::vector<int> fieldPixels(int dialog, int field) {
        const DrawingField f = YYDialogDrawingField(YYDialogFind(dialog), field);
        std::vector<int> pixels;
        if (f.surface)
            for (int y = 0; y < f.surface->height(); y += 3)
                for (int x = 0; x < f.surface->width(); x += 3) pixels.push_back(f.surface->pixel(x, y) & 0xFFFFFF);
        return pixels;
    }
    static void wipe(int dialog, int field) {
        WDialogSelect(dialog);
        IGrSelect(DrawableField, field);
        IGrArea(0, 0, 1, 1);
        IGrAreaClear();
    }
    static int bitmapsInUse() {
        int n = 0;
        for (const MemoryBitmapRecord& r : MemoryBitmapTable.records) n += r.width != 0;
        return n;
    }
};

// ------------------------------------------------------------------------------------------------
// Keys and wheel

TEST_F(ShellEvents, CursorKeysTurnTheViewAboutItsOwnAxes) {
    struct Case {
        int code;
        float degrees;
        int axis;
    };
    for (const Case& c : {Case{258, 2.5f, 1}, Case{259, -2.5f, 1}, Case{260, -2.5f, 2}, Case{261, 2.5f, 2}}) {
        VIEW3DSTATE.VIEWMATRIX = turned;
        log.clear();
        MessageRecordType r = key(c.code);
        shellHooks().key(r);
        expectView(turnedBy(turned, c.degrees, c.axis), "key " + std::to_string(c.code));
        EXPECT_EQ(log, "show ");
    }
    // Ctrl with a cursor key and keys without a meaning here do nothing.
    VIEW3DSTATE.VIEWMATRIX = turned;
    log.clear();
    for (int code : {261 + 8, 258 + 8, 13, 97}) {
        MessageRecordType r = key(code);
        shellHooks().key(r);
    }
    expectView(turned, "Ctrl+Left");
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, D0);
    EXPECT_EQ(log, "");
    // A key of another window (one the input pane's tab field left over) turns and zooms the
    // 3D view all the same.
    for (int window : {ROOTWINDOW, INPUTPANE}) {
        VIEW3DSTATE.VIEWMATRIX = turned;
        VIEW3DSTATE.EYEDISTANCE = D0;
        MessageRecordType r = key(260);
        r.win = window;
        shellHooks().key(r);
        expectView(turnedBy(turned, -2.5f, 2), "Left from window " + std::to_string(window));
        r.value1 = 262;
        shellHooks().key(r);
        EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, D0 - D0 / 60) << window;
    }
}

TEST_F(ShellEvents, KeysPressedOnThe3DPictureComeAsKeysOfItsPane) {
    Dialog* view = findDialogById(view3d::Pane);
    ASSERT_NE(view, nullptr);
    plat::processPendingEvents();
    plat::Widget* picture = view->field(1518)->control;
    for (plat::Widget* target : {picture, static_cast<plat::Widget*>(view->host.get())}) {
        VIEW3DSTATE.VIEWMATRIX = turned;
        MessageSlot = {};
        plat::postKey(*target, plat::key::Up);
        plat::processPendingEvents();
        ASSERT_TRUE(MessageSlot.ready);
        EXPECT_EQ(MessageSlot.type, KeyPressed);
        EXPECT_EQ(MessageSlot.window, VIEW3DPANE);
        MessageRecordType r = key(MessageSlot.value1);
        shellHooks().key(r);
        expectView(turnedBy(turned, 2.5f, 1), "cursor up");
    }
    MessageSlot = {};
}

// The page keys zoom between 10 and 200, the wheel between 10 and 1000, not within the opening's
// limits (2 and 84); a view already past the limit a step goes towards comes to that limit.
TEST_F(ShellEvents, PageKeysAndTheWheelZoomWithinTheirOwnLimits) {
    const float step = D0 / 60;
    struct Case {
        MessageRecordType message;
        bool key;
        float from, to;
    };
    const Case cases[] = {
        {key(262), true, D0, D0 - step},
        {key(263), true, D0, D0 + step},
        {key(258 + 4), true, D0, D0 - step},  // Shift+Up
        {onPicture(4, 0, 5, 5), false, D0, D0 - 2.5f * step},
        {onPicture(5, 0, 5, 5), false, D0, D0 + 2.5f * step},
        {key(262), true, 10 + step / 2, 10},
        {onPicture(4, 0, 5, 5), false, 10 + step, 10},
        {key(263), true, 200 - step / 2, 200},
        {onPicture(5, 0, 5, 5), false, 200, 200 + 2.5f * step},
        {onPicture(5, 0, 5, 5), false, 1000 - step, 1000},
        // Past the page keys' farthest (the wheel took it there): Page Down brings it to 200,
        // Page Up steps in.
        {key(263), true, 600, 200},
        {key(262), true, 600, 600 - step},
        {onPicture(5, 0, 5, 5), false, 1200, 1000},
        {onPicture(4, 0, 5, 5), false, 1200, 1200 - 2.5f * step},
        // Nearer than 10 (Zoom In took it there): Page Up and the wheel bring it to 10, Page Down
        // steps out.
        {key(262), true, 3, 10},
        {onPicture(4, 0, 5, 5), false, 3, 10},
        {key(263), true, 3, 3 + step},
    };
    for (const Case& c : cases) {
        VIEW3DSTATE.EYEDISTANCE = c.from;
        log.clear();
        MessageRecordType r = c.message;
        c.key ? shellHooks().key(r) : shellHooks().mouseDown(r);
        EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, c.to) << c.message.value1 << " from " << c.from;
        EXPECT_EQ(log, "show ");
    }
}

// ------------------------------------------------------------------------------------------------
// Drags

TEST_F(ShellEvents, RotateDragsTurnADegreePerPixel) {
    IROTATE = 1;
    drag(100, 50, 110, 50);
    expectView(turnedBy(turned, -10, 2), "10 pixels right");
    VIEW3DSTATE.VIEWMATRIX = turned;
    // Up the picture turns as the Up key does.
    drag(100, 50, 100, 44);
    expectView(turnedBy(turned, 6, 1), "6 pixels up");
    EXPECT_EQ(log.find("build"), std::string::npos);
}

TEST_F(ShellEvents, PanDragsMoveAThirdOfTheEyeDistanceAcrossThePane) {
    IPAN = 1;
    IGrSelect(DrawableWindow, VIEW3DPANE);
    const int W = WInfoDrawable(4), H = WInfoDrawable(5);
    ASSERT_GT(W, 0);
    ASSERT_GT(H, 0);
    // Right across the pane: the point looked at moves a third of D0 against the view's x axis.
    drag(0, 20, W, 20);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[12 + i], turned[12 + i] - D0 / 3 * turned[i], 1e-4) << i;
    // Down by as many pixels: as far up the view's y axis, so that the model follows the
    // pointer down.
    VIEW3DSTATE.VIEWMATRIX = turned;
    drag(10, 0, 10, 50);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[12 + i], turned[12 + i] + D0 / 3 * 50 / W * turned[4 + i], 1e-4) << i;
    // Ctrl turns about y whatever the tool.
    VIEW3DSTATE.VIEWMATRIX = turned;
    drag(30, 20, 37, 20, 4 + 1);
    expectView(turnedBy(turned, -7, 2), "Ctrl in Pan mode");
    EXPECT_EQ(log.find("build"), std::string::npos);
}

TEST_F(ShellEvents, APanOverAPaneWithNoHeightLeavesTheViewAsItIs) {
    // A pane squeezed to nothing by the splitter: the pan's steps would divide by its height.
    IPAN = 1;
    plat::Client& pane = *WindowTable.client(VIEW3DPANE);
    plat::Rect flat = pane.geometry();
    flat.height = 0;
    pane.setGeometry(flat);
    IGrSelect(DrawableWindow, VIEW3DPANE);
    ASSERT_EQ(WInfoDrawable(5), 0);
    drag(10, 10, 30, 40);
    expectView(turned, "a pane of no height");
    for (float cell : VIEW3DSTATE.VIEWMATRIX) EXPECT_TRUE(std::isfinite(cell));
}

TEST_F(ShellEvents, ADragWithoutToolRedrawsUnchangedAndAnyLeftReleaseEndsIt) {
    log.clear();
    MessageRecordType press = onPicture(1, 4, 10, 10);
    shellHooks().mouseDown(press);
    EXPECT_EQ(MessageEnabled[MouseMove], 1);
    for (int x : {20, 30}) {
        MessageRecordType move = onPicture(-1, 4, x, 10);
        shellHooks().mouseMove(move);
    }
    expectView(turned, "no tool");
    EXPECT_EQ(log, "show show ");
    // Released over another window.
    MessageRecordType release;
    release.win = ROOTWINDOW;
    release.value1 = 1;
    shellHooks().mouseUp(release);
    EXPECT_EQ(MessageEnabled[MouseMove], 0);
}

// ------------------------------------------------------------------------------------------------
// Picks

TEST_F(ShellEvents, AClickOnTheResultsPlanPicksAPileAndMarksItIn3D) {
    DRAWPILELAYOUTRESULTSDISPLAY(0);
    const PlanPicture& plan = resultsPlanPicture();
    ASSERT_GT(plan.width, 0);
    // Whatever was drawn since, the click is read on the plan as drawn.
    IGrUnits(0, 0, 1, 1);
    MessageRecordType r;
    r.win = 156;
    r.value1 = 3;  // any button picks
    r.pixelX = static_cast<int>((PILEXG(2) - plan.left) / (plan.right - plan.left) * plan.width);
    r.pixelY = static_cast<int>((plan.top + PILEZG(2)) / (plan.top - plan.bottom) * plan.height);
    log.clear();
    shellHooks().mouseDown(r);
    EXPECT_EQ(RESULTSPILENUM, 2);
    EXPECT_EQ(log, "capresults(2) plan(2) build show ");
    log.clear();
    r.pixelX = plan.width - 1;
    shellHooks().mouseDown(r);
    EXPECT_EQ(RESULTSPILENUM, 0);
    EXPECT_EQ(log, "plan(0) build show ");
}

TEST_F(ShellEvents, ADoubleClickOnALayerOpensItLockedOrNot) {
    if (lastDrawnBands().count < 2) PILEGROUNDPROFILE(0);
    ASSERT_GE(lastDrawnBands().count, 2);
    const auto& band = lastDrawnBands().bands[1];
    MessageRecordType r;
    r.win = 130;
    r.unitX = 0.25f * (band.x[0] + band.x[1] + band.x[2] + band.x[3]);
    r.unitY = band.middle();

    // Beside every layer: nothing opens.
    INPUTSTEP = 72;
    MessageRecordType miss = r;
    miss.unitX = -1000.0f;
    shellHooks().doubleClick(miss);
    EXPECT_EQ(INPUTSTEP, 72);
    EXPECT_FALSE(findDialogById(120) && findDialogById(120)->record.shown);

    shellHooks().doubleClick(r);
    EXPECT_EQ(INPUTSTEP, 31);
    ASSERT_TRUE(findDialogById(120) && findDialogById(120)->record.shown);
    WDialogSelect(120);
    EXPECT_EQ(chosenItemNumber(1005), 2);
    EXPECT_EQ(SELECTEDLAYER, 2);

    // The lock does not stand in the way.
    WDialogHide();
    INPUTSTEP = 72;
    LOCKVELLISONTINPUT();
    shellHooks().doubleClick(r);
    EXPECT_EQ(INPUTSTEP, 31);
    EXPECT_TRUE(findDialogById(120)->record.shown);
    UNLOCKVELLISONTINPUT();
}

TEST_F(ShellEvents, ADoubleClickOnTheLayoutPlanPicksItsPile) {
    DRAWPILELAYOUT(0);
    const PlanPicture& plan = layoutPlanPicture();
    ASSERT_GT(plan.width, 0);
    MessageRecordType r;
    r.win = 133;
    r.pixelX = static_cast<int>((PILEXG(3) - plan.left) / (plan.right - plan.left) * plan.width);
    r.pixelY = static_cast<int>((plan.top + PILEZG(3)) / (plan.top - plan.bottom) * plan.height);
    shellHooks().doubleClick(r);
    EXPECT_EQ(LAYOUTPILE, 3);
    r.pixelX = 0;
    shellHooks().doubleClick(r);
    EXPECT_EQ(LAYOUTPILE, 0);
}

// ------------------------------------------------------------------------------------------------
// Context menus

TEST_F(ShellEvents, ContextMenusOpenAtTheReleasePointOnTheScreen) {
    // On a window: from pane 2's client origin.
    MessageRecordType onWindow;
    onWindow.win = INPUTPANE;
    onWindow.value1 = 3;
    onWindow.pixelX = 5;
    onWindow.pixelY = 7;
    harness::answers().cancelNext(Kind::Menu);
    shellHooks().mouseUp(onWindow);
    WindowSelect(VIEW3DPANE);
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked()[0].x, WInfoWindow(7) + 5);
    EXPECT_EQ(harness::answers().asked()[0].y, WInfoWindow(8) + 7);

    // On the 3D picture: from the field's place in its dialog and the dialog's on the screen.
    MessageRecordType onPictureField = onPicture(3, 0, 11, 13);
    harness::answers().cancelNext(Kind::Menu);
    shellHooks().mouseUp(onPictureField);
    WDialogSelect(view3d::Pane);
    ASSERT_EQ(harness::answers().asked().size(), 2u);
    EXPECT_EQ(harness::answers().asked()[1].x, WInfoDialogField(1518, 1) + 11 + WInfoDialog(16));
    EXPECT_EQ(harness::answers().asked()[1].y, WInfoDialogField(1518, 2) + 13 + WInfoDialog(17));

    // The left and middle buttons open none, and nor does a field of the pictures' ids in
    // another dialog.
    for (int button : {1, 2}) {
        MessageRecordType r = onPicture(button, 0, 11, 13);
        shellHooks().mouseUp(r);
    }
    for (int field : {1518, 1221}) {
        MessageRecordType r = ofField(140, field);
        r.value1 = 3;
        shellHooks().mouseUp(r);
    }
    EXPECT_EQ(harness::answers().asked().size(), 2u);

    // Every window offers the 3D view's menu, the main window with no project open (after New)
    // as well.
    INPUTFILENAME = "";
    onWindow.win = 0;
    harness::answers().cancelNext(Kind::Menu);
    shellHooks().mouseUp(onWindow);
    ASSERT_EQ(harness::answers().asked().size(), 3u);
    WindowSelect(VIEW3DPANE);
    EXPECT_EQ(harness::answers().asked()[2].x, WInfoWindow(7) + 5);
}

TEST_F(ShellEvents, ARightClickOnThe3DPictureOffersItsMenuWhoseChoiceIsACommand) {
    Dialog* d = findDialogById(view3d::Pane);
    ASSERT_NE(d, nullptr);
    // The 3D view draws into the picture, which makes it a drawing field that reports the mouse.
    WDialogSelect(view3d::Pane);
    IGrSelect(DrawableField, 1518);
    harness::answers().answerMenu(40086);  // "Reset View"
    plat::postMouse(*d->field(1518)->control, plat::MouseAction::Click, 40, 30, plat::RightButton);
    // The loop ends at the command the menu's choice sends.
    shellHooks().RESETVELLISONT3DVIEW = [this] {
        log += "reset ";
        requestProgramEnd();
    };
    runMessageLoop();
    ASSERT_GE(log.size(), 11u);
    EXPECT_EQ(log.substr(log.size() - 11), "reset show ") << log;
}

// ------------------------------------------------------------------------------------------------
// Redraws

TEST_F(ShellEvents, ExposesAndResizesRedrawThePictureOfTheirFieldId) {
    WDialogLoad(140);
    WDialogSelect(140);
    WDialogPutRadioButton(1177);  // the second quantity, Uz
    struct Case {
        int dialog, field;
        const char *exposed, *resized;
    };
    RESULTSPILENUM = 2;
    // The results plot redraws its picture only: its value grid keeps the pile chosen for it.
    shellHooks().LOADRESULTSDIALOG = [this](int quantity, int) { log += "values(" + std::to_string(quantity) + ") "; };
    // The head curves run their whole set-up again (the pile menu back to pile 1), not a plot alone.
    shellHooks().HYCURVESPLOT = [this](int kind) { log += "headplot(" + std::to_string(kind) + ") "; };
    const Case cases[] = {
        {156, 1276, "capresults(2) plan(2) ", ""},
        {140, 1169, "plot(2) ", "plot(2) "},
        {143, 1221, "headcurves ", ""},
        {181, 1518, "build show ", "build show "},
        {156, 1999, "", ""},
    };
    for (const Case& c : cases) {
        MessageRecordType r = ofField(c.dialog, c.field);
        log.clear();
        shellHooks().expose(r);
        EXPECT_EQ(log, c.exposed) << c.field;
        log.clear();
        shellHooks().resize(r);
        EXPECT_EQ(log, c.resized) << c.field;
    }
    // With results shown the 3D picture is the deformed group's.
    RESULTSDISPLAY = 1;
    VIEW3DSTATE.options.SHOWLOCALAXES = VIEW3DSTATE.options.SHOWPILECAP = 1;
    MessageRecordType pane;
    pane.win = VIEW3DPANE;
    pane.value4 = -1;
    log.clear();
    shellHooks().expose(pane);
    EXPECT_EQ(log, "deformed(axes 1 cap 1) show ");
}

// The results picture uncovered while another picture is the current drawable: the plot goes
// into a bitmap of the picture's own size, which is put into the picture; the other drawable
// keeps what it shows.
TEST_F(ShellEvents, TheUncoveredResultsPictureIsDrawnIntoItsOwnBitmapNotTheCurrentDrawable) {
    WDialogLoad(140);
    WDialogSelect(140);
    WDialogPutRadioButton(1177);
    wipe(140, 1169);
    constexpr int Red = 255, White = 0xFFFFFF;
    int width = 0, height = 0;
    shellHooks().RESULTSPLOT = [&](int) {
        width = WInfoDrawable(4);
        height = WInfoDrawable(5);
        IGrArea(0, 0, 1, 1);
        IGrUnits(0, 0, 1, 1);
        IGrColourMode(24);
        IGrColourN(Red);
        IGrFillPattern(4);
        IGrRectangle(0, 0, 1, 1);
    };
    int other = 0;
    WBitmapCreate(other, 20, 20, White);
    ASSERT_GT(other, 0);
    IGrSelect(DrawableBitmap, other);
    MessageRecordType uncovered = ofField(140, 1169);
    shellHooks().expose(uncovered);
    EXPECT_EQ(selectableBitmap(other)->pixel(10, 10) & 0xFFFFFF, White);
    WBitmapDestroy(other);
    WDialogSelect(140);
    EXPECT_EQ(width, WInfoDialogField(1169, 3));
    EXPECT_EQ(height, WInfoDialogField(1169, 4));
    const std::vector<int> shown = fieldPixels(140, 1169);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](int p) { return p == Red; }));
}

// Dialogs reuse picture ids: a redraw draws the picture of the dialog that asked, and of the
// others only the layout plot, which every picture 1141 redraws.
TEST_F(ShellEvents, ASharedPictureIdIsRedrawnInTheDialogThatAsked) {
    // Field 1141: the plan of dialog 133, kept in a bitmap that is put back, and the layout plot
    // of dialog 185, drawn anew. A redraw of 133's picture draws the layout plot as well.
    PILEPICTUREBITMAP = -1;  // made afresh in this test's toolkit, not left from another's
    WDialogLoad(133);
    WDialogLoad(185);
    DRAWPILELAYOUT(0);
    const std::vector<int> plan = fieldPixels(133, 1141);
    wipe(133, 1141);
    wipe(185, 1141);
    const std::vector<int> blank = fieldPixels(185, 1141);
    ASSERT_NE(fieldPixels(133, 1141), plan);
    for (const auto redraw : {&ShellHooks::expose, &ShellHooks::resize}) {
        IGrArea(0.2f, 0.2f, 0.6f, 0.6f);  // as another picture may leave it
        MessageRecordType r = ofField(133, 1141);
        (shellHooks().*redraw)(r);
        EXPECT_EQ(fieldPixels(133, 1141), plan);
        EXPECT_NE(fieldPixels(185, 1141), blank);
        wipe(133, 1141);
        wipe(185, 1141);
    }
    MessageRecordType plot = ofField(185, 1141);
    shellHooks().expose(plot);
    EXPECT_NE(fieldPixels(185, 1141), blank);
    EXPECT_NE(fieldPixels(133, 1141), plan);

    // Field 1140: the sketch of panel 124 is drawn whichever dialog asks, "Define Section" (183)
    // or the panel, by expose and by resize alike.
    WDialogLoad(124);
    WDialogSelect(124);
    rebuildSectionList(1);
    STSECTION(1) = 1;
    WDialogLoad(183);
    wipe(124, 1140);
    const std::vector<int> panel = fieldPixels(124, 1140);
    for (const int dialog : {183, 124})
        for (const auto redraw : {&ShellHooks::expose, &ShellHooks::resize}) {
            MessageRecordType r = ofField(dialog, 1140);
            (shellHooks().*redraw)(r);
            EXPECT_NE(fieldPixels(124, 1140), panel) << dialog;
            wipe(124, 1140);
        }
}

TEST_F(ShellEvents, TheSignConventionIsDrawnIntoTheDialogThatAskedForIt) {
    const auto drawn = [](int dialog) {
        const DrawingField f = YYDialogDrawingField(YYDialogFind(dialog), 1087);
        int dark = 0;
        if (f.surface)
            for (int y = 0; y < f.surface->height(); y += 2)
                for (int x = 0; x < f.surface->width(); x += 2)
                    dark += harness::toneOf(f.surface->pixel(x, y) & 0xFFFFFF) != harness::Tone::White;
        return dark;
    };
    WDialogLoad(163);
    ASSERT_EQ(drawn(163), 0);
    MessageRecordType table = ofField(163, 1087);
    shellHooks().expose(table);
    EXPECT_GT(drawn(163), 50);
    ASSERT_EQ(drawn(126), 0);
    MessageRecordType page = ofField(126, 1087);
    shellHooks().expose(page);
    EXPECT_GT(drawn(126), 50);
}

TEST_F(ShellEvents, RepeatedExposesOfTheGroundProfileKeepOneBitmap) {
    MessageRecordType r = ofField(130, 1369);
    shellHooks().expose(r);
    const int inUse = bitmapsInUse();
    for (int k = 0; k < 5; ++k) shellHooks().expose(r);
    shellHooks().resize(r);
    EXPECT_EQ(bitmapsInUse(), inUse);
    ASSERT_GT(PICTUREBITMAPS.PROFILEBITMAP, 0);
    WDialogSelect(130);
    EXPECT_EQ(MemoryBitmapTable.records[PICTUREBITMAPS.PROFILEBITMAP - 1].width, WInfoDialogField(1369, 3));
}

TEST_F(ShellEvents, ThePanesResizeRedrawsThe3DViewAndTheSectionSketchOfItsShape) {
    WDialogLoad(124);
    WDialogSelect(124);
    rebuildSectionList(1);
    // The sketch of the chosen section's shape: what its field shows after a redraw.
    const auto sketch = [] {
        const DrawingField f = YYDialogDrawingField(YYDialogFind(124), 1140);
        std::vector<int> pixels;
        if (f.surface)
            for (int y = 0; y < f.surface->height(); y += 3)
                for (int x = 0; x < f.surface->width(); x += 3) pixels.push_back(f.surface->pixel(x, y) & 0xFFFFFF);
        return pixels;
    };
    const auto dark = [](const std::vector<int>& pixels) {
        return std::count_if(pixels.begin(), pixels.end(), [](int p) { return harness::toneOf(p) == harness::Tone::Black; });
    };
    STSECTION(1) = 1;
    MessageRecordType pane;
    pane.win = VIEW3DPANE;
    pane.value4 = -1;
    shellHooks().resize(pane);
    EXPECT_EQ(log, "build show ");
    const std::vector<int> circle = sketch();
    EXPECT_GT(dark(circle), 20);

    STSECTION(1) = 5;
    MessageRecordType field = ofField(124, 1140);
    shellHooks().expose(field);
    EXPECT_NE(sketch(), circle);
    // A shape without a sketch, or no section chosen, leaves the picture as it was.
    const std::vector<int> pipe = sketch();
    for (int shape : {0, 9}) {
        STSECTION(1) = shape;
        shellHooks().expose(field);
        EXPECT_EQ(sketch(), pipe) << shape;
    }
    STSECTION(1) = 1;
    WDialogSelect(124);
    WDialogPutOption(1260, 0);
    shellHooks().resize(field);
    EXPECT_EQ(sketch(), pipe);
}

// ------------------------------------------------------------------------------------------------
// Tab changes

TEST_F(ShellEvents, TurningToASoilPageStoresTheLayerShownOrSaysThatNoneIs) {
    MessageRecordType r;
    r.value2 = 121;
    INPUTSTEP = 31;
    SELECTEDLAYER = 2;
    MessageRecordType open;
    open.value1 = IDM_SOILLAYERS;
    shellHooks().command(open);
    WDialogSelect(120);
    WDialogPutString(1019, "Soft clay");
    shellHooks().tabChanged(r);
    EXPECT_EQ(LAYERNAME(2).trimmed(), "Soft clay");
    EXPECT_EQ(INPUTSTEP, 31);
    EXPECT_TRUE(harness::answers().asked().empty());

    WDialogSelect(120);
    WDialogPutOption(1005, 0);
    harness::answers().answerMessageBox(1);
    shellHooks().tabChanged(r);
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked()[0].text, "Soil layer number shall be supplied");
    EXPECT_EQ(harness::answers().asked()[0].title, "Soil Layer Number Missing");
}

// The Loads dialog opens on another page: its tab brings the load cases forward with the first
// case and the totals, never fields left from an earlier showing for the page's OK to store.
TEST_F(ShellEvents, TurningToTheLoadCasePageShowsTheCases) {
    WDialogLoad(110);
    WDialogSelect(126);
    WDialogPutDouble(1095, 99.0);
    LOADNUM = 2;
    FX(1) = 10.0;
    ZCOORD(1) = 2.0;
    FX(2) = 5.0;
    MessageRecordType r;
    r.value2 = 126;
    INPUTSTEP = 42;
    shellHooks().tabChanged(r);
    // The close box now stores this page.
    EXPECT_EQ(INPUTSTEP, 41);
    WDialogSelect(126);
    EXPECT_EQ(chosenItemNumber(1093), 1);
    int count = 0;
    YYMenuOptionCount(1093, count);
    EXPECT_EQ(count, 2);
    double fx = 0, total = 0, torsion = 0;
    WDialogGetDouble(1095, fx);
    WDialogGetDouble(1306, total);
    WDialogGetDouble(1310, torsion);
    EXPECT_EQ(fx, 10.0);
    EXPECT_EQ(total, 15.0);
    // My = Fx z of the first case about the origin.
    EXPECT_EQ(torsion, 20.0);
}

// Each page takes its input step, so that the close box stores the page shown.
TEST_F(ShellEvents, TurningToALoadOptionPageShowsItsStoredOption) {
    WDialogLoad(110);
    INPUTSTEP = 41;
    const auto state = [](int page, int field) {
        WDialogSelect(page);
        return WInfoDialogField(field, 6);
    };
    const auto radioOn = [](int page, int first) {
        WDialogSelect(page);
        int at = 0;
        WDialogGetRadioButton(first, &at);
        return at;
    };
    MessageRecordType r;
    r.value2 = 125;
    DEFAULTCYCLELOADING = 1;
    shellHooks().tabChanged(r);
    EXPECT_EQ(radioOn(125, 1013), 1);
    EXPECT_EQ(state(125, 1035), 3);
    DEFAULTCYCLELOADING = 0;
    CYCLELOADNUMBER = 17;
    shellHooks().tabChanged(r);
    EXPECT_EQ(radioOn(125, 1013), 2);
    EXPECT_EQ(state(125, 1035), 1);
    int cycles = 0;
    WDialogGetInteger(1035, cycles);
    EXPECT_EQ(cycles, 17);
    EXPECT_EQ(INPUTSTEP, 42);

    r.value2 = 112;
    DEFAULTDISTRIBUTEDLOAD = 1;
    shellHooks().tabChanged(r);
    EXPECT_EQ(radioOn(112, 1119), 1);
    EXPECT_EQ(state(112, 1112), 3);
    EXPECT_EQ(INPUTSTEP, 43);
    // The model takes every value but 1 as manual loads (a file may hold 2): the page says so.
    DEFAULTDISTRIBUTEDLOAD = 2;
    shellHooks().tabChanged(r);
    EXPECT_EQ(radioOn(112, 1119), 2);
    EXPECT_EQ(state(112, 1112), 1);

    r.value2 = 123;
    DEFAULTGROUPEFFECTS = 0;
    DEFAULTDISTRIBUTEDLOAD = 1;
    shellHooks().tabChanged(r);
    EXPECT_EQ(radioOn(123, 1113), 2);
    EXPECT_EQ(state(123, 1111), 1);
    EXPECT_EQ(INPUTSTEP, 44);
    DEFAULTGROUPEFFECTS = 1;
    shellHooks().tabChanged(r);
    ASSERT_EQ(radioOn(123, 1113), 1);
    DEFAULTGROUPEFFECTS = 2;
    shellHooks().tabChanged(r);
    EXPECT_EQ(radioOn(123, 1113), 2);
}

}  // namespace
