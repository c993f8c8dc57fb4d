/*
 * Stores the attributes of numbered materials in the shared Model3D and selects the one that is
 * current. A change of attributes flags the parts whose facets or polylines carry that material,
 * found by scanning each part's own index ranges. Selecting a material flags nothing, because it
 * alters no stored item.
 */
#include "toolkit/graphics3d/model/w3dmaterial.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/graphics3d/model/model3d.h"

namespace {

// Facets are searched before polylines, and the first match ends the search.
bool partUses(int p, int material) {
    const Model3DType& m = Model3D;
    for (int f = m.PartFirstFacet(p); f <= vl::partLastFacet(p); ++f)
        if (m.FacetMaterial(f) == material) return true;
    for (int l = m.PartFirstLine(p); l <= vl::partLastLine(p); ++l)
        if (m.LineMaterial(l) == material) return true;
    return false;
}

}  // namespace

void W3dMaterial(int material, std::optional<int> colour, std::optional<float> specular,
                 std::optional<float> shininess, std::optional<int> lineWidth) {
    Model3DType& m = Model3D;
    if (material < 1 || material > m.MAXMATERIAL) {
        YYErrorReport(ToolkitError::BadMaterialNumber, "W3dMaterial");
        return;
    }
    if (colour) m.MaterialColour(material) = *colour;
    if (specular) m.MaterialSpecular(material) = *specular;
    if (shininess) m.MaterialShininess(material) = *shininess;
    if (lineWidth) m.MaterialLineWidth(material) = *lineWidth;
    // Only the parts that use the material need their display lists rebuilt.
    for (int p = 1; p <= m.PartCount; ++p)
        if (!m.PartChanged(p) && partUses(p, material)) m.PartChanged(p) = true;
}

void W3dMaterialN(int material) {
    Model3DType& m = Model3D;
    if (material < 1 || material > m.MAXMATERIAL) {
        YYErrorReport(ToolkitError::BadMaterialNumber, "W3dMaterialN");
        return;
    }
    m.CurrentMaterial = material;
    // W3dModelInit fills the colours with -1, so a material given only a specular value or a line
    // width still counts as undefined.
    if (m.MaterialColour(material) == -1) YYErrorReport(ToolkitError::MaterialUndefined, "W3dMaterialN");
}
