/*
 * Fills a table of hooks with the graphics layer's functions and hands it over in one call, so
 * that code holding the table can reach them. Small lambdas adapt those that need arguments or
 * state set first. The scroll information and the memory bitmaps are bound separately at the end.
 */
#include "toolkit/graphics/graphicsbind.h"

#include <string>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/bitmaps/wbitmapview.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grrefresh.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/text/textattributes.h"

void bindGraphicsLayer() {
    GraphicsHooks h;
    h.createFonts = YYGrWindowFont;
    h.defaultPalette = YYGrDefaultPalette;
    h.initState = [] { YYGrInitState(" "); };
    h.refresh = YYGrRefresh;
    h.reapplyArea = [] {
        // The new drawable size must be in place before IGrArea runs, which then sets the same
        // area corners again for that size.
        GrState.area.drawableWidth = static_cast<float>(CurrentDrawable.width) - 0.01f;
        GrState.area.drawableHeight = static_cast<float>(CurrentDrawable.height) - 0.01f;
        GrState.area.temporaryArea = 0;
        IGrArea(GrState.area.x1, GrState.area.y1, GrState.area.x2, GrState.area.y2);
    };
    h.deviceViewport = YYDeviceViewport;
    h.hardcopyResized = [] {
        // A reply left at 1 by the element before would make the driver begin its file again.
        ElementCells.countA = -1;
        YYGrHardcopyElement(GraphicsElementCode::BeginPicture);
    };
    h.screenElement = YYScreenElement;
    h.scaleDashes = YYGdiScaleDashes;
    h.strokeFontFile = [] {
        return GraphicsState.graphicsTextFromFile ? std::string(StrokeFont.name.trimmed()) : std::string();
    };
    h.viewerInfo = YYBitmapViewerInfo;
    // The table is moved away here, so each hook has to be assigned before this call.
    setGraphicsHooks(std::move(h));
    setWindowScrollInfo(YYBitmapViewerInfo);
    bindMemoryBitmaps();
}
