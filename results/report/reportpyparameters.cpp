/*
 * Writes a block for each soil layer: name, p-y model, unit weight and the parameters that model
 * uses. The model code, held as a real in row 6 of PYPARA, steers everything: pyModelName turns it
 * into text and parameterLines into a list of labels and rows, which the report loop then prints.
 * The model names are also left in the global PYCURVEMODEL, so writing the report changes shared
 * state.
 */
#include "results/report/reportpyparameters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "model/inputpara.h"
#include "platform/letters/windows1252.h"
#include "results/report/reportwriter.h"
#include "toolkit/base/stringutils.h"

// Model name by layer number, filled while the report is written. Entries beyond the current
// number of layers keep what they held, and the slots must cover MAXLAYERS.
vl::Array1<vl::FixedText<56>, 56> PYCURVEMODEL;

namespace {

// One parameter line: its label, the PYPARA row of its value, the column where the value's
// styled range starts (-1: not styled) and the value's descriptor.
struct ParameterLine {
    std::string_view label;
    int row = 0;
    int column = 0;
    std::string_view format = "(F15.2)";
};

// The rows of PYPARA are shared between models: row 2 is an undrained strength, a friction angle
// or a compressive strength, and row 5 a subgrade modulus, RQD, GSI or Poisson's ratio. A line is
// therefore right only under the codes that list it. The column is counted from 0, so 49 is the
// place just after this 49-character label.
constexpr ParameterLine undrainedStrength{"Undrained shear strength at the layer top (kPa): ", 2, 49};
constexpr ParameterLine undrainedIncrement{
    "Increment rate of undrained shear strength from the layer top (kPa/m): ", 7, 71};
constexpr ParameterLine strainFactor{"Strain factor: ", 3, 15};
constexpr ParameterLine jFactor{"J factor: ", 4, 10};
constexpr ParameterLine subgradeModulus{"Modulus of subgrade reaction (kN/m^3): ", 5, 39};
constexpr ParameterLine frictionAngle{"Effective friction angle (deg): ", 2, 32};
constexpr ParameterLine ucs{"Unconfined Compressive Strength (kPa): ", 2, 39};
constexpr ParameterLine ucsIncrement{"Increment rate of UCS from the layer top (kPa/m): ", 7, 50};
// Two models write this label without its blank; the value range keeps the usual column.
constexpr ParameterLine ucsIncrementNoBlank{"Increment rate of UCS from the layer top (kPa/m):", 7, 50};
// Eight decimals, because this factor can be tiny: 0.00005 would read 0.00 with the usual two.
constexpr ParameterLine rockStrainFactor{"Rock Strain factor: ", 3, 20, "(F15.8)"};
constexpr ParameterLine rockModulus{"Rock Modulus at the layer top (kPa): ", 4, 37};
constexpr ParameterLine rqd{"RQD: ", 5, 5};
constexpr ParameterLine rockModulusIncrement{"Increment rate of Rock Modulus from the layer top (kPa/m): ", 8, 59};
constexpr ParameterLine mi{"Mi: ", 3, 4};
constexpr ParameterLine gsi{"GSI: ", 5, 5};
constexpr ParameterLine rockPoisson{"Poisson's Ratio: ", 5, 17};
constexpr ParameterLine youngsModulus{"Young's Modulus at the layer top (kPa): ", 4, 40};
constexpr ParameterLine youngsIncrement{"Increment rate of Young's Modulus from the layer top (kPa/m): ", 8, 62};
constexpr ParameterLine elasticPoisson{"Poisson's ratio: ", 5, 17};
constexpr ParameterLine kh{"Modulus of Subgrade Reaction(kN/m/m), Kh: ", 4, -1};
constexpr ParameterLine dkh{"Increment of Modulus of Subgrade Reaction (kN/m^3), dKh: ", 8, -1};

struct ParameterLines {
    // Six places are enough for the longest lists, those of codes 41 and 43. The add method does
    // not check the limit, so a model with a seventh line needs a larger array.
    std::array<ParameterLine, 6> line{};
    int count = 0;
    void add(std::initializer_list<ParameterLine> lines) {
        for (const ParameterLine& l : lines) line[static_cast<std::size_t>(count++)] = l;
    }
};

// The parameter lines of a model code and soil class.
ParameterLines parameterLines(int code, int soilClass) {
    ParameterLines p;
    switch (code) {
        case 21: case 22: case 23: p.add({undrainedStrength, undrainedIncrement, strainFactor, jFactor}); break;
        case 24: p.add({undrainedStrength, undrainedIncrement, strainFactor, jFactor, subgradeModulus}); break;
        case 25: p.add({undrainedStrength, undrainedIncrement, strainFactor, subgradeModulus}); break;
        case 31: case 32: p.add({frictionAngle, subgradeModulus}); break;
        case 41: p.add({ucs, ucsIncrement, rockStrainFactor, rockModulus, rqd, rockModulusIncrement}); break;
        case 42: p.add({ucs, ucsIncrementNoBlank}); break;
        case 43: p.add({ucs, ucsIncrementNoBlank, mi, rockModulus, gsi, rockModulusIncrement}); break;
        case 44: p.add({ucs, ucsIncrement, rockModulus, rockPoisson, rockModulusIncrement}); break;
        // The strength lines depend on the soil class and the three elastic lines follow in each
        // case, so class 2 gives five lines, class 3 four, and a class other than 2, 3 or 4 only
        // three. The second add appends to the first.
        case 51:
            if (soilClass == 2) p.add({undrainedStrength, undrainedIncrement});
            else if (soilClass == 3) p.add({frictionAngle});
            else if (soilClass == 4) p.add({ucs, ucsIncrement});
            p.add({youngsModulus, youngsIncrement, elasticPoisson});
            break;
        case 52: p.add({kh, dkh}); break;
        // Codes 11, 12 and 33 also end here, so their layers show the total unit weight and no
        // further parameters.
        default: break;
    }
    return p;
}

// The model code is stored as a real: its integer part, and 0 for what is no code at all.
int modelCode(double stored) {
    // Tested before the cast, because converting a NaN or a value outside the range of int is
    // undefined. A stored 41.7 gives 41, while 0 has neither a name nor parameter lines.
    if (!std::isfinite(stored) || std::fabs(stored) > 1.0e6) return 0;
    return static_cast<int>(std::trunc(stored));
}

// A label and its value, the value styled from `column`.
void valueLine(ReportWriter& w, std::string_view label, double value, std::string_view format, int column) {
    w.text(label);
    const int m = w.real(value, format, 20, true);
    // The length comes from the number just written, so the styled range fits it whatever its
    // size.
    if (column >= 0) w.value(column, m);
    w.endLine();
}

}  // namespace

// Returns a literal and never null, so the result can be assigned directly. A new name has to fit
// the 56 characters of PYCURVEMODEL.
const char* pyModelName(int code) {
    switch (code) {
        case 11: return "Null Material - Air";
        case 12: return "Null Material - Water";
        case 21: return "API Soft Clay";
        case 22: return "Soft Clay - Matlock";
        case 23: return "Stiff Clay without Water - Reese";
        case 24: return "Stiff Clay with Initial Modulus";
        case 25: return "Stiff Clay with Water - Reese";
        case 31: return "API Sand";
        case 32: return "Reese Sand";
        case 33: return "Liquefied Sand";
        case 41: return "Weak Rock - Reese";
        case 42: return "Strong Rock";
        case 43: return "Massive Rock";
        // The author's name spelt right, as in every display text of the program.
        case 44: return "Calcareous Rock - Fragio";
        case 51: return "Elastic Plastic Model";
        case 52: return "Elastic Model";
        default: return "";
    }
}

void writeReportPyParameters(ReportWriter& w) {
    w.text("2.0 Detailed p-y curve parameters");
    w.wholeLine(RangeFormat::Bold);
    w.endLine();
    w.blankLine();
    const int layers = std::clamp(LAYERNO, 0, MAXLAYERS);
    for (int i = 1; i <= layers; ++i) {
        const int code = modelCode(PYPARA(6, i));
        // A code without a name shows none, rather than the name an earlier report left here.
        PYCURVEMODEL(i) = pyModelName(code);

        w.text("Soil Layer No: ");
        w.value(15, w.integer(i, "(I4)", 4, true));
        w.endLine();
        const std::string_view name = LAYERNAME(i).view();
        w.text("Soil Layer Name: ");
        w.text(vl::trimmed(name));
        // Letters are counted rather than taking the view's size, since a layer name is the user's
        // own text; the model names below are plain ASCII, where the two agree.
        w.value(16, static_cast<int>(letterCount(vl::stripped(name))));
        w.endLine();
        // Read back from the fixed-length text, so its padding is stripped before the length is
        // used for the styling.
        const std::string_view model = vl::stripped(PYCURVEMODEL(i).view());
        w.text("p-y curve model: ");
        w.text(model);
        w.value(16, static_cast<int>(model.size()));
        w.endLine();
        valueLine(w, "Total unit weight (kN/m^3): ", PYPARA(1, i), "(F15.2)", 28);
        const ParameterLines lines = parameterLines(code, LAYERTYPE(i));
        // Only the filled part of the array is walked; the places after it still have row 0, which
        // stands for no parameter.
        for (const ParameterLine& l : std::span(lines.line).first(static_cast<std::size_t>(lines.count)))
            valueLine(w, l.label, PYPARA(l.row, i), l.format, l.column);
        w.blankLine();
    }
}
