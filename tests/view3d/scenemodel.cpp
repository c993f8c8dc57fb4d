#include "tests/view3d/scenemodel.h"

#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/text/w3dtext.h"
#include "toolkit/graphics3d/text/w3dtextfont.h"

Counts modelCounts() { return {W3dInfo(1), W3dInfo(2), W3dInfo(20), W3dInfo(5)}; }

Counts textAdds(std::string_view text) {
    W3dModelInit(5000, 1000, 10, std::nullopt, std::nullopt, std::nullopt, 1000);
    const Counts before = modelCounts();
    W3dTextFont(301);
    W3dText(text);
    return modelCounts() - before;
}

Point vertexAt(int n) { return {Model3D.VertexX(n), Model3D.VertexY(n), Model3D.VertexZ(n)}; }

std::vector<Point> lineVertices(int line) {
    std::vector<Point> p;
    for (int k = 1; k <= Model3D.LineSize(line); ++k) p.push_back(vertexAt(Model3D.VertexList(Model3D.LineStart(line) + k)));
    return p;
}

std::vector<Point> facetVertices(int facet) {
    std::vector<Point> p;
    for (int k = 1; k <= Model3D.FacetSize(facet); ++k)
        p.push_back(vertexAt(Model3D.VertexList(Model3D.FacetStart(facet) + k)));
    return p;
}

int lineColour(int line) { return Model3D.MaterialColour(Model3D.LineMaterial(line)); }
int lineWidth(int line) { return Model3D.MaterialLineWidth(Model3D.LineMaterial(line)); }
int facetColour(int facet) { return Model3D.MaterialColour(Model3D.FacetMaterial(facet)); }

std::vector<int> linesOfColour(int colour) {
    std::vector<int> out;
    for (int l = 1; l <= Model3D.LineCount; ++l)
        if (lineColour(l) == colour) out.push_back(l);
    return out;
}

std::vector<int> facetsOfColour(int colour) {
    std::vector<int> out;
    for (int f = 1; f <= Model3D.FacetCount; ++f)
        if (facetColour(f) == colour) out.push_back(f);
    return out;
}
