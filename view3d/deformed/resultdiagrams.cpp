// The deformed view's stage 9: the diagram of one result along every shown pile (declared in
// deformedwork.h).
#include <array>
#include <cmath>

#include "model/inputpara.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dline.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dvertices.h"
#include "view3d/deformed/deformedwork.h"
#include "view3d/scenery3d.h"

namespace {

constexpr int kLightRed = 255 + 256 * 85 + 65536 * 85;

// The next two materials, blue then light red, in the given line width.
void signMaterials(DeformedWork& w, int lineWidth) {
    w.POSMAT = w.MNUM + 1;
    w.NEGMAT = w.MNUM + 2;
    W3dMaterial(w.POSMAT, scene3d::kBlue, std::nullopt, std::nullopt, lineWidth);
    W3dMaterial(w.NEGMAT, kLightRed, std::nullopt, std::nullopt, lineWidth);
    w.MNUM = w.NEGMAT;
}

}  // namespace

void drawResultDiagrams(DeformedWork& w) {
    // Without a result the diagram arrays hold no values.
    if (w.quantity == 10 || !namesResult(w.quantity)) return;
    const int nodes = w.nodes();

    // The curve: one point per node, laid off horizontally by the magnified ordinate, drawn as
    // segments coloured by the sign at their upper node.
    signMaterials(w, 1);
    for (int i = 1; i <= w.PN; ++i) {
        if (PILE3DSELECT(i) != 1) continue;
        const int B = W3dInfo(Info3d::VertexCount);
        for (int k = 1; k <= nodes; ++k) {
            const auto kk = static_cast<std::size_t>(k - 1);
            w.DEFORMEDIVERT[kk] = B + k;
            w.DISPLAYARROWTO(i, k) = B + k;
            w.XCOR[kk] = static_cast<float>(w.NODE3DX(i, k) + w.FACTOR * w.DISPX(i, k));
            w.YCOR[kk] = static_cast<float>(w.NODE3DY(i, k) - w.FACTOR * w.DISPZ(i, k));
            w.ZCOR[kk] = static_cast<float>(w.NODE3DZ(i, k));
            w.PLOTDL(i, k) = std::sqrt(w.DISPX(i, k) * w.DISPX(i, k) + w.DISPZ(i, k) * w.DISPZ(i, k));
        }
        W3dVertices(w.XCOR, w.YCOR, w.ZCOR, nodes);
        for (int k = 1; k < nodes; ++k) {
            const std::array<int, 2> SEGMENTIVERT = {w.DEFORMEDIVERT[static_cast<std::size_t>(k - 1)],
                                                     w.DEFORMEDIVERT[static_cast<std::size_t>(k)]};
            W3dMaterialN(w.POSTAG(i, k) > 0 ? w.POSMAT : w.NEGMAT);
            W3dLine(SEGMENTIVERT, 2);
        }
    }

    // The ordinates, from each node on the pile to its curve point; a vanishing one (or a NaN)
    // would be a badly formed line.
    signMaterials(w, 2);
    for (int i = 1; i <= w.PN; ++i) {
        if (PILE3DSELECT(i) != 1) continue;
        for (int k = 1; k <= nodes; ++k) {
            const std::array<int, 2> ARROWIVERT = {w.DISPLAYARROWFROM(i, k), w.DISPLAYARROWTO(i, k)};
            W3dMaterialN(w.POSTAG(i, k) > 0 ? w.POSMAT : w.NEGMAT);
            if (w.PLOTDL(i, k) >= 1e-5) W3dLine(ARROWIVERT, 2);
        }
    }
}
