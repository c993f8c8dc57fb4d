/*
 * Translates graphics elements into calls on one CgmPicture, which writes a binary CGM metafile.
 * YYDriverCgm receives each element code and reads its arguments from the shared element, clip
 * window and option state. A picture must begin before anything is drawn, because begin() opens
 * the file, writes the metafile and picture headers and sets the device scales. The end of the
 * picture has to come before the end of the output, which finishes the metafile and closes unit 2.
 */
#include "toolkit/output/drivers/yydrivercgm.h"

#include <algorithm>
#include <string>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/cgmpicture.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"

namespace {

// Built on the first call and then reused for each later picture, so it is one object bound to
// cgmFile() for the whole run.
CgmPicture& picture() {
    static CgmPicture p(cgmFile(), true);
    return p;
}

// The VDC extent of the last picture opened.
int vdcWidth = 0, vdcHeight = 0;

int option(int code) { return HardcopyState.HardcopyOption(code); }

void setUp() {
    // A count of -999 is the probe from driverAnswers(): the reply is the device number alone, and
    // no option or device setting changes.
    if (ElementCount() == -999) {
        ElementCount() = 9;
        return;
    }
    HardcopyState.DriverFlags = DriverFlagBits::TextBackground;
    DriverReset();
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth) = 756;
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureHeight) = 540;
    HardcopyState.DeviceDpiX = HardcopyState.DeviceDpiY = 600;
    HardcopyState.Device = HardcopyDeviceDescription{360, 2, 1, 2, 1, 1, 256, 256, 1.7e38f, 8};
    HardcopyState.HardcopyOption(HardcopyOptionCode::CgmFontNames) = 2;
    DeviceCapabilities.hardcopy = "00000110111111100010011011100";
    HardcopyState.DefaultOutputName = "dorvplot.cgm";
    HardcopyState.DriverKind = HardcopyDevice::Cgm;
}

// A positive ElementReply starts a new file. Otherwise only the drawable's size has changed, and
// the scales are worked out again from the extent kept in vdcWidth and vdcHeight.
void begin() {
    if (ElementReply() > 0) {
        // When the file cannot be opened, the scales and the extent stay as they were.
        if (!openPictureFile()) return;
        const std::string title = ElementIX(1) != 0 ? HardcopyState.PictureTitle.trimmed() : "Dorvaskelle CGM file";
        picture().metafileHeader(title, option(HardcopyOptionCode::CgmFontNames));
        float scale = 0;
        cgmVdcSize(option(HardcopyOptionCode::PictureWidth), option(HardcopyOptionCode::PictureHeight),
                   HardcopyState.DeviceDpiX, HardcopyState.DeviceDpiY, vdcWidth, vdcHeight, scale);
        picture().pictureHeader(vdcWidth, vdcHeight, scale);
    }
    const float width = static_cast<float>(CurrentDrawable.width) - 0.01f;
    const float height = static_cast<float>(CurrentDrawable.height) - 0.01f;
    // VDC units per drawable unit: an extent of 6300 over a drawable 1000 wide gives 6300 /
    // 999.99, about 6.3001. A drawable of width 0 makes the divisor negative, and the scale falls
    // back to 1.
    HardcopyState.DeviceScaleX = width > 0 ? static_cast<float>(vdcWidth) / width : 1.0f;
    HardcopyState.DeviceScaleY = height > 0 ? static_cast<float>(vdcHeight) / height : 1.0f;
    YYRotatedScales();
}

}  // namespace

// The limits mirror each other (255 - 9 = 246), so near-black turns into near-white and back. With
// option 2, (5, 0, 9) becomes (250, 255, 246), while (5, 0, 10) stays because one component is
// past the limit.
void YYCgmColourChange(int& red, int& green, int& blue) {
    const int change = option(HardcopyOptionCode::ColourChange);
    const bool extreme = (red <= 9 && green <= 9 && blue <= 9) || (red >= 246 && green >= 246 && blue >= 246);
    if (change == 1 || (change == 2 && extreme)) red = 255 - red, green = 255 - green, blue = 255 - blue;
}

void YYDriverCgm(int element) {
    CgmPicture& p = picture();
    const ClipWindowType& clip = ClipWindow;
    const int width = option(HardcopyOptionCode::HardcopyLineWidth);
    const int pictureWidth = option(HardcopyOptionCode::PictureWidth);
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Line: p.line(ElementX(1), ElementY(1), ElementX(2), ElementY(2)); break;
        case GraphicsElementCode::Colour: case GraphicsElementCode::ColourAgain: p.setColour(ColourEntry()); break;
        case GraphicsElementCode::EllipseOutline: p.ellipse(false, width, pictureWidth, false); break;
        case GraphicsElementCode::FilledEllipse: p.ellipse(true, width, pictureWidth, false); break;
        case GraphicsElementCode::FilledQuadrilateral:
        case GraphicsElementCode::FilledTriangle:
        case GraphicsElementCode::FilledPolygon:
            p.polygon(ElementCount()); break;
        case GraphicsElementCode::FilledRectangle:
            // The rectangle is cut to the clip window here, which relies on the first corner being
            // the lower left: 10 to 200 across a window of 50 to 150 leaves 50 to 150.
            p.rectangle(std::max(ElementX(1), clip.left), std::max(ElementY(1), clip.bottom),
                        std::min(ElementX(2), clip.right), std::min(ElementY(2), clip.top));
            break;
        case GraphicsElementCode::FilledArc: p.arc(); break;
        case GraphicsElementCode::BeginPicture: begin(); break;
        case GraphicsElementCode::EndOutput:
            cgmFile().header(0, 2, 0);  // END METAFILE
            // Called ahead of the close, since the call after the switch comes only once the file
            // is closed.
            p.end();
            YYDriverFileClose(2);
            break;
        case GraphicsElementCode::EndPicture: cgmFile().header(0, 5, 0); break;  // END PICTURE
        case GraphicsElementCode::TextFont: p.textFont(); break;
        case GraphicsElementCode::Text: p.text(); break;
        case GraphicsElementCode::Clip: p.clip(clip.left, clip.bottom, clip.right, clip.top); break;
        // A point goes out as a line whose two ends coincide.
        case GraphicsElementCode::Point: p.line(ElementX(1), ElementY(1), ElementX(1), ElementY(1)); break;
        case GraphicsElementCode::LineType: p.lineType(GrState.lines.type); break;
        case GraphicsElementCode::LineWidth: p.lineWidth(width, pictureWidth); break;
        case GraphicsElementCode::Polyline: p.polyline(ElementCount()); break;
        case GraphicsElementCode::TextAngle: p.textOrientation(); break;
        case GraphicsElementCode::LineJoin: p.lineJoin(option(HardcopyOptionCode::LineJoinOption), true); break;
        case GraphicsElementCode::LineCap: p.lineCap(option(HardcopyOptionCode::LineCapOption), true); break;
        case GraphicsElementCode::ImageFile: p.cellArray(clip.left, clip.bottom, clip.right, clip.top); break;
        case GraphicsElementCode::ShadedPolygon: p.shadedPolygon(); break;
        case GraphicsElementCode::ShapeStart: p.fillColour(); break;
        default: break;
    }
    // Runs after every element, including codes that have no case above.
    p.end();
}
