/*
 * Turns the single-pile input held in the model's global variables into a fixed-column text, saves
 * it under a name derived from the project file, and shows the saved file in an editor child
 * window. inputSummaryText() passes one Listing through the section functions, whose call order is
 * the order of the text; each places fields by column in a Line and appends it. The section
 * functions only read the model, so values changed later do not reach a summary already built.
 * OPENINPUTTEXTFILE() must finish writing before it opens the window, because the editor is given
 * the file's name and not the text.
 */
#include "legacy/openinputtextfile.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "legacy/sectionshape.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/letters/windows1252.h"
#include "toolkit/base/atomicfile.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/editor/weditfile.h"

namespace {

constexpr std::string_view ViewerTitle = "Keldura 2014 Input File Viewer";
// Written in the columns of the additional soil table that a layer's model does not use.
constexpr std::string_view DASHTEXT = "-    ";

// One line of the listing, columns counted from 1, a letter to a column. A field written over
// earlier columns replaces them; the line ends at the last column written. The listing is UTF-8
// throughout: a text of one-byte letters (an older project's) is written in its letters.
class Line {
public:
    // The text's first `most` letters.
    Line& text(int column, std::string_view s, std::size_t most = std::u32string::npos) {
        // The text is converted and decoded before anything is measured, so both `most` and the
        // column positions count letters. A letter that takes two bytes in UTF-8 still fills one
        // column and cannot be cut in half.
        const std::string utf8 = textLetters(s);
        std::u32string letters;
        for (std::size_t i = 0; i < utf8.size() && letters.size() < most;) letters += nextUtf8(utf8, i);
        // Columns start at 1 and the index at 0, so `column` must be at least 1; a 0 would wrap
        // round to a huge unsigned position.
        const std::size_t from = static_cast<std::size_t>(column - 1);
        // Growing first fills any gap with blanks and keeps the replace below inside the string. A
        // label ending in column 66 followed by a number at column 69 gets blanks in 67 and 68. A
        // field shorter than what it covers leaves the rest of the older text standing.
        if (chars_.size() < from + letters.size()) chars_.resize(from + letters.size(), U' ');
        chars_.replace(from, letters.size(), letters);
        return *this;
    }
    // When the value cannot be formatted the field is written as an empty text: nothing appears at
    // the column, but the line is still filled with blanks up to the column before it, so later
    // fields keep their places.
    Line& integer(int column, long long v, std::string_view format) {
        return text(column, vl::formatInteger(v, format).value_or(""));
    }
    Line& real(int column, double v, std::string_view format) {
        return text(column, vl::formatReal(v, format).value_or(""));
    }
    // Blanks up to the column, the line's last.
    Line& through(int column) {
        // Only lengthens the line. One that already reaches past the column keeps its full length
        // and no letter is cut off.
        if (static_cast<int>(chars_.size()) < column) chars_.resize(static_cast<std::size_t>(column), U' ');
        return *this;
    }
    std::string str() const {
        std::string out;
        for (const char32_t c : chars_) appendUtf8(out, c);
        return out;
    }

private:
    std::u32string chars_ = U" ";  // column 1 of every line stays blank
};

// Collects the finished lines in one string, each closed with a carriage return and line feed. Its
// label helpers share one alignment, so labels of different lengths line up on their "=" signs.
class Listing {
public:
    void add(const Line& line) { text_ += line.str() + "\r\n"; }
    void empty() { text_ += "\r\n"; }
    // Unlike empty(), this first writes a line holding a single blank and then an empty one; it
    // closes the larger tables.
    void spacer() { text_ += " \r\n\r\n"; }
    // 57 "=", the name between blanks, and "=" up to the line's length (counted from column 2).
    void rule(std::string_view name, int length) {
        std::string s(57, '=');
        s += ' ';
        s += name;
        s += ' ';
        // The resize supplies the "=" signs on the right. For "Program Title" the text so far is
        // 57 + 1 + 13 + 1 = 72 letters, so a length of 136 adds 64 more and the line ends in
        // column 137. A name too long for the length would be cut here.
        s.resize(static_cast<std::size_t>(length), '=');
        add(Line().text(2, s));
    }
    // A label ending in "=" with its "=" in column 66, then a number at column 69.
    void labelInteger(std::string_view label, long long v, std::string_view format) {
        add(Line().text(labelColumn(label), label).integer(69, v, format));
    }
    void labelReal(std::string_view label, double v, std::string_view format) {
        add(Line().text(labelColumn(label), label).real(69, v, format));
    }
    // ... or a text at column 70.
    void labelText(std::string_view label, std::string_view value) {
        add(Line().text(labelColumn(label), label).text(70, value));
    }
    // A label and its word written as one text, the "=" in column 66.
    void choice(std::string_view label, std::string_view word, int through = 0) {
        Line line;
        // The label ends in column 66 and three blanks follow, so the word starts in column 70,
        // the same column labelText() uses for its value.
        line.text(labelColumn(label), std::string(label) + "   " + std::string(word));
        if (through > 0) line.through(through);
        add(line);
    }
    const std::string& text() const { return text_; }

private:
    // "Title =" has 7 letters and starts in column 66 - 7 + 1 = 60, which puts its "=" in column
    // 66. The size is in bytes, so the alignment holds for labels of plain ASCII letters, as used
    // here.
    static int labelColumn(std::string_view label) { return 66 - static_cast<int>(label.size()) + 1; }
    std::string text_;
};

// Moves the blanks at the front of a text to its end and keeps its length: "  Clay" becomes "Clay
// ". For an empty or all-blank text the search finds nothing and the minimum with the size makes
// `lead` the whole length, so the text comes back unchanged.
std::string withLeadingBlanksLast(std::string_view text) {
    const std::size_t lead = std::min(text.find_first_not_of(' '), text.size());
    return std::string(text.substr(lead)) + std::string(lead, ' ');
}

void banner(Listing& out) {
    out.add(Line().text(2, std::string(136, '=')));
    out.add(Line().text(38, "Vellisont - Pile Group Analysis").through(140));
    out.add(Line().text(60, "Version 2.0").through(110));
    out.add(Line().text(48, "Input summary of the single-pile model"));
    out.add(Line().text(48, "as entered, for checking before a run"));
    out.add(Line().text(2, std::string(136, '=')));
    out.empty();
    out.empty();
}

void titleSection(Listing& out) {
    out.rule("Program Title", 136);
    out.empty();
    out.labelText("Title =", PROJECTTITLE.view());
    out.labelText("Job Number =", JOBNUMBER.view());
    out.labelText("Engineer =", DESIGNENGINEER.view());
    out.labelText("Client =", CLIENTNAME.view());
    out.labelText("Date =", PROJECTDATE.view());
    out.labelText("Description =", PROJECTDESCRIPTION.view());
    out.empty();
}

void optionSection(Listing& out) {
    out.rule("Program Option", 136);
    out.empty();
    out.labelInteger("Maximum number of load steps =", NLOAD, "(I5)");
    out.labelInteger("Maximum number of iterations for each step =", NSTEP, "(I5)");
    out.labelReal("Maximum displacement at the pile head (m)  =", MAXDISP, "(F5.2)");
    out.labelReal("Convergence Tolerance =", TOL, "(ES11.4)");
    out.labelReal("Initial load step =", STINC, "(F5.2)");
    out.labelInteger("Number of Pile Elements =", NE, "(I3)");
    // Only the value 1 is listed as SI; every other value falls to the second name.
    out.choice("Engineering Units =", UNITTYPE == 1 ? "SI Units" : "English Units");
    out.empty();
}

// Lists the section's shape, its dimensions and its derived properties. pileSection() calls it
// between the pile type and the material stiffness.
void sectionLines(Listing& out) {
    // The table is built once but holds the addresses of the model variables, so each call prints
    // their current values. P1 to P4 are shared between shapes: P1 is a diameter for a circular
    // section and a width for a rectangular one. The position in the table is the section type
    // less one, so the order must not change.
    static const std::array<SectionShape, 6> shapes = {{
        {"Circular Section", {{{"Section Diameter (m) =", &P1}}}},
        {"Rectangular Section", {{{"Section Width (m) =", &P1}, {"Section Height (m) =", &P2}}}},
        {"Octagonal Section", {{{"Section Diameter (m) =", &P1}}}},
        {"Steel H Section",
         {{{"Section Width (m) =", &P1},
           {"Section Height (m) =", &P2},
           {"Web Thickness (m) =", &P3},
           {"Flange Thickness (m) =", &P4}}}},
        {"Steel Pipe Section", {{{"External Diameter (m) =", &P1}, {"Internal Diameter (m) =", &P2}}}},
        {"User Defined Section",
         {{{"Section Diameter (m) =", &P1}, {"Pile Perimeter (m) =", &PILELS}, {"Section Area (m^2) =", &PILEAS}}}},
    }};
    // Guards the table index below. A type outside 1 to 6 leaves out the whole block, its closing
    // empty line included, and the listing goes on with the material stiffness.
    if (SECTIONTYPE < 1 || SECTIONTYPE > 6) return;
    const SectionShape& shape = shapes[static_cast<std::size_t>(SECTIONTYPE - 1)];
    out.choice("Section Type =", shape.name, 120);
    // Shapes with fewer dimensions leave the remaining entries without a value pointer, and those
    // are passed over.
    for (const SectionDimension& d : shape.dimensions)
        if (d.value) out.labelReal(d.label, *d.value, "(F5.2)");
    // For the user-defined shape the perimeter and area were already printed as entries of its
    // dimensions, so only the inertia is left. The other five shapes show the word "Default" in
    // place of these three numbers.
    if (SECTIONTYPE == 6) {
        out.labelReal("Moment of Inertia (m^4) =", PILEI, "(ES11.4)");
    } else {
        out.choice("Pile Perimeter (m) =", "Default");
        out.choice("Section Area (m^2) =", "Default");
        out.choice("Moment of Inertia (m^4) =", "Default");
    }
    out.empty();
}

void pileSection(Listing& out) {
    out.rule("Pile Information", 136);
    out.empty();
    out.choice("Pile Type =", PILETYPE == 1 ? "Driven Pile" : "Bored Pile / Drilled Shaft", 120);
    sectionLines(out);
    out.labelReal("Pile Material Stiffness (kPa) =", PILEE, "(ES11.4)");
    out.labelReal("Pile Length (m) =", PL, "(F5.1)");
    out.labelReal("Surface Angle (deg) =", SURFACEANGLE, "(F5.1)");
    out.labelReal("Pile Batter (deg) =", PILEBATTER, "(F5.1)");
    out.labelReal("Pile Top Level (m)  =", PILETOPRL, "(F5.1)");
    out.empty();

    // The flag chooses between two sets of column headings only. The segment rows further down
    // print the same arrays at the same columns in both cases.
    const bool plastic = NONLINEARPILE == 1;
    out.choice("Plastic Pile Section =", plastic ? "Yes" : "No");
    out.empty();
    if (plastic) {
        out.add(Line().text(32, "Pile Segment          Pile Segment              Pile Segment").through(102));
        out.add(Line().text(34, "Number                Length (m)              Plastic Moment (kN.m)").through(102));
    } else {
        out.add(Line().text(32, "Pile Segment          Pile Segment            Pile Segment").through(100));
        out.add(Line().text(32, "Number                Length (m)              Bending Stiffness (kPa)").through(100));
    }
    out.add(Line().text(32, "------------          ------------            -----------------------").through(100));
    // The segment arrays hold ten segments: a larger count lists those ten.
    const int segments = std::min(PILESEGNUM, MAXPILESEGMENTS);
    // A segment count of zero or less gives the headings with no rows beneath them.
    for (int k = 1; k <= segments; ++k)
        out.add(Line()
                    .integer(36, k, "(I2)")
                    .real(57, PILESEGLENGTH(k), "(F6.1)")
                    .real(83, SECTIONYIELDMOMENT(k), "(ES11.4)"));
    out.spacer();

    // 0 and 1 have their own wording; any other value is listed as partially restrained, the one
    // case in which the rotational spring is printed.
    if (BOUNDARYOPTION == 0) {
        out.choice("Pile Head Boundary Condition =", "Free Pile Head");
    } else if (BOUNDARYOPTION == 1) {
        out.choice("Pile Head Boundary Condition =", "Rigid Pile Head");
    } else {
        out.choice("Pile Head Boundary Condition =", "Partially Restrained");
        out.labelReal("Rotational Spring (kN.m/rad) =", PILEHEADSPRING, "(ES11.4)");
    }
    out.empty();
}

// The nine parameter columns of the additional soil table: where the dash text stands when a
// model does not use the column.
constexpr std::array<int, 9> dashColumns = {56, 64, 72, 81, 92, 103, 113, 124, 135};

// Says where one parameter of a soil model is read and where it is printed: PYPARA(row, layer)
// goes to table column `column`, starting at letter column `at`. The two numbers are independent,
// since several table columns can read the same PYPARA row.
struct ParameterField {
    int column = 0;  // 1 to 9; 0 ends the list
    int row = 0;     // of PYPARA
    std::string_view format;
    int at = 0;      // the field's first column
};
// Ties a model code to its printed name and the parameters it uses. Entries of `fields` left
// unfilled keep column 0, which the search over columns 1 to 9 in soilSection() cannot match, so
// their order does not matter either.
struct ModelRow {
    int code = 0;
    int soilClass = 0;  // code 51 only: the layer's class chooses the row
    std::string_view name;
    std::array<ParameterField, 6> fields;
};

// The fields of each column in the format it usually takes.
constexpr ParameterField Su{1, 2, "(F5.1)", 54}, Phi{2, 2, "(F5.1)", 62}, Ucs{3, 2, "(F5.1)", 70},
    Rate{4, 7, "(F5.1)", 77}, Eps{5, 3, "(ES9.2)", 88}, J{6, 4, "(F6.2)", 99}, K5{7, 5, "(ES9.2)", 108},
    K4{7, 4, "(ES9.2)", 108}, KRate{8, 8, "(F6.1)", 120}, Mu{9, 5, "(F5.2)", 132};

// Su, Phi and Ucs all read PYPARA row 2, so the model decides what that number means. Table column
// 7 likewise comes from row 5 through K5 or row 4 through K4. A field written out in braces
// replaces the usual one: model 41 fills column 6 from row 5, while J would take row 4. A new
// model needs a row here to appear in the table.
constexpr std::array<ModelRow, 18> modelRows = {{
    {11, 0, "Null Material - Air", {}},
    {12, 0, "Null Material - Water", {}},
    {21, 0, "API Soft Clay", {{Su, Rate, Eps, J}}},
    {22, 0, "Soft Clay - Matlock", {{Su, Rate, Eps, J}}},
    {23, 0, "Stiff Clay without Water - Reese", {{Su, Rate, Eps, J}}},
    {24, 0, "Stiff Clay with Initial Modulus", {{Su, Rate, Eps, J, K5}}},
    {25, 0, "Stiff Clay with Water - Reese", {{Su, Rate, Eps, K5}}},
    {31, 0, "API Sand", {{Phi, Rate, K5}}},
    {32, 0, "Sand - Reese", {{Phi, Rate, K5}}},
    {33, 0, "Sand - Liquefied", {}},
    {41, 0, "Weak Rock - Reese", {{Ucs, Rate, Eps, {6, 5, "(F5.2)", 100}, K4}}},
    {42, 0, "Strong Rock", {{Ucs, Rate}}},
    {43, 0, "Massive Rock", {{Ucs, Rate, {5, 3, "(F5.1)", 90}, {6, 5, "(F5.1)", 100}, K4, KRate}}},
    {44, 0, "Weak Rock - Fragio et al", {{Ucs, K4, KRate}}},
    {51, 2, "Elastic-Plastic (Cohesive Soils)", {{Su, Rate, K4, KRate, Mu}}},
    {51, 3, "Elastic-Plastic (Granular Soils)", {{Phi, K4, KRate, Mu}}},
    {51, 4, "Elastic-Plastic (Rocks)", {{Ucs, Rate, K4, KRate, Mu}}},
    {52, 0, "Elastic Soils or Rocks", {{K4, KRate}}},
}};

// Returns the first row whose code matches and whose class is 0, meaning any class, or equals the
// layer's. Code 51 with class 3 gives the granular row; code 51 with class 1 matches none and
// gives a null pointer, which the caller must test. The pointer leads into the constant table and
// needs no release.
const ModelRow* modelRowOf(int code, int soilClass) {
    for (const ModelRow& m : modelRows)
        if (m.code == code && (m.soilClass == 0 || m.soilClass == soilClass)) return &m;
    return nullptr;
}

void soilSection(Listing& out) {
    out.rule("Soil Layer Information", 136);
    out.empty();
    out.add(Line().text(2, "Basic Soil Properties:"));
    out.empty();
    constexpr std::array<std::string_view, 4> basicHeader = {
        "Soil     Soil Layer                          Soil Layer      Under Water      Soil Unit",
        "Layer    Name                                Thickness       Table            Weight",
        "Number                                          (m)                           (kN/m^3)",
        "------   ----------                          -----------     -----------      ---------",
    };
    for (std::string_view h : basicHeader) out.add(Line().text(2, h).through(91));
    // The layer arrays hold fifty layers: a larger count lists those fifty.
    const int layers = std::min(LAYERNO, MAXLAYERS);
    // The name is limited to 37 letters, columns 11 to 47, so a long one cannot run into the
    // thickness at column 49. The unit weight in the last column is PYPARA row 1.
    for (int k = 1; k <= layers; ++k) {
        const std::string_view water = WATERTABLE(k) == 0 ? "No   " : "Yes  ";
        out.add(Line()
                    .integer(3, k, "(I2)")
                    .text(11, withLeadingBlanksLast(LAYERNAME(k).view()), 37)
                    .real(49, LAYERTHK(k), "(F5.1)")
                    .text(67, water)
                    .real(82, PYPARA(1, k), "(F4.1)"));
    }
    out.spacer();

    out.add(Line().text(2, "Additional Soil Properties for Lateral Pile Response:"));
    out.empty();
    // Each heading line is stored with its starting column. The wording is spaced by hand to stand
    // over the positions in dashColumns and the `at` values of the fields, so moving a table
    // column means changing all three.
    const std::array<std::pair<int, std::string_view>, 7> header = {{
        {55, "Su      Phi     UCS    dSu/dy      Eps50      J       Ki or Kh    dKh/dy"},
        {2, "Soil    Soil Model                                  (kPa)   (Deg)   (MPa)   (kPa/m)                         "
            "(kPa/m)   (kPa/m/m)  Poisson's"},
        {2, "Layer                                                                         or         or        or       "
            "  or         or      Ratio, Mu"},
        {2, "Number                                                                                  Epsrm      RQD"},
        {78, "dUCS/dy      or        or         Es       dEs/dy"},
        {78, "(MPa/m)      Mi        GSI       (kPa)     (kPa/m)"},
        {2, "------  -----------------------------------------   -----   -----   -----   --------   --------   ------   "
            "--------   --------   ---------"},
    }};
    for (const auto& [column, h] : header) out.add(Line().text(column, h).through(140));
    for (int k = 1; k <= layers; ++k) {
        // The model code is stored as a real; it is read truncated toward zero.
        const int PYMODEL = static_cast<int>(PYPARA(6, k));
        // Both forms of the code go to the debug output before the lookup, so a layer that gets no
        // row in the table still leaves a record of its code. A stored 50.999, for example, shows
        // up as 50.
        WDebugDouble("PyPara is:", PYPARA(6, k));
        WDebugInteger("PYModel is:", PYMODEL);
        const ModelRow* m = modelRowOf(PYMODEL, LAYERTYPE(k));
        // A layer with an unlisted model is left out of this table only; it has already appeared
        // among the basic properties. The rows carry the layer number k, so the gap can be seen in
        // the numbering.
        if (!m) continue;
        std::string MODELNAME(m->name);
        // The padded name covers columns 10 to 59. The first parameter, written afterwards at
        // column 54 or 56, therefore replaces blanks and no letters of the name.
        MODELNAME.resize(50, ' ');
        Line row;
        row.integer(3, k, "(I2)").text(10, MODELNAME);
        // Each of the nine columns gets a value or a dash. For model 31 the row shows PYPARA row 2
        // at column 62, row 7 at column 77 and row 5 at column 108, with dashes in columns 1, 3,
        // 5, 6, 8 and 9. The null materials have no fields and show nine dashes.
        for (int column = 1; column <= 9; ++column) {
            const auto f = std::find_if(m->fields.begin(), m->fields.end(),
                                        [&](const ParameterField& p) { return p.column == column; });
            if (f == m->fields.end())
                row.text(dashColumns[static_cast<std::size_t>(column - 1)], DASHTEXT);
            else
                row.real(f->at, PYPARA(f->row, k), f->format);
        }
        out.add(row);
    }
    out.add(Line().text(2, std::string(138, '-') + " "));
    constexpr std::array<std::string_view, 17> notes = {
        "Notes: Su       -   Undrained shear strength of cohesive soils",
        "Phi      -   Effective friction angle of granular soils",
        "UCS      -   Unconfined compressive strength of rock",
        "dSu/dy   -   Undrained shear strength increase rate with depth",
        "dUCS/dy  -   Unconfined compressive strength increase rate with depth",
        "Eps50    -   Strain factor of cohesive soils",
        "Eprm     -   Strain factor of rock",
        "Mi       -   Empirical Parameter for Rock",
        "J        -   Dimensionless empirical constant",
        "RQD      -   RQD of rock",
        "GSI      -   GSI of rock",
        "Ki       -   Initial soil modulus",
        "Kh       -   Horizontal coefficient of subgrade reaction",
        "Es       -   Young's modulus of soils or rock mass",
        "dKh/dy   -   Increase rate of horizontal coefficient of subgrade reaction with depth",
        "dEs/dy   -   Increase rate of Young's modulus with depth",
        "mu       -   Poisson's ratio",
    };
    // The first note begins with the seven letters "Notes: ", so from column 2 its symbol falls in
    // column 9, where the other notes start.
    for (std::size_t i = 0; i < notes.size(); ++i) out.add(Line().text(i == 0 ? 2 : 9, notes[i]).through(101));
    out.spacer();
}

void loadSection(Listing& out) {
    out.rule("Loading Information", 133);
    out.empty();
    // In this section a flag value of 1 stands for the default: static loading here, no
    // distributed loads and no group effect further down. Any other value brings out the extra
    // lines.
    if (DEFAULTCYCLELOADING == 1) {
        out.choice("Load Type =", "Static");
    } else {
        out.choice("Load Type =", "Cyclic");
        out.labelInteger("Number of Cyclic Loads =", CYCLELOADNUMBER, "(I5)");
    }
    out.empty();
    out.labelReal("Axial load at the pile head (kN) =", LOADVER, "(F10.2)");
    out.labelReal("Horizontal load at the pile head (kN) =", LOADHOR, "(F10.2)");
    out.labelReal("Bending moment at the pile head (kN.m) =", LOADBM, "(F10.2)");
    out.empty();

    if (DEFAULTDISTRIBUTEDLOAD == 1) {
        out.choice("Distributed loads along the pile shaft =", "No");
    } else {
        const std::array<std::pair<int, std::string_view>, 4> header = {{
            {7, "Distributed     Node Number           Node Depth        Distributed     Distributed       Distributed"},
            {7, "Load Number     with Distributed      below Pile        Horizontal      Bending           Displacement"},
            {23, "Loads                 Head (m)          Load (kN)       Moment (kN.m)     Load (mm)"},
            {7, "-----------     -----------------     ----------        -----------     -------------     -----------"},
        }};
        for (const auto& [column, h] : header) out.add(Line().text(column, h).through(111));
        const int rows = std::min(DISTRILOADNUM, MAXDISTRILOADROWS);
        for (int k = 1; k <= rows; ++k) {
            // Row k only names a node; the loads below are then looked up by that node's number
            // and not by k.
            const int NODE = DISTRILOADNODEARRAY(k);
            Line row;
            row.integer(10, k, "(I3)").integer(29, NODE, "(I3)");
            // A row naming no node of the arrays, or a pile of no elements, has no values to list.
            if (NODE >= 1 && NODE <= MAXDISTRILOADROWS && NE >= 1) {
                // Node 1 is at the pile head and the NE elements divide the pile length evenly.
                // With PL = 20, NE = 40 and node 11 the depth is 20 * 10 / 40 = 5.0 m. The test
                // above keeps NE from being zero in this division.
                const double DEPTH = PL * (NODE - 1) / NE;
                row.real(47, DEPTH, "(F5.1)")
                    .real(63, DISTRIHORLOADARRAY(NODE), "(F8.1)")
                    .real(78, DISTRIBMARRAY(NODE), "(F8.1)")
                    .real(97, DISTRIDISPARRAY(NODE), "(F8.1)");
            }
            out.add(row);
        }
        out.add(Line().text(7, std::string(100, '-') + " "));
    }
    out.spacer();

    // This return leaves the function, so anything added after the group effect part would be
    // missing from the listing of a pile without group effect.
    if (DEFAULTGROUPEFFECTS == 1) {
        out.choice("Pile Group Effect =", "No");
        out.empty();
        return;
    }
    // This one line stands a column further left than the other label lines.
    out.add(Line().text(47, "Pile Group Effect =   Yes"));
    out.empty();
    out.add(Line().text(48, "Layer         P-Multiplier").through(78));
    out.add(Line().text(48, "Number").through(78));
    out.add(Line().text(48, "------        ------------").through(78));
    const int layers = std::min(LAYERNO, MAXLAYERS);
    for (int k = 1; k <= layers; ++k) out.add(Line().integer(48, k, "(I2)").real(63, PMARRAY(k), "(F6.2)"));
}

}  // namespace

// Builds the complete summary in memory without touching a file or a window, so the text can be
// had on its own.
std::string inputSummaryText() {
    Listing out;
    banner(out);
    titleSection(out);
    optionSection(out);
    pileSection(out);
    soilSection(out);
    loadSection(out);
    return out.text();
}

namespace {

// The project's name with its last four characters (its extension) given way to ".TXT", the
// blanks before them dropped. The cut stops at the file's folder: cutting into the folder's name
// would make the summary another folder's file ("/work/ab" to "/wor.TXT"), replaced without a
// question; a name of four characters or fewer there gives ".TXT" in its own folder.
std::string summaryFileName(std::string_view projectFileName) {
    const std::string_view name = trimmedFileName(projectFileName);
    // Without a slash rfind() gives the largest unsigned value, and adding 1 wraps it to 0.
    const std::size_t folder = name.rfind('/') + 1;  // 0 without a folder
    // "/work/pile .dat" loses its last four characters and then the blank, giving
    // "/work/pile.TXT". The size test keeps the subtraction from wrapping for names shorter than
    // four characters, and the larger of the two lengths keeps the folder whole. An empty name
    // ends up as ".TXT".
    std::string_view stem = name.substr(0, std::max(name.size() >= 4 ? name.size() - 4 : 0, folder));
    while (stem.size() > folder && stem.back() == ' ') stem.remove_suffix(1);
    return std::string(stem) + ".TXT";
}

}  // namespace

// Writes the summary and shows it, replacing what an earlier call saved under the same name.
void OPENINPUTTEXTFILE() {
    const std::string TXTFILENAME = summaryFileName(FILENAME.view());
    const FileStatus written = writeFileAtomically(TXTFILENAME, inputSummaryText());
    // Leaving here before the window opens keeps an older summary of the same name from being
    // shown as the current input.
    if (!written.ok) {
        WMessageBox(0, 3, 1, "The input summary was not written.\r\n" + written.message, ViewerTitle);
        return;
    }
    int window = 0;
    // The editor call below is given no window handle, so the child window has to be open before
    // it.
    WindowOpenChild(window, {.width = 1024, .height = 600, .title = ViewerTitle});
    WEditFile({.fileName = TXTFILENAME, .mode = 2, .menu = 0, .flags = 8388965, .font = 4, .size = 8});
}
