/*
 * Records the requested target in OpenGLDrawable, has YYGlContext bind it, and flags the model's
 * parts so that the next drawing compiles them anew. The cases only collect an error; it is
 * reported once at the end, and a refused selection leaves the part flags alone.
 */
#include "toolkit/graphics3d/opengl/wglselect.h"

#include "platform/drawing/glcontext.h"
#include "platform/drawing/surface.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/strokefonts/strokefonttables.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/opengl/opengldrawable.h"
#include "toolkit/graphics3d/opengl/warmrenderer.h"
#include "toolkit/graphics3d/opengl/wgltextwidth.h"
#include "toolkit/graphics3d/opengl/yyglcontext.h"

GlTextSettingsType GlTextSettings;

namespace {

// Sets the text defaults before the first selection; clearing firstUse keeps later selections from
// overwriting settings changed since.
void firstUse() {
    GlTextSettings.reals = {0.0f, 0.0f};
    GlTextSettings.integers = {0, 0, 1, 0, 0, 2};
    GlTextSettings.text = "";
    WglTextWidth(0);
    YYFontStandard(1);
    OpenGLDrawable.firstUse = false;
}

}  // namespace

// Hands over the routine that warms a context up, for use ahead of the first selection.
void prepareWglSelect() { plat::GlContext::prepare(vl::warmRenderer); }

void WglSelect(int kind, std::optional<int> number, std::optional<int> options, std::optional<int> stencilBits) {
    OpenGLDrawableType& d = OpenGLDrawable;
    if (d.firstUse) firstUse();
    // An unknown kind counts as a release: 7 acts like 0.
    if (kind < 0 || kind > 3) kind = 0;
    // Stored before the checks, so after a refusal it can differ from GlContext, which the drawing
    // routines go by.
    d.kind = kind;
    const int opts = options.value_or(0), stencil = stencilBits.value_or(0);

    int error = 0, systemCode = 0;
    switch (kind) {
        case 0:
            YYGlContext(0, 0, opts, 0, stencil, error, systemCode);
            d.number = 0;
            d.dialog = 0;
            break;
        case 1:
            d.number = number.value_or(WindowTable.currentWindow);
            YYGlContext(1, d.number, opts, 0, stencil, error, systemCode);
            break;
        case 2: {
            d.number = number.value_or(1);
            // Checked before anything is released: a bad number keeps the bound drawable.
            const plat::Surface* bitmap = selectableBitmap(d.number);
            if (!bitmap) {
                error = ToolkitError::BadTarget;
                break;
            }
            // YYGlContext takes the slot, one less than the bitmap's number: bitmap 1 is slot 0.
            YYGlContext(2, d.number - 1, opts, bitmap->fillColour(), stencil, error, systemCode);
            break;
        }
        case 3:
            // A dialog field can be selected only while a dialog is current; otherwise YYGlContext
            // is not called.
            if (DialogTable.currentDialogId <= 0 || DialogTable.currentSlot <= 0) {
                error = ToolkitError::BadTarget;
                break;
            }
            d.dialog = DialogTable.currentDialogId;
            d.number = number.value_or(0);
            YYGlContext(3, d.number, opts, 0, stencil, error, systemCode);
            break;
    }
    if (error != 0) {
        // Only a failure of OpenGL itself carries a system code, stored before the error is
        // reported.
        if (error == ToolkitError::OpenGlFailed) vl::setSystemErrorCode(systemCode);
        YYErrorReport(error, "WglSelect");
        return;
    }
    // Every selection starts the display lists afresh, a release included.
    for (int p = 1; p <= Model3D.PartCount && p <= Model3D.PartChanged.size(); ++p) Model3D.PartChanged(p) = true;
}
