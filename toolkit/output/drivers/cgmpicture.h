#pragma once
// What the CGM file driver and the picture recorder write alike: the metafile and picture
// headers, and each drawing element with the attribute elements it needs. Attributes are
// written only when they differ from the last ones written in the picture. Points are
// drawable units, which the encoder turns into VDC.
#include <span>
#include <string_view>

#include "toolkit/output/drivers/cgmencoder.h"

// The VDC size of a picture of width x height points at the resolution, with the metric scale
// (millimetres per VDC unit); a size beyond 32767 units is scaled down to fit 16 bits.
void cgmVdcSize(int width, int height, int dpiX, int dpiY, int& vdcWidth, int& vdcHeight, float& scale);

// The font list names by option (0 MIL-STD 2301, 1 ISO model profile, 2 Windows).
std::span<const std::string_view> cgmFontNames(int option);

class CgmPicture {
public:
    // changeColours: colours pass through the hardcopy colour change option (the file driver).
    CgmPicture(CgmEncoder& encoder, bool changeColours) : e_(encoder), changeColours_(changeColours) {}

    // BEGIN METAFILE with the title and the descriptor up to COLOUR VALUE EXTENT.
    void metafileHeader(std::string_view title, int fontOption);
    // BEGIN PICTURE and its descriptor up to the body's first TEXT ALIGNMENT; the caches reset.
    void pictureHeader(int vdcWidth, int vdcHeight, float scale);
    // The VDC extent line widths are measured against.
    void setVdcSize(int vdcWidth, int vdcHeight) { vdcWidth_ = vdcWidth, vdcHeight_ = vdcHeight; }
    // Forgets every attribute written (the next element writes its attributes again).
    void resetCaches();

    // The current colour from a colour entry of the current colour model.
    void setColour(int entry);
    // Line elements: LINE COLOUR when changed, then the POLYLINE.
    void line(float x1, float y1, float x2, float y2);
    void polyline(int n);
    // INTERIOR STYLE solid and the first 8191 points of PointsX/PointsY as a POLYGON; the short
    // form only where asked and the points fit it (the recorder's triangles and quadrilaterals).
    void polygon(int n, bool shortForm = false);
    void rectangle(float x1, float y1, float x2, float y2);
    // The ellipse of the element cells; an outline with the edge attributes of the line type
    // and the width (line width units). wholeCentre: the centre and the first radius are the
    // cells' whole units (the recorder), else their reals.
    void ellipse(bool filled, int width, int pictureWidth, bool wholeCentre);
    // A filled arc as a polygon along it.
    void arc();
    void lineType(int type);
    void lineWidth(int width, int pictureWidth);
    // LINE JOIN and LINE CAP; the file writes them only when they changed, the recorder always.
    void lineJoin(int join, bool whenChanged);
    void lineCap(int cap, bool whenChanged);
    void fillColour();
    void clip(float x1, float y1, float x2, float y2);
    void textFont();
    void textOrientation();
    void text();
    // A CELL ARRAY of the image file named in the element, into the rectangle (x1, y1) to
    // (x2, y2); the reply cells tell what became of it.
    void cellArray(float x1, float y1, float x2, float y2);
    void shadedPolygon();
    // Ends the element in progress.
    void end() { e_.commit(); }

private:
    void colourOf(int entry, int& red, int& green, int& blue) const;
    bool changed(int& last, int value);
    void attributeColour(int& last, int elementClass, int id, int key, int red, int green, int blue);
    int vdcWidthOf(int width, int pictureWidth) const;

    CgmEncoder& e_;
    bool changeColours_;
    int red_ = 0, green_ = 0, blue_ = 0, key_ = 0;
    int vdcWidth_ = 0, vdcHeight_ = 0;
    int lastLine_ = -1, lastEdge_ = -1, lastFill_ = -1, lastText_ = -1, lastAuxiliary_ = -1;
    int lastEdgeType_ = -1, lastEdgeWidth_ = -1, lastAlignment_ = -1, lastFont_ = -1, lastHeight_ = -1;
    int lastJoin_ = 0, lastCap_ = 0;
};
