#include "app/events/keyevents.h"

#include "app/commands/view3dcamera.h"
#include "app/opendefaultwindowinput.h"
#include "app/resid.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/graphics3d/model/w3dtransform.h"

namespace {

// The cursor keys: the angle in degrees and the view's axis (1 x, 2 y) each turns about.
struct Turn {
    int code;
    float degrees;
    int axis;
};
constexpr Turn turns[] = {{258, 2.5f, 1}, {259, -2.5f, 1}, {260, -2.5f, 2}, {261, 2.5f, 2}};
constexpr int kPageUp = 262, kPageDown = 263;

}  // namespace

void keyPressed(MessageRecordType& record) {
    // The empty window left by New has no 3D view: the project left is not turned in its place.
    if (!projectInMainWindow()) return;
    // Whichever window the key came from, it turns or zooms the 3D view.
    WindowSelect(VIEW3DPANE);
    const int code = record.value1;
    for (const Turn& t : turns)
        if (t.code == code) return changeView([&t] { W3dRotate(t.degrees, t.axis); });
    if (code == kPageUp) zoomView(-1.0f, kPageKeyZoomLimits);
    if (code == kPageDown) zoomView(1.0f, kPageKeyZoomLimits);
}
