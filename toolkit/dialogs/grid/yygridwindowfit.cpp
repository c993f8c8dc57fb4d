/*
 * Shrinks a grid window's frame to what its grid needs, and shows its file name in the caption or,
 * without a caption, in the status bar.
 */
#include <algorithm>

#include "platform/dialoghost.h"
#include "toolkit/core/statusbar.h"
#include "toolkit/core/windowprocs.h"
#include "toolkit/dialogs/grid/gridwindow.h"

void YYGridWindowFit() {
    const int n = WindowTable.currentWindow;
    GridWindowRecord* w = gridWindowRecord(n);
    GridRecord* g = w && w->grid ? gridOf(*w->grid) : nullptr;
    if (!g || !WindowTable.frame(n) || splitWindowOfPane(n) >= 0) return;
    w->maximisedWidth = w->maximisedHeight = -999;
    // Each column adds its width less one to a starting 1, so widths 50 and 30 give 1 + 49 + 29 =
    // 79.
    int cells = 1;
    for (int c = 0; c < std::min(g->columnCount, static_cast<int>(g->columns.size())); ++c)
        cells += g->columns[static_cast<std::size_t>(c)].width - 1;
    // The 10000 limit holds for the cells alone; the row labels come on top of it.
    int width = std::min(cells, 10000) + g->rowLabelWidth;
    int height = std::min((g->rowHeight - 1) * g->rowCount + 1, 10000) + g->headerHeight;
    if (g->hasStyle(GridVScroll)) width += plat::scrollBarExtent();
    if (g->hasStyle(GridHScroll)) height += plat::scrollBarExtent();
    // The frame's own parts, toolbars, status bar and menu bar around the client.
    const plat::Rect extra = YYFrameOuterForClient(n);
    width += extra.width;
    height += extra.height;
    plat::Frame& f = *WindowTable.frame(n);
    const plat::Rect now = f.geometry();
    // Each direction is judged by itself and the frame never grows: a frame too wide but too low
    // loses width and keeps its height.
    const bool wider = now.width >= width, taller = now.height >= height;
    if (!wider && !taller) return;
    f.setGeometry({now.x, now.y, wider ? width : now.width, taller ? height : now.height});
    YYFrameLayout(n);
    gridWindowLayout(n);
}

void YYGridWindowTitle(int n) {
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w || !WindowTable.frame(n)) return;
    plat::Frame& f = *WindowTable.frame(n);
    if (f.options().caption) {
        // Only the base title is cut; the file name is added whole.
        std::string t = w->baseTitle.substr(0, 1023);
        if (!w->fileName.empty()) t += " - [" + w->fileName + "]";
        f.setTitle(t);
    } else if (w->statusBar && !(w->options & GridWindowNoStatus)) {
        WindowOutStatusBar(5, w->fileName, n);
    }
}
