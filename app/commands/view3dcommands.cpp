#include "app/commands/view3dcommands.h"

#include <functional>
#include <utility>

#include "app/commands/picturecopies.h"
#include "app/commands/view3dcamera.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/windows/wcursorshape.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "view3d/calculatepile3dnodexyz.h"

namespace {

// The command and the quantity the deformed group draws along its piles.
constexpr std::pair<int, int> deformedQuantities[] = {
    {IDM_DEFORMEDSHAPE, 10}, {40068, 1}, {40069, 2}, {40070, 3}, {40072, 4}, {40073, 5},
    {40074, 6},              {40075, 7}, {40076, 8}, {40077, 9}, {40062, 11},
};
// The command and the model's contour option: model contour, soil volume open, piles and cap only.
constexpr std::pair<int, int> modelDisplays[] = {{40061, 1}, {40064, 2}, {40065, 3}};

// The presets: "3D View", "Top View", "Left View", "Front View", with the routine that turns the
// camera for each.
struct Preset {
    int command, code;
    std::function<void()> ShellHooks::*turn;
};
const Preset presets[] = {
    {40144, 0, &ShellHooks::RESETVELLISONT3DVIEW},
    {40141, 1, &ShellHooks::TOPVELLISONT3DVIEW},
    {40140, 2, &ShellHooks::LEFTVELLISONT3DVIEW},
    {40124, 3, &ShellHooks::FRONTVELLISONT3DVIEW},
};

// The moves, in eye distances along the view's x and y axes: Move Down, Up, Left, Right.
struct Move {
    int command;
    float x, y;
};
constexpr float kMoveStep = 0.003f;
constexpr int kMoveRight = 40130;
constexpr Move moves[] = {
    {40115, 0, kMoveStep}, {40132, 0, -kMoveStep}, {40128, kMoveStep, 0}, {kMoveRight, -kMoveStep, 0}};

constexpr int IDM_VIEWSETTINGS = 40066, IDM_VIEWCONTROL = 40080, IDM_RESETVIEW = 40086;
constexpr int IDM_ZOOMIN = 40135, IDM_ZOOMOUT = 40133;
constexpr int IDM_PAN = 40109, IDM_ROTATE = 40122, IDM_SELECT = 40139;
constexpr int kArrowCursor = 0, kHandCursor = 12, kRotateCursor = 2047;

void showDeformed(int command, int quantity) {
    VIEW3DQUANTITY = quantity;
    RESULTSDISPLAY = 1;
    if (command == IDM_DEFORMEDSHAPE) {
        VIEW3DSTATE.options.SHOWLOCALAXES = 0;
        VIEW3DSTATE.options.SHOWPILECAP = 1;
    }
    markShownView();
    WindowSelect(VIEW3DPANE);
    shellHooks().BUILDDEFORMEDVELLISONT3DVIEW();
    shellHooks().VELLISONT3DVIEW();
}

// The model is built and shown with the main window current, where its entry was marked.
void showModel(int contour) {
    WindowSelect(VIEW3DPANE);
    VIEW3DSTATE.options.CONTOUROPTION = contour;
    RESULTSDISPLAY = 0;
    markShownView();
    shellHooks().BUILDVELLISONT3DVIEW();
    shellHooks().VELLISONT3DVIEW();
}

void showPreset(const Preset& p) {
    VIEW3DSTATE.View3DPreset = p.code;
    if (RESULTSDISPLAY == 0)
        shellHooks().BUILDVELLISONT3DVIEW();
    else
        shellHooks().BUILDDEFORMEDVELLISONT3DVIEW();
    (shellHooks().*p.turn)();
    shellHooks().VELLISONT3DVIEW();
}

void move(const Move& m) {
    const float s = VIEW3DSTATE.EYEDISTANCE;
    // The annotated copy of the view follows Move Right, by three mean pile widths a step.
    if (m.command == kMoveRight) VIEW3DSTATE.TARGETSHIFTX -= static_cast<float>(3.0 * AVERAGEPILEDIAMETER);
    changeView([&] { W3dTranslate(m.x * s, m.y * s, 0.0f); });
}

void chooseTool(int command) {
    switch (command) {
        case IDM_PAN:
            IPAN = 1 - IPAN;
            IROTATE = 0;
            WCursorShape(IPAN == 1 ? kHandCursor : kArrowCursor);
            break;
        case IDM_ROTATE:
            IROTATE = 1 - IROTATE;
            IPAN = 0;
            WCursorShape(IROTATE == 1 ? kRotateCursor : kArrowCursor);
            // The next drawing is a free view in perspective; this one draws nothing.
            VIEW3DSTATE.View3DPreset = 0;
            break;
        default:
            IPAN = IROTATE = 0;
            WCursorShape(kArrowCursor);
            break;
    }
}

}  // namespace

void markShownView() {
    const bool deformed = RESULTSDISPLAY == 1;
    int shown = 0;
    for (const auto& [id, quantity] : deformedQuantities)
        if (deformed && quantity == VIEW3DQUANTITY) shown = id;
    for (const auto& [id, contour] : modelDisplays)
        if (!deformed && contour == VIEW3DSTATE.options.CONTOUROPTION) shown = id;
    markViewEntry(shown);
}

void markViewEntry(int command) {
    WindowSelect(ROOTWINDOW);
    for (const auto& [id, quantity] : deformedQuantities) WMenuSetState(id, 2, id == command ? 1 : 0);
    for (const auto& [id, contour] : modelDisplays) WMenuSetState(id, 2, id == command ? 1 : 0);
}

void showUndeformedModel() {
    RESULTSDISPLAY = 0;
    markShownView();
    WindowSelect(VIEW3DPANE);
    shellHooks().BUILDVELLISONT3DVIEW();
    shellHooks().VELLISONT3DVIEW();
}

bool view3dChoiceCommand(int command) {
    for (const auto& [id, quantity] : deformedQuantities)
        if (id == command) return showDeformed(id, quantity), true;
    for (const auto& [id, contour] : modelDisplays)
        if (id == command) return showModel(contour), true;
    return false;
}

bool view3dCommand(int command, int window) {
    if (view3dChoiceCommand(command) || pictureCopyCommand(command, window)) return true;
    for (const Preset& p : presets)
        if (p.command == command) return showPreset(p), true;
    for (const Move& m : moves)
        if (m.command == command) return move(m), true;
    switch (command) {
        case IDM_VIEWSETTINGS:
        case IDM_VIEWCONTROL:
            INPUTSTEP = 71;
            shellHooks().LOADDISPLAYSETTINGDIALOG();
            return true;
        case IDM_RESETVIEW:
            shellHooks().RESETVELLISONT3DVIEW();
            shellHooks().VELLISONT3DVIEW();
            return true;
        case IDM_ZOOMIN: zoomView(-1.0f); return true;
        case IDM_ZOOMOUT: zoomView(1.0f); return true;
        case IDM_PAN:
        case IDM_ROTATE:
        case IDM_SELECT: chooseTool(command); return true;
        default: return false;
    }
}
