/*
 * Writes the current pile input as a listing into an editor in a child window of its own. Model
 * values become a text with a highlight length, are laid out as a 75-character label, a TAB and
 * the value, and are inserted line by line with their formats. The sections share one Viewer,
 * whose LINE and IPOS1 say where the next text goes; after the title, each takes over the LINE the
 * one before it left. They therefore have to run in the order given, after the banner.
 */
#include "legacy/inputfileeditor.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "legacy/sectionshape.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/editor/weditfile.h"
#include "toolkit/editor/weditpos.h"
#include "toolkit/editor/weditputtext.h"

namespace {

// Both characters count in the editor's positions, so a line end adds two.
constexpr std::string_view CRLF = "\r\n";
// Longer labels are cut and shorter ones filled to this width, which lets the value's position be
// worked out without measuring the label.
constexpr int LabelWidth = 75;
// Where the value text of an item line starts: after the label field and one TAB.
constexpr int ValueColumn = LabelWidth + 1;

// A value as an item line shows it, and the length its highlight covers before the CR.
struct Value {
    std::string text;
    int n = 0;
};

// A number's value text: the converted field without its trailing blanks, its leading blanks
// moved to its end ("    50" by (I7) shows as "50     ").
Value numberValue(std::string_view field) {
    const std::size_t last = field.find_last_not_of(' ');
    // A field of blanks gives an empty text with a highlight of 0.
    if (last == std::string_view::npos) return {};
    const std::string_view kept = field.substr(0, last + 1);
    const std::size_t lead = kept.find_first_not_of(' ');
    // The length stays that of the field: 50 by (I7) is highlighted over seven places, five of
    // them blank.
    return {std::string(kept.substr(lead)) + std::string(lead, ' '), static_cast<int>(kept.size())};
}

Value integerValue(int v, std::string_view format) {
    // Ten places hold the widest integer format used here, (I7).
    std::array<char, 10> buffer{};
    IntegerToString(v, buffer, format);
    return numberValue({buffer.data(), buffer.size()});
}

Value realValue(double v, std::string_view format) {
    // (ES11.3) is written into a buffer of 15; every other format into one of 10.
    std::array<char, 15> buffer{};
    // (ES11.3) needs eleven places, one more than the common buffer has; (F10.2) just fills that
    // one.
    const std::size_t size = format == "(ES11.3)" ? 15 : 10;
    IDoubleToString(v, {buffer.data(), size}, format);
    return numberValue({buffer.data(), size});
}

// A fixed word shown as it stands, highlighted over its whole length.
Value choice(std::string_view word) { return {std::string(word), static_cast<int>(word.size())}; }

// A text of the model: trailing blanks gone, leading blanks kept.
Value textValue(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    const std::string_view kept = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
    return {std::string(kept), static_cast<int>(kept.size())};
}

// A text whose line breaks are each CR, LF: the positions count every line end as two
// characters, however the text stored it (the Title dialog keeps bare line feeds).
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += CRLF;
            // Steps over the LF of a CR LF pair, which would otherwise count as a second break. A
            // lone CR or LF becomes one pair, so two letters with a bare line feed between them
            // turn from three characters into four.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string labelField(std::string_view label) {
    std::string field(label.substr(0, LabelWidth));
    field.resize(LabelWidth, ' ');
    return field;
}

// The viewer's lines: each one inserted at the start of the editor's empty last line, LINE
// naming that line and IPOS1 its first position.
struct Viewer {
    // IPOS1 stays put during an insertion, so formats set afterwards can be measured from it.
    // titleSection moves it on to the value for a while; the next lineStart sets it back to a line
    // start.
    int LINE = 0, IPOS1 = 0, IPOS2 = 0, POS1 = 0, POS2 = 0;
    int ICOLORFONTBLUE = 0, ICOLORFONTBLACK = 0, ICOLORFONTGREY = 0;

    // Asks the editor for the position, so the text above must already be in place.
    void lineStart() { IPOS1 = WEditPos(2, LINE); }
    // Goes down by one line, which fits an insertion with a single line end; after the
    // description, which may hold several, titleSection reads LINE back instead.
    void advance() {
        ++LINE;
        lineStart();
    }
    void insert(std::string_view text) { WEditPutTextPart(text, IPOS1); }

    // The caller gives d, the count of characters to be set bold and blue; it is not taken from
    // the word.
    void heading(std::string_view word, int d) {
        insert(std::string(word) + std::string(CRLF));
        WEditFormatText(IPOS1, {.end = IPOS1 + d, .bold = 1, .colour = ICOLORFONTBLUE});
    }
    void blank() { insert(CRLF); }
    void rule(int hyphens) { insert(std::string(static_cast<std::size_t>(hyphens), '-') + std::string(CRLF)); }
    // From this line on the text is plain black again. The editor does not hand a format given
    // at the end of its text on to the text inserted there next, so a section's first item line
    // is written first and then reset with everything after it.
    void plainReset() { WEditFormatText(IPOS1, {.end = IPOS1 + 5000, .bold = 0, .colour = ICOLORFONTBLACK}); }
    void highlight(int from, int n) {
        POS1 = from;
        POS2 = from + n;
        WEditFormatText(POS1, {.end = POS2, .bold = 0, .background = ICOLORFONTGREY});
    }
    void itemText(std::string_view label, const Value& v) {
        insert(labelField(label) + "\t" + v.text + std::string(CRLF));
    }
    // Writes on the current line without moving LINE, so the caller has to advance first.
    void item(std::string_view label, const Value& v) {
        itemText(label, v);
        highlight(IPOS1 + ValueColumn, v.n);
    }
    void firstItem(std::string_view label, const Value& v) {
        itemText(label, v);
        // The reset covers the value's positions too, so it goes before the highlight.
        plainReset();
        highlight(IPOS1 + ValueColumn, v.n);
    }
    // An item line on a fresh line, the common case.
    void next(std::string_view label, const Value& v) {
        advance();
        item(label, v);
    }
    // Leaves LINE on the blank line itself; the next text needs another advance.
    void nextBlank() {
        advance();
        blank();
    }
};

// Cuts or fills the text to 55 characters, so the banner lines are equally wide.
std::string bannerLine(std::string_view text) {
    std::string line(text.substr(0, 55));
    line.resize(55, ' ');
    return line + std::string(CRLF);
}

std::string banner() {
    std::string b = bannerLine(std::string(55, '='));
    b += bannerLine("    EOVEK - Vellisont");
    b += bannerLine("    Version 2014.4.15");
    b += bannerLine("    Single-pile input of the older pile model");
    b += bannerLine("    Shown as entered, read-only");
    b += bannerLine(std::string(55, '='));
    return b;
}

void titleSection(Viewer& v) {
    v.LINE = 7;
    v.lineStart();
    v.heading("Title", 5);
    v.nextBlank();
    v.advance();
    const std::pair<std::string_view, std::string_view> items[] = {{"Project Title:", PROJECTTITLE.view()},
                                                                   {"Job Number:", JOBNUMBER.view()},
                                                                   {"Design Engineer:", DESIGNENGINEER.view()}};
    for (std::size_t i = 0; i < std::size(items); ++i) {
        // The advance before the loop has already moved to the first item's line.
        if (i > 0) v.advance();
        const Value value = textValue(items[i].second);
        v.itemText(items[i].first, value);
        // Runs while IPOS1 is still the line start; after the next statement the reset would miss
        // the label.
        if (i == 0) v.plainReset();
        v.IPOS1 += ValueColumn;
        v.IPOS2 = v.IPOS1 + value.n;
        v.highlight(v.IPOS1, value.n);
    }
    // The date stands after two TABs.
    v.advance();
    const Value date = textValue(PROJECTDATE.view());
    v.insert(labelField("Date:") + "\t\t" + date.text + std::string(CRLF));
    // The second TAB puts the date at offset 77 instead of 76.
    v.IPOS1 += ValueColumn + 1;
    v.IPOS2 = v.IPOS1 + date.n;
    v.highlight(v.IPOS1, date.n);

    // The description may hold line ends of its own: the line that follows it is read back.
    v.advance();
    // Line ends are made uniform before the length is taken, so n matches the positions the text
    // takes up in the editor.
    const Value description = textValue(withCrLf(PROJECTDESCRIPTION.view()));
    v.item("Description:", description);
    // 78 is the 76 positions before the value plus two for the closing CR LF, so the sum goes past
    // the item however many lines it has. A description of 20 characters gives IPOS1 + 99.
    v.IPOS2 = v.IPOS1 + (78 + description.n) + 1;
    WDebugInteger("IPOS1,", v.IPOS1);
    WDebugInteger("IPOS2,", v.IPOS2);
    v.LINE = WEditPos(1, v.IPOS2);
    WDebugInteger("Line,", v.LINE);
    v.lineStart();
    v.rule(75);
    v.nextBlank();
}

// Starts below the blank line the title section ended on and leaves LINE on a closing blank line
// of its own, as pileSection and soilSection do for the section after them.
void optionSection(Viewer& v) {
    const Value ne = integerValue(NE, "(I7)");
    const Value tol = realValue(TOL, "(ES7.1)");
    const Value nstep = integerValue(NSTEP, "(I7)");
    const Value nload = integerValue(NLOAD, "(I7)");
    const Value maxdisp = realValue(MAXDISP, "(F7.2)");
    const Value stinc = realValue(STINC, "(F7.2)");
    // A unit type other than 1 is shown as English.
    const Value units = choice(UNITTYPE == 1 ? "SI Units" : "English Units");

    v.advance();
    v.heading("Option", 6);
    v.nextBlank();
    v.advance();
    v.firstItem("Number of Pile Elements:", ne);
    v.next("Convergence Tolerance:", tol);
    v.next("Maximum number of iterations for each step:", nstep);
    v.next("Maximum number of load steps:", nload);
    v.next("Maximum displacement at the pile head (m):", maxdisp);
    v.next("Initial load step:", stinc);
    v.next("Units of Input and Analyses:", units);
    v.advance();
    v.rule(85);
    v.nextBlank();
}

// The dimension lines of the six section shapes. The shape names and "Partially Restrained"
// below are spelt right, as every other listing of the program spells them.
const SectionShape* shapeOf(int sectionType) {
    // The entries point at P1 to P4, so the one table built on the first call still shows the
    // values held at a later call.
    static const std::array<SectionShape, 6> shapes = {{
        {"Circular Section", {{{"Section Diameter (m):", &P1}}}},
        {"Rectangular Section", {{{"Section Width (m):", &P1}, {"Section Height (m):", &P2}}}},
        {"Octagonal Section", {{{"Section Diameter (m):", &P1}}}},
        {"H Section",
         {{{"Section Width (m):", &P1},
           {"Section Height (m):", &P2},
           {"Web Thickness (m):", &P3},
           {"Flange Thickness (m):", &P4}}}},
        {"Pipe Section", {{{"Outside Diameter (m):", &P1}, {"Inside Diameter (m):", &P2}}}},
        {"User Defined Section", {{{"Section width (m):", &P1}}}},
    }};
    // Section types count from 1. Another number gives null, and pileSection then leaves out the
    // type and dimension lines.
    return sectionType >= 1 && sectionType <= 6 ? &shapes[static_cast<std::size_t>(sectionType - 1)] : nullptr;
}

// A row of the segment table: the segment number stands in the label and is highlighted there
// too.
void segmentRow(Viewer& v, std::string_view prefix, int k, std::string_view suffix, double value,
                std::string_view format) {
    // (I2) gives two characters for 1 to 99, with the blank of a single digit moved behind it,
    // which is why the highlight in the label can be a fixed 2.
    const Value number = integerValue(k, "(I2)");
    v.advance();
    v.item(std::string(prefix) + number.text + std::string(suffix), realValue(value, format));
    // The length prefix has 27 characters, so there the number is highlighted from IPOS1 + 27.
    v.highlight(v.IPOS1 + static_cast<int>(prefix.size()), 2);
}

void pileSection(Viewer& v) {
    v.advance();
    v.heading("Pile Input", 9);
    v.nextBlank();
    v.advance();
    v.firstItem("Pile Type", choice(PILETYPE == 1 ? "Driven Pile" : "Bored Pile/Drilled Shaft"));
    if (const SectionShape* shape = shapeOf(SECTIONTYPE)) {
        v.next("Section Type:", choice(shape->name));
        // A slot without a value pointer is unused: a circle fills one, an H section four.
        for (const SectionDimension& d : shape->dimensions)
            if (d.value) v.next(d.label, realValue(*d.value, "(F5.2)"));
    }
    v.nextBlank();
    v.next("Pile Length (m):", realValue(PL, "(F6.2)"));
    v.next("Pile Material Stiffness (kPa):", realValue(PILEE, "(ES11.3)"));
    // The user-defined section is the one whose perimeter, area and inertia are shown as numbers;
    // the other types show a word.
    if (SECTIONTYPE == 6) {
        v.next("Pile Perimeter (m):", realValue(PILELS, "(F5.3)"));
        v.next("Section Area (m^2):", realValue(PILEAS, "(F5.3)"));
        v.next("Moment of Inertia (m^4):", realValue(PILEI, "(ES11.3)"));
    } else {
        v.next("Pile Perimeter (m):", choice("Default"));
        v.next("Section Area (m^2):", choice("Default"));
        v.next("Moment of Inertia (m^4):", choice("Default"));
    }
    v.nextBlank();
    v.next("Surface Angle (deg):", realValue(SURFACEANGLE, "(F6.2)"));
    v.next("Pile Batter (deg):", realValue(PILEBATTER, "(F6.2)"));
    v.next("Pile Top Level (m):", realValue(PILETOPRL, "(F6.2)"));
    v.nextBlank();
    v.next("Plastic Pile Section:", choice(NONLINEARPILE == 1 ? "Yes" : "No"));
    v.next("Pile Segment Number:", integerValue(PILESEGNUM, "(I2)"));
    // The segment arrays hold ten segments: a larger count shows those ten.
    const int segments = std::min(PILESEGNUM, MAXPILESEGMENTS);
    for (int k = 1; k <= segments; ++k) segmentRow(v, "Length for Pile Segment No ", k, " (m):", PILESEGLENGTH(k), "(F6.1)");
    // A second loop, so that the lengths stand together before the stiffnesses or moments.
    for (int k = 1; k <= segments; ++k) {
        // SECTIONYIELDMOMENT serves both cases: NONLINEARPILE decides whether its value is
        // labelled a stiffness or a plastic moment.
        if (NONLINEARPILE == 0)
            segmentRow(v, "Bending Stiffness for Pile Segment No ", k, "(kPa):", SECTIONYIELDMOMENT(k), "(F10.2)");
        else
            segmentRow(v, "Plastic Moment for Pile Segment No ", k, " (kN.m):", SECTIONYIELDMOMENT(k), "(F10.2)");
    }
    v.nextBlank();
    constexpr std::array<std::string_view, 3> heads = {"Free Pile Head", "Rigid Pile Head", "Partially Restrained"};
    // The option counts from 0, unlike the section type. A value outside 0 to 2 would index past
    // the names, so the line is left out.
    if (BOUNDARYOPTION >= 0 && BOUNDARYOPTION <= 2) {
        v.next("Pile Head Boundary Condition:", choice(heads[static_cast<std::size_t>(BOUNDARYOPTION)]));
        if (BOUNDARYOPTION == 2) v.next("Rotational Spring (kN.m/rad):", realValue(PILEHEADSPRING, "(F10.2)"));
    }
    v.advance();
    v.rule(85);
    v.nextBlank();
}

// The parameter lines of the p-y models: label, row of PYPARA, value format.
struct Parameter {
    std::string_view label;
    // Rows of PYPARA count from 1, so the 0 a slot gets by default marks it as unused and
    // soilSection skips it.
    int row = 0;
    std::string_view format;
};
// Six slots fit the longest lists, those of models 24 and 41.
struct SoilModel {
    int code = 0;
    std::string_view name;
    std::array<Parameter, 6> parameters;
};

// Labels used by several models. A label has to fit the 75 places of the label field; the longest
// in the table below has 68.
constexpr std::string_view UnitWeight = "Soil Unit Weight (kN/m^3):";
constexpr std::string_view Cu = "Undrained shear strength (kPa):";
constexpr std::string_view CuRate = "Increase rate of undrained shear strength with depth (kPa/m):";
constexpr std::string_view Phi = "Effective friction angle (deg):";
constexpr std::string_view Subgrade = "Subgrade K (kN/m^3):";
constexpr std::string_view Ucs = "Unconfined Compressive strength (MPa):";
constexpr std::string_view Young = "Young's Modulus (kPa):";
constexpr std::string_view YoungRate = "Increase rate of Young's Modulus with Depth (kPa/m):";

// What a row means depends on the model: row 4 is J for 21, the initial modulus for 41 and the
// spring constant for 52. The lines appear in the order listed, not by row number, so row 7 can
// follow row 2. Model 33 lists no parameters and shows its name alone.
constexpr std::array<SoilModel, 15> soilModels = {{
    {11, "Air", {{{UnitWeight, 1, "(F7.2)"}}}},
    {12, "Water", {{{UnitWeight, 1, "(F7.2)"}}}},
    {21,
     "API Soft Clay",
     {{{UnitWeight, 1, "(F7.2)"},
       {Cu, 2, "(F7.2)"},
       {CuRate, 7, "(F7.2)"},
       {"E50 Parameter:", 3, "(F7.3)"},
       {"J Parameter:", 4, "(F7.3)"}}}},
    {22,
     "Soft Clay (Matlock)",
     {{{UnitWeight, 1, "(F7.2)"},
       {Cu, 2, "(F7.2)"},
       {CuRate, 7, "(F7.2)"},
       {"E50 Parameter:", 3, "(F7.3)"},
       {"J Parameter:", 4, "(F7.2)"}}}},
    {23,
     "Stiff Clay without water (Reese)",
     {{{UnitWeight, 1, "(F7.2)"},
       {Cu, 2, "(F7.2)"},
       {CuRate, 7, "(F7.2)"},
       {"E50 Parameter:", 3, "(F8.5)"},
       {"J Parameter:", 4, "(F8.5)"}}}},
    {24,
     "Modified Stiff Clay without water (Brown)",
     {{{UnitWeight, 1, "(F7.2)"},
       {Cu, 2, "(F7.2)"},
       {CuRate, 7, "(F7.2)"},
       {"E50 Parameter:", 3, "(F8.5)"},
       {"J Parameter:", 4, "(F8.5)"},
       {Subgrade, 5, "(F10.2)"}}}},
    {25,
     "Stiff Clay with water (Reese)",
     {{{UnitWeight, 1, "(F7.2)"},
       {Cu, 2, "(F7.2)"},
       {CuRate, 7, "(F7.2)"},
       {"E50 Parameter:", 3, "(F8.5)"},
       {Subgrade, 5, "(F10.2)"}}}},
    {31, "API Sand", {{{UnitWeight, 1, "(F7.2)"}, {Phi, 2, "(F7.2)"}, {Subgrade, 5, "(F10.2)"}}}},
    {32, "Sand (Reese)", {{{UnitWeight, 1, "(F7.2)"}, {Phi, 2, "(F7.2)"}, {Subgrade, 5, "(F10.2)"}}}},
    {33, "Liquefied Sand", {}},
    {41,
     "Weak Rock (Reese)",
     {{{UnitWeight, 1, "(F7.2)"},
       {Ucs, 2, "(F7.2)"},
       {"Increase rate of unconfined compressive strength with depth (MPa/m):", 7, "(F7.2)"},
       {"Eps-rm Parameter:", 3, "(F10.5)"},
       {"Initial Modulus, Eir (kPa):", 4, "(F10.2)"},
       {"Rock RQD:", 5, "(F7.2)"}}}},
    {42, "Strong Rock", {{{UnitWeight, 1, "(F7.2)"}, {Ucs, 2, "(F7.2)"}}}},
    {43,
     "Massive Rock",
     {{{UnitWeight, 1, "(F7.2)"}, {Ucs, 2, "(F7.2)"}, {Young, 4, "(F10.2)"}, {YoungRate, 8, "(F7.2)"}}}},
    {51,
     "Elastic-Plastic Model",
     {{{UnitWeight, 1, "(F7.2)"},
       {Ucs, 2, "(F7.2)"},
       {Young, 4, "(F10.2)"},
       {"Poisson's Ratio:", 5, "(F7.2)"},
       {YoungRate, 8, "(F10.2)"}}}},
    {52,
     "Elastic Model",
     {{{UnitWeight, 1, "(F7.2)"},
       {"Spring Constant (kPa):", 4, "(F10.2)"},
       {"Increase rate of Spring Constant with Depth (kPa/m):", 8, "(F10.2)"}}}},
}};

// Null for a code the table lacks; soilSection then writes neither model name nor parameters for
// that layer.
const SoilModel* soilModelOf(int code) {
    for (const SoilModel& m : soilModels)
        if (m.code == code) return &m;
    return nullptr;
}

void soilSection(Viewer& v) {
    v.advance();
    v.heading("Soil Layer", 10);
    v.nextBlank();
    v.advance();
    const Value total = integerValue(LAYERNO, "(I2)");
    v.itemText("The total number of soil layers:", total);
    v.IPOS2 = v.IPOS1 + 5000;
    v.plainReset();
    v.highlight(v.IPOS1 + ValueColumn, total.n);

    constexpr std::array<std::string_view, 4> classes = {"Null Material", "Clay Material", "Sand Material",
                                                         "Weak Rock Material"};
    // Caps the loop at the capacity of the layer arrays; the total above still shows LAYERNO
    // itself.
    const int layers = std::min(LAYERNO, MAXLAYERS);
    for (int k = 1; k <= layers; ++k) {
        v.nextBlank();
        v.next("Soil Layer No:", integerValue(k, "(I2)"));
        // Treated like a number, so a name's leading blanks move to its end and the text starts
        // right at the value column.
        v.next("Soil Layer Name:", numberValue(LAYERNAME(k).view()));
        // A value other than 0 or 1 gets no line, and neither does a layer type outside 1 to 4
        // below.
        if (WATERTABLE(k) == 1) v.next("Soil Layer under water table:", choice("Yes"));
        else if (WATERTABLE(k) == 0) v.next("Soil Layer under water table:", choice("No"));
        if (LAYERTYPE(k) >= 1 && LAYERTYPE(k) <= 4)
            v.next("Soil Layer Type:", choice(classes[static_cast<std::size_t>(LAYERTYPE(k) - 1)]));
        v.next("Soil Layer Thickness (m):", realValue(LAYERTHK(k), "(F7.2)"));
        // The model code is stored as a real; it is read truncated toward zero.
        if (const SoilModel* m = soilModelOf(static_cast<int>(PYPARA(6, k)))) {
            v.next("Soil Model Type:", choice(m->name));
            for (const Parameter& p : m->parameters)
                if (p.row > 0) v.next(p.label, realValue(PYPARA(p.row, k), p.format));
        }
    }
    v.advance();
    v.rule(85);
    v.nextBlank();
}

// The three flags read here mean absence when they are 1: no cyclic loading, no distributed load,
// no group effect.
void loadSection(Viewer& v) {
    v.advance();
    v.heading("Load", 4);
    v.nextBlank();
    v.advance();
    if (DEFAULTCYCLELOADING == 1) {
        v.firstItem("Load Type:", choice("Static"));
    } else {
        const Value cycles = integerValue(CYCLELOADNUMBER, "(I4)");
        v.firstItem("Load Type:", choice("Cyclic"));
        v.next("Number of Cyclic Loads:", cycles);
    }
    v.nextBlank();
    v.advance();
    v.insert(std::string("Load at the pile head") + std::string(CRLF));
    // 21 is the length of the words, so the underline stops before the line end.
    WEditFormatText(v.IPOS1, {.end = v.IPOS1 + 21, .underline = 1});
    v.next("Horizontal force at pile head (kN):", realValue(LOADINPUT(1), "(F10.2)"));
    v.next("Bending moment at pile head (kN.m):", realValue(LOADINPUT(2), "(F10.2)"));
    v.next("Vertical force at pile head (kN):", realValue(VERTICALLOADINPUT(1), "(F10.2)"));
    v.nextBlank();

    if (DEFAULTDISTRIBUTEDLOAD == 1) {
        v.next("Distributed load along the pile shaft:", choice("No"));
    } else {
        const Value rows = integerValue(DISTRILOADNUM, "(I4)");
        // The same label as the "No" line, spelt right.
        v.next("Distributed load along the pile shaft:", choice("Yes"));
        v.next("Number of Distributed Load Points:", rows);
        // A row's values are stored at its node's index; its depth follows from the node.
        const int count = std::min(DISTRILOADNUM, MAXDISTRILOADROWS);
        for (int k = 1; k <= count; ++k) {
            v.nextBlank();
            v.next("Distributed Load No:", integerValue(k, "(I3)"));
            // k counts the rows while node is the index of the stored loads: a first row at node
            // 11 takes its force and moment from element 11 of their arrays.
            const int node = DISTRILOADNODEARRAY(k);
            // A node number past the arrays indexes no stored values: the row shows its number alone.
            if (node < 1 || node > MAXDISTRILOADROWS) continue;
            // Node 1 lies at depth 0. With PL = 20, NE = 100 and node 11 the depth is 20 x 10 /
            // 100 = 2 m. A pile without elements would divide by zero, so its depth is put as 0.
            const double depth = NE > 0 ? PL * (node - 1) / NE : 0.0;
            v.next("Distributed Load Depth (m):", realValue(depth, "(F7.2)"));
            v.next("Distributed Horizontal Load (kN/m):", realValue(DISTRIHORLOADARRAY(node), "(F10.2)"));
            v.next("Distributed Bending Moment (kN.m/m):", realValue(DISTRIBMARRAY(node), "(F10.2)"));
        }
    }
    v.nextBlank();

    // The multipliers are listed for a group alone, so without one the listing ends here.
    if (DEFAULTGROUPEFFECTS == 1) {
        v.next("Pile Group Effect:", choice("No"));
        return;
    }
    v.next("Pile Group Effect:", choice("Yes"));
    v.next("Number of P-Multiplier:", integerValue(LAYERNO, "(I2)"));
    const int layers = std::min(LAYERNO, MAXLAYERS);
    // (I3) puts the number in three places with its blanks behind it, so layer 7 has two blanks
    // between the digit and the colon.
    for (int k = 1; k <= layers; ++k)
        v.next("P-Multiplier for Layer No " + integerValue(k, "(I3)").text + ": ", realValue(PMARRAY(k), "(F10.2)"));
}

}  // namespace

void INPUTFILEEDITOR() {
    const int ICOLOR = IGrRGB(245, 245, 245);
    // One Viewer goes through all five sections and carries the line count and the colours along.
    Viewer v;
    v.ICOLORFONTBLUE = IGrRGB(0, 0, 255);
    v.ICOLORFONTBLACK = IGrRGB(0, 0, 0);
    // Red at 255 with green and blue at 210 is a light pink, whatever the name says; it is the
    // background behind the values.
    v.ICOLORFONTGREY = IGrRGB(255, 210, 210);

    int CHILDWIN = 0;
    WindowOpenChild(CHILDWIN,
                    {.width = 600, .height = 600, .title = "TOVEK Input File Viewer", .backgroundColour = ICOLOR});
    WEditFile({.fileName = "", .mode = 3, .flags = 8388965, .font = 3, .size = 8});
    WEditPutText(banner());

    titleSection(v);
    optionSection(v);
    pileSection(v);
    soilSection(v);
    loadSection(v);
}
