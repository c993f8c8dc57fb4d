/*
 * Builds an empty model in the shared Model3D: it fixes the limits, allocates the arrays to them,
 * and only then fills in defaults and opens part 1. The order matters because the fills and
 * W3dPartNew write into arrays that must already have their new size, and W3dPartNew reads the
 * facet, vertex and polyline counts, which have to be zero by then.
 */
#include "toolkit/graphics3d/model/w3dmodelinit.h"

#include <algorithm>

#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dpartnew.h"
#include "toolkit/graphics3d/model/w3dview.h"
#include "toolkit/graphics3d/text/w3dtextwidth.h"

namespace {

// An absent limit takes the fallback untouched, while a given one is raised to the lower bound if
// there is one: a maxFacetVertex of 2 becomes 3, an absent one 50.
int limit(std::optional<int> given, int fallback, std::optional<int> lowerBound) {
    if (!given) return fallback;
    return lowerBound ? std::max(*given, *lowerBound) : *given;
}

// Outlives a single model, so that a later W3dModelInit leaves the text settings alone.
bool textSettingsSet = false;

void firstTextSettings() {
    Model3DType& m = Model3D;
    m.TextSlant = 0.0f;
    m.TextFontProportional = 0;
    m.TextProportional = 0;
    m.TextAsLines = 0;
    m.TextFont = 1;
    m.TextFlags = 0;
    m.TextJustify = 0;
    m.TextNumberJustify = 2;
    m.TextDepth = 0.1f;
    W3dTextWidth(0);
}

}  // namespace

void W3dModelInit(std::optional<int> maxVertex, std::optional<int> maxFacet, std::optional<int> maxMaterial,
                  std::optional<int> maxWork, std::optional<int> maxFacetVertex, std::optional<int> maxPart,
                  std::optional<int> maxLine) {
    Model3DType& m = Model3D;
    m.MAXVERTEX = limit(maxVertex, 5000, std::nullopt);
    m.MAXFACET = limit(maxFacet, 5000, 0);
    m.MAXMATERIAL = limit(maxMaterial, 10, 1);
    m.MAXWORK = limit(maxWork, 50000, 1);
    m.MAXFACETVERTEX = limit(maxFacetVertex, 50, 3);
    m.MAXPART = limit(maxPart, 1, 1);
    m.MAXLINE = limit(maxLine, 100, 0);
    // Facets and polylines share this list. The default limits give 5 * 5000 = 25000 entries.
    m.ListCapacity = std::max(5 * m.MAXVERTEX, 5 * m.MAXFACET);

    // Allocating anew releases whatever an earlier model held.
    m.VertexX.allocate(m.MAXVERTEX);
    m.VertexY.allocate(m.MAXVERTEX);
    m.VertexZ.allocate(m.MAXVERTEX);
    m.VertexList.allocate(m.ListCapacity);
    m.EdgeVisible.allocate(m.ListCapacity);
    m.FacetStart.allocate(m.MAXFACET);
    m.FacetSize.allocate(m.MAXFACET);
    m.FacetSide.allocate(m.MAXFACET);
    m.FacetTag.allocate(m.MAXFACET);
    m.FacetMaterial.allocate(m.MAXFACET);
    m.MaterialColour.allocate(m.MAXMATERIAL);
    m.MaterialShininess.allocate(m.MAXMATERIAL);
    m.MaterialSpecular.allocate(m.MAXMATERIAL);
    m.MaterialLineWidth.allocate(m.MAXMATERIAL);
    m.PartFirstFacet.allocate(m.MAXPART);
    m.PartFirstVertex.allocate(m.MAXPART);
    m.PartFirstLine.allocate(m.MAXPART);
    m.PartVisible.allocate(m.MAXPART);
    m.PartPointMaterial.allocate(m.MAXPART);
    m.PartName.allocate(m.MAXPART);
    m.PartChanged.allocate(m.MAXPART);
    m.LineStart.allocate(m.MAXLINE);
    m.LineSize.allocate(m.MAXLINE);
    m.LineMaterial.allocate(m.MAXLINE);

    vl::setProjectionHalfWidth(1.0f);
    m.ProjectionKind = 1;
    m.ListUsed = 0;
    m.VertexCount = 0;
    m.FacetCount = 0;
    m.LineCount = 0;
    m.EdgeVisible.fill(1);

    m.EyePoint = {0.0f, 0.0f, 1.0f};
    m.ViewDirection = {0.0f, 0.0f, -1.0f};
    const float lx = 0.0f, ly = 1.0f, lz = 1.0f;
    const int white = 16777215;
    // The spans refer to locals, which is enough because YYLightsDefine copies the values before
    // it returns.
    YYLightsDefine({&lx, 1}, {&ly, 1}, {&lz, 1}, {&white, 1}, 1);

    m.CurrentTransform = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    m.MaterialColour.fill(-1);
    m.MaterialSpecular.fill(0.0f);
    m.MaterialShininess.fill(0.0f);
    m.MaterialLineWidth.fill(1);
    m.CurrentMaterial = 1;
    // This is 128 in each channel. Without a colour here the material that starts as current would
    // count as undefined.
    m.MaterialColour(1) = 8421504;

    m.FacetSide.fill(1);

    m.PartCount = 0;
    int part = 0;
    // Cannot meet the part limit, since the count is 0 and MAXPART is at least 1.
    W3dPartNew(part);

    m.StyleLineColour.fill(0);
    m.StyleLineWidth.fill(1);
    m.ViewportX = 0;
    m.ViewportY = 0;
    m.ViewportWidth = -1;
    m.ViewportHeight = -1;

    if (!textSettingsSet) {
        textSettingsSet = true;
        firstTextSettings();
    }
}

void resetModel3DStart() {
    Model3D = Model3DType{};
    // The fresh model has lost its text settings, so the next W3dModelInit must set them again.
    textSettingsSet = false;
}
