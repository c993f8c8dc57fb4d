#include "toolkit/output/drivers/igrhardcopy.h"

#include <string>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydriverrequest.h"

namespace {

void endPending() {
    ElementReply() = 0;
    YYGrHardcopyElement(GraphicsElementCode::EndPicture);
    YYGrHardcopyElement(GraphicsElementCode::EndOutput);
    GraphicsState.hardcopy = 0;
    GraphicsState.hardcopyOpenCount = 0;
    // The file is complete now: a print command waiting for it runs before a new hard copy
    // could take over the scratch file and the command.
    runPendingPrintCommand();
}

// Whether the current driver answers the probe of its set-up with its device number.
bool driverAnswers() {
    ElementCount() = -999;
    YYDriverRequest(GraphicsElementCode::SetUp);
    const bool answered = ElementCount() != -999;
    ElementCount() = 0;
    return answered;
}

// With screen output off the drawable is the picture, so drawable units are the driver's
// picture units; with it on the hard copy follows what the screen shows.
void pictureDrawable() {
    if (GraphicsState.outputCount > 0) return;
    const HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    CurrentDrawable.width = o(HardcopyOptionCode::PictureWidth);
    CurrentDrawable.height = o(HardcopyOptionCode::PictureHeight);
    GrAreaGroup& a = GrState.area;
    a.drawableWidth = static_cast<float>(CurrentDrawable.width) - 0.01f;
    a.drawableHeight = static_cast<float>(CurrentDrawable.height) - 0.01f;
    IGrArea(a.x1, a.y1, a.x2, a.y2);
}

}  // namespace

void IGrHardcopy(std::string_view option, std::string_view title) {
    CurrentRoutineName = "IGrHardcopy";
    endPending();
    const std::string name(vl::trimmed(option));
    if (name == "S" || name == "s") {
        GrState.area.temporaryArea = 0;
        return;
    }
    if (!driverAnswers()) return;
    setHardcopyDestination(name.empty() ? HardcopyState.DefaultOutputName.trimmed() : name);
    const bool titled = !vl::trimmed(title).empty();
    HardcopyState.PictureTitle = titled ? title : std::string_view("");
    ElementIX(1) = titled ? 1 : 0;
    pictureDrawable();
    GraphicsState.hardcopy = 1;
    GraphicsState.hardcopyOpenCount = 1;
    ElementReply() = 1;
    YYDriverRequest(GraphicsElementCode::BeginPicture);
    ElementReply() = 0;
    // A driver that could not open its file has closed the hard copy again.
    if (GraphicsState.hardcopy == 0) {
        GraphicsState.hardcopyOpenCount = 0;
        return;
    }
    YYHardcopyAspect();
    YYRotatedScales();
    // The driver starts with the current line width, line type, join, cap, clip area, font and
    // colour.
    for (int element : {30, 29, 36, 37, 24, 21, 3}) YYDriverRequest(element);
}

void YYOutputToScreen(std::string_view option, std::string_view title) { IGrHardcopy(option, title); }
