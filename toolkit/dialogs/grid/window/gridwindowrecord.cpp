/*
 * Looks up grid window records and their texts, and copies into a global what a closing window
 * leaves behind. One template picks the text by number for both the live record and the closed
 * one, so a number means the same in either.
 */
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"

ClosedGridWindowType ClosedGridWindow;

namespace {

template <class Record>
std::string& textOf(Record& r, int which) {
    switch (which) {
        case GridTextFind: return r.findText;
        case GridTextReplace: return r.replaceText;
        case GridTextBaseTitle: return r.baseTitle;
        case GridTextFilter: return r.filter;
        default: return r.fileName;
    }
}

}  // namespace

std::string& GridWindowRecord::text(int which) { return textOf(*this, which); }
std::string& ClosedGridWindowType::text(int which) { return textOf(*this, which); }

GridWindowRecord* gridWindowRecord(int n) {
    if (n == -1) n = WindowTable.currentWindow;
    // The cast gives nullptr for a window of another kind, and for a null record.
    return dynamic_cast<GridWindowRecord*>(windowRecord(n));
}

GridRecord* currentWindowGrid() {
    GridWindowRecord* w = gridWindowRecord();
    return w && w->grid ? gridOf(*w->grid) : nullptr;
}

void gridWindowClosed(const GridWindowRecord& w) {
    // A window without a grid leaves both change flags at 0, rather than those of the window
    // closed before it.
    const GridRecord* g = w.grid ? w.grid->grid.get() : nullptr;
    ClosedGridWindow.changed = g ? g->changed : 0;
    ClosedGridWindow.changedSinceQuery = g ? g->changedSinceQuery : 0;
    ClosedGridWindow.option = w.searchOption;
    ClosedGridWindow.fileName = w.fileName;
    ClosedGridWindow.baseTitle = w.baseTitle;
    ClosedGridWindow.findText = w.findText;
    ClosedGridWindow.replaceText = w.replaceText;
    ClosedGridWindow.filter = w.filter;
}
