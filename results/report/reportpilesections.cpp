/*
 * Lists each cross-section as labelled lines: its number, then its shape with the dimensions that
 * shape uses, then the properties common to all shapes. Tables of labels and pointers to the
 * global section arrays drive the output, so a new line in the report is a new table entry rather
 * than new code. The tables hold addresses and not numbers, so the values are those current when
 * the report is written.
 */
#include "results/report/reportpilesections.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/inputpara.h"
#include "results/report/reportwriter.h"

namespace {

struct Dimension {
    std::string_view label;
    const Array1<double, MAXSECTIONS>* member;
};

// The same array serves different dimensions: P1SECTION is a diameter, a width or an external
// diameter, and P2SECTION a height or an internal diameter. Only the section code tells which
// label is right.
constexpr Dimension diameter{"Pile Diameter (m): ", &P1SECTION};
constexpr Dimension width{"Section Width (m): ", &P1SECTION};
constexpr Dimension height{"Section Height (m): ", &P2SECTION};
constexpr Dimension web{"Web Thickness (m): ", &P3SECTION};
constexpr Dimension flange{"Flange Thickness (m): ", &P4SECTION};
constexpr Dimension external{"External Diameter (m): ", &P1SECTION};
constexpr Dimension internal{"Internal Diameter (m): ", &P2SECTION};

struct Shape {
    std::string_view name;  // empty: no shape
    // Four is the largest number a shape uses, for the H sections. Entries past count have a null
    // member and must not be read.
    std::array<Dimension, 4> dimensions{};
    int count = 0;
};

// The shape of a section code; codes 7 and 8 list the members of 2 and 4 under the same labels.
Shape shapeOf(int code) {
    // The count beside each list must equal its length, as the report loop goes by it: code 5
    // lists two dimensions, external from P1SECTION and internal from P2SECTION.
    switch (code) {
        case 1: return {"Circular Section", {diameter}, 1};
        case 2: return {"Rectangular Section - Direction 1", {width, height}, 2};
        case 3: return {"Octagonal Section", {diameter}, 1};
        case 4: return {"H Section - Direction 1", {width, height, web, flange}, 4};
        case 5: return {"Pipe Section", {external, internal}, 2};
        case 6: return {"User-defined Section", {width}, 1};
        case 7: return {"Rectangular Section - Direction 2", {width, height}, 2};
        case 8: return {"H Section - Direction 2", {width, height, web, flange}, 4};
        default: return {};
    }
}

struct Property {
    std::string_view label;
    const Array1<double, MAXSECTIONS>* member;
    std::string_view format;
};

// Widths are written with four decimals, the rest in scientific form because their sizes differ
// widely: a stiffness of 30000000 kPa appears as 3.0000E+07.
constexpr std::array<Property, 7> properties{{
    {"Pile Width - x (m): ", &PILEDXSECTION, "(F15.4)"},
    {"Pile Width - z (m): ", &PILEDZSECTION, "(F15.4)"},
    {"Pile Material Stiffness (kPa): ", &PILEESECTION, "(ES15.4)"},
    {"Moment of Inertia, Ixx (m^4): ", &PILEIXXSECTION, "(ES15.4)"},
    {"Moment of Inertia, Izz (m^4): ", &PILEIZZSECTION, "(ES15.4)"},
    {"Section Perimeter (m): ", &PILELSSECTION, "(ES15.4)"},
    {"Gross Section Area (m^2): ", &PILEASSECTION, "(ES15.4)"},
}};

// A label and its value, the value styled from the label's end.
void valueLine(ReportWriter& w, std::string_view label, double value, std::string_view format) {
    w.text(label);
    // The inner call runs first: it writes the number and returns its length, which is then the
    // length of the styled range. The range starts at the label's length, so the label must open
    // the line.
    w.value(static_cast<int>(label.size()), w.real(value, format, 20, true));
    w.endLine();
}

}  // namespace

void writeReportPileSections(ReportWriter& w) {
    w.text("3.0 Pile Sections");
    w.heading(17);
    w.endLine();
    w.blankLine();
    const int sections = std::clamp(PILESECNUM, 0, MAXSECTIONS);
    for (int i = 1; i <= sections; ++i) {
        static constexpr std::string_view number = "Pile Section No: ";
        w.text(number);
        w.value(static_cast<int>(number.size()), w.integer(i, "(I4)", 4, true));
        w.endLine();
        const Shape s = shapeOf(STSECTION(i));
        // A section with an unknown code shows its number and a blank line, without dimensions or
        // properties.
        if (!s.name.empty()) {
            static constexpr std::string_view type = "Section Type: ";
            w.text(type);
            w.text(s.name);
            w.value(static_cast<int>(type.size()), static_cast<int>(s.name.size()));
            w.endLine();
            for (int d = 0; d < s.count; ++d) {
                const Dimension& dim = s.dimensions[static_cast<std::size_t>(d)];
                valueLine(w, dim.label, (*dim.member)(i), "(F15.4)");
            }
            for (const Property& p : properties) valueLine(w, p.label, (*p.member)(i), p.format);
        }
        w.blankLine();
    }
}
