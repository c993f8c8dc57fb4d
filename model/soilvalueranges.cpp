/*
 * Maps soil classes and p-y model codes to the ranges their fields take, then tests values against
 * a range and words the refusal. The lookups return pointers to constants that last as long as the
 * program, so nobody frees them, and nullptr means no such field or model. A caller must check for
 * that before passing a range on, because the functions below take references.
 */
#include "model/soilvalueranges.h"

#include <algorithm>

#include "model/analysisoptionranges.h"
#include "model/codesets.h"

namespace {

// Entry order is not storage order: code 43 lists Em, stored in row 4, ahead of Mi in row 3.
constexpr PyModelFields ModelFields[] = {
    {21, {{&EPS50RANGE, 3}, {&JRANGE, 4}, {}}, nullptr},
    {22, {{&EPS50RANGE, 3}, {&JRANGE, 4}, {}}, nullptr},
    {23, {{&EPS50RANGE, 3}, {&JRANGE, 4}, {}}, nullptr},
    {24, {{&EPS50RANGE, 3}, {&JRANGE, 4}, {&KICRANGE, 5}}, nullptr},
    {25, {{&EPS50RANGE, 3}, {&KICRANGE, 5}, {}}, nullptr},
    {31, {{&KISRANGE, 5}, {}, {}}, nullptr},
    {32, {{&KISRANGE, 5}, {}, {}}, nullptr},
    {33, {}, nullptr},
    {41, {{&EPSRMRANGE, 3}, {&EMRANGE, 4, &CHOSENEM41RANGE}, {&RQDRANGE, 5}}, &EMINCREMENTRANGE},
    {42, {}, nullptr},
    {43, {{&EMRANGE, 4, &CHOSENEM43RANGE}, {&MIRANGE, 3}, {&GSIRANGE, 5}}, &EMINCREMENTRANGE},
    {44, {{&CALCAREOUSEMRANGE, 4}, {&MURRANGE, 5}, {}}, &EMINCREMENTRANGE},
    {51, {{&ESRANGE, 4, &CHOSENESRANGE}, {&MURANGE, 5}, {}}, &ESINCREMENTRANGE},
    {52, {{&KHRANGE, 4, &CHOSENKHRANGE}, {}, {}}, &KHINCREMENTRANGE},
};

}  // namespace

const SoilValueRange* strengthRange(int soilClass) {
    switch (soilClass) {
    case COHESIVESOIL: return &SHEARSTRENGTHRANGE;
    case GRANULARSOIL: return &FRICTIONANGLERANGE;
    case ROCK: return &UCSRANGE;
    default: return nullptr;
    }
}

const SoilValueRange* strengthIncrementRange(int soilClass) {
    switch (soilClass) {
    case COHESIVESOIL: return &SUINCREMENTRANGE;
    case ROCK: return &UCSINCREMENTRANGE;
    default: return nullptr;
    }
}

const PyModelFields* pyModelFields(int code) {
    for (const PyModelFields& m : ModelFields)
        if (m.code == code) return &m;
    return nullptr;
}

// NaN fails both comparisons, so it counts as outside.
bool withinRange(const SoilValueRange& r, double value) { return value >= r.low && value <= r.high; }

// The row must not be a hidden one, as its range is dereferenced. For Em of code 43, 100 to 2e9
// and 10 to 1e7 give 10 to 2e9.
SoilValueRange takenRange(const PyParameterField& row) {
    SoilValueRange r = *row.range;
    const SoilValueRange& chosen = row.chosenRange();
    r.low = std::min(r.low, chosen.low);
    r.high = std::max(r.high, chosen.high);
    return r;
}

std::string soilLayerPlace(int layer, std::string_view layerName) {
    std::string where = "Soil Layer, layer " + std::to_string(layer);
    if (!layerName.empty()) where += " (" + std::string(layerName) + ")";
    return where;
}

// The unit's null test must precede the dereference: Mi has a null unit, Eps50 an empty one, and
// neither adds a trailing blank.
std::string outOfRangeText(const SoilValueRange& r, int layer, std::string_view layerName, double value) {
    std::string field = r.label;
    if (r.unit && *r.unit) field += std::string(" ") + r.unit;
    return outOfRangeText(soilLayerPlace(layer, layerName), field, r.low, r.high, false, value);
}
