#include "solver/group/checkmodelforanalysis.h"

#include <cmath>
#include <string>
#include <utility>

#include "model/analysisoptionranges.h"
#include "model/codesets.h"
#include "model/inputpara.h"
#include "model/pilesectionproperties.h"
#include "model/pilevalueranges.h"
#include "model/projectfile.h"
#include "model/sectionshapes.h"
#include "model/soilvalueranges.h"
#include "solver/group/calculatepmallpiles.h"
#include "toolkit/base/numberformat.h"

namespace {

std::string num(double v) { return vl::shortestText(v); }

std::string twoDecimals(double v) {
    std::string text = vl::formatReal(v, "(F12.2)").value_or(num(v));
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// atand(1), with room for the rounding of an angle computed from a batter of 1.
constexpr double MAXBATTERANGLE = 45.0 + 1e-9;

// No pile cap reaches 100 km from the origin of its plan.
constexpr double MAXPILECOORDINATE = 1.0E+05;

// Whether the soil type offers the p-y model: a null layer its null models, the others their own
// and the two elastic ones.
bool offersModel(int soilClass, int model) {
    if (soilClass == SOILNULL) return model == 11 || model == 12;
    return model / 10 == soilClass || model == 51 || model == 52;
}

// The first value of layer k that the Soil Layer dialog would not take, in words naming the
// layer, the field and its range; empty when there is none. A layer thinner than the dialog
// takes leaves the load-settlement curves without soil to stand on, and values beyond their
// fields give depths and curves the models were never meant for. A null layer has only its
// thickness.
std::string soilLayerFault(int k) {
    const std::string name = LAYERNAME(k).trimmed();
    std::string fault;
    auto check = [&](const SoilValueRange* r, double value) {
        if (fault.empty() && r && !withinRange(*r, value)) fault = outOfRangeText(*r, k, name, value);
    };
    check(&LAYERTHICKNESSRANGE, LAYERTHK(k));
    const int soilClass = LAYERTYPE(k);
    const int model = static_cast<int>(PYPARA(6, k));
    if (fault.empty() && !offersModel(soilClass, model))
        return soilLayerPlace(k, name) + ": its soil type does not offer the p-y model " + std::to_string(model) + ".";
    if (soilClass == SOILNULL) return fault;
    check(&UNITWEIGHTRANGE, PYPARA(1, k));
    check(strengthRange(soilClass), PYPARA(2, k));
    check(strengthIncrementRange(soilClass), PYPARA(7, k));
    if (const PyModelFields* fields = pyModelFields(model)) {
        for (const PyParameterField& row : fields->rows) {
            if (!row.range) continue;
            const SoilValueRange taken = takenRange(row);
            check(&taken, PYPARA(row.pyparaRow, k));
        }
        check(fields->increment, PYPARA(8, k));
    }
    return fault;
}

// The first value of section s that "Define Section" would not take, in words naming the
// section, the field and its range; empty when there is none. What the section shows typed is
// held: the dimension rows of the shape it shows as, the properties of a user-defined section,
// and the modulus. The properties of the other shapes are computed, not typed.
std::string sectionFault(int s) {
    const std::string where = "Section " + std::to_string(s);
    const int code = section::shownShapeCode(PTSECTION(s), STSECTION(s));
    const section::SectionShape* shape = section::findSectionShape(code);
    const double dimensions[4] = {P1SECTION(s), P2SECTION(s), P3SECTION(s), P4SECTION(s)};
    for (int k = 0; shape && k < shape->rows; ++k)
        if (!withinRange(SECTIONDIMENSIONRANGES[k], dimensions[k]))
            return outOfRangeText(SECTIONDIMENSIONRANGES[k], where, dimensions[k], shape->labels[k]);
    std::pair<const PileValueRange*, double> typed[5] = {{&MODULUSRANGE, PILEESECTION(s)}};
    int count = 1;
    if (code == section::UserDefined) {
        typed[count++] = {&PERIMETERRANGE, PILELSSECTION(s)};
        typed[count++] = {&AREARANGE, PILEASSECTION(s)};
        typed[count++] = {&IXXRANGE, PILEIXXSECTION(s)};
        typed[count++] = {&IZZRANGE, PILEIZZSECTION(s)};
    }
    for (int k = 0; k < count; ++k)
        if (!withinRange(*typed[k].first, typed[k].second)) return outOfRangeText(*typed[k].first, where, typed[k].second);
    return {};
}

}  // namespace

bool checkModelForAnalysis(std::string& message) {
    auto fail = [&](const std::string& text) {
        message = text;
        return false;
    };
    // The options held to what their dialogs take: a project file may carry any number, and an
    // option beyond them runs for days or ends with a result the options never let converge.
    const std::pair<const OptionRange&, double> options[] = {
        {LOADSTEPSRANGE, NLOAD}, {ITERATIONSRANGE, NSTEP},  {MAXDISPRANGE, MAXDISP},
        {TOLERANCERANGE, TOL},   {INITIALSTEPRANGE, STINC}, {ELEMENTSRANGE, NE},
    };
    for (const auto& [range, value] : options)
        if (!withinRange(range, value)) return fail(outOfRangeText(range, value));
    if (UNITTYPE != SIUNITS)
        return fail("Analysis Option: the unit system " + std::to_string(UNITTYPE) + " is unknown. Choose " +
                    SIUNITSLABEL + ".");
    // The count is kept, and used, only under cyclic loading.
    if (DEFAULTCYCLELOADING != 1 && !withinRange(CYCLESRANGE, CYCLELOADNUMBER))
        return fail(outOfRangeText(CYCLESRANGE, CYCLELOADNUMBER));
    if (PILEN < 1 || PILEN > MAXPILES)
        return fail("The number of piles " + std::to_string(PILEN) + " is outside 1 to " + std::to_string(MAXPILES) + ".");
    if (PILESECNUM < 1 || PILESECNUM > MAXSECTIONS)
        return fail("The number of sections " + std::to_string(PILESECNUM) + " is outside 1 to " +
                    std::to_string(MAXSECTIONS) + ".");
    if (LAYERNO < 1 || LAYERNO > MAXLAYERS)
        return fail("The number of soil layers " + std::to_string(LAYERNO) + " is outside 1 to " +
                    std::to_string(MAXLAYERS) + ".");
    if (LOADNUM < 0 || LOADNUM > MAXLOADCASES)
        return fail("The number of load cases " + std::to_string(LOADNUM) + " is outside 0 to " +
                    std::to_string(MAXLOADCASES) + ".");
    if (PMOPTION < 1 || PMOPTION > 3) return fail("The group factor option " + std::to_string(PMOPTION) + " is unknown.");

    for (int s = 1; s <= PILESECNUM; ++s) {
        const std::string which = "Section " + std::to_string(s);
        // The codes the project files take, so that a model analysed can be saved and read again.
        if (PTSECTION(s) != DRIVENPILE && PTSECTION(s) != BOREDPILE)
            return fail(which + " has the unknown installation type " + std::to_string(PTSECTION(s)) +
                        "; it must be 1 (driven) or 2 (bored).");
        if (STSECTION(s) < 1 || STSECTION(s) > 8) return fail(which + " has an unknown shape.");
        // Held to the fields of "Define Section": a file may hold any size, and a section far
        // beyond them gives a pile the program was never meant to model.
        if (const std::string fault = sectionFault(s); !fault.empty()) return fail(fault);
        // The widths the analysis takes are held apart from the dimensions they follow from.
        for (const auto& [range, width] : {std::pair{SECTIONWIDTHRANGES[0], PILEDXSECTION(s)},
                                           std::pair{SECTIONWIDTHRANGES[1], PILEDZSECTION(s)}})
            if (!withinRange(range, width)) return fail(outOfRangeText(range, which, width));
        // The inertias of a shape are computed, and the shape's smallest sections give less than
        // a user-defined section may be given: they need only be positive.
        for (const auto& [range, inertia] : {std::pair{IXXRANGE, PILEIXXSECTION(s)}, std::pair{IZZRANGE, PILEIZZSECTION(s)}})
            if (!(inertia > 0) || !std::isfinite(inertia))
                return fail(which + ", " + range.label + " " + range.unit + ": " + num(inertia) +
                            ". It must be a number greater than 0.");
        for (double p : {P1SECTION(s), P2SECTION(s), P3SECTION(s), P4SECTION(s), P5SECTION(s)})
            if (!std::isfinite(p)) return fail(which + " has a dimension that is not a number.");
        // Define Section refuses such dimensions; a project file may hold them all the same.
        if (const std::string fault =
                sectionDimensionsFault(STSECTION(s), P1SECTION(s), P2SECTION(s), P3SECTION(s), P4SECTION(s));
            !fault.empty())
            return fail(which + ": " + fault + ".");
    }

    // The pile values held to the fields that take them, as the sections are. The head positions
    // are not: the layout wizard places rows beyond the pile dialogs' 999 m, so a pile head is
    // held only to lie within reach of a cap (below).
    if (!withinRange(PILETOPLEVELRANGE, PILETOPRL))
        return fail(outOfRangeText(PILETOPLEVELRANGE, "Pile Cap Data", PILETOPRL));
    for (int i = 1; i <= PILEN; ++i) {
        const std::string which = "Pile " + std::to_string(i);
        if (PILETYPEG(i) < 1 || PILETYPEG(i) > PILESECNUM)
            return fail(which + " refers to section " + std::to_string(PILETYPEG(i)) + ", but the sections are 1 to " +
                        std::to_string(PILESECNUM) + ".");
        if (!withinRange(PILELENGTHRANGE, PILELG(i))) return fail(outOfRangeText(PILELENGTHRANGE, which, PILELG(i)));
        for (double v : {PILEXG(i), PILEZG(i), PILEALPHAG(i), PILEBETAG(i), PMXC(i), PMZC(i)})
            if (!std::isfinite(v)) return fail(which + " has a position, batter or multiplier that is not a number.");
        // Far beyond any pile cap the cap's rotations swamp its translations and the group's
        // stiffness turns singular; such a position is a typing slip.
        for (const auto& [axis, v] : {std::pair{"x", PILEXG(i)}, std::pair{"z", PILEZG(i)}})
            if (std::fabs(v) > MAXPILECOORDINATE)
                return fail(which + " is placed at " + axis + " = " + num(v) + " m; a pile head must lie within " +
                            num(MAXPILECOORDINATE) + " m of the origin.");
        // The pile input takes batters of -1 to 1: angles of at most 45 degrees either way. The
        // angle is told with the sign of the batter as the engineer entered it.
        for (double angle : {PILEALPHAG(i), PILEBETAG(i)})
            if (std::fabs(angle) > MAXBATTERANGLE)
                return fail(which + " has a batter angle of " + twoDecimals(-angle) +
                            " degrees; it must lie within -45 and 45.");
        if (PMOPTION == USERPMULTIPLIERS)
            for (const auto& [range, value] : {std::pair{PMXRANGE, PMXC(i)}, std::pair{PMZRANGE, PMZC(i)}})
                if (!withinRange(range, value)) return fail(which + ": " + outOfRangeText(range, value));
        const int code = BOUNDARYOPTIONARRAY(i);
        if (code < 0 || code > 2) return fail(which + " has an unknown pile-to-cap connection " + std::to_string(code) + ".");
        if (code == 2 && !withinRange(HEADSPRINGRANGE, PILEHEADSPRINGARRAY(i)))
            return fail(outOfRangeText(HEADSPRINGRANGE, which, PILEHEADSPRINGARRAY(i)));
    }
    // Two heads at one point are a sound model (a battered pair meeting at the cap), except where
    // the p-multipliers come from the spacing: a spacing of zero leaves no soil to either pile.
    int first = 0, second = 0;
    if (PMOPTION == GENERATEDPMULTIPLIERS && findCoincidentPileHeads(PILEN, PILEXG, PILEZG, first, second))
        return fail(coincidentPileHeadsMessage(first, second));

    for (int k = 1; k <= LAYERNO; ++k) {
        const std::string which = "Soil layer " + std::to_string(k);
        if (LAYERTYPE(k) < 1 || LAYERTYPE(k) > 4) return fail(which + " has an unknown soil class.");
        if (!std::isfinite(LAYERTHK(k))) return fail(which + " has a thickness that is not a number.");
        for (int r = 1; r <= PYPARAROWS; ++r)
            if (!std::isfinite(PYPARA(r, k))) return fail(which + " has a soil parameter that is not a number.");
        const double code = PYPARA(6, k);
        if (!projectfile::holdsPyModelCode(code))
            return fail(which + " has the unknown p-y model code " + num(code) + ".");
        if (const std::string fault = soilLayerFault(k); !fault.empty()) return fail(fault);
    }
    for (int c = 1; c <= LOADNUM; ++c)
        for (double v : {FX(c), FY(c), FZ(c), MX(c), MY(c), MZ(c), XCOORD(c), ZCOORD(c)})
            if (!std::isfinite(v)) return fail("Load case " + std::to_string(c) + " holds a value that is not a number.");
    message.clear();
    return true;
}
