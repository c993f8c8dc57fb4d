/*
 * Opens a part by recording where its facets, vertices and polylines will start, one past the
 * current counts: with 12 facets stored, its first facet will be number 13.
 */
#include "toolkit/graphics3d/model/w3dpartnew.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/graphics3d/model/model3d.h"

void W3dPartNew(int& part) {
    Model3DType& m = Model3D;
    if (m.PartCount == m.MAXPART) {
        part = 0;
        YYErrorReport(ToolkitError::TooManyParts, "W3dPartNew");
        return;
    }
    const int p = ++m.PartCount;
    m.PartVisible(p) = 1;
    m.PartFirstFacet(p) = m.FacetCount + 1;
    m.PartFirstVertex(p) = m.VertexCount + 1;
    m.PartFirstLine(p) = m.LineCount + 1;
    m.PartPointMaterial(p) = 0;
    m.PartName(p) = "";
    m.PartChanged(p) = true;
    part = p;
}
