// The program's start: the toolkit and the root window. The main loop ends on a close request
// of the root window.
#include <string>
#include <vector>

#include "platform/application.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/core/windowopen.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/core/wmessageget.h"
#include "toolkit/dialogs/dialoglayer.h"
#include "toolkit/graphics/graphicsstate.h"
#include "toolkit/output/outputbind.h"

int main(int argc, char** argv) {
    vl::setCommandLine(std::vector<std::string>(argv, argv + argc));
    plat::startApplication(argc, argv);
    bindDialogLayer();
    WInitialise();
    YYGraphicsBind();
    YYOutputBind();
    WErrorReportMode(2);
    // 1366 x 768 where the screen allows it, else 8/10 of the screen.
    const plat::ScreenInfo s = plat::screenInfo();
    const int width = s.width >= 1366 ? 1366 : s.width * 8 / 10;
    const int height = s.width >= 1366 ? 768 : s.height * 8 / 10;
    WindowOpen({.flags = FlagSystemMenu | FlagMinimizeBox | FlagMaximizeBox | FlagStatusBar,
                .width = width,
                .height = height,
                .title = "Zozuvovi ver Oruv Arevo ruruz Erodidu Divuved",
                .backgroundColour = IGrRGB(239, 239, 239)});
    for (;;) {
        int type = 0;
        MessageRecordType record;
        WMessageGet(type, record);
        if (type == CloseRequest && record.win == 0) break;
    }
    WindowCloseAll();
    plat::stopApplication();
    return 0;
}
