#include <string>

#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/graphics/graphicsstate.h"
#include "toolkit/graphics/grarea.h"
#include "toolkit/graphics/grcolour.h"
#include "toolkit/graphics/grrefresh.h"
#include "toolkit/graphics/memorybitmaps.h"
#include "toolkit/graphics/screenbackend.h"
#include "toolkit/graphics/strokefont.h"
#include "toolkit/graphics/textattributes.h"
#include "toolkit/graphics/wbitmapview.h"

void bindGraphicsLayer() {
    GraphicsHooks h;
    h.createFonts = YYGrWindowFont;
    h.defaultPalette = YYGrDefaultPalette;
    h.initState = [] { YYGrInitState(" "); };
    h.refresh = YYGrRefresh;
    h.reapplyArea = [] {
        GrState.area.drawableWidth = static_cast<float>(CurrentDrawable.width) - 0.01f;
        GrState.area.drawableHeight = static_cast<float>(CurrentDrawable.height) - 0.01f;
        GrState.area.temporaryArea = 0;
        IGrArea(GrState.area.x1, GrState.area.y1, GrState.area.x2, GrState.area.y2);
    };
    h.deviceViewport = YYDeviceViewport;
    h.hardcopyElement = YYGrHardcopyElement;
    h.screenElement = YYScreenElement;
    h.scaleDashes = YYGdiScaleDashes;
    h.strokeFontFile = [] {
        return GraphicsState.graphicsTextFromFile ? std::string(StrokeFont.name.trimmed()) : std::string();
    };
    h.viewerInfo = YYBitmapViewerInfo;
    setGraphicsHooks(std::move(h));
    setWindowScrollInfo(YYBitmapViewerInfo);
    bindMemoryBitmaps();
}
