/*
 * Answers numbered queries by reading the global model, which it never changes itself. Both query
 * functions first turn the optional item into a valid index for each kind of object, with 0 for
 * none, and then switch on the code. The cases therefore test the index for 0 before they touch an
 * array, as the arrays are numbered from 1.
 */
#include "toolkit/graphics3d/model/w3dinfo.h"

#include <cmath>
#include <limits>

#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/yycornervertex.h"

namespace {

// The item asked for when it lies in 1..count, else the fall-back; 0 when that is outside too.
int chosen(std::optional<int> item, int count, int fallback) {
    // With a count of 5 and fall-back 1, item 9 gives 1; with a count of 0 even the fall-back is
    // out of range and the result is 0.
    if (item && *item >= 1 && *item <= count) return *item;
    return fallback >= 1 && fallback <= count ? fallback : 0;
}

int definedMaterials() {
    int n = 0;
    // No running count of materials is kept, so every slot is looked at.
    for (int i = 1; i <= Model3D.MaterialColour.size(); ++i)
        if (Model3D.MaterialColour(i) != -1) ++n;
    return n;
}

int lightColour(int i) {
    const auto& c = Model3D.LightColour(i);
    // The cast cuts off the fraction: 0.5 becomes 127, and the colour (1, 0.5, 0) gives 255 + 256
    // * 127 = 32767.
    auto component = [](float f) { return static_cast<int>(f * 255.0f); };
    return component(c[0]) + 256 * component(c[1]) + 65536 * component(c[2]);
}

// The first part whose last item reaches the item; 0 when none does.
int partHolding(int item, int (*lastOf)(int, const Model3DType&)) {
    // Last numbers never fall from one part to the next, so the first match is the owner and empty
    // parts are passed over: with parts ending at 3, 3 and 7, item 3 is in part 1 and item 4 in
    // part 3.
    for (int p = 1; p <= Model3D.PartCount; ++p)
        if (lastOf(p, Model3D) >= item) return p;
    return 0;
}

// The smallest or largest coordinate over all vertices; a NaN never wins.
float extent(const vl::HeapArray1<float>& coordinate, bool smallest) {
    // Without this test an empty model would return the starting infinity, which does come back
    // when all the coordinates are NaN.
    if (Model3D.VertexCount <= 0) return 0.0f;
    float best = smallest ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    for (int i = 1; i <= Model3D.VertexCount; ++i) {
        const float v = coordinate(i);
        if (smallest ? v < best : v > best) best = v;
    }
    return best;
}

}  // namespace

int W3dInfo(int code, std::optional<int> item) {
    const Model3DType& m = Model3D;
    // The range is the material limit, not the number defined, so an undefined material is
    // accepted and its colour reads -1.
    const int material = chosen(item, m.MAXMATERIAL, m.CurrentMaterial);
    const int light = chosen(item, m.LightCount, 1);
    const int facet = chosen(item, m.FacetCount, 1);
    const int line = chosen(item, m.LineCount, 1);
    // An absent item means part 1 here, not the current part.
    const int part = chosen(item, m.PartCount, 1);
    switch (code) {
        case 1: return m.VertexCount;
        case 2: return m.FacetCount;
        case 3: return m.MAXVERTEX;
        case 4: return m.MAXFACET;
        case 5: return definedMaterials();
        case 6: return m.MAXWORK;
        case 7: return m.MAXFACETVERTEX;
        case 8: return m.MAXMATERIAL;
        case 9: return material ? m.MaterialColour(material) : 0;
        case 10: return m.ProjectionKind;
        case 11: return m.LightCount;
        case 12: return light ? lightColour(light) : 0;
        case 13: return facet ? m.FacetSize(facet) : 0;
        case 14: return facet ? m.FacetMaterial(facet) : 0;
        case 15: return m.MAXPART;
        case 16: return m.PartCount;
        case 17: return facet ? partHolding(facet, vl::partLastFacet) : 0;
        case 18: return part ? m.PartFirstFacet(part) : 0;
        case 19: return part ? vl::partLastFacet(part) : 0;
        case 20: return m.LineCount;
        case 21: return m.MAXLINE;
        case 22: return line ? m.LineSize(line) : 0;
        case 23: return line ? m.LineMaterial(line) : 0;
        case 24: return line ? partHolding(line, vl::partLastLine) : 0;
        case 25: return part ? m.PartFirstLine(part) : 0;
        case 26: return part ? vl::partLastLine(part) : 0;
        case 27: return part ? m.PartPointMaterial(part) : 0;
        default: break;
    }
    // Code 1003 asks for corner 3. The item is handed on as given, or as 1 when absent, without
    // passing through chosen.
    if (code >= 1000) return YYCornerVertex(code - 1000, item.value_or(1), 1);
    return 0;
}

float W3dInfoReal(int code, std::optional<int> item) {
    const Model3DType& m = Model3D;
    const int material = chosen(item, m.MAXMATERIAL, m.CurrentMaterial);
    const int light = chosen(item, m.LightCount, 1);
    const int vertex = chosen(item, m.VertexCount, 1);
    switch (code) {
        case 1: return extent(m.VertexX, true);
        case 2: return extent(m.VertexY, true);
        case 3: return extent(m.VertexZ, true);
        case 4: return extent(m.VertexX, false);
        case 5: return extent(m.VertexY, false);
        case 6: return extent(m.VertexZ, false);
        case 7: return material ? m.MaterialSpecular(material) : 0.0f;
        case 8: return material ? m.MaterialShininess(material) : 0.0f;
        case 9: return m.ProjectionHalfWidth;
        case 10: case 11: case 12: return m.EyePoint[static_cast<std::size_t>(code - 10)];
        case 13: case 14: case 15: {
            const std::size_t k = static_cast<std::size_t>(code - 13);
            // ViewDirection is relative to the eye, so adding the eye gives back the point looked
            // at.
            return m.EyePoint[k] + m.ViewDirection[k];
        }
        case 16: case 17: case 18: return m.UpVector[static_cast<std::size_t>(code - 16)];
        case 19: return light ? m.LightX(light) : 0.0f;
        case 20: return light ? m.LightY(light) : 0.0f;
        case 21: return light ? m.LightZ(light) : 0.0f;
        case 22: return vertex ? m.VertexX(vertex) : 0.0f;
        case 23: return vertex ? m.VertexY(vertex) : 0.0f;
        case 24: return vertex ? m.VertexZ(vertex) : 0.0f;
        default: return 0.0f;
    }
}
