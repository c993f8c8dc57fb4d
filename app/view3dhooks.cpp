/*
 * Points the shell's two 3D view hooks at the functions behind them.
 */
#include "app/shellhooks.h"
#include "view3d/buildvellisont3dview.h"
#include "view3d/vellisont3dview.h"

void bindView3DHooks() {
    ShellHooks& h = shellHooks();
    h.BUILDVELLISONT3DVIEW = BUILDVELLISONT3DVIEW;
    h.VELLISONT3DVIEW = VELLISONT3DVIEW;
}
