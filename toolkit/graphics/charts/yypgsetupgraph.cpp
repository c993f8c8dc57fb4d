// Starting a presentation graph, and the style and marker of a data set.
#include <algorithm>
#include <cmath>

#include "toolkit/graphics/charts/pggraph.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/state/graphicsstate.h"

namespace {

bool bit(int word, int n) { return ((word >> n) & 1) != 0; }

// The style kinds of a reset, as the graph types choose them.
enum class ResetStyle { K1, K2, K3, K4, K5, K6, K7, K8, K9 };

// Type alone does not settle the kind: for types 5, 7 and 8 the 3D frame, the colour mode or an
// option bit decide too, so those fields must be set before a reset.
ResetStyle resetStyle(const PgStateType& p) {
    switch (p.type) {
        case 4: return ResetStyle::K2;
        case 5:
            if (!p.frame3d) return ResetStyle::K2;
            return p.colourMode == 3 ? ResetStyle::K3 : ResetStyle::K1;
        case 6: return ResetStyle::K4;
        case 7: return p.frame3d ? ResetStyle::K6 : ResetStyle::K5;
        case 8:
            if (p.colourMode == 3) return ResetStyle::K3;
            if (p.frame3d) return ResetStyle::K1;
            return bit(p.optionWord, 3) ? ResetStyle::K1 : ResetStyle::K8;
        case 9: return ResetStyle::K7;
        case 11: return ResetStyle::K9;
        default: return ResetStyle::K1;  // 1, 2, 3 and 10
    }
}

// Colours that tell the sets apart: palette slots in the palette model, RGB values otherwise.
void defaultColours(PgStateType& p, int sets) {
    if (GrState.colours.model == 1) {
        int c = 0;
        for (int k = 1; k <= sets; ++k) {
            p.set(k).colour1 = c + 32;
            p.set(k).colour2 = c + 64;
            // The uneven steps keep neighbouring sets apart: c runs 0, 37, 75. As c stays below
            // 176, colour1 ends at 207 and colour2 at 239 at most.
            c = (c + k % 4 + 36) % 176;
        }
        return;
    }
    for (int k = 1; k <= sets; ++k) {
        // d pushes the red parts of the two colours in opposite directions while they share green
        // and blue. Set 1 has d = 7 - 32 = -25, so its reds are 198 and 57, with green 143 and
        // blue 159.
        const int d = (256 - k) / 32 - 32 * (k % 4);
        const int g = 127 + 16 * (k % 9), b = 127 + 32 * (k % 5);
        p.set(k).colour1 = (223 + d) + 256 * g + 65536 * b;
        p.set(k).colour2 = (32 - d) + 256 * g + 65536 * b;
    }
}

void resetStyles(PgStateType& p) {
    int sets = p.sets;
    // These 3D graphs use just two styles, so only sets 1 and 2 are reset; p.sets itself keeps its
    // value.
    if ((p.type == 5 || p.type == 8) && p.frame3d && p.colourMode != 3 && !bit(p.optionWord, 5)) sets = 2;
    // Cleared before the switch, because some kinds then put in a marker number of their own.
    for (int k = 1; k <= sets; ++k) p.set(k).markerNumber = -1, p.set(k).markerSize = 0;
    const ResetStyle kind = resetStyle(p);
    bool colours = true;
    for (int k = 1; k <= sets; ++k) {
        PgSetStyle& s = p.set(k);
        switch (kind) {
            case ResetStyle::K1: s.styleA = 4; break;
            case ResetStyle::K2:
                // styleA runs from 0 down to -6 and starts again at set 8, while the marker number
                // goes on with the set.
                s.styleB = 1, s.markerNumber = k, s.styleC = 0, s.styleA = -((k - 1) % 7);
                break;
            case ResetStyle::K3: colours = false; break;
            case ResetStyle::K4: s.styleA = -((k - 1) % 7), s.styleB = 0, s.styleC = 0; break;
            case ResetStyle::K5: {
                // One hundred different markers before they repeat: sets 1 to 48 take numbers 1 to
                // 48 of kind 3, sets 49 to 100 take 1 to 52 of kind 2.
                const int i = (k - 1) % 100;
                if (i < 48) s.styleB = 3, s.styleA = i + 1;
                else s.styleB = 2, s.styleA = i - 47;
                break;
            }
            // The marker numbers cycle through 13 to 26: set 1 gets 14, set 13 gets 26 and set 14
            // gets 13.
            case ResetStyle::K6: s.styleC = 1, s.styleA = 3, s.styleB = 3, s.markerNumber = k % 14 + 13; break;
            case ResetStyle::K7:
                s.styleA = 0, s.styleB = 2, s.colour1 = GrState.colours.model == 1 ? 223 : 0;
                colours = false;
                break;
            case ResetStyle::K8: s.styleA = 0, s.styleB = 5; break;
            case ResetStyle::K9: s.styleA = 4, s.styleB = 0; break;
        }
    }
    // The two sets of this style are always the first two, also for a graph of one set.
    if (kind == ResetStyle::K3) {
        const bool palette = GrState.colours.model == 1;
        p.set(1).styleA = p.set(2).styleA = 4;
        p.set(1).colour1 = palette ? 31 : 255;
        p.set(2).colour1 = palette ? 63 : 65535;
    }
    // Kinds K3 and K7 choose colours of their own, which the default ones would overwrite.
    if (colours) defaultColours(p, sets);

    // Angles and title positions of the 2D and the oblique layout.
    for (int axis = 1; axis <= 2; ++axis) p.tickAngle(axis) = 0, p.numberAngle(axis) = 0;
    p.xTitlePos = 0.7f, p.yTitlePos = 0.8f;
    if (p.oblique) {
        p.viewAngle = 0;
        p.projection1 = 0.5f, p.projection2 = p.projection3 = 0.70710677f;
        // Tick angles are in radians and number angles in degrees; both pairs here mean 45
        // degrees, so the numbers lie parallel to the tilt of their ticks.
        p.tickAngle(1) = -0.78539816f, p.tickAngle(2) = 0.78539816f;
        p.numberAngle(1) = -45, p.numberAngle(2) = 45;
        p.xTitlePos = p.yTitlePos = 0.6f;
    }
    p.titlePos = p.type == 9 ? 0.75f : (p.polar ? 0.65f : 0.5f);
    for (int k = 1; k <= sets; ++k) p.set(k).count = 1;
}

}  // namespace

void IPgNewGraph(PgGraphType type, int sets, int values, std::optional<PgOptionWord> options, std::optional<int> reset) {
    // The 3D counts are not asked for here: the set-up raises them to their least.
    YYPgSetupGraph(type, sets, values, 0, 0, options.value_or(0), reset.value_or(0));
}

// The order matters: the 3D flag needs the checked type, oblique and polar need the 3D flag, and
// the style reset comes last because it reads them all. Without a reset, the styles and angles of
// the graph before stay in force.
void YYPgSetupGraph(PgGraphType type, int sets, int first, int second, int third, PgOptionWord options, int reset) {
    PgStateType& p = PgState;
    p.sets = std::clamp(sets, 1, kPgSets);
    p.currentSet = 0;
    p.values = std::max(first, 1);
    p.valuesReal = static_cast<float>(p.values);
    p.valuesLess1 = p.valuesReal - 1;
    // An unknown type becomes 4.
    p.type = type >= 1 && type <= 11 ? type : 4;

    p.optionWord = options;
    const bool obliqueType = p.type == 5 || p.type == 6 || p.type == 7 || p.type == 8 || p.type == 10;
    p.frame3d = bit(options, 0) && (p.type == 1 || p.type == 2 || obliqueType);
    if (p.type == 1 && bit(options, 5)) p.frame3d = false;
    p.oblique = p.frame3d && obliqueType;
    // When several of these bits are set, bit 2 wins over bit 8, and bit 8 over bit 4.
    p.colourMode = bit(options, 2) ? 1 : bit(options, 8) ? 2 : bit(options, 4) ? 3 : 0;
    // The 3D frame wins over polar, so the two are not on together.
    p.polar = bit(options, 6) && !p.frame3d;

    if (p.oblique || p.type == 8 || p.type == 10) {
        // Types 6 and 7 take their second count from the first, ignoring the one passed in; a
        // minimum of 2 leaves at least one interval in depth.
        p.second = std::max(p.type == 6 || p.type == 7 ? first : second, 2);
        if (p.type == 10) p.third = std::max(third, 2);
        p.values = std::max(first, 2);
        p.secondReal = static_cast<float>(p.second);
        p.secondLess1 = p.secondReal - 1;
    }
    if (p.frame3d) {
        const float m = p.secondReal, n = p.valuesReal;
        // Without bit 9 the split is even. With it, the counts decide: m = 2 and n = 8 give 0.875,
        // m = 8 and n = 2 give 0.125, and equal counts give 0.5.
        p.depthFraction = !bit(options, 9) ? 0.5f : (m < n ? 1 - m * 0.5f / n : n * 0.5f / m);
    }
    // The gap shrinks as values are added: 0.25 for one or two values, 0.1 for six.
    p.barGap = std::min(0.6f / p.valuesReal, 0.25f);
    if (reset != 0) resetStyles(p);
}

// Arguments left out keep the set's present style, and so does a count of 0 or less. A set number
// out of range is ignored.
void IPgStyle(int set, std::optional<int> styleA, std::optional<int> styleB, std::optional<int> styleC,
              std::optional<int> colour1, std::optional<int> colour2, std::optional<int> count) {
    if (set < 1 || set > kPgSets) return;
    PgSetStyle& s = PgState.set(set);
    if (styleA) s.styleA = *styleA;
    if (styleB) s.styleB = *styleB;
    if (styleC) s.styleC = *styleC;
    if (colour1) s.colour1 = *colour1;
    if (colour2) s.colour2 = *colour2;
    if (count && *count > 0) s.count = *count;
}

void IPgMarker(int set, std::optional<int> number, std::optional<float> size) {
    if (set < 1 || set > kPgSets) return;
    PgSetStyle& s = PgState.set(set);
    if (number) s.markerNumber = *number;
    // Unlike the number, a size left out is not kept but goes back to 0.
    s.markerSize = size.value_or(0.0f);
}
