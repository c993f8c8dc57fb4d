#include "toolkit/dialogs/grid/model/gridredraw.h"

namespace {

GridViewHooks& hooks() {
    static GridViewHooks h;
    return h;
}

// One switch for every grid: the first switch on after any number of switches off draws.
bool& redrawSwitch() {
    static bool on = true;
    return on;
}
bool redrawOn() { return redrawSwitch(); }

}  // namespace

void setGridViewHooks(GridViewHooks h) { hooks() = std::move(h); }

void YYGridRedrawOff() { redrawSwitch() = false; }

void YYGridRedrawOn(GridRecord& g) {
    redrawSwitch() = true;
    gridUpdateClient(g);
}

bool gridRedrawOn() { return redrawOn(); }

void YYGridInvalidateCell(GridRecord& g, int column, int row, bool update) {
    if (row < g.topRow || row >= g.topRow + g.rowSlotsInView || column < g.firstVisibleColumn ||
        column > g.lastVisibleColumn + 1 || column >= g.columnCount || row >= g.rowCount)
        return;
    // The view paints into the image the window system shows at its next paint: the cell is
    // painted now whether or not an update is asked for at once.
    static_cast<void>(update);
    if (!redrawOn()) {
        g.clientInvalid = true;
        return;
    }
    if (hooks().repaintCell) hooks().repaintCell(g, column, row);
}

void gridRepaintColumn(GridRecord& g, int column) {
    if (!redrawOn()) {
        g.clientInvalid = true;
        return;
    }
    if (hooks().repaintColumn) hooks().repaintColumn(g, column);
}

void gridUpdateClient(GridRecord& g) {
    if (!redrawOn()) {
        g.clientInvalid = true;
        return;
    }
    g.clientInvalid = false;
    if (hooks().updateClient) hooks().updateClient(g);
}

void gridScrolled(GridRecord& g, int dx, int dy) {
    if (!redrawOn()) {
        g.clientInvalid = true;
        return;
    }
    if (hooks().scrolled) hooks().scrolled(g, dx, dy);
}

void gridEditorChanged(GridRecord& g) {
    if (hooks().editorChanged) hooks().editorChanged(g);
}

void gridEditorContentChanged(GridRecord& g) {
    if (g.editor && g.editor->control) gridEditorChanged(g);
}

void gridFocusEditor(GridRecord& g) {
    g.focused = true;
    if (hooks().focusEditor) hooks().focusEditor(g);
}

void gridBarsChanged(GridRecord& g) {
    if (hooks().barsChanged) hooks().barsChanged(g);
}

void gridTransparencyChanged(GridRecord& g) {
    if (hooks().transparencyChanged) hooks().transparencyChanged(g);
}
