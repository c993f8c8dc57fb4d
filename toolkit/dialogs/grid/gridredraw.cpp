/*
 * Passes repaint requests for grids on to the bound view hooks, or only marks the grid's cell area
 * invalid while the shared switch is off. The switch is a plain flag, not a counter: one call to
 * turn it on ends any number of calls to turn it off. Editor, focus and bar notices go through
 * whatever the switch says.
 */
#include "toolkit/dialogs/grid/gridredraw.h"

namespace {

GridViewHooks& hooks() {
    static GridViewHooks h;
    return h;
}

bool& redrawOn() {
    static bool on = true;
    return on;
}

}  // namespace

void setGridViewHooks(GridViewHooks h) { hooks() = std::move(h); }

void YYGridRedrawOff() { redrawOn() = false; }

void YYGridRedrawOn(GridRecord& g) {
    // The switch must be on before the update, which would otherwise only mark the area again.
    redrawOn() = true;
    gridUpdateClient(g);
}

bool gridRedrawOn() { return redrawOn(); }

void gridRepaintCell(GridRecord& g, int column, int row) {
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
    // Cleared before the hook runs, so a mark set during the update is kept.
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

void gridFocusEditor(GridRecord& g) {
    g.focused = true;
    if (hooks().focusEditor) hooks().focusEditor(g);
}

void gridBarsChanged(GridRecord& g) {
    if (hooks().barsChanged) hooks().barsChanged(g);
}
