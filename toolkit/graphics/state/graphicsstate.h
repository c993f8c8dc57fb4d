#pragma once
// The 2D graphics state: one record for the process, in groups. The window core keeps the
// members it reads and writes itself (GraphicsState in toolkit/core/neighbours.h: the screen
// output switch outputCount, the picture recording switch, the window-selection switch quiet,
// the hardcopy open count; CurrentDrawable in toolkit/core/windows/windowtable.h: the drawable's kind,
// number and size in pixels; the public routine in progress is CurrentRoutineName of
// toolkit/base); the groups here hold the rest. Reals are 4-byte floats, as the
// layer computes.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/base/fixedtext.h"

namespace plat {
class Surface;
struct Rect;
}

// A colour as the layer keeps it: palette slot (-1 for an RGB colour without one), RGB value,
// the value as passed, and the device colour value.
struct GrColour {
    int slot = 0;
    int rgb = 0xFFFFFF;
    int full = 0;
    int device = 0;
};

struct GrTargetGroup {
    int dialogSlot = 0;               // of the current dialog while the drawable is a field
    // How the drawn-on field shows what was drawn into its image (CurrentDrawable.context);
    // empty for other targets.
    std::function<void(const plat::Rect&)> fieldShow{};
};

struct GrColourGroup {
    int model = 1;                    // 1 palette slots, 2 RGB values
    int defaultModel = 1;
    GrColour previous{0, 0xFFFFFF, 0, 0};
    GrColour current{223, 0, 223, 223};
    int deviceColours = 0;
    std::array<int, 256> palette = [] {  // RGB value of each slot; slot 0 white until the palette is built
        std::array<int, 256> p{};
        p[0] = 0xFFFFFF;
        return p;
    }();
    // The palette reduced for devices of fewer colours: the 8- and 16-colour tables and the
    // table of 32 to 128 colours (entries 0..n-1), as RGB values.
    std::array<int, 8> table8{};
    std::array<int, 16> table16{};
    std::array<int, 128> tableN{};
    int tableNCount = 0;
    // Each slot's point in the hue cone (s v cos h, s v sin h, v), for the nearest-colour search.
    std::array<std::array<double, 3>, 256> cone{};
};

struct GrLineGroup {
    int type = 0;                     // 0..7
    int cap = 0;
    int join = 0;
    int screenWidth = 1;              // also for memory bitmaps
    int hardcopyWidth = 5;
    int metafileWidth = 5;
    int plotMode = 0;                 // 0 replace, 1 or, 2 and, 3 exclusive or
};

struct GrFillGroup {
    int style = 0;                    // 0..4
    int density = 2;                  // 1..5
    int angle = 3;                    // 1..4
    int outline = 1;
    int solidEmulation = 0;           // 1 while a half-tone or solid fill is drawn as lines
    int glyphEdge = 0;                // 1 while the glyphs of an outline stroke font are filled
};

// What the shapes and fills read of the open hardcopy device.
struct GrHardcopyGroup {
    float aspect = 1;                 // the device's own width / height
    float solidSpacing = 100;         // line spacing of solid fills, device units; 100 in a shape's pass
    int trueColour = 1;
    int colours = 2;
    float surfaceWidth = 0, surfaceHeight = 0;  // device units, exchanged for 90 and 270 degrees
};

// The graphics area and its user units.
struct GrAreaGroup {
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;   // fractions of the drawable, y up
    float width = 1, height = 1;            // x2 - x1, y2 - y1
    float xmin = 0, ymin = 0, xmax = 1, ymax = 1;
    float unitWidth = 1, unitHeight = 1;
    float referenceUnitWidth = 1, referenceUnitHeight = 1;  // of the last IGrUnits outside a temporary area
    int temporaryArea = 0;
    int rotation = 0;                       // 0, 90, 180 or 270 degrees
    float pointX = 0, pointY = 0;           // the current point, user units
    float drawableWidth = 0, drawableHeight = 0;  // pixels less 0.01: the upper bounds of device values
    float aspect = 1;
    float textFrameWidth = 0, textFrameHeight = 0;
    float textAreaWidth = 0, textAreaHeight = 0;
};

// The graphics area in device coordinates (x right, y up from the bottom edge).
struct DeviceAreaType {
    float left = 0, bottom = 0, right = 0, top = 0;
    float width = 0, height = 0;
};
extern DeviceAreaType DeviceArea;

// The device area enlarged by 0.001 for inside tests, and truncated to whole pixels.
struct ClipWindowType {
    float left = 0, bottom = 0, right = 0, top = 0;
    int ileft = 0, ibottom = 0, iright = 0, itop = 0;
    int iwidth = 0, iheight = 0;
};
extern ClipWindowType ClipWindow;

// The area and clip rectangle as the screen back end sees them (differ from the device area
// while output goes to a hardcopy only).
struct ScreenViewportType {
    float left = 0, bottom = 0, right = 0, top = 0;
    float width = 0, height = 0;
    int ileft = 0, ibottom = 0, iright = 0, itop = 0;
    int iwidth = 0, iheight = 0;
};
extern ScreenViewportType ScreenViewport;

// The parameters of the element being emitted; back ends may write answers into them.
struct ElementCellsType {
    std::array<int, 4> x{}, y{};       // x1..x4, y1..y4 at [0]..[3]
    std::array<float, 6> fx{}, fy{};   // fx1..fx6, fy1..fy6 at [0]..[5]
    int countA = 0, countB = 0;
    int shapeKind = 0, shapeAnswer = 0;
    int hatch = 0;
    std::string text;                  // up to 1024 characters
};
extern ElementCellsType ElementCells;

// What the set-up element tells of the screen and of the current hardcopy driver.
struct DeviceCapabilitiesType {
    float arcAngleLimit = 360;
    int platformCode = 1;
    int trueColour = 1;
    int imageMode = 2;
    int textCapability = 8;
    float textSizeLimit = 3.4e38f;
    int cell1 = 1, cell2 = 1;
    std::string screen;                // the screen's DriverCapabilityString
    std::string hardcopy;              // the current hardcopy driver's
};
extern DeviceCapabilitiesType DeviceCapabilities;

// The points of a polyline or polygon element while it is emitted, device coordinates: made
// with the element's number of points and freed once the element has been passed on.
struct PolygonWorkType {
    std::vector<float> x, y;
    int count = 0;
    void allocate(int n) {
        const std::size_t size = static_cast<std::size_t>(std::max(n, 0));
        x.assign(size, 0.0f), y.assign(size, 0.0f);
        count = 0;
    }
    void release() {
        std::vector<float>().swap(x), std::vector<float>().swap(y);
        count = 0;
    }
};
extern PolygonWorkType PolygonWork;

struct GrStateType {
    GrTargetGroup target;
    GrColourGroup colours;
    GrLineGroup lines;
    GrFillGroup fill;
    GrAreaGroup area;
    GrHardcopyGroup hardcopy;
};
extern GrStateType GrState;

// The colour entry of the current colour model (a palette number or an RGB value): what the
// layer compares, not the colour a device resolves it to.
inline int colourEntryOf(const GrColour& c) { return GrState.colours.model == 1 ? c.slot : c.rgb; }

// The colour pairs each model starts with.
constexpr int kDefaultPreviousSlot = 0, kDefaultCurrentSlot = 223;
constexpr int kDefaultPreviousRgb = 0xFFFFFF, kDefaultCurrentRgb = 0;

// Sets the defaults; options " " as the core passes them, "H" suppresses screen output,
// "P" keeps the hardcopy settings in force.
void YYGrInitState(std::string_view options);

// The element pipeline's hardcopy side: passes the element on to the open hardcopy driver.
void YYGrHardcopyElement(int element);

// Byte `index` (from 0) of a buffer the caller passes, as an unsigned value 0..255; -1 past
// its end.
int YYPeekByte(std::string_view buffer, std::size_t index);
