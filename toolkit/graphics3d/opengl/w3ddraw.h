#pragma once
// The 3D renderer: W3dDraw renders the 3D model into the bound OpenGL drawable (WglSelect) in a
// style: 0 and 1 facet outlines, 2 filled facets with outlines (also for an absent style or one
// outside 0..6), 3 lit flat, 4 and 5 lit smooth, 6 the vertices as points. Each part is compiled
// into a display list, rebuilt only when the part, the style or the outline colour changed or a
// new context was bound; a rebuilt list calls the list the context kept for the same commands
// where it compiled them in an earlier selection (plat::GlContext::keptList). Camera, projection
// and lights are applied at every drawing. Nothing is
// drawn without a bound drawable, when the bound target no longer exists, for an empty model or
// a view direction of zero length. A single-buffered drawing ends in the target's image.
#include <optional>

#include "toolkit/base/heaparray.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/opengl/glcommands.h"

void W3dDraw(std::optional<int> style = {});

// What the renderer keeps from one drawing to the next.
struct RendererStateType {
    vl::HeapArray1<unsigned> DisplayListId;   // per part
    vl::HeapArray1<bool> DisplayListExists;
    int ListTableSize = -1;                   // parts the table was made for
    int LastStyle = -1;
    int LastLineColour = -1;                  // of the last outline pass
    int contextSerial = -1;                   // the rendering context the lists were made in
    int listsCompiled = 0;                    // display lists compiled by the last drawing
    vl::GlCommands commands;                  // of the list being compiled
};
extern RendererStateType RendererState;

namespace vl {

// The depth range of the model's bounding box seen from the view point: 0.99 times the nearest
// and 1.01 times the farthest corner depth along the viewing direction (not of zero length).
struct DepthRange {
    double nearPlane = 0, farPlane = 0;
};
DepthRange depthRange(const Model3DType& m = Model3D);

// The projection of a drawable of width x height pixels: a perspective of 19 degrees across
// (vertical field fovy = 19 / aspect) or a parallel view of +-halfWidth across and
// +-halfWidth / aspect up and down. A width or height of 0 gives aspect 1. In perspective the
// near plane is at least a thousandth of the far one, so depths keep their resolution when
// the view point lies inside the model.
struct Projection {
    bool perspective = true;
    double aspect = 1, fovy = 19;
    double left = 0, right = 0, bottom = 0, top = 0;
    double nearPlane = 0, farPlane = 0;
};
Projection projectionFor(int width, int height, const DepthRange& depth, const Model3DType& m = Model3D);

// W3dDraw's work on what it is given only, so that it can run on any thread: renders model m in
// a style into the context current on the calling thread, a drawable of width x height pixels,
// keeping its display lists in r for context `contextSerial`. False, drawing nothing, for an
// empty model or a view direction of zero length.
bool drawModel(Model3DType& m, RendererStateType& r, int style, int width, int height, int contextSerial);

}  // namespace vl
