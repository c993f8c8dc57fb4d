// The deformed view's stage 6: the quantity's diagram in global components, sign tags and
// caption (declared in deformedwork.h).
#include <span>
#include <string>
#include <string_view>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "toolkit/base/numberformat.h"
#include "view3d/deformed/calculatedispxyzfromdispuvw.h"
#include "view3d/deformed/calculateminmaxvalueandlocation.h"
#include "view3d/deformed/deformedwork.h"

namespace {

using Member = PileNodeArray DeformedWork::*;

// What a quantity reports and draws: the value array of its caption and sign tags, the diagram
// pair (v, w) and which member of it is cleared (the other plane's), the caption's texts.
struct QuantityRow {
    // The texts are views, so they must point at storage that outlives the row; the string
    // literals in rowOf do.
    std::string_view title;
    Member value, v, w;
    Member cleared;
    std::string_view format, unit, maxLabel, minLabel;
};

constexpr std::string_view kDisp = "(F13.5)", kForce = "(F13.3)";

// Results in x are reported from the W arrays and those in z from the V arrays, except that Mx
// uses V and Mz uses W, as a moment about one axis bends the pile along the other. The plain
// array, ending in 0, feeds the caption, while the normalised pair feeds the drawing.
QuantityRow rowOf(int q) {
    using W = DeformedWork;
    switch (q) {
        case 2: return {"Displacement Ux: ", &W::DISPW0, &W::DISPV, &W::DISPW, &W::DISPV, kDisp, " m", "Max = ", "Min = "};
        case 3: return {"Displacement Uz: ", &W::DISPV0, &W::DISPV, &W::DISPW, &W::DISPW, kDisp, " m", "Max = ", "Min = "};
        case 4: return {"Bending Moment Mx: ", &W::BMV0, &W::BMV, &W::BMW, &W::BMW, kForce, " kN.m", "Max = ", "Min = "};
        case 5: return {"Bending Moment Mz: ", &W::BMW0, &W::BMV, &W::BMW, &W::BMV, kForce, " kN.m", "Max = ", "Min = "};
        case 6: return {"Shear Force Qx: ", &W::SFW0, &W::SFV, &W::SFW, &W::SFV, kForce, " kN", "Max = ", "Min = "};
        case 7: return {"Shear Force Qz: ", &W::SFV0, &W::SFV, &W::SFW, &W::SFW, kForce, " kN", "Max = ", "Min = "};
        case 8: return {"Soil Reaction SRx: ", &W::SRW0, &W::SRV, &W::SRW, &W::SRV, kForce, " kN/m", "Max = ", "Min = "};
        case 9: return {"Soil Reaction SRz: ", &W::SRV0, &W::SRV, &W::SRW, &W::SRW, kForce, " kN/m", "Max = ", "Min = "};
        case 11:
            // Nothing is cleared here, because fillPileWorkData has already split the axial force
            // into two components that are both needed.
            return {"Axial Force Fy: ", &W::PAU0, &W::PAV0, &W::PAW0, nullptr, kForce, " kN", "Max (Compression) = ",
                    "Min (Tension) = "};
        default:  // 1 and 10: the resultant deflection, maximum only
            return {"Displacement Uxz: ", &W::DISPVW, &W::DISPV, &W::DISPW, nullptr, kDisp, " m", "Max = ", ""};
    }
}

// Number text k of CAPTIONTEXT, as the caption takes it.
std::string trimmedText(int k) {
    // The fixed-width formats pad numbers on the left with blanks, which would otherwise show up
    // inside the caption's sentence. A text of blanks alone gives an empty string.
    const std::string t = VIEW3DSTATE.CAPTIONTEXT(k).trimmed();
    const std::size_t first = t.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : t.substr(first);
}

// The span covers the caption text's own characters, so the number routines write straight into
// VIEW3DSTATE.
std::span<char> textSpan(int k) { return std::span<char>(VIEW3DSTATE.CAPTIONTEXT(k).chars); }

// Takes three consecutive texts, pile, node and depth: location(2) reads 2, 3 and 4, and
// location(7) reads 7, 8 and 9.
std::string location(int first) {
    return "[Pile " + trimmedText(first) + " at Node " + trimmedText(first + 1) + " - " + trimmedText(first + 2) +
           " m below Pile Top]";
}

}  // namespace

// Needs the arrays left by fillPileWorkData and leaves the global components, extremes and sign
// tags that the drawing stages read.
void runResultStage(DeformedWork& w) {
    const int q = w.quantity;
    if (!namesResult(q)) return;
    const QuantityRow row = rowOf(q);
    const bool resultant = q == 1 || q == 10;
    if (w.PN == 0) {
        VIEW3DSTATE.VIEW3DCAPTION = row.title;
        return;
    }

    // Zeroing the other plane leaves only the wanted one in the diagram: for Ux, DISPV is cleared
    // and DISPW drawn. This overwrites the record's normalised array, but the plain copies used
    // for the values stay intact.
    if (row.cleared) (w.*row.cleared).fill(0.0);
    // This first pass is wanted for DISPY0, the vertical displacement from the unscaled values.
    // Its DISPX and DISPZ are replaced by the normalised ones of the next call, so swapping the
    // two calls would leave unscaled plan components for drawing.
    if (resultant)
        CALCULATEDISPXYZFROMDISPUVW(w.PN, NE, w.PXG, w.PZG, w.PAG, w.PBG, w.DISPPILETOP, w.DISPV0, w.DISPW0, w.DISPX,
                                    w.DISPY0, w.DISPZ);
    CALCULATEDISPXYZFROMDISPUVW(w.PN, NE, w.PXG, w.PZG, w.PAG, w.PBG, w.DISPPILETOP, w.*row.v, w.*row.w, w.DISPX,
                                w.DISPY, w.DISPZ);

    const PileNodeArray& values = w.*row.value;
    CALCULATEMINMAXVALUEANDLOCATION(NE, w.PN, w.PLG, values, w.OUTPUTMAX, w.MAXPILENUM, w.MAXPILENODE, w.MAXPILEDEPTH,
                                    w.OUTPUTMIN, w.MINPILENUM, w.MINPILENODE, w.MINPILEDEPTH);
    // Zero counts as positive and a NaN as negative. The resultant keeps the tags of 1 that
    // fillPileWorkData filled in.
    if (!resultant)
        for (int i = 1; i <= w.PN; ++i)
            for (int k = 1; k <= NE + 1; ++k) w.POSTAG(i, k) = values(i, k) >= 0.0 ? 1 : 0;

    // Texts 1 to 4 describe the maximum and 6 to 9 the minimum; text 5 is not written here. The
    // numbers must be written before the caption below reads them back.
    IDoubleToString(w.OUTPUTMAX, textSpan(1), row.format);
    IntegerToString(w.MAXPILENUM, textSpan(2), "(I3)");
    IntegerToString(w.MAXPILENODE, textSpan(3), "(I3)");
    IDoubleToString(w.MAXPILEDEPTH, textSpan(4), "(F13.1)");
    IDoubleToString(w.OUTPUTMIN, textSpan(6), row.format);
    IntegerToString(w.MINPILENUM, textSpan(7), "(I3)");
    IntegerToString(w.MINPILENODE, textSpan(8), "(I3)");
    IDoubleToString(w.MINPILEDEPTH, textSpan(9), "(F13.1)");

    const std::string CRLF = "\r\n";
    std::string caption = std::string(row.title) + CRLF + CRLF + std::string(row.maxLabel) + trimmedText(1) +
                          std::string(row.unit) + CRLF + location(2);
    // A resultant is a magnitude, so its minimum is left out of the caption although its texts
    // were filled above.
    if (!resultant)
        caption += "    " + CRLF + CRLF + std::string(row.minLabel) + trimmedText(6) + std::string(row.unit) + CRLF +
                   location(7);
    VIEW3DSTATE.VIEW3DCAPTION = caption;
}
