#include "toolkit/graphics/state/graphicsstate.h"

#include <algorithm>
#include <cctype>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grsettings.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/strokefonts/strokefonttables.h"
#include "toolkit/graphics/text/textsizeangle.h"
#include "toolkit/graphics/text/textstate.h"

GrStateType GrState;
DeviceAreaType DeviceArea;
ClipWindowType ClipWindow;
ScreenViewportType ScreenViewport;
ElementCellsType ElementCells;
DeviceCapabilitiesType DeviceCapabilities;
PolygonWorkType PolygonWork;

namespace {

bool holds(std::string_view options, char letter) {
    return std::any_of(options.begin(), options.end(),
                       [&](char c) { return std::toupper(static_cast<unsigned char>(c)) == letter; });
}

GrColour defaultColour(int model, bool previous) {
    if (model == 1) {
        const int slot = previous ? kDefaultPreviousSlot : kDefaultCurrentSlot;
        return {slot, previous ? kDefaultPreviousRgb : kDefaultCurrentRgb, slot, slot};
    }
    const int rgb = previous ? kDefaultPreviousRgb : kDefaultCurrentRgb;
    return {-1, rgb, rgb, rgb};
}

}  // namespace

void YYGrInitState(std::string_view options) {
    GrAreaGroup& a = GrState.area;
    a.x1 = a.y1 = 0;
    a.x2 = a.y2 = 1;
    a.width = a.height = 1;
    a.unitWidth = a.unitHeight = 1;
    a.rotation = 0;

    // Text at its defaults: the size and the built-in widths here; device fonts in fixed pitch,
    // with the standard stroke font installed for the fallbacks, once the colours are chosen.
    TextState = TextStateType{};
    YYGrTextSizeStore(1.0f / 75, 1.0f / 30);
    YYGrTextWidthTable(0, TextState.widths32, TextState.widths161);

    GrColourGroup& c = GrState.colours;
    c.model = c.defaultModel;
    c.previous = defaultColour(c.model, true);
    c.current = defaultColour(c.model, false);
    // The hardcopy line width is the hardcopy set-up's below: "P" keeps the one of settings in
    // force.
    const int hardcopyWidth = GrState.lines.hardcopyWidth;
    GrState.lines = GrLineGroup{};
    GrState.lines.hardcopyWidth = hardcopyWidth;

    GraphicsState.outputCount = holds(options, 'H') ? 0 : 1;
    if (GraphicsState.outputCount == 1) YYGraphicsOutput(GraphicsElementCode::BeginPicture);

    IGrSelect(DrawableWindow, WindowTable.currentWindow);

    if (GraphicsState.outputCount == 1) {
        // The core's device colour count: 256 on a true-colour screen, where slots are their own
        // device values.
        c.deviceColours = DisplayInfo.defaultPaletteSize;
        // The value each model takes: a slot, or an RGB value.
        auto value = [&](const GrColour& colour) { return c.model == 1 ? colour.slot : colour.rgb; };
        IGrColourN(value(defaultColour(c.model, true)));
        IGrColourN(value(defaultColour(c.model, false)));
        for (int element : {27, 29, 30, 36, 37, 21}) YYGraphicsOutput(element);
    }

    YYFontStandard(0);
    TextState.strokeOn = 0;
    TextState.pitchState = 0;

    // A hard copy still open ends before its driver is set up afresh.
    outputHooks().outputToScreen();

    // The hardcopy driver is set up afresh; with "P" it keeps the settings in force, which
    // count A = -998 tells it.
    if (holds(options, 'P') && outputHooks().hardcopySettingsInForce()) {
        ElementCells.countA = -998;
        outputHooks().driverRequest(GraphicsElementCode::SetUp);
    } else {
        GrState.lines.hardcopyWidth = 5;
        ElementCells.countA = 0;
        outputHooks().driverRequest(GraphicsElementCode::SetUp);
    }
    ElementCells.countA = 0;

    YYPgInitState();
    IGrUnits(0, 0, 1, 1);
    vl::recomputeTextForArea();
    a.pointX = a.pointY = 0;
    GrState.fill = GrFillGroup{};
    ElementCells.hatch = 0;
}

void YYGrHardcopyElement(int element) {
    if (GraphicsState.hardcopyOpenCount > 0) outputHooks().driverRequest(element);
}

int YYPeekByte(std::string_view buffer, std::size_t index) {
    return index < buffer.size() ? static_cast<unsigned char>(buffer[index]) : -1;
}
