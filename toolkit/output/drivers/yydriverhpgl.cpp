/*
 * Turns drawing elements into HP-GL commands for eight plotter models, with YYDriverHpgl handling
 * one element per call. Set-up derives the page size and pen count from the model row, begin
 * clears the state for a new picture, and the drawing elements then write their commands. They
 * share the Hpgl record, which remembers the pen, fill thickness, text size and slant last sent so
 * that unchanged settings are not repeated. Set-up has to run before the first picture, because
 * begin carries over the UnitsPerPoint computed there.
 */
#include "toolkit/output/drivers/yydriverhpgl.h"

#include <algorithm>
#include <array>
#include <string>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/hpglplotter.h"
#include "toolkit/output/drivers/plotterline.h"

namespace {

// The model table; the names the print options show are kept with the settings.
struct PlotterModelRow {
    // The limits are in plotter units and xLimit includes xOffset: setUp takes the offset off
    // again for the width. A row with zero limits gives a picture size of 0 by 0.
    int unitsPerInch, xOffset, xLimit, yLimit, pens;
};
constexpr std::array<PlotterModelRow, 8> kModels{{
    {1016, 0, 0, 0, 4},
    {1021, 400, 11040, 7721, 6},
    {1021, 400, 16158, 11040, 6},
    {1016, 0, 0, 0, 4},
    {1016, 0, 0, 0, 6},
    {1016, 0, 10880, 7640, 8},
    {1016, 0, 10869, 7600, 8},
    {1016, 0, 15970, 10870, 8},
}};

// HP-GL line pattern and pattern length by line type.
constexpr std::array<std::string_view, 8> kLineTypes{"    ", "1 .3", "2 2 ", "4 3 ", "6 2 ", "5 3 ", "3 1 ", "6 4 "};
// The pen group of each eighth of the palette.
constexpr std::array<int, 8> kPenGroups{0, 2, 4, 1, 5, 3, 6, 7};

// Defaults such as pen ' ', thickness -1 and style -1 match no real setting, so the first use in a
// picture is sent to the plotter.
struct HpglStateType {
    HpglPlotter plotter;
    char CurrentPen = ' ';
    bool PenPending = false;
    float LastFillThickness = -1;
    bool TextSizePending = true;
    int LastTextStyle = -1;
    int LastFontState = 0;
    char LabelTerminator = 4;
} Hpgl;

int option(int code) { return HardcopyState.HardcopyOption(code); }

// A model outside 1 to 8 counts as model 2, which keeps the index in modelRow between 0 and 7.
int model() { return PlotterModel >= 1 && PlotterModel <= 8 ? PlotterModel : 2; }

const PlotterModelRow& modelRow() { return kModels[static_cast<std::size_t>(model() - 1)]; }

// endPicture puts the pen away and sets PenPending. Drawing that follows without a new colour or
// picture takes CurrentPen up again here.
void selectPen() {
    if (!Hpgl.PenPending) return;
    YYPlotterText(std::string("SP") + Hpgl.CurrentPen);
    Hpgl.PenPending = false;
}

void setUp() {
    using namespace HardcopyOptionCode;
    // An ElementCount of -999 is a query: the answer 1 goes back through the same variable and no
    // setting is touched.
    if (ElementCount() == -999) {
        ElementCount() = 1;
        return;
    }
    HardcopyState.DriverFlags = DriverFlagBits::PrintCommand;
    DriverReset();
    const PlotterModelRow& m = modelRow();
    // For model 2, u is 1021 / 72 = 14.18 units per point. PictureX becomes 400 / u = 28, the
    // width 778.5 - 28 cut to 750 and the height 544.
    const float u = static_cast<float>(m.unitsPerInch) / 72.0f;
    Hpgl.plotter.UnitsPerPoint = u;
    HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    o(PictureX) = static_cast<int>(static_cast<float>(m.xOffset) / u);
    o(PictureY) = 0;
    o(PictureWidth) = static_cast<int>(static_cast<float>(m.xLimit) / u - static_cast<float>(o(PictureX)));
    o(PictureHeight) = static_cast<int>(static_cast<float>(m.yLimit) / u);
    o(Orientation) = 1;
    o(FillDensity) = 80;
    o(LabelTerminator) = 4;
    o(ReplayInfo) = 1;
    o(DeviceOnOff) = 0;
    Hpgl.TextSizePending = true;
    HardcopyState.Device = HardcopyDeviceDescription{360, 2, 0, 0, 0, 0, m.pens, m.pens, 1.7e38f, 7};
    HardcopyState.PenCount = m.pens;
    HardcopyState.DeviceDpiX = HardcopyState.DeviceDpiY = 90;
    // A blank means no pen is assigned to the colour; colour() then derives one from the palette
    // slot.
    HardcopyState.PenOfColour.fill(' ');
    DeviceCapabilities.hardcopy = "00000100000011100010001001010";
    HardcopyState.DefaultOutputName = "dorvplot.plt";
    HardcopyState.DriverKind = HardcopyDevice::Hpgl;
}

void begin() {
    using namespace HardcopyOptionCode;
    if (!hpglBeginPicture()) return;
    const float u = Hpgl.plotter.UnitsPerPoint;
    // The whole record is renewed, so UnitsPerPoint has to be saved around the assignment or the
    // scale from setUp would be lost.
    Hpgl = HpglStateType{};
    Hpgl.plotter.UnitsPerPoint = u;
    // The option can hold any integer, while the terminator must be one non-zero 7-bit character.
    // DT announces it before the first label.
    Hpgl.LabelTerminator = static_cast<char>(std::clamp(option(LabelTerminator), 1, 127));
    if (option(DeviceOnOff) != 0) YYPlotterText("\x1b.Y");
    hpglFrame(Hpgl.plotter, option(Orientation) == 0);
    YYPlotterText(std::string("DT") + Hpgl.LabelTerminator);
    YYPlotterText("DI1. 0.");
    // These two records go without a restoring scale, as hpglScaleReset follows them directly.
    YYHpglReplay(2, 10, 0, 0, false);
    YYHpglReplay(13, model(), 0, 0, false);
    hpglScaleReset();
}

void colour() {
    const int c = hardcopyPaletteSlot(GrState.colours.current);
    char pen = HardcopyState.PenOfColour[static_cast<std::size_t>(c)];
    if (pen == ' ') {
        // Adding 16 centres each group on a multiple of 32, and slots 240 to 255 wrap round to
        // group 0. Slot 100 gives 116 / 32 = 3, group 1 and pen '2'; slot 223 gives group 7, which
        // with six pens is 7 % 6 = 1, again pen '2'.
        const int group = kPenGroups[static_cast<std::size_t>(((c + 16) / 32) % 8)];
        pen = static_cast<char>('1' + group % std::max(1, HardcopyState.PenCount));
    }
    if (pen != Hpgl.CurrentPen) {
        Hpgl.CurrentPen = pen;
        Hpgl.PenPending = false;
        YYPlotterText(std::string("PU;SP") + pen);
    }
    int red = 0, green = 0, blue = 0;
    YYColourToRGB(ColourEntry(), red, green, blue);
    YYHpglReplay(1, red + 256 * green + 65536 * blue, 0, 0, true);
}

void polyline() {
    const int n = ElementCount();
    if (n < 1) return;
    selectPen();
    hpglMoveTo(Hpgl.plotter, PointsX(1), PointsY(1));
    for (int i = 2; i <= n; ++i) YYPlotterCoord("PD", PointsX(i), PointsY(i));
    // The PD commands bypass the plotter record, so the position they end at has to be entered by
    // hand. A single point gives just the move.
    Hpgl.plotter.PenX = PointsX(n), Hpgl.plotter.PenY = PointsY(n);
}

// Sends no pen selection itself; shapeBegin does that when the shape starts.
void polygon() {
    const int n = ElementCount();
    if (n < 1) return;
    // Long polygons need a larger polygon buffer on the plotter.
    if (n > 127) YYPlotterText("GM" + integerField(14 * n, 5));
    // The position at PM0 counts as the first vertex, so the loop starts at the second point; PM2
    // closes the outline and FP fills it.
    YYPlotterCoord("PU", PointsX(1), PointsY(1));
    YYPlotterText("PM0");
    for (int i = 2; i <= n; ++i) YYPlotterCoord("PD", PointsX(i), PointsY(i));
    YYPlotterText("PM2;FP");
    if (n > 127) YYPlotterText("GM");
    Hpgl.plotter.PenX = PointsX(1), Hpgl.plotter.PenY = PointsY(1);
}

// Selects the pen for every shape, but writes the replay record and fill thickness for styles from
// 3 up.
void shapeBegin() {
    selectPen();
    hpglShapeRefusals();
    if (GrState.fill.style < 3) return;
    static constexpr std::array<int, 7> kinds{0, 5, 0, 6, 7, 4, 11};
    const int shape = ElementShapeKind();
    const int kind = shape >= 1 && shape <= 6 ? kinds[static_cast<std::size_t>(shape)] : 0;
    YYHpglReplay(kind, GrState.fill.style, GrState.fill.density, GrState.fill.angle, true);
    // The density option is in 1/7200 inch and PT takes millimetres: the default 80 gives 80 *
    // 25.4 / 7200 = 0.28. Values of 28 or less end at the lower bound 0.1.
    const float t = std::clamp(static_cast<float>(option(HardcopyOptionCode::FillDensity)) * 25.4f / 7200.0f, 0.1f, 5.0f);
    if (t == Hpgl.LastFillThickness) return;
    YYPlotterText("FT2;PT " + realField(t, "(F4.2)", 4));
    Hpgl.LastFillThickness = t;
}

void text() {
    selectPen();
    if (Hpgl.TextSizePending) {
        static constexpr float widths[3]{1.0f, 1.007f, 1.007f}, heights[3]{1.0f, 1.211f, 1.211f};
        hpglTextSize(1.5f, widths, heights);
        Hpgl.TextSizePending = false;
    }
    // LastTextStyle starts at -1, so the first text of a picture sets the slant even when it is
    // upright.
    if (TextStyle() != Hpgl.LastTextStyle || FontState() != Hpgl.LastFontState) {
        YYPlotterText((TextStyle() & TextStyleBit::Italic) ? "SL.2" : "SL0.");
        Hpgl.LastTextStyle = TextStyle();
        Hpgl.LastFontState = FontState();
    }
    float x = 0, y = 0;
    hpglTextStart(x, y);
    YYPlotterCoord("PU", x, y);
    hpglLabel(Hpgl.plotter, elementTextBytes(), Hpgl.LabelTerminator);
}

void endPicture() {
    YYHpglReplay(3, 32, 0, 0, true);
    YYPlotterText(model() == 7 || model() == 8 ? "PU;SP0 ;PG;" : "PU;SP0 ;");
    // SP0 has just put the pen back, yet CurrentPen still names it; without this flag later
    // drawing would have no pen.
    Hpgl.PenPending = true;
}

}  // namespace

// The minus sign makes the first scaling number the negated kind. Kind 3 with values 32, 0, 0
// gives -3, 32, 0 and 32760, and restore adds the scaling 0 32760 0 32760 so that later
// coordinates are not read in the record's own scale.
void YYHpglReplay(int kind, int value1, int value2, int value3, bool restore) {
    if (option(HardcopyOptionCode::ReplayInfo) == 0) return;
    std::string line = "SC-";
    // Kind 1 carries a packed colour of up to 16777215, eight digits, which the six-wide field of
    // the other kinds could not hold.
    if (kind == 1) line += integerField(kind, 1) + integerField(value1, 9);
    else if (kind < 10) line += integerField(kind, 1) + integerField(value1, 6);
    else line += integerField(kind, 2) + integerField(value1, 6);
    // The offset keeps the last two scaling numbers apart when both values are 0; a reader
    // subtracts 32760 to get value3 back.
    line += integerField(value2, 6) + integerField(value3 + 32760, 6);
    if (restore) line += ";SC0 32760 0 32760";
    YYPlotterText(line);
}

void YYDriverHpgl(int element) {
    HpglPlotter& p = Hpgl.plotter;
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Line: selectPen(); hpglLine(p); break;
        case GraphicsElementCode::Colour: case GraphicsElementCode::ColourAgain: colour(); break;
        case GraphicsElementCode::EllipseOutline:
        case GraphicsElementCode::FilledEllipse:
            hpglEllipseElement(element, p); break;
        case GraphicsElementCode::FilledQuadrilateral:
        case GraphicsElementCode::FilledTriangle:
        case GraphicsElementCode::FilledPolygon:
            polygon(); break;
        case GraphicsElementCode::FilledRectangle: hpglRectangle(p); break;
        case GraphicsElementCode::FilledArc: case GraphicsElementCode::ArcOutline: hpglArcElement(element, p); break;
        case GraphicsElementCode::BeginPicture: begin(); break;
        case GraphicsElementCode::EndOutput:
            // Switches the plotter off again to match the ESC.Y in begin, and has to be written
            // before the file is closed.
            if (option(HardcopyOptionCode::DeviceOnOff) != 0) YYPlotterText("\x1b.Z");
            YYDriverFileClose(2);
            break;
        case GraphicsElementCode::EndPicture: endPicture(); break;
        case GraphicsElementCode::TextFont:
            YYHpglReplay(10, TextFamily(), TextStyle(), FontState(), true);
            // The size is not sent here but by the next text, so several font changes in a row
            // cost one size command.
            Hpgl.TextSizePending = true;
            break;
        case GraphicsElementCode::Text: text(); break;
        case GraphicsElementCode::Clip: hpglClip(p); break;
        case GraphicsElementCode::Point: selectPen(); hpglPoint(p); break;
        case GraphicsElementCode::LineType: hpglLineType(kLineTypes); break;
        case GraphicsElementCode::LineWidth:
            if (option(HardcopyOptionCode::ReplayInfo) != 0) hpglLineWidth(p, 0.1f);
            break;
        case GraphicsElementCode::Polyline: polyline(); break;
        case GraphicsElementCode::TextAngle: hpglDirection(); break;
        case GraphicsElementCode::ShapeStart: shapeBegin(); break;
        default: break;
    }
}
