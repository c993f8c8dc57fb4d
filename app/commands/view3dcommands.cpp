#include "app/commands/view3dcommands.h"

#include <utility>

#include "app/resid.h"
#include "app/shellhooks.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/core/windowselect.h"
#include "toolkit/core/wmenusetstate.h"

namespace {

// The command and the quantity the deformed group draws along its piles.
constexpr std::pair<int, int> deformedQuantities[] = {
    {IDM_DEFORMEDSHAPE, 10}, {40068, 1}, {40069, 2}, {40070, 3}, {40072, 4}, {40073, 5},
    {40074, 6},              {40075, 7}, {40076, 8}, {40077, 9}, {40062, 11},
};
// The command and the model's contour option: model contour, soil volume open, piles and cap only.
constexpr std::pair<int, int> modelDisplays[] = {{40061, 1}, {40064, 2}, {40065, 3}};

void showDeformed(int command, int quantity) {
    VIEW3DQUANTITY = quantity;
    RESULTSDISPLAY = 1;
    if (command == IDM_DEFORMEDSHAPE) {
        VIEW3DSTATE.options.SHOWLOCALAXES = 0;
        VIEW3DSTATE.options.SHOWPILECAP = 1;
    }
    WindowSelect(ROOTWINDOW);
    setViewCheck(command);
    WindowSelect(VIEW3DPANE);
    shellHooks().BUILDDEFORMEDVELLISONT3DVIEW();
    shellHooks().VELLISONT3DVIEW();
}

void showModel(int command, int contour) {
    WindowSelect(VIEW3DPANE);
    VIEW3DSTATE.options.CONTOUROPTION = contour;
    RESULTSDISPLAY = 0;
    WindowSelect(ROOTWINDOW);
    setViewCheck(command);
    shellHooks().BUILDVELLISONT3DVIEW();
    shellHooks().VELLISONT3DVIEW();
}

}  // namespace

void setViewCheck(int command) {
    for (const auto& [id, quantity] : deformedQuantities) WMenuSetState(id, 2, id == command ? 1 : 0);
    for (const auto& [id, contour] : modelDisplays) WMenuSetState(id, 2, id == command ? 1 : 0);
}

bool view3dChoiceCommand(int command) {
    for (const auto& [id, quantity] : deformedQuantities)
        if (id == command) return showDeformed(id, quantity), true;
    for (const auto& [id, contour] : modelDisplays)
        if (id == command) return showModel(id, contour), true;
    return false;
}
