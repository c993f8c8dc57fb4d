/*
 * Connects the output layer to the window core below it. One OutputHooks record is filled with
 * small functions that forward each request to this layer, then moved into the core in a single
 * call. The hardcopy drivers are registered apart from that record, one function per device code.
 * The forwarders capture nothing and look up HardcopyState and HardcopyDefaults when they run, so
 * they use the values of that moment. If the start-up has already happened, its hardcopy defaults
 * are applied at the end.
 */
#include "toolkit/output/outputbind.h"

#include <utility>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/igrhardcopy.h"
#include "toolkit/output/drivers/yydrivercgm.h"
#include "toolkit/output/drivers/yydriverdxf.h"
#include "toolkit/output/drivers/yydriverhpgl.h"
#include "toolkit/output/drivers/yydriverhpgl2.h"
#include "toolkit/output/drivers/yydrivermetafile.h"
#include "toolkit/output/drivers/yydriverpostscript.h"
#include "toolkit/output/drivers/yydriverprinter.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/drivers/yydriversvg.h"
#include "toolkit/output/drivers/yyprinterdocument.h"
#include "toolkit/output/imagefiles/igrsaveimage.h"
#include "toolkit/output/imagefiles/yyimagefiletoarea.h"
#include "toolkit/output/imagefiles/yypngresourceload.h"
#include "toolkit/output/imageprint/yyimageprintdefaults.h"
#include "toolkit/output/metafiles/memorypictures.h"
#include "toolkit/output/metafiles/metafileslots.h"
#include "toolkit/output/pagesetup/pagesetupdialogs.h"
#include "toolkit/output/raster/yydriverbitimage.h"
#include "toolkit/output/raster/yydriverrasterprinter.h"

void bindOutputLayer() {
    OutputHooks h;
    h.driverRequest = [](int element) {
        if (element == GraphicsElementCode::SetUp) YYDriverSetUpForWindow();
        else YYDriverRequest(element);
    };
    // The start-up's hardcopy defaults: the printer is the hardcopy device, and image printing
    // takes its start values.
    h.pageMargins = [](int, int) {
        // Neither argument is used; device type and image printing both take their start from
        // HardcopyDefaults as it stands at the call.
        HardcopyDeviceType = HardcopyDefaults.deviceType;
        YYImagePrintDefaults(HardcopyDefaults.deviceType);
    };
    h.printerPageSize = [](int requery, int& shortSide, int& longSide, int& colours, int& error) {
        YYPrinterPageSize(requery, shortSide, longSide, colours, error);
    };
    // The toolkit's own Page Setup stands in for the system's wherever a page is set up.
    h.pageSetupDialog = [](int& paperWidth, int& paperHeight, int& left, int& top, int& right, int& bottom,
                           int& orientation, int& copies, int unitCode, int& answer, std::string& printer) {
        YYPageSetupDialog(paperWidth, paperHeight, left, top, right, bottom, orientation, copies, unitCode, answer,
                          printer);
    };
    // The window opening and the shutdown end a hard copy as IGrHardcopy "S" does.
    h.outputToScreen = [] { YYOutputToScreen(); };
    h.hardcopyLineWidth = [](int width) { HardcopyState.HardcopyOption(HardcopyOptionCode::HardcopyLineWidth) = width; };
    // A driver kind of 0 means that no hardcopy settings are in force.
    h.hardcopySettingsInForce = [] { return HardcopyState.DriverKind != 0; };
    h.imageFileToArea = [](std::string_view name, int rotation, int x1, int y1, int x2, int y2, int sourceKind,
                           int stretch, int stretchMode, int& reply, int& detail) {
        // The hook has no arguments for the two values between sourceKind and stretch, so they are
        // fixed at 0 here.
        YYImageFileToArea(name, rotation, x1, y1, x2, y2, sourceKind, 0, 0, stretch, stretchMode, reply, detail);
    };
    // Memory bitmaps below this layer save themselves through it.
    h.saveImage = [](std::string_view fileName) { IGrSaveImage(fileName); };
    h.pngResourceLoad = [](int number, const std::vector<std::uint8_t>& png) {
        // The hook returns the error as its result while the loader writes it through a reference;
        // starting at 0, it reads as success unless the loader sets it.
        int error = 0;
        YYPngResourceLoad(number, static_cast<int>(png.size()), error, png.data());
        return error;
    };
    // Both calls add their own hooks to the same record, so they have to come before it is moved
    // away below.
    bindMemoryPictures(h);
    bindMetafileSlots(h);
    setOutputHooks(std::move(h));
    setHardcopyDriver(HardcopyDevice::Svg, YYDriverSvg);
    setHardcopyDriver(HardcopyDevice::Dxf, YYDriverDxf);
    setHardcopyDriver(HardcopyDevice::Hpgl, YYDriverHpgl);
    setHardcopyDriver(HardcopyDevice::PostScript, YYDriverPostScript);
    setHardcopyDriver(HardcopyDevice::Hpgl2, YYDriverHpgl2);
    setHardcopyDriver(HardcopyDevice::RasterPrinter, YYDriverRasterPrinter);
    setHardcopyDriver(HardcopyDevice::BitImage, YYDriverBitImage);
    setHardcopyDriver(HardcopyDevice::Cgm, YYDriverCgm);
    setHardcopyDriver(HardcopyDevice::Printer, YYDriverPrinter);
    setHardcopyDriver(HardcopyDevice::Metafile, YYDriverMetafile);
    // By now h has been moved from, so the hook is reached through outputHooks(). This covers a
    // start-up that ran before the binding: the device type and the image print defaults are set
    // here instead. The two arguments have no effect on the hook bound above.
    if (StartupSettings.started) outputHooks().pageMargins(2, HardcopyDefaults.pageCode);
}
