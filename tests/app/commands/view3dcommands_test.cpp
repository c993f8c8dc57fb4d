// The 3D pane's commands: what it shows with the view check mark, the display settings, presets,
// reset, moves, zooms, tools and the picture copies.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "app/commands/analysiscommands.h"
#include "app/commands/commanddispatch.h"
#include "app/inputlock.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "platform/desktop/clipboard.h"
#include "platform/dialogs/answers.h"
#include "platform/windows/menus.h"
#include "tests/app/view3drecorder.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/wcursorshape.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "view3d/calculatepile3dnodexyz.h"

namespace {

class View3DCommands : public View3DRecorder {
protected:
    static void command(int id, int window = 0) {
        MessageRecordType r;
        r.value1 = id;
        r.win = window;
        COMMANDDISPATCH(r);
    }
    static bool checked(int id) {
        plat::PopupMenu* holder = nullptr;
        const int at = YYMenuFindItem(menuOf(0), id, holder);
        return at >= 0 && holder->isChecked(at);
    }
};

TEST_F(View3DCommands, EachViewCommandLeavesExactlyOneCheckMark) {
    const int group[] = {40016, 40068, 40069, 40070, 40072, 40073, 40074,
                         40075, 40076, 40077, 40062, 40061, 40064, 40065};
    // Every command of the group, then a model display after "Axial Force, Fy".
    std::vector<int> order(std::begin(group), std::end(group));
    order.push_back(40062);
    order.push_back(40061);
    for (int id : order) {
        command(id);
        int marks = 0;
        for (int other : group) marks += checked(other);
        EXPECT_EQ(marks, 1) << id;
        EXPECT_TRUE(checked(id)) << id;
    }
}

// The mark names what the pane shows when a change withdraws the results: the model in the
// display option it had, not the deformed shape.
TEST_F(View3DCommands, TheMarkFollowsTheModelShownWhenTheResultsGo) {
    command(40065);
    command(40016);
    RESETRESULTSTOOLBAR(21);
    EXPECT_EQ(RESULTSDISPLAY, 0);
    EXPECT_FALSE(checked(40016));
    EXPECT_TRUE(checked(40065));
    EXPECT_FALSE(checked(40061) || checked(40064));
}

// OK of the "Analyze" dialog marks "Deformed Shape" alone, whatever entry was marked and whatever
// the run gave; the pane then shows the deformed shape after a success, the model after a failure.
TEST_F(View3DCommands, TheAnalyzeDialogsOkMarksDeformedShapeWhateverTheOutcome) {
    const int group[] = {40016, 40068, 40069, 40070, 40072, 40073, 40074,
                         40075, 40076, 40077, 40062, 40061, 40064, 40065};
    struct Case {
        int markedBefore, resultsDisplay;
        const char* log;
    };
    const Case cases[] = {
        {40065, 1, "deformed(axes 0 cap 1) show "}, {40072, 1, "deformed(axes 0 cap 1) show "},
        {40065, 0, "build show "},                  {40072, 0, "build show "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.markedBefore) + (c.resultsDisplay ? " success" : " failure"));
        command(c.markedBefore);
        RESULTSDISPLAY = c.resultsDisplay;
        log.clear();
        analyzeDialogOk();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(VIEW3DQUANTITY, 10);
        for (int id : group) EXPECT_EQ(checked(id), id == 40016) << id;
    }
}

// Unlock shows the model but is no view command: the mark stays on the view command last used.
TEST_F(View3DCommands, UnlockLeavesTheMarkOnTheViewCommandLastUsed) {
    command(40065);
    command(40072);
    RESULTSFLAG = 1;
    harness::answers().answerMessageBox(plat::ButtonOk);
    log.clear();
    unlockCommand();
    EXPECT_EQ(RESULTSDISPLAY, 0);
    EXPECT_EQ(log, "build show ");
    EXPECT_TRUE(checked(40072));
    EXPECT_FALSE(checked(40065));
}

TEST_F(View3DCommands, DeformedShapeTurnsTheLocalAxesOffAndTheCapOnBeforeBuilding) {
    VIEW3DSTATE.options.SHOWLOCALAXES = 1;
    VIEW3DSTATE.options.SHOWPILECAP = 0;
    command(40016);
    EXPECT_EQ(log, "deformed(axes 0 cap 1) show ");
    EXPECT_EQ(VIEW3DQUANTITY, 10);
    EXPECT_EQ(RESULTSDISPLAY, 1);
}

// A model display builds and shows the model with the main window current, where it set the
// mark; a deformed view with the 3D pane current.
TEST_F(View3DCommands, TheWindowCurrentWhileTheSceneIsBuiltAndShown) {
    ShellHooks& h = shellHooks();
    const auto inWindow = [this](const char* name) {
        return [this, name] { log += std::string(name) + " in " + std::to_string(WindowTable.currentWindow) + " "; };
    };
    h.BUILDVELLISONT3DVIEW = inWindow("build");
    h.BUILDDEFORMEDVELLISONT3DVIEW = inWindow("deformed");
    h.VELLISONT3DVIEW = inWindow("show");
    const std::pair<int, const char*> cases[] = {
        {40061, "build in 0 show in 0 "}, {40064, "build in 0 show in 0 "}, {40065, "build in 0 show in 0 "},
        {40016, "deformed in 2 show in 2 "}, {40062, "deformed in 2 show in 2 "},
    };
    for (const auto& [id, expected] : cases) {
        log.clear();
        WindowSelect(INPUTPANE);
        command(id);
        EXPECT_EQ(log, expected) << id;
    }
}

TEST_F(View3DCommands, PresetsRebuildTheSceneShownBeforeTurningTheCamera) {
    struct Case {
        int command, display, preset;
        const char* log;
    };
    const Case cases[] = {
        {40141, 0, 1, "build top show "},
        {40140, 0, 2, "build left show "},
        {40124, 1, 3, "deformed(axes 1 cap 1) front show "},
        {40144, 1, 0, "deformed(axes 1 cap 1) reset show "},
    };
    VIEW3DSTATE.options.SHOWLOCALAXES = VIEW3DSTATE.options.SHOWPILECAP = 1;
    for (const Case& c : cases) {
        log.clear();
        RESULTSDISPLAY = c.display;
        VIEW3DSTATE.View3DPreset = 7;
        command(c.command);
        EXPECT_EQ(log, c.log) << c.command;
        EXPECT_EQ(VIEW3DSTATE.View3DPreset, c.preset) << c.command;
    }
}

TEST_F(View3DCommands, ResetMovesAndZoomsOnlyShowTheViewAgain) {
    for (int id : {40086, 40131, 40115, 40132, 40128, 40130, 40135, 40133}) {
        log.clear();
        command(id);
        EXPECT_EQ(log, id == 40086 || id == 40131 ? "reset show " : "show ") << id;
    }
}

TEST_F(View3DCommands, SettingsOpenTheDisplayOptionsUnderTheirStep) {
    for (int id : {40066, 40127, 40080}) {
        log.clear();
        INPUTSTEP = 72;
        command(id);
        EXPECT_EQ(log, "settings ") << id;
        EXPECT_EQ(INPUTSTEP, 71) << id;
    }
}

TEST_F(View3DCommands, ZoomingStopsAtTheOpeningsNearestAndFarthestEyeDistance) {
    command(40135);
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, D0 - D0 / 60);
    for (int k = 0; k < 100; ++k) command(40135);
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, D0 / 21);
    for (int k = 0; k < 200; ++k) command(40133);
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, 2 * D0);
    // Past the farthest after the wheel: Zoom Out brings it back to the farthest; Zoom In steps
    // in from where it is.
    VIEW3DSTATE.EYEDISTANCE = 3 * D0;
    command(40133);
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, 2 * D0);
    VIEW3DSTATE.EYEDISTANCE = 3 * D0;
    command(40135);
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, 3 * D0 - D0 / 60);
    // Nearer than the nearest (the page keys stop at 10 only): Zoom In brings it to the nearest.
    VIEW3DSTATE.EYEDISTANCE = D0 / 42;
    command(40135);
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, D0 / 21);
}

TEST_F(View3DCommands, MovesShiftThePointLookedAtInTheViewPlane) {
    // Columns 1 and 2 of the rotation are the view's right and up directions.
    const float s = 0.003f * D0;
    struct Case {
        int command;
        float right, up;
        float shiftX;  // of the annotated copy's target: Move Right alone, by 3 mean pile widths
    };
    AVERAGEPILEDIAMETER = 0.5;
    for (const Case& c : {Case{40115, 0, s, 0}, Case{40132, 0, -s, 0}, Case{40128, s, 0, 0}, Case{40130, -s, 0, -1.5f}}) {
        VIEW3DSTATE.VIEWMATRIX = turned;
        VIEW3DSTATE.TARGETSHIFTX = 0.25f;
        command(c.command);
        EXPECT_FLOAT_EQ(VIEW3DSTATE.TARGETSHIFTX, 0.25f + c.shiftX) << c.command;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[12 + i], turned[12 + i] + c.right * turned[i] + c.up * turned[4 + i], 1e-5)
                << c.command << " row " << i + 1;
        for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(VIEW3DSTATE.VIEWMATRIX[k], turned[k]) << c.command;
    }
    // Down then Up comes back.
    VIEW3DSTATE.VIEWMATRIX = turned;
    command(40115);
    command(40132);
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[k], turned[k], 1e-5) << k;
}

TEST_F(View3DCommands, PanRotateAndSelectSwitchTheToolsAndTheCursor) {
    command(40109);
    EXPECT_EQ(IPAN, 1);
    EXPECT_EQ(CursorState.global, 12);
    command(40109);
    EXPECT_EQ(IPAN, 0);
    EXPECT_EQ(CursorState.global, 0);

    command(40109);
    VIEW3DSTATE.View3DPreset = 2;
    command(40122);
    EXPECT_EQ(IPAN, 0);
    EXPECT_EQ(IROTATE, 1);
    EXPECT_EQ(CursorState.global, 2047);
    // The free perspective view, drawn only at the next redraw.
    EXPECT_EQ(VIEW3DSTATE.View3DPreset, 0);
    EXPECT_EQ(log, "");

    command(40139);
    EXPECT_EQ(IPAN + IROTATE, 0);
    EXPECT_EQ(CursorState.global, 0);
}

// ------------------------------------------------------------------------------------------------
// Copies

TEST_F(View3DCommands, CopiesPutTheGraphicsAreaOfTheirPictureOnTheClipboard) {
    WindowSelect(VIEW3DPANE);
    const int W = WInfoWindow(11), H = WInfoWindow(12);
    ASSERT_GT(W, 100);
    for (int id : {40087, 40044}) {
        plat::clipboardPutText("nothing yet");
        WindowSelect(VIEW3DPANE);
        command(id);
        const auto image = plat::clipboardImage();
        ASSERT_NE(image, nullptr) << id;
        // 0.01 to 0.99 of the pane in both directions.
        EXPECT_NEAR(image->width(), 0.98 * W, 1.5) << id;
        EXPECT_NEAR(image->height(), 0.98 * H, 1.5) << id;
    }
}

}  // namespace
