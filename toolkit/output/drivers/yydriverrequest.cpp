/*
 * Routes each graphics element to the driver registered for the current hardcopy device. Drivers
 * are entered in a table by device type, and selecting a device stores its type before its set-up
 * element is sent. Opening a window can repeat that set-up without losing the options in force.
 */
#include "toolkit/output/drivers/yydriverrequest.h"

#include <array>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yyhardcopyset.h"

namespace {

// By device type 1 to 12; types 5 and 7 have no driver.
std::array<HardcopyDriver, 13> drivers{};

// Guards each index into the table, for registering as well as for calling.
bool knownDevice(int device) {
    return device >= HardcopyDevice::Hpgl && device <= HardcopyDevice::Hpgl2 && device != 5 && device != 7;
}

}  // namespace

void setHardcopyDriver(int device, HardcopyDriver driver) {
    if (knownDevice(device)) drivers[static_cast<std::size_t>(device)] = driver;
}

void YYDriverRequest(int element) {
    if (!knownDevice(HardcopyDeviceType)) return;
    if (HardcopyDriver driver = drivers[static_cast<std::size_t>(HardcopyDeviceType)]) driver(element);
}

void YYDriverSelect(int element, int device) {
    if (element != GraphicsElementCode::SetUp) return;
    HardcopyDeviceType = device;
    YYDriverRequest(GraphicsElementCode::SetUp);
}

bool YYDeviceCopies(int device, int eps) {
    switch (device) {
        case HardcopyDevice::PostScript: return eps != 1;
        case HardcopyDevice::RasterPrinter: return RasterPrinterModel.family == 7 || RasterPrinterModel.code == 32;
        case HardcopyDevice::Printer: return true;
        case HardcopyDevice::Hpgl2: return Hpgl2Device != 4;
        default: return false;
    }
}

void YYDriverSetUpForWindow() {
    // Settings are in force once a driver has been set up.
    if (ElementReply() != -998 || HardcopyState.DriverKind == 0) {
        YYDriverRequest(GraphicsElementCode::SetUp);
        return;
    }
    // Copies are taken first because the driver's set-up overwrites options and file name.
    const HardcopyOptionSet kept = HardcopyState.HardcopyOption;
    const vl::FixedText<260> name = HardcopyState.DefaultOutputName;
    YYDriverRequest(GraphicsElementCode::SetUp);
    HardcopyState.DefaultOutputName = name;
    // Options go back one by one through YYHardcopySet, after the set-up, so they are applied to
    // the device now in force.
    for (int code = 1; code <= 41; ++code) YYHardcopySet(code, kept(code));
    for (int code = 101; code <= 110; ++code) YYHardcopySet(code, kept(code));
}
