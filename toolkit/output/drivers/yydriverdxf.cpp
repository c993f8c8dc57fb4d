/*
 * Writes graphics elements as the tagged text of a DXF drawing, in inches. YYDriverDxf picks a
 * routine for each element; begin() opens the file, sets the scales and writes everything up to
 * the open ENTITIES section, so it must run before any entity. Each entity starts in YYDxfEntity
 * with its layer and colour, then adds line type, thickness and points, and all of it reaches unit
 * 2 through YYDxfGroup. The colour is state: colour() leaves it in DxfState and later entities
 * pick it up. The end of the output closes the section and the file.
 */
#include "toolkit/output/drivers/yydriverdxf.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "toolkit/base/colour.h"
#include "platform/letters/windows1252.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"

namespace {

// The drawing palette, index 1 to 255, as RRGGBB.
constexpr std::array<int, 255> kPaletteHex{
    0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0x4C4C4C, 0xA5A5A5, 0xFF0000,
    0xFF7F7F, 0xA50000, 0xA55252, 0x7F0000, 0x7F3F3F, 0x4C0000, 0x4C2626, 0x260000, 0x261313, 0xFF3F00,
    0xFF9F7F, 0xA52900, 0xA56752, 0x7F1F00, 0x7F4F3F, 0x4C1300, 0x4C2F26, 0x260900, 0x261713, 0xFF7F00,
    0xFFBF7F, 0xB95200, 0xA57C52, 0x7F3F00, 0x7F5F3F, 0x4C2600, 0x4C3926, 0x261300, 0x261C13, 0xFFBF00,
    0xFFDF7F, 0xA57C00, 0xA59152, 0x7F5F00, 0x7F6F3F, 0x4C3900, 0x4C4226, 0x261C00, 0x262113, 0xFFFF00,
    0xFFFF7F, 0xA5A500, 0xA5A552, 0x7F7F00, 0x7F7F3F, 0x4C4C00, 0x4C4C26, 0x262600, 0x262613, 0xBFFF00,
    0xDFFF7F, 0x7CA500, 0x91A552, 0x5F7F00, 0x6F7F3F, 0x394C00, 0x424C26, 0x1C2600, 0x212613, 0x7FFF00,
    0xBFFF7F, 0x52A548, 0x7CA552, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26, 0x132600, 0x1C2613, 0x3FFF00,
    0x9FFF7F, 0x29A500, 0x67A552, 0x1F7F00, 0x4F7F3F, 0x134C00, 0x2F4C26, 0x092600, 0x172613, 0x00FF00,
    0x7FFF7F, 0x00A500, 0x52A552, 0x007F00, 0x3F7F3F, 0x004C00, 0x264C26, 0x002600, 0x132613, 0x00FF3F,
    0x7FFF9F, 0x00A529, 0x52A567, 0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F, 0x002609, 0x132617, 0x00FF7F,
    0x7FFFBF, 0x00A552, 0x52A57C, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39, 0x002613, 0x13261C, 0x00FFBF,
    0x7FFFDF, 0x00A57C, 0x52A591, 0x007F5F, 0x3F7F6F, 0x004C39, 0x264C42, 0x00261C, 0x132621, 0x00FFFF,
    0x7FFFFF, 0x00A5A5, 0x52A5A5, 0x007F7F, 0x3F7F7F, 0x004C4C, 0x264C4C, 0x002626, 0x132626, 0x00BFFF,
    0x7FDFFF, 0x007CA5, 0x5291A5, 0x005F7F, 0x3F6F7F, 0x00394C, 0x26424C, 0x001C26, 0x132126, 0x007FFF,
    0x7FBFFF, 0x0052A5, 0x527CA5, 0x003F7F, 0x3F5F7F, 0x00264C, 0x26394C, 0x001326, 0x131C26, 0x003FFF,
    0x7F9FFF, 0x0029A5, 0x5267A5, 0x001F7F, 0x3F4F7F, 0x00134C, 0x262F4C, 0x000926, 0x131726, 0x0000FF,
    0x7F7FFF, 0x0000A5, 0x5252A5, 0x00007F, 0x3F3F7F, 0x00004C, 0x26264C, 0x000026, 0x131326, 0x3F00FF,
    0x9F7FFF, 0x2900A5, 0x6752A5, 0x1F007F, 0x4F3F7F, 0x13004C, 0x2F264C, 0x090026, 0x171326, 0x7F00FF,
    0xBF7FFF, 0x5200A5, 0x7C52A5, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39264C, 0x130026, 0x1C1326, 0xBF00FF,
    0xDF7FFF, 0x7C00A5, 0x9152A5, 0x5F007F, 0x6F3F7F, 0x39004C, 0x42264C, 0x1C0026, 0x211326, 0xFF00FF,
    0xFF7FFF, 0xA500A5, 0xA552A5, 0x7F007F, 0x7F3F7F, 0x4C004C, 0x4C264C, 0x260026, 0x261326, 0xFF00BF,
    0xFF7FDF, 0xA5007C, 0xA55291, 0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642, 0x26001C, 0x261321, 0xFF007F,
    0xFF7FBF, 0xA50052, 0xA5527C, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x4C2639, 0x260013, 0x26131C, 0xFF003F,
    0xFF7F9F, 0xA50029, 0xA55267, 0x7F001F, 0x7F3F4F, 0x4C0013, 0x4C262F, 0x260009, 0x261317, 0x545454,
    0x767676, 0x989898, 0xBABABA, 0xDCDCDC, 0xFFFFFF,
};

// The palette as packed RGB values (red + 256 green + 65536 blue), as the colour search takes them.
constexpr std::array<int, 255> kPalette = [] {
    // Green already sits in the middle byte, so only red and blue change places: FF7F00 becomes
    // 255 + 32512 + 0 = 32767. Position i in the array is drawing index i + 1.
    std::array<int, 255> p{};
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = ((kPaletteHex[i] >> 16) & 255) + (kPaletteHex[i] & 0xFF00) + ((kPaletteHex[i] & 255) << 16);
    return p;
}();

// The index of a palette number's group of sixteen for a depth of 4 bits.
constexpr std::array<int, 16> kIndexOf16{8, 1, 9, 2, 2, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 8};

// One row of the LTYPE table. In the dash list a positive number is a stroke, a negative one a gap
// and 0 a dot; count tells how many of the six places are used. The numbers are kept as text and
// go into the file unchanged.
struct LineTypeEntry {
    const char* name;
    const char* description;
    const char* length;
    std::array<const char*, 6> dashes;
    int count;
};
// The order is fixed by the line type numbers: lineTypeGroup() takes type 1 from the first row and
// type 7 from the last.
constexpr std::array<LineTypeEntry, 7> kLineTypes{{
    {"DOT", "..............................................", "0.25", {"0", "-0.25"}, 2},
    {"DASHED", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __  ", "0.75", {"0.5", "-0.25"}, 2},
    {"DASHDOT", "__ . __ . __ . __ . __ . __ . __ . __ . __ .  ", "1", {"0.5", "-0.25", "0", "-0.25"}, 4},
    {"DIVIDE", "__ . . __ . . __ . . __ . . __ . . __ . . __  ", "1.25",
     {"0.5", "-0.25", "0", "-0.25", "0", "-0.25"}, 6},
    {"CENTER", "____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____", "2", {"1.25", "-0.25", "0.25", "-0.25"}, 4},
    {"HIDDEN", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ ", "0.25", {"0.12", "-0.12"}, 2},
    {"PHANTOM", "____ _ _ ____ _ _ ____ _ _ ____ _ _ ____ _ _ _", "2.5",
     {"1.25", "-0.25", "0.25", "-0.25", "0.25", "-0.25"}, 6},
}};

// Lives from one element to the next, because an entity's colour is set by an earlier element than
// the one that draws it.
struct DxfStateType {
    int colour = 7;          // the colour group's value: an index 1..255 or a 24-bit colour
    int cachedRgb = -1;      // the last colour matched to the palette, -1 none
    int cachedIndex = 0;
} DxfState;

int option(int code) { return HardcopyState.HardcopyOption(code); }

// A type outside 1 to 7 writes no group, and the entity then takes the type of its layer, which
// header() declares as CONTINUOUS.
void lineTypeGroup() {
    const int type = GrState.lines.type;
    if (type >= 1 && type <= 7) YYDxfGroup(6, kLineTypes[static_cast<std::size_t>(type - 1)].name);
}

// In double, so that a width of 7 gives 0.9722222E-02 and not the float quotient's last digit.
void thicknessGroup() { YYDxfRealGroup(39, option(HardcopyOptionCode::HardcopyLineWidth) / 720.0); }

void setUp() {
    // The probe of driverAnswers() gets the device number 8 and must leave all settings untouched,
    // so it returns before the first assignment.
    if (ElementCount() == -999) {
        ElementCount() = 8;
        return;
    }
    HardcopyState.DriverFlags = 0;
    DriverReset();
    HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    o(HardcopyOptionCode::PictureWidth) = 756;
    o(HardcopyOptionCode::PictureHeight) = 540;
    HardcopyState.DeviceDpiX = HardcopyState.DeviceDpiY = 90;
    o(HardcopyOptionCode::FillDensity) = 80;
    o(HardcopyOptionCode::ColourDepth) = 8;
    HardcopyState.Device = HardcopyDeviceDescription{360, 2, 1, 0, 1, 0, 255, 255, 0.222f, 8};
    DeviceCapabilities.hardcopy = "00000100000011000010000000010";
    HardcopyState.DefaultOutputName = "dorvplot.dxf";
    HardcopyState.DriverKind = HardcopyDevice::Dxf;
}

// The release the file names, so that readers take every group of its entities: release 12
// knows all but the later releases' polyline (release 14) and the true colour group 420
// (release 2004). Readers that find no release read a file as release 12.
const char* dxfRelease() {
    // Depth 24 is tested first because its colour group needs the newest of the three releases,
    // and that release reads both kinds of polyline.
    if (option(HardcopyOptionCode::ColourDepth) == 24) return "AC1018";
    // This is the same bit that polyline() tests; the two must agree, or the file would name a
    // release that does not know its polylines.
    return option(HardcopyOptionCode::R13Polylines) & 1 ? "AC1009" : "AC1014";
}

// Writes the HEADER and TABLES sections and leaves ENTITIES open for the elements that follow.
// Picture sizes are points, so 756 by 540 gives limits of 10.5 by 7.5 inches.
void header() {
    const float width = static_cast<float>(option(HardcopyOptionCode::PictureWidth)) / 72.0f;
    const float height = static_cast<float>(option(HardcopyOptionCode::PictureHeight)) / 72.0f;
    YYDxfGroup(0, "SECTION"), YYDxfGroup(2, "HEADER");
    YYDxfGroup(9, "$ACADVER"), YYDxfGroup(1, dxfRelease());
    YYDxfGroup(9, "$MEASUREMENT"), YYDxfGroup(70, "0");
    YYDxfGroup(9, "$EXTMIN"), YYDxfGroup(10, "0.0"), YYDxfGroup(20, "0.0");
    YYDxfGroup(9, "$EXTMAX"), YYDxfRealGroup(10, width), YYDxfRealGroup(20, height);
    YYDxfGroup(9, "$CECOLOR"), YYDxfGroup(62, "7");
    YYDxfGroup(9, "$CELTYPE"), YYDxfGroup(6, "DASHDOT");
    YYDxfGroup(9, "$VIEWCTR"), YYDxfRealGroup(10, width / 2), YYDxfRealGroup(20, height / 2);
    YYDxfGroup(9, "$LIMMIN"), YYDxfGroup(10, "0.0"), YYDxfGroup(20, "0.0");
    YYDxfGroup(9, "$LIMMAX"), YYDxfRealGroup(10, width), YYDxfRealGroup(20, height);
    YYDxfGroup(0, "ENDSEC");
    YYDxfGroup(0, "SECTION"), YYDxfGroup(2, "TABLES");
    YYDxfGroup(0, "TABLE"), YYDxfGroup(2, "LTYPE"), YYDxfGroup(70, "9");
    for (const LineTypeEntry& t : kLineTypes) {
        YYDxfGroup(0, "LTYPE"), YYDxfGroup(2, t.name), YYDxfGroup(70, "0"), YYDxfGroup(3, t.description);
        // Group 73 announces how many 49 groups follow, so both are driven by t.count: DIVIDE
        // announces 6 and writes 6.
        YYDxfGroup(72, "65"), YYDxfIntGroup(73, t.count), YYDxfGroup(40, t.length);
        for (int k = 0; k < t.count; ++k) YYDxfGroup(49, t.dashes[static_cast<std::size_t>(k)]);
    }
    YYDxfGroup(0, "ENDTAB");
    YYDxfGroup(0, "TABLE"), YYDxfGroup(2, "STYLE"), YYDxfGroup(70, "1");
    YYDxfGroup(0, "STYLE"), YYDxfGroup(2, "STANDARD"), YYDxfGroup(70, "0"), YYDxfGroup(40, "0"), YYDxfGroup(41, "1");
    YYDxfGroup(50, "0"), YYDxfGroup(71, "0"), YYDxfGroup(42, "0"), YYDxfGroup(3, "txt");
    YYDxfGroup(0, "ENDTAB");
    YYDxfGroup(0, "TABLE"), YYDxfGroup(2, "LAYER"), YYDxfGroup(70, "1");
    // The layer "1" that YYDxfEntity puts every entity on; its CONTINUOUS type serves the entities
    // written without a line type group.
    YYDxfGroup(0, "LAYER"), YYDxfGroup(2, "1"), YYDxfGroup(70, "0"), YYDxfGroup(62, "7"), YYDxfGroup(6, "CONTINUOUS");
    YYDxfGroup(0, "ENDTAB");
    YYDxfGroup(0, "ENDSEC");
    YYDxfGroup(0, "SECTION"), YYDxfGroup(2, "ENTITIES");
}

// The scales come before the test of ElementReply, since a mere change of the drawable's size
// needs them too; only a positive reply goes on to open a file.
void begin() {
    // Inches per drawable unit: a picture 756 points wide on a drawable of 1000 units gives 756 /
    // 72000 = 0.0105.
    HardcopyState.DeviceScaleX = static_cast<float>(option(HardcopyOptionCode::PictureWidth)) / (drawableSizeX() * 72.0f);
    HardcopyState.DeviceScaleY = static_cast<float>(option(HardcopyOptionCode::PictureHeight)) / (drawableSizeY() * 72.0f);
    YYRotatedScales();
    if (ElementReply() <= 0) return;
    if (!openPictureFile()) return;
    const int depth = option(HardcopyOptionCode::ColourDepth);
    // The number of indexes colour() can tell apart at each depth: 255 from depth 8 up, 14 at
    // depth 4, and 7 below 8 otherwise.
    HardcopyState.Device.colours = depth < 8 ? (depth == 4 ? 14 : 7) : 255;
    HardcopyState.Device.rgbDirect = depth < 8 ? 0 : 1;
    header();
    DxfState.cachedRgb = -1;
}

// Turns the current colour into the value YYDxfEntity writes. Depths 24 and 8 work from the red,
// green and blue parts, the lower depths from the colour's slot number alone.
void colour() {
    const GrColour& c = GrState.colours.current;
    int red = 0, green = 0, blue = 0;
    YYColourToRGB(GrState.colours.model == 1 ? c.slot : c.rgb, red, green, blue);
    const int rgb = IGrRGB(red, green, blue);
    switch (option(HardcopyOptionCode::ColourDepth)) {
        // Here red is the high byte, the reverse of the packed rgb above: (255, 128, 0) gives
        // 16744448.
        case 24: DxfState.colour = red * 65536 + green * 256 + blue; break;
        case 8:
            // The search runs through the palette, so it is repeated only when the colour differs
            // from the last one matched.
            if (rgb != DxfState.cachedRgb) {
                DxfState.cachedRgb = rgb;
                DxfState.cachedIndex = YYDxfNearestColour(rgb, kPalette);
            }
            DxfState.colour = DxfState.cachedIndex;
            break;
        // The clamp keeps the table position within 0 to 15: slot 100 falls in group 6 and gives
        // index 11.
        case 4: DxfState.colour = kIndexOf16[static_cast<std::size_t>(std::clamp(c.slot, 0, 255) / 16)]; break;
        default: {
            // Slots are rounded to the nearest multiple of 32: slot 100 gives 116 / 32 = 3. Both
            // ends of the range, 0 to 15 and 240 to 255, come out as 0, which is no drawing index
            // here and is replaced by 7.
            const int index = ((c.slot + 16) / 32) % 8;
            DxfState.colour = index == 0 ? 7 : index;
        }
    }
}

// Writes one of two forms. The old one is a POLYLINE followed by a VERTEX entity for each point
// and a closing SEQEND; the later LWPOLYLINE holds its points itself. Without points nothing is
// written.
void polyline() {
    const int n = ElementCount();
    if (n < 1) return;
    // A single point is both the first and the last: a closed polyline without vertices.
    const bool closed = PointsX(n) == PointsX(1) && PointsY(n) == PointsY(1);
    // The repeated last point is dropped and flag 1 in group 70 closes the outline instead: a
    // square given as 5 points goes out as 4 vertices.
    const int vertices = closed ? n - 1 : n;
    const bool old = option(HardcopyOptionCode::R13Polylines) & 1;
    YYDxfEntity(old ? "POLYLINE" : "LWPOLYLINE");
    lineTypeGroup();
    // The later releases' polyline keeps its thickness among its own groups, after its marker.
    if (!old) YYDxfGroup(100, "AcDbPolyline");
    thicknessGroup();
    YYDxfGroup(70, closed ? "1" : "0");
    // The old form only announces that vertices follow, as SEQEND marks their end; the later form
    // has no end mark and needs the exact count.
    if (old) YYDxfGroup(66, "1");
    else YYDxfIntGroup(90, vertices);
    for (int i = 1; i <= vertices; ++i) {
        if (old) YYDxfGroup(0, "VERTEX"), YYDxfGroup(8, "1");
        YYDxfPointGroups(10, 20, PointsX(i), PointsY(i));
    }
    if (old) YYDxfGroup(0, "SEQEND");
}

// The corners go in zigzag order, not around the outline: the third lies opposite the second
// across the shape's side, so callers must swap the last two corners of an outline.
void solid(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    YYDxfEntity("SOLID");
    YYDxfPointGroups(10, 20, x1, y1);
    YYDxfPointGroups(11, 21, x2, y2);
    YYDxfPointGroups(12, 22, x3, y3);
    YYDxfPointGroups(13, 23, x4, y4);
}

// A CIRCLE entity has a single radius, so the shape is taken only when its third X argument is
// exactly 1 and the area spans the same in x and y. Otherwise reply 2 refuses it before anything
// is written; 1 reports it drawn.
void circle() {
    const GrAreaGroup& a = GrState.area;
    if (ElementX(3) != 1.0f || a.x2 - a.x1 != a.y2 - a.y1) {
        ElementReply() = 2;
        return;
    }
    YYDxfEntity("CIRCLE");
    thicknessGroup();
    YYDxfPointGroups(10, 20, ElementX(1), ElementY(1));
    YYDxfRealGroup(40, ElementX(2) * HardcopyState.DeviceScaleX);
    ElementReply() = 1;
}

// Only an arc with equal radii fits the ARC entity; others are refused with reply 2 before any
// group is written.
void arc() {
    if (ElementY(2) != ElementX(2)) {
        ElementReply() = 2;
        return;
    }
    YYDxfEntity("ARC");
    lineTypeGroup();
    thicknessGroup();
    YYDxfPointGroups(10, 20, ElementX(1), ElementY(1));
    YYDxfRealGroup(40, ElementX(2) * HardcopyState.DeviceScaleX);
    const float s = ElementX(4), w = ElementY(4);
    // A DXF arc runs counter-clockwise from group 50 to group 51, so a negative sweep has its ends
    // exchanged: start 90 with sweep -60 is written as 30 to 90.
    YYDxfRealGroup(50, std::min(s, s + w));
    YYDxfRealGroup(51, std::max(s, s + w));
    ElementReply() = 1;
}

// A text's size on paper in inches, its angle, and its reference point moved from mid-height to
// near its baseline; a stacked character is centred on its own position.
void text() {
    // At a quarter turn the picture's and the drawable's width and height trade places, and both
    // pairs must be swapped together for the sizes below to stay right.
    const bool upright = GrState.area.rotation % 180 == 0;
    const float pictureWidth = static_cast<float>(option(upright ? HardcopyOptionCode::PictureWidth : HardcopyOptionCode::PictureHeight));
    const float pictureHeight = static_cast<float>(option(upright ? HardcopyOptionCode::PictureHeight : HardcopyOptionCode::PictureWidth));
    const float dw = upright ? drawableSizeX() : drawableSizeY(), dh = upright ? drawableSizeY() : drawableSizeX();
    const float unitScaleX = GrState.area.width * drawableWidth(), unitScaleY = GrState.area.height * drawableHeight();
    const float width = TextState.charWidth * unitScaleX * pictureWidth / (72.0f * dw);
    // The character height in drawable units, as a share of the drawable, times the picture in
    // inches: 20 units of 1000 on a picture of 540 points give 20 * 540 / 72000 = 0.15.
    const float height = TextState.charHeight * unitScaleY * pictureHeight / (72.0f * dh);
    YYDxfEntity("TEXT");
    YYDxfRealGroup(40, height * (FontState() == 0 ? 0.78f : 0.63f));
    // Group 41 is the width relative to the height; a height of 0 would divide by zero, so the
    // factor is then 1.
    YYDxfRealGroup(41, height > 0 ? width * HardcopyState.PictureAspect / height : 1.0f);
    // The angle is cut to whole degrees.
    YYDxfIntGroup(50, static_cast<int>(TextAngle()));
    // The length argument is held to the text actually present, so a negative one gives an empty
    // text and a large one the whole text.
    const int length = std::clamp(ElementIX(1), 0, static_cast<int>(ElementText().size()));
    // The drawing's texts are in the code page's bytes.
    YYDxfGroup(1, windows1252Letters(std::string_view(ElementText()).substr(0, static_cast<std::size_t>(length))));
    YYDxfGroup(7, "STANDARD");
    const float px = ElementX(1) + 0.22f * TextOffsetX(), py = ElementY(1) - 0.22f * TextOffsetY();
    if (TextFontSetting() == 0) {
        // Justification 0 starts the text at the first point, so no second point is needed.
        YYDxfGroup(72, "0");
        YYDxfPointGroups(10, 20, px, py);
        return;
    }
    // The text's extent along its line: from its start to its first end point.
    const float extent = std::hypot(ElementX(2) - ElementX(1), ElementY(2) - ElementY(1));
    // Justification 1 centres the text on the second point, groups 11 and 21, which therefore lies
    // half the extent along the text's direction: with an extent of 200 and a level line it is 100
    // units to the right of the first.
    YYDxfGroup(72, "1");
    YYDxfPointGroups(10, 20, px, py);
    YYDxfPointGroups(11, 21, px + 0.5f * extent * TextState.cos, py + 0.5f * extent * TextState.sinByK);
}

// Asks for a fill by lines and sets their distance. For fill style 3 this holds for every shape
// kind, for the other styles only for kinds 1, 5 and 6; the rest return with the reply and the
// spacing untouched.
void shapeBegin() {
    const int kind = ElementShapeKind();
    if (GrState.fill.style != 3 && kind != 1 && kind != 5 && kind != 6) return;
    // The density is in hundredths of a picture point, turned into drawable units: 80 with a
    // drawable as high as the picture gives 0.8, doubled to 1.6 for style 3. The lower bound of 1
    // keeps a picture height of 0 from dividing by zero.
    float spacing = static_cast<float>(option(HardcopyOptionCode::FillDensity)) / 100.0f * drawableHeight() /
                    static_cast<float>(std::max(1, option(HardcopyOptionCode::PictureHeight)));
    if (GrState.fill.style == 3) spacing *= 2;
    HardcopyState.FillLineSpacing = spacing;
    ElementFillReply() = 2;
}

}  // namespace

// A DXF group is two lines, the code and then its value. Readers take the file pair by pair, so
// both must be written together, and everything in the drawing goes through here.
void YYDxfGroup(int code, std::string_view value) {
    std::array<char, 8> t{};
    IntegerToString(code, t, "(I8)");
    const std::string c = YYFieldText(t);
    YYDriverWriteLine(2, c, static_cast<int>(c.size()));
    YYDriverWriteLine(2, value, static_cast<int>(value.size()));
}

void YYDxfIntGroup(int code, int value) {
    std::array<char, 8> t{};
    IntegerToString(value, t, "(I8)");
    YYDxfGroup(code, YYFieldText(t));
}

// Seven significant digits with the trailing zeros removed. The decimal point stays, so 10 becomes
// "10." and 10.5 stays "10.5".
std::string dxfRealText(double value) {
    std::array<char, 15> t{};
    IDoubleToString(value, t, "(G15.7)");
    std::string s = YYFieldText(t);
    const auto e = s.find('E');
    if (e == std::string::npos) {
        const auto last = s.find_last_not_of('0');
        // Without a point the zeros belong to the number itself and must not be cut.
        if (s.find('.') != std::string::npos && last != std::string::npos) s.erase(last + 1);
        return s;
    }
    // With an exponent the zeros stand in front of the E, so only the mantissa is trimmed and the
    // exponent is put back: 0.01 becomes "0.1E-01".
    std::string mantissa = s.substr(0, e);
    const auto last = mantissa.find_last_not_of('0');
    if (mantissa.find('.') != std::string::npos && last != std::string::npos) mantissa.erase(last + 1);
    return mantissa + s.substr(e);
}

void YYDxfRealGroup(int code, double value) { YYDxfGroup(code, dxfRealText(value)); }

// The picture's offset, in points, is added in inches after scaling: with an offset of 36 and a
// scale of 0.0105, x = 100 gives 0.5 + 1.05 = 1.55.
void YYDxfPointGroups(int xCode, int yCode, float x, float y) {
    const float px = static_cast<float>(option(HardcopyOptionCode::PictureX)) / 72.0f;
    const float py = static_cast<float>(option(HardcopyOptionCode::PictureY)) / 72.0f;
    YYDxfRealGroup(xCode, px + x * HardcopyState.DeviceScaleX);
    YYDxfRealGroup(yCode, py + y * HardcopyState.DeviceScaleY);
}

// Writes the groups common to the entities, which must come before the shape's own. VERTEX and
// SEQEND do not pass through here, as they belong to a polyline already begun.
void YYDxfEntity(std::string_view name) {
    YYDxfGroup(0, name);
    // The later releases' polyline is read only with its subclass markers.
    if (name == "LWPOLYLINE") YYDxfGroup(100, "AcDbEntity");
    YYDxfGroup(8, "1");
    // The group code has to match what colour() stored: 420 takes a 24-bit value, 62 an index.
    YYDxfIntGroup(option(HardcopyOptionCode::ColourDepth) == 24 ? 420 : 62, DxfState.colour);
}

// Compares squared distances in red, green and blue and returns a position counted from 1, or 0
// for an empty table.
int YYDxfNearestColour(int rgb, std::span<const int> table) {
    int r = 0, g = 0, b = 0;
    YYRGBSplit(rgb, &r, &g, &b);
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is always
    // accepted.
    int best = 196608, answer = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        int tr = 0, tg = 0, tb = 0;
        YYRGBSplit(table[i], &tr, &tg, &tb);
        const int d = (r - tr) * (r - tr) + (g - tg) * (g - tg) + (b - tb) * (b - tb);
        // An exact match ends the search at its first place: pure red stands at 1 and at 10 in the
        // palette, and 1 is returned.
        if (d == 0) return static_cast<int>(i) + 1;
        // Among entries equally far away the last one wins, because an equal distance also
        // replaces the answer.
        if (d <= best) best = d, answer = static_cast<int>(i) + 1;
    }
    return answer;
}

// Sends each element to its routine. Codes without a case write nothing and leave the reply fields
// as they are.
void YYDriverDxf(int element) {
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Line:
            YYDxfEntity("LINE");
            // Lines that fill a shape go without a type group and so take the layer's continuous
            // type, whatever line type is current.
            if (ElementFillSpans() == 0) lineTypeGroup();
            thicknessGroup();
            YYDxfPointGroups(10, 20, ElementX(1), ElementY(1));
            YYDxfPointGroups(11, 21, ElementX(2), ElementY(2));
            break;
        case GraphicsElementCode::Colour: colour(); break;
        case GraphicsElementCode::EllipseOutline: circle(); break;
        case GraphicsElementCode::FilledQuadrilateral:
            // Points 4 and 3 are exchanged to turn the outline order into the zigzag order solid()
            // needs.
            solid(PointsX(1), PointsY(1), PointsX(2), PointsY(2), PointsX(4), PointsY(4), PointsX(3), PointsY(3));
            break;
        case GraphicsElementCode::FilledRectangle: {
            const float xa = std::max(ElementX(1), ClipWindow.left), ya = std::max(ElementY(1), ClipWindow.bottom);
            const float xb = std::min(ElementX(2), ClipWindow.right), yb = std::min(ElementY(2), ClipWindow.top);
            // The clipped corners in zigzag order: up the left side, then up the right side.
            solid(xa, ya, xa, yb, xb, ya, xb, yb);
            break;
        }
        case GraphicsElementCode::FilledTriangle:
            // A SOLID has four corners, so a triangle repeats its third.
            solid(PointsX(1), PointsY(1), PointsX(2), PointsY(2), PointsX(3), PointsY(3), PointsX(3), PointsY(3));
            break;
        case GraphicsElementCode::BeginPicture: begin(); break;
        case GraphicsElementCode::EndOutput:
            // Closes the ENTITIES section that header() left open; the end mark must be the last
            // group before the file is closed.
            YYDxfGroup(0, "ENDSEC");
            YYDxfGroup(0, "EOF");
            YYDriverFileClose(2);
            break;
        case GraphicsElementCode::Text: text(); break;
        case GraphicsElementCode::Point:
            YYDxfEntity("POINT");
            YYDxfPointGroups(10, 20, ElementX(1), ElementY(1));
            break;
        case GraphicsElementCode::Polyline: polyline(); break;
        case GraphicsElementCode::ArcOutline: arc(); break;
        case GraphicsElementCode::ShapeStart: shapeBegin(); break;
        default: break;
    }
}

// Puts the colour back to 7 and empties the palette cache, so nothing carries over from earlier
// drawings.
void resetDxfDriverState() { DxfState = DxfStateType{}; }
