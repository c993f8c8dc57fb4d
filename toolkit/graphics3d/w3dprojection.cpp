/*
 * Stores the projection kind unchecked and passes on a usable half-width.
 */
#include "toolkit/graphics3d/w3dprojection.h"

#include "toolkit/graphics3d/model3d.h"

void W3dProjection(int kind, std::optional<float> halfWidth) {
    Model3D.ProjectionKind = kind;
    if (halfWidth && *halfWidth > 0.0f) vl::setProjectionHalfWidth(*halfWidth);
}
