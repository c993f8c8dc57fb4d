/*
 * Answers questions about the display: colours, monitors, the task bar, fonts and the mouse.
 * WInfoScreen takes three codes from the display record and passes the rest to YYScreenInfo, which
 * reads the monitor table or asks the helpers below. The monitor lookups build on each other: the
 * owner gives a widget, the widget its centre point, and the point a monitor. Many helpers answer
 * through a reference that an unknown code leaves alone, so the default has to be set before the
 * call.
 */
#include "toolkit/core/desktop/winfoscreen.h"

#include "platform/desktop/desktop.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/core/winitialise.h"

namespace {

// Flat menus count as on: the menu bar and the selected menu item take their own roles.
int systemColourOf(int code) {
    using C = plat::SystemColour;
    static constexpr C roles[] = {
        C::Text,            // 6 window text
        C::Base,            // 7 window background
        C::ButtonText,      // 8
        C::Button,          // 9 button face
        C::HighlightedText, // 10 selected text
        C::Highlight,       // 11 selection background
        C::WindowText,      // 12 menu text
        C::Window,          // 13 menu bar
        C::Window,          // 14 menu background
        C::HighlightedText, // 15 selected menu text
        C::Highlight,       // 16 selected menu item
        C::Light,           // 17 3D highlight
        C::Midlight,        // 18 3D light
        C::Shadow,          // 19 3D dark shadow
        C::Dark,            // 20 3D shadow
        C::ToolTipText,     // 21
        C::ToolTipBase,     // 22
        C::DisabledText,    // 23
        C::Shadow,          // 24 3D dark shadow
        C::ButtonText,      // 25
        C::Button,          // 26
    };
    // The table starts at code 6, so code 9 reads roles[3], C::Button. YYScreenInfo lets only 6 to
    // 26 through, which matches the 21 entries; a new code needs both changed.
    return plat::systemColour(roles[code - 6]);
}

// The primary field is itself the index into entries, counted from 0, unlike the monitor numbers
// given to callers.
const MonitorEntry& primary() { return MonitorTable.entries[static_cast<std::size_t>(MonitorTable.primary)]; }

}  // namespace

void YYScreenInfo(int code, int& result) {
    if (code >= 6 && code <= 26) {
        result = systemColourOf(code);
        return;
    }
    const MonitorEntry& v = MonitorTable.virtualDesktop;
    TaskbarRect bar;
    switch (code) {
        case 1: result = primary().width; break;
        case 2: result = primary().height; break;
        case 4: case 5: case 32: case 33: result = 1; break;
        case 27: result = YYDwmEnabled(); break;
        case 28: YYTaskbarRect(bar); result = bar.left; break;
        case 29: YYTaskbarRect(bar); result = bar.top; break;
        case 30: YYTaskbarRect(bar); result = bar.right - bar.left; break;
        case 31: YYTaskbarRect(bar); result = bar.bottom - bar.top; break;
        case 36: result = MonitorTable.count; break;
        case 37: result = v.left; break;
        case 38: result = v.top; break;
        case 39: result = v.width; break;
        case 40: result = v.height; break;
        case 41: result = YYOwnerMonitor() + 1; break;
        default: break;
    }
}

int WInfoScreen(int code) {
    switch (code) {
        case 3: return static_cast<int>(DisplayInfo.colours);
        case 34: return DisplayInfo.widthMillimetres;
        case 35: return DisplayInfo.heightMillimetres;
        default: {
            // Codes that YYScreenInfo does not know leave this 0 as the answer.
            int result = 0;
            YYScreenInfo(code, result);
            return result;
        }
    }
}

void YYMonitorRect(int code, int monitor, int& result) {
    // Guards the index below: with a count of 2, monitors 1 and 2 read entries 0 and 1.
    if (monitor < 1 || monitor > MonitorTable.count) return;
    const MonitorEntry& m = MonitorTable.entries[static_cast<std::size_t>(monitor - 1)];
    switch (code) {
        case 1: result = m.left; break;
        case 2: result = m.top; break;
        case 3: result = m.width; break;
        case 4: result = m.height; break;
        default: break;
    }
}

void YYMonitorAtPoint(int x, int y, int& result) {
    // A point on no monitor belongs to the monitor nearest to it, not to the primary one.
    long long best = -1;
    // This answer stands when the table holds no monitors.
    result = 1;
    for (int k = 0; k < MonitorTable.count; ++k) {
        const MonitorEntry& m = MonitorTable.entries[static_cast<std::size_t>(k)];
        // The distance to the nearest column inside the monitor, 0 within it. With left 0 and
        // width 1920 the last column is 1919, so x = 1925 gives 1925 - 1919 = 6.
        const long long dx = x < m.left ? m.left - x : x >= m.left + m.width ? x - (m.left + m.width - 1) : 0;
        const long long dy = y < m.top ? m.top - y : y >= m.top + m.height ? y - (m.top + m.height - 1) : 0;
        // Squared distances order the monitors as well as true ones, and long long gives the
        // squares room. The strict comparison lets the earlier entry win a tie.
        if (best < 0 || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            result = k + 1;
        }
    }
}

int YYWindowMonitor(const plat::Widget* w) {
    if (!w || MonitorTable.count <= 1) return 0;
    const plat::Rect g = w->geometry();
    // The middle decides for a window that spans two monitors. The point is in the widget's own
    // coordinates, so an 800 by 600 window maps (400, 300), without its position.
    const plat::Point centre = w->mapToGlobal({g.width / 2, g.height / 2});
    // A window moved off every monitor belongs to the nearest one, not to the primary one.
    int monitor = 1;
    YYMonitorAtPoint(centre.x, centre.y, monitor);
    return monitor - 1;
}

int YYOwnerMonitor() {
    if (MonitorTable.count <= 1) return 0;
    // An active modeless dialog goes before the default owner frame.
    const plat::Widget* h = DialogTable.activeModeless ? DialogTable.activeModeless : DialogTable.defaultOwnerFrame;
    if (!h) return 0;
    const int n = topLevelWindowHolding(*h);
    if (n < 0) return YYWindowMonitor(h);
    // The client of the window that holds h decides, so a dialog counts by its window's centre,
    // not its own. Without such a client, h itself is measured.
    return YYWindowMonitor(WindowTable.client(n) ? WindowTable.client(n).get() : h);
}

// Whatever the caller's rectangle held is cleared, so codes 28 to 31 of YYScreenInfo all give 0.
void YYTaskbarRect(TaskbarRect& rect) { rect = TaskbarRect{}; }

void YYOsMonitorInfo(int code, int& result) {
    if (code == 22 || code == 23) result = 0;
}

void YYFontInfo(int code, int& size, std::string& name) {
    plat::SystemFont kind;
    switch (code) {
        case 1: case 2: kind = plat::SystemFont::Dialog; break;
        case 3: kind = plat::SystemFont::Menu; break;
        case 4: kind = plat::SystemFont::StatusBar; break;
        case 5: kind = plat::SystemFont::MessageBox; break;
        // Leaves before either output is assigned, so size and name keep the caller's values.
        default: return;
    }
    const plat::FontInfo f = plat::systemFont(kind);
    name = f.face;
    size = f.pointSize;
}

void YYMouseInfo(int code, int& result) {
    if (code == 2) result = plat::mouseButtonCount();
    if (code == 3) result = plat::doubleClickMilliseconds();
}
