/*
 * Translates one element code per call into CGM output for the memory picture that is the current
 * drawable. The code is the only argument: coordinates, viewport, line and text attributes and
 * polygon points are read from shared globals, which the caller must have set beforehand. One CGM
 * writer serves all pictures, so its state lasts from call to call and is reset when a picture
 * begins. The first element other than SetUp also brings out the header, whose VDC size the text
 * and begin-picture steps read back from the record.
 */
#include "toolkit/output/metafiles/yypictureelement.h"

#include <algorithm>
#include <cmath>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/cgmpicture.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/metafiles/memorypictures.h"

namespace {

// Built on first use and kept for the rest of the run, so anything it remembers carries over from
// one picture to the next until BeginPicture resets it.
CgmPicture& picture() {
    static CgmPicture p(cgmRecorder(), false);
    return p;
}

// Looked up afresh for each element, so a change of CurrentDrawable takes effect with the next
// call; null makes YYPictureElement do nothing.
MemoryMetafileRecord* currentRecord() {
    return CurrentDrawable.kind == DrawablePicture ? memoryMetafile(CurrentDrawable.number) : nullptr;
}

// The device description of a drawable that records.
void setUp() {
    // Only the hardcopy setting survives: the new value is built in full, reading the old field,
    // before the assignment overwrites it.
    DeviceCapabilities = DeviceCapabilitiesType{360, 2, 1, 2, 8, 1.7e38f, 1, 1, "00000110111111100010011011100",
                                                DeviceCapabilities.hardcopy};
}

// The metafile and picture header, which every picture starts with.
void header(MemoryMetafileRecord* r) {
    // The size calculation must come first, as the picture header takes its VDC size and scale,
    // and scale is a bare 0 until then.
    float scale = 0;
    cgmVdcSize(r->pictureWidth, r->pictureHeight, 600, 600, r->vdcWidth, r->vdcHeight, scale);
    picture().metafileHeader("Dorvaskelle CGM file", 2);
    picture().pictureHeader(r->vdcWidth, r->vdcHeight, scale);
}

// The corner cells of a quadrilateral or triangle as the point list.
void cornersToPoints(int n) {
    // PolygonWork is shared scratch space, so whoever calls this must release it once the polygon
    // is written. The first n entries of ElementCells must already hold the corners.
    PolygonWork.allocate(n);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        PolygonWork.x[i] = static_cast<float>(ElementCells.x[i]), PolygonWork.y[i] = static_cast<float>(ElementCells.y[i]);
    PolygonWork.count = n;
}

// The device font's cells across and down the text frame, as the screen keeps them, and the
// character cell in the picture's own units, truncated.
void textCells(const MemoryMetafileRecord& record) {
    // Each division has its own guard, so a zero size leaves the earlier value standing. With
    // charWidth 0.02, textAreaWidth 0.5 and textFrameWidth 1, w is 0.01 and cellsX about 100; a
    // vdcWidth of 650 then gives a cell of 6.5, truncated to 6.
    TextStateType& t = TextState;
    const GrAreaGroup& a = GrState.area;
    const float w = t.charWidth * a.textAreaWidth, h = t.charHeight * a.textAreaHeight;
    if (w > 0) t.cellsX = a.textFrameWidth / w;
    if (h > 0) t.cellsY = a.textFrameHeight / h;
    if (a.textFrameWidth > 0) t.deviceCellWidth = std::trunc(static_cast<float>(record.vdcWidth) * w / a.textFrameWidth);
    if (a.textFrameHeight > 0) t.deviceCellHeight = std::trunc(static_cast<float>(record.vdcHeight) * h / a.textFrameHeight);
}

}  // namespace

void YYPictureElement(int element) {
    CgmPicture& p = picture();
    CgmEncoder& e = cgmRecorder();
    MemoryMetafileRecord* record = currentRecord();
    // This return comes before any case, so without a recording even ReadPixel leaves its cell as
    // it was.
    if (!record || record->form != 6) return;  // nothing records here
    // An empty picture gets its header before anything else, so that the elements a selection
    // sends (line width, type, colour, clip) do not stand before BEGIN METAFILE.
    if (record->picture.used == 0 && element != GraphicsElementCode::SetUp) header(record);
    const int pictureWidth = record->pictureWidth;
    const int width = GrState.lines.metafileWidth;
    const auto& x = ElementCells.x;
    const auto& y = ElementCells.y;
    const ScreenViewportType& area = ScreenViewport;
    auto f = [](int v) { return static_cast<float>(v); };
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Line: p.line(f(x[0]), f(y[0]), f(x[1]), f(y[1])); break;
        case GraphicsElementCode::Colour: case GraphicsElementCode::ColourAgain: p.setColour(ColourEntry()); break;
        case GraphicsElementCode::EllipseOutline: p.ellipse(false, width, pictureWidth, true); break;
        case GraphicsElementCode::FilledEllipse: p.ellipse(true, width, pictureWidth, true); break;
        // The comma keeps the order fill, write, release. FilledPolygon differs: it neither fills
        // nor releases PolygonWork here, but passes on just the vertex count.
        case GraphicsElementCode::FilledQuadrilateral: cornersToPoints(4), p.polygon(4, true), PolygonWork.release(); break;
        case GraphicsElementCode::FilledRectangle:
            // Clipped here to the viewport, which works only if cell 0 is the left bottom corner
            // and cell 1 the right top one. With a viewport from 100 to 700, a rectangle from 50
            // to 900 is written as 100 to 700.
            p.rectangle(f(std::max(x[0], area.ileft)), f(std::max(y[0], area.ibottom)), f(std::min(x[1], area.iright)),
                        f(std::min(y[1], area.itop)));
            break;
        case GraphicsElementCode::FilledTriangle: cornersToPoints(3), p.polygon(3, true), PolygonWork.release(); break;
        case GraphicsElementCode::FilledArc: p.arc(); break;
        case GraphicsElementCode::FilledPolygon: p.polygon(ElementCount()); break;
        // The writer may still hold the size and cached attributes of another picture, so both are
        // replaced before this one's elements follow.
        case GraphicsElementCode::BeginPicture:
            p.setVdcSize(record->vdcWidth, record->vdcHeight);
            p.resetCaches();
            break;
        case GraphicsElementCode::EndOutput:
            // The picture has to be closed inside the metafile, so these two cannot change places.
            e.header(0, 5, 0);  // END PICTURE
            e.header(0, 2, 0);  // END METAFILE
            break;
        // The cell sizes depend on the character size, so they are worked out again with each font
        // element.
        case GraphicsElementCode::TextFont: p.textFont(), textCells(*record); break;
        case GraphicsElementCode::Text: YYTextElementToCells(), p.text(); break;
        case GraphicsElementCode::Clip: p.clip(f(area.ileft), f(area.ibottom), f(area.iright), f(area.itop)); break;
        // A point is written as a line whose two ends coincide.
        case GraphicsElementCode::Point: p.line(f(x[0]), f(y[0]), f(x[0]), f(y[0])); break;
        case GraphicsElementCode::LineType: p.lineType(GrState.lines.type); break;
        case GraphicsElementCode::LineWidth: p.lineWidth(width, pictureWidth); break;
        // A recording has no pixels to read back, so the answer left in the cell is -1.
        case GraphicsElementCode::ReadPixel: ElementCells.x[0] = -1; break;
        case GraphicsElementCode::Polyline: p.polyline(ElementCount()); break;
        case GraphicsElementCode::TextAngle: p.textOrientation(); break;
        case GraphicsElementCode::LineJoin: p.lineJoin(GrState.lines.join, false); break;
        case GraphicsElementCode::LineCap: p.lineCap(GrState.lines.cap, false); break;
        case GraphicsElementCode::ImageFile:
            p.cellArray(f(area.ileft), f(area.ibottom), f(area.iright), f(area.itop)); break;
        case GraphicsElementCode::PictureHeader: break;  // the header came with the first element
        case GraphicsElementCode::ShadedPolygon: p.shadedPolygon(); break;
        case GraphicsElementCode::ShapeStart: p.fillColour(); break;
        default: break;
    }
    // Every case leaves by break so that this call is reached, even when the case wrote nothing; a
    // new case must not return early.
    p.end();
}
