// The grid editing window's fit to its grid and its caption (declared in gridwindow.h).
#include <algorithm>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/application.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"

// Works out how large a frame must be to show its whole grid, and uses that as an upper bound.
// gridWindowWantedSize adds up cells, labels, headings, scroll bars and the frame's own parts.
// gridWindowSizeLimit keeps the user from dragging past that size, and YYGridWindowFit shrinks a
// frame that is larger. YYGridWindowTitle stands apart and shows the file name.
bool gridWindowWantedSize(int n, int& width, int& height) {
    GridWindowRecord* w = gridWindowRecord(n);
    const GridRecord* g = w && w->grid ? gridOf(*w->grid) : nullptr;
    if (!g || !WindowTable.frame(n)) return false;
    // Neighbouring cells share a line, so each column adds its width less 1: widths 50, 60 and 70
    // give 1 + 49 + 59 + 69 = 178.
    int cells = 1;
    for (int c = 0; c < std::min(g->columnCount, static_cast<int>(g->columns.size())); ++c)
        cells += g->columns[static_cast<std::size_t>(c)].width - 1;
    width = std::min(cells, 10000) + g->rowLabelWidth;
    // The cap of 10000 holds for the cells alone; headings, bars and frame come on top.
    height = std::min((g->rowHeight - 1) * g->rowCount + 1, 10000) + g->headerHeight;
    if (g->hasStyle(GridVScroll)) width += plat::scrollBarExtent();
    if (g->hasStyle(GridHScroll)) height += plat::scrollBarExtent();
    // The frame's own parts, toolbars, status bar and menu bar around the client.
    const plat::Rect extra = YYFrameOuterForClient(n);
    width += extra.width;
    height += extra.height;
    return true;
}

void gridWindowSizeLimit(int n) {
    int width = 0, height = 0;
    if (!gridWindowWantedSize(n, width, height)) return;
    // Never more than the desktop less the task bar.
    const plat::ScreenInfo screen = plat::screenInfo(MonitorTable.primary);
    // A work area of 0 is taken as unknown and sets no bound.
    if (screen.workWidth > 0) width = std::min(width, screen.workWidth);
    if (screen.workHeight > 0) height = std::min(height, screen.workHeight);
    plat::Frame& f = *WindowTable.frame(n);
    const plat::Frame::SizeLimits now = f.sizeLimits();
    if (now.maxWidth != width || now.maxHeight != height) f.setSizeLimits(now.minWidth, now.minHeight, width, height);
}

void YYGridWindowFit() {
    const int n = WindowTable.currentWindow;
    GridWindowRecord* w = gridWindowRecord(n);
    int width = 0, height = 0;
    // A pane's size belongs to its split window, so panes are left alone.
    if (!w || splitWindowOfPane(n) >= 0 || !gridWindowWantedSize(n, width, height)) return;
    w->maximisedWidth = w->maximisedHeight = -999;
    plat::Frame& f = *WindowTable.frame(n);
    const plat::Rect now = f.geometry();
    // Each direction only ever shrinks: a frame of 800 by 300 that wants 500 by 400 becomes 500 by
    // 300.
    const bool wider = now.width >= width, taller = now.height >= height;
    if (!wider && !taller) return;
    f.setGeometry({now.x, now.y, wider ? width : now.width, taller ? height : now.height});
    // The frame layout gives the client its new size, which the grid layout then reads.
    YYFrameLayout(n);
    gridWindowLayout(n);
}

void YYGridWindowTitle(int n) {
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w || !WindowTable.frame(n)) return;
    plat::Frame& f = *WindowTable.frame(n);
    if (f.options().caption) {
        std::string t = w->baseTitle.substr(0, 1023);
        // Base title Data and file a.csv give "Data - [a.csv]".
        if (!w->fileName.empty()) t += " - [" + w->fileName + "]";
        f.setTitle(t);
    } else if (w->statusBar && !(w->options & GridWindowNoStatus)) {
        WindowOutStatusBar(5, w->fileName, n);
    }
}
