/*
 * Holds the global window table and answers questions about it by window number. A number counts
 * as used while its frame exists, so the lookups test the frame before they rely on the record or
 * parent. The typed lookups go through windowRecord, and the placement and refusal checks build on
 * those lookups.
 */
#include "toolkit/core/windows/windowtable.h"

#include "platform/windows/eventloop.h"
#include "toolkit/base/toolkiterror.h"

WindowTableType WindowTable;
CurrentDrawableType CurrentDrawable;
MonitorTableType MonitorTable;
int ModalWindowCount = 0;

void releaseWindowRecord(int n) { plat::releaseAfterHandlers(std::move(WindowTable.record(n))); }

// The frame goes after the parts that sit in it, and the record last. From the moment the frame is
// out, windowRecord(n) answers nullptr. Flags, parent number and highestWindow stay as they were.
void releaseWindowParts(int n) {
    plat::releaseAfterHandlers(std::move(WindowTable.statusBar(n)));
    for (auto& t : WindowTable.toolbars(n)) plat::releaseAfterHandlers(std::move(t));
    plat::releaseAfterHandlers(std::move(WindowTable.client(n)));
    plat::releaseAfterHandlers(std::move(WindowTable.frame(n)));
    releaseWindowRecord(n);
}

WindowRecord* windowRecord(int n) {
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) return nullptr;
    return WindowTable.record(n).get();
}

SplitRecord* splitRecord(int n) {
    WindowRecord* r = windowRecord(n);
    return r && r->kind == KindSplit ? static_cast<SplitRecord*>(r) : nullptr;
}

DialogWindowRecord* dialogRecord(int n) {
    WindowRecord* r = windowRecord(n);
    return r && r->kind == KindDialog ? static_cast<DialogWindowRecord*>(r) : nullptr;
}

int windowOfWidget(const plat::Widget* w) {
    if (!w) return -1;
    for (int n = 0; n <= kMaxChildWindow; ++n) {
        if (!WindowTable.frame(n)) continue;
        if (WindowTable.frame(n).get() == w || WindowTable.client(n).get() == w) return n;
        if (const SplitRecord* s = splitRecord(n); s && s->bar() == w) return n;
    }
    return -1;
}

int splitWindowOfPane(int n) {
    if (n < 1 || n > kMaxChildWindow || !WindowTable.frame(n)) return -1;
    const int p = WindowTable.parentWindow(n);
    return (p >= 0 && splitRecord(p)) ? p : -1;
}

int containingWindow(int n) {
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) return -1;
    return WindowTable.parentWindow(n);
}

void specialWindowPlacement(int n, bool& inside, bool& menusPossible) {
    inside = WindowTable.parentWindow(n) >= 0 || splitWindowOfPane(n) >= 0;
    menusPossible = true;
    if (!inside) return;
    int outer = splitWindowOfPane(n);
    if (outer < 0) {
        menusPossible = false;
        return;
    }
    // Climbs from pane to split window until the outermost one. With pane 3 in split window 2,
    // itself a pane of top-level split window 1, outer goes 2, 1 and a menu is possible; were 1
    // inside a plain window, it would not be.
    for (int s = outer; s >= 0; s = splitWindowOfPane(s)) outer = s;
    menusPossible = WindowTable.parentWindow(outer) < 0;
}

bool hasWindowsInside(int n) {
    for (int w = 1; w <= kMaxChildWindow; ++w)
        if (w != n && WindowTable.frame(w) && WindowTable.parentWindow(w) == n) return true;
    return false;
}

int specialWindowRefusal(int n, int kept) {
    if (n <= 0 || n > kMaxChildWindow || !WindowTable.frame(n)) return ToolkitError::NotChildWindow;
    // Reached before the test for inner windows: a grid window asked about with KindGrid gives 0,
    // with KindEditor AlreadyConverted.
    if (const WindowRecord* r = windowRecord(n))
        return kept != KindPlain && r->kind == kept ? 0 : ToolkitError::AlreadyConverted;
    return hasWindowsInside(n) ? ToolkitError::InsideParentWindowsExist : 0;
}
