#include "toolkit/dialogs/grid/view/gridview.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "platform/windows/cursor.h"
#include "platform/windows/keys.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridcontextmenu.h"
#include "toolkit/dialogs/grid/view/gridheader.h"
#include "toolkit/dialogs/grid/view/gridinput.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/view/gridpaint.h"
#include "toolkit/dialogs/grid/view/gridscroll.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogevents.h"

using res::Style;

namespace {

// A divider being dragged: its column, -1 none.
int draggedDivider = -1;
// A heading or row label pressed: it is clicked when the same button is let go over it.
struct PressedHeading {
    int item = -1;  // heading item, or row-label slot; -1 none
    bool columnHeader = false;
    int button = 0;
};
PressedHeading pressedHeading;
constexpr int kWestEastCursor = 8;  // the system shape of a column divider

// The grid field by its dialog and id; a grid window's grid has the negative window number
// for its dialog, and no dialog.
Field* gridField(int dialogId, int fieldId, Dialog*& d) {
    d = nullptr;
    if (dialogId < 0) {
        GridWindowRecord* w = gridWindowRecord(-dialogId);
        return w && w->grid && w->grid->id == fieldId ? w->grid.get() : nullptr;
    }
    d = findDialogById(dialogId);
    return d ? d->field(fieldId) : nullptr;
}

Field* fieldOf(const GridRecord& g) {
    Dialog* d = nullptr;
    return gridField(g.dialogId, g.fieldId, d);
}

plat::Control* controlOf(const GridRecord& g) {
    Field* f = fieldOf(g);
    return f && f->grid.get() == &g ? f->control : nullptr;
}

void paint(GridRecord& g, const plat::Rect& area) {
    plat::Control* c = controlOf(g);
    if (!c || c->kind() != plat::ControlKind::Grid) return;
    plat::Surface& image = c->drawingImage();
    plat::Canvas canvas(image);
    YYGridPaint(g, canvas, area);
    c->showDrawing({0, 0, image.width(), image.height()});
}

void paintAll(GridRecord& g) { paint(g, {0, 0, 1 << 20, 1 << 20}); }

// A cell on screen (YYGridInvalidateCell chose it).
void paintCell(GridRecord& g, int column, int row) {
    const int x = g.rowLabelWidth + gridColumnLeft(g, column);
    const int y = g.headerHeight + (row - g.topRow) * (g.rowHeight - 1);
    paint(g, {x, y, g.columns[static_cast<std::size_t>(column)].width, g.rowHeight});
}

// The cell area's pixels moved, with the headings (horizontally); the uncovered strip painted
// anew. The row labels stay where their slots are and show the labels their slots took.
void scrolled(GridRecord& g, int dx, int dy) {
    plat::Control* c = controlOf(g);
    if (!c || c->kind() != plat::ControlKind::Grid) return;
    plat::Surface& image = c->drawingImage();
    const int left = g.rowLabelWidth, top = dx ? 0 : g.headerHeight;
    const plat::Rect area{left, top, std::max(0, g.clientWidth - left), std::max(0, image.height() - top)};
    if (std::abs(dx) >= area.width || std::abs(dy) >= area.height) return paintAll(g);
    {
        plat::Canvas canvas(image);
        const plat::Rect from{area.x + std::max(0, -dx), area.y + std::max(0, -dy), area.width - std::abs(dx),
                              area.height - std::abs(dy)};
        canvas.blit(image, from, {area.x + std::max(0, dx), area.y + std::max(0, dy)});
        plat::Rect strip = area;
        if (dy < 0) strip = {area.x, area.bottom() + dy - g.rowHeight, area.width, g.rowHeight - dy};
        if (dy > 0) strip = {area.x, area.y, area.width, dy + 1};
        if (dx < 0) strip = {area.right() + dx - 1, area.y, 1 - dx, area.height};
        if (dx > 0) strip = {area.x, area.y, dx + 1, area.height};
        YYGridPaint(g, canvas, strip);
        if (dy && g.hasStyle(GridRowLabels)) YYGridPaint(g, canvas, {0, top, left + 1, area.height});
    }
    c->showDrawing({0, 0, image.width(), image.height()});
}

plat::ControlKind editorKind(const Field& e) {
    switch (e.cls) {
        case FieldClass::IntegerEdit: case FieldClass::RealEdit: case FieldClass::DoubleEdit: return plat::ControlKind::NumberEdit;
        case FieldClass::IntegerSpin: case FieldClass::RealSpin: case FieldClass::DoubleSpin: return plat::ControlKind::SpinEdit;
        case FieldClass::ComboBox: return plat::ControlKind::DropDownList;
        case FieldClass::Button:
            return e.style.has(Style::AutoCheck) || e.style.has(Style::Check) ? plat::ControlKind::CheckBox
                                                                               : plat::ControlKind::PushButton;
        default: return plat::ControlKind::Edit;
    }
}

void editorEvent(int dialogId, int fieldId, const plat::Event& e);

// A double click, or the grid reached by Tab: the editor's whole text selected.
void selectAllOfEditor(GridRecord& g) {
    if (!YYGridEditControl(g.editor.get())) return;
    gridSelectEditorText(g);
    gridEditorChanged(g);
}

// The editor's control follows the editor of the record: made for a new editor, else shown
// anew; gone with it.
void editorChanged(GridRecord& g) {
    plat::Control* c = controlOf(g);
    if (!c || c->kind() != plat::ControlKind::Grid) return;
    Field* e = g.editor.get();
    if (!e) return c->removeEditor();
    gridPlaceEditor(g);
    plat::Rect r = e->geometry;
    r.x += g.rowLabelWidth;
    r.y += g.headerHeight;
    if (!e->control || c->hostedEditor() != e->control) {
        plat::ControlSpec spec;
        spec.kind = editorKind(*e);
        spec.id = g.fieldId;
        spec.text = e->text;
        spec.rect = r;
        spec.font = g.font;
        spec.align = e->style.has(Style::Right) ? plat::Align::Right : e->style.has(Style::Center) ? plat::Align::Center
                                                                                                  : plat::Align::Left;
        spec.upperCase = e->style.has(Style::UpperCase);
        spec.lowerCase = e->style.has(Style::LowerCase);
        spec.gridCell = true;
        e->control = &c->hostEditor(spec);
        // Typed or pasted, the editor keeps what its cell keeps.
        if (YYGridEditControl(e)) e->control->setTextLimit(e->record.textLimit);
        const int dialogId = g.dialogId, fieldId = g.fieldId;
        e->control->setHandler([dialogId, fieldId](plat::Widget&, const plat::Event& ev) { editorEvent(dialogId, fieldId, ev); });
        // A numeric editor refuses wrong characters as they are typed, as a numeric field does.
        if (isNumericClass(e->cls))
            e->control->setCharFilter([dialogId, fieldId](int ch) {
                Dialog* dialog = nullptr;
                Field* grid = gridField(dialogId, fieldId, dialog);
                GridRecord* record = grid ? gridOf(*grid) : nullptr;
                return record && record->editor ? numericFieldChar(*record->editor, ch) : ch;
            });
    }
    plat::Control& ec = *e->control;
    if (ec.kind() == plat::ControlKind::DropDownList) {
        ec.setItems(e->options);
        ec.setCurrent(e->current - 1);
    } else {
        // A check box without a caption still has one of blanks, for its focus frame and the
        // room a click takes.
        const bool blankBox = ec.kind() == plat::ControlKind::CheckBox && e->text.empty();
        ec.setText(blankBox ? std::string(31, ' ') : e->text);
        ec.setCheck(e->check);
        ec.setReadOnly(e->readOnly);
        ec.setTextSelection(e->selectionStart, e->selectionEnd);
    }
    int fore = -1, back = -1;
    gridEditorColours(g, fore, back);
    ec.setColours(fore, back);
    // Never disabled: a locked menu cell still opens its list, and a choice there is put back.
    ec.setEnabled(true);
    ec.setGeometry(r);
    ec.setVisible(!g.editorHidden && g.currentRow >= g.topRow && g.currentRow < g.topRow + g.rowSlotsInView);
}

void focusEditor(GridRecord& g) {
    // An editor hidden with its dialog, or opened since the view last showed one, is shown first.
    if (g.editorHidden || (g.editor && !g.editor->control)) {
        g.editorHidden = false;
        editorChanged(g);
    }
    if (g.editor && g.editor->control) return g.editor->control->focusInput();
    // Without an editor (no rows) the grid's control itself holds the focus.
    if (!g.editor)
        if (plat::Control* c = controlOf(g); c && c->kind() == plat::ControlKind::Grid) c->focusInput();
}

void barsChanged(GridRecord& g) {
    plat::Control* c = controlOf(g);
    if (!c || c->kind() != plat::ControlKind::Grid) return;
    c->setScrollBar(true, g.verticalBar.maximum, std::max(1, g.verticalBar.page), g.verticalBar.position);
    c->setScrollBar(false, g.horizontalBar.maximum, std::max(1, g.horizontalBar.page), g.horizontalBar.position);
}

// In transparent mode the grid, its headings, cells and editor leave the mouse to the window beneath.
void transparencyChanged(GridRecord& g) {
    plat::Control* c = controlOf(g);
    if (c && c->kind() == plat::ControlKind::Grid) c->setMouseTransparent(g.transparent != 0);
}

// A click at (x, y) of the grid control that reached the new editor: it does to the editor what
// a click does (a text's caret goes where the click fell).
void clickEditor(GridRecord& g, int x, int y) {
    Field* e = g.editor.get();
    if (!e || !e->control) return;
    GridFocusState.ownFocusMove = true;
    gridFocusEditor(g);
    GridFocusState.ownFocusMove = false;
    if (YYGridEditControl(e)) {
        const plat::Rect r = e->control->geometry();
        e->selectionStart = e->selectionEnd = e->control->textPositionAt(x - r.x, y - r.y);
        gridEditorChanged(g);
    }
    switch (g.columns[static_cast<std::size_t>(g.currentColumn)].type) {
        case GridCellCheckBox:
            if (!e->readOnly) e->check = e->check ? 0 : 1;
            YYGridEditorClicked(g);
            break;
        case GridCellPushButton: YYGridEditorClicked(g); break;
        case GridCellMenu: e->control->openList(); break;
        default: break;
    }
}

// What a grid's events do to its dialog; a grid window has none.
void toDialog(Dialog* d, Field& f, const plat::Event& e) {
    if (d) handleControlEvent(*d, f, e);
}

void editorEvent(int dialogId, int fieldId, const plat::Event& e) {
    Dialog* d = nullptr;
    Field* f = gridField(dialogId, fieldId, d);
    GridRecord* g = f ? gridOf(*f) : nullptr;
    if (!g || !g->editor) return;
    Field& editor = *g->editor;
    switch (e.kind) {
        case plat::EventKind::KeyDown:
            switch (YYGridEditorKey(*g, e.key, e.modifiers, e.x, e.y)) {
                case GridKeyAnswer::Editor:
                    if (editor.control) editor.control->passKey(e.key, e.modifiers, e.text);
                    return;
                case GridKeyAnswer::Dialog: return toDialog(d, *f, e);
                case GridKeyAnswer::Grid: return;
            }
            return;
        case plat::EventKind::Edited:
            editor.text = e.text;
            YYGridEditorEdited(*g);
            return;
        case plat::EventKind::TextSelected:
            editor.selectionStart = e.x;
            editor.selectionEnd = e.y;
            return;
        case plat::EventKind::Clicked:
            if (editor.control && editor.control->kind() == plat::ControlKind::CheckBox && !editor.readOnly)
                editor.check = editor.check ? 0 : 1;
            if (editor.control && editor.control->kind() == plat::ControlKind::SpinEdit) {
                // The arrows step the number as a spin field's do; a read-only cell's are off.
                if (editor.readOnly) return;
                static Dialog none;
                YYSpinStep(d ? *d : none, editor, e.delta);
                return YYGridEditorSpin(*g);
            }
            YYGridEditorClicked(*g);
            return;
        case plat::EventKind::SelectionChanged: return YYGridEditorOption(*g, e.x + 1);
        case plat::EventKind::MouseDoubleClick: return selectAllOfEditor(*g);
        case plat::EventKind::Wheel: return YYGridWheel(*g, e.delta);
        case plat::EventKind::ContextMenu: {
            int x = e.globalX, y = e.globalY;
            if (e.x < 0 && editor.control) {
                // From the keyboard: at the editor's caret, a line of the grid's font lower.
                const plat::Point caret = editor.control->caretPoint();
                const plat::Point at = editor.control->mapToGlobal({caret.x, caret.y + gridCanvasFont(*g).height});
                x = at.x;
                y = at.y;
            }
            return YYGridContextMenu(*g, true, x, y);
        }
        // The focus shows only in the colours of a marked block: without one the picture stays.
        case plat::EventKind::FocusIn: {
            const bool inside = g->focused;
            g->focused = true;
            // Arrived from another field (Tab): a move to the current cell is a move all the same.
            if (!inside) GridFocusState.focusFromOutside = true;
            if (!inside && g->selectionFirstRow >= 0) paintAll(*g);
            // A window's grid has no dialog to tell of the focus: it tells its window itself.
            if (!inside && g->dialogId < 0) gridNotifyCell(*g, 0);
            return toDialog(d, *f, e);
        }
        case plat::EventKind::FocusOut:
            if (e.x == 1 && e.id == fieldId) return;  // within the grid
            if (YYGridEditorInvalid(*g)) return;
            g->focused = false;
            if (g->selectionFirstRow >= 0) paintAll(*g);
            return toDialog(d, *f, e);
        default: return;
    }
}

// Over a heading divider of a grid whose columns may be resized (and while one is dragged) the
// pointer is the west-east arrow; elsewhere the arrow, as no other divider can be dragged.
void showDividerCursor(const GridRecord& g, Field& f, int x, int y) {
    if (!f.control) return;
    const bool divider = draggedDivider >= 0 || (g.hasStyle(GridResizeColumns) && !g.columnHeader.empty() &&
                                                 y < g.headerHeight && gridDividerAt(g, x) >= g.firstVisibleColumn);
    const int shape = divider ? kWestEastCursor : -1;
    if (plat::widgetCursor(*f.control) != shape) plat::setWidgetCursor(*f.control, shape);
}

void gridEvent(Dialog* d, Field& f, const plat::Event& e) {
    GridRecord* g = gridOf(f);
    if (!g) return toDialog(d, f, e);
    const int x = e.x - g->rowLabelWidth, y = e.y - g->headerHeight;
    const bool shift = e.modifiers & plat::key::ShiftModifier;
    switch (e.kind) {
        case plat::EventKind::Paint: return;  // the image is kept up to date
        case plat::EventKind::Resize: {
            // A resizable dialog stretched the grid: it lays itself out again, then repaints.
            const int extent = plat::scrollBarExtent();
            const int border = g->frameHeight - (g->hasStyle(GridHScroll) ? extent : 0);
            const int width = e.width - border - (g->hasStyle(GridVScroll) ? extent : 0);
            const int height = e.height - g->frameHeight;
            if (width != g->clientWidth || height != g->clientHeight) YYGridResize(*g, width, height);
            return paintAll(*g);
        }
        case plat::EventKind::Scrolled:
            if (e.id == 0) YYGridVScroll(*g, e.x, e.y);
            else YYGridHScroll(*g, e.x, e.y);
            return barsChanged(*g);
        case plat::EventKind::Wheel: return YYGridWheel(*g, e.delta);
        case plat::EventKind::FocusIn:
            if (!g->editor) return toDialog(d, f, e);
            // Reached from another field: the current cell comes into view; its text is taken
            // whole only when the grid's own cells gave the focus (a click), not from outside.
            if (!GridFocusState.ownFocusMove && !g->focused) YYGridScrollIntoView(*g);
            return focusEditor(*g);
        case plat::EventKind::MouseDown: {
            if (e.y < g->headerHeight && !g->columnHeader.empty()) {
                const int divider = g->hasStyle(GridResizeColumns) ? gridDividerAt(*g, e.x) : -1;
                if (e.button == 1 && divider >= g->firstVisibleColumn) {
                    draggedDivider = divider;
                    return;
                }
                pressedHeading = {gridHeadingAt(*g, e.x), true, e.button};
                return;
            }
            if (e.x <= g->rowLabelWidth && g->hasStyle(GridRowLabels)) {
                pressedHeading = {gridLabelSlotAt(*g, e.y), false, e.button};
                return;
            }
            // A left click on a cell puts the focus in the grid (its editor takes it): the press
            // may have taken it from the editor first, yet the new cell is still a move within
            // the grid and is told as one.
            if (int c = 0, r = 0; e.button == 1 && !g->focused && gridCellAt(*g, x, y, c, r)) {
                g->focused = true;
                paintAll(*g);
                // The focus arrives in a window's grid at its current cell: the window hears of
                // it (another cell is told by the move).
                if (g->dialogId < 0 && c == g->currentColumn && r == g->currentRow) gridNotifyCell(*g, 0);
            }
            if (YYGridCellMouseDown(*g, x, y, e.button, shift) && e.button == 1) clickEditor(*g, e.x, e.y);
            return;
        }
        case plat::EventKind::MouseDoubleClick: {
            int column = 0, row = 0;
            if (e.button == 1 && gridCellAt(*g, x, y, column, row) && column == g->currentColumn && row == g->currentRow)
                selectAllOfEditor(*g);
            return;
        }
        case plat::EventKind::MouseMove:
            showDividerCursor(*g, f, e.x, e.y);
            if (draggedDivider >= 0) {
                const int left = g->rowLabelWidth + gridColumnLeft(*g, draggedDivider);
                YYGridDividerDrag(*g, draggedDivider, e.x - left + 1);
                return;
            }
            if (e.buttons & plat::LeftHeld) YYGridCellDrag(*g, x, y);
            return;
        case plat::EventKind::ContextMenu: {
            if (e.x < g->rowLabelWidth || e.y < g->headerHeight) return toDialog(d, f, e);
            // A right click on a cell has made it the current one: the menu is the editor's. On
            // another cell (a block was marked, so the click moved nothing), a grid line or beside
            // the cells it is the grid's own, without the text commands.
            int column = 0, row = 0;
            const bool onEditor =
                gridCellAt(*g, x, y, column, row) && column == g->currentColumn && row == g->currentRow;
            return YYGridContextMenu(*g, onEditor, e.globalX, e.globalY);
        }
        case plat::EventKind::MouseUp:
            if (const PressedHeading p = std::exchange(pressedHeading, {}); p.item >= 0 && p.button == e.button) {
                // A click: pressed and let go over the same heading or label.
                if (p.columnHeader && e.y >= 0 && e.y < g->headerHeight && gridHeadingAt(*g, e.x) == p.item) {
                    if (e.button == 3)
                        return YYGridHeaderRightClick(*g, true, p.item, e.modifiers, e.globalX, e.globalY);
                    return YYGridHeadingClick(*g, p.item, shift);
                }
                if (!p.columnHeader && e.x >= 0 && e.x <= g->rowLabelWidth && gridLabelSlotAt(*g, e.y) == p.item) {
                    if (e.button == 3)
                        return YYGridHeaderRightClick(*g, false, g->topRow + p.item + 1, e.modifiers, e.globalX, e.globalY);
                    return YYGridLabelClick(*g, p.item, shift);
                }
                return;
            }
            if (draggedDivider >= 0) {
                draggedDivider = -1;
                YYGridDividerEnd(*g);
            }
            GridFocusState.dragColumn = GridFocusState.dragRow = -1;
            return;
        default: return toDialog(d, f, e);
    }
}

}  // namespace

void bindGridView() {
    GridViewHooks h;
    h.repaintCell = paintCell;
    h.repaintColumn = [](GridRecord& g, int) { paintAll(g); };
    h.updateClient = paintAll;
    h.scrolled = scrolled;
    h.editorChanged = editorChanged;
    h.focusEditor = focusEditor;
    h.barsChanged = barsChanged;
    h.transparencyChanged = transparencyChanged;
    setGridViewHooks(std::move(h));
}

void gridControlSpec(const Field& f, plat::ControlSpec& spec) {
    spec.vScroll = f.style.has(Style::VScroll);
    spec.hScroll = f.style.has(Style::HScroll);
}

void attachGridView(Dialog& d, Field& f) {
    if (!f.control || f.control->kind() != plat::ControlKind::Grid) return;
    Dialog* self = &d;
    const int id = f.id;
    f.control->setHandler([self, id](plat::Widget&, const plat::Event& e) {
        if (Field* field = self->released ? nullptr : self->field(id)) gridEvent(self, *field, e);
    });
    if (GridRecord* g = gridOf(f)) {
        barsChanged(*g);
        transparencyChanged(*g);
        editorChanged(*g);
        paintAll(*g);
    }
}

void attachWindowGridView(Field& f) {
    if (!f.control || f.control->kind() != plat::ControlKind::Grid) return;
    GridRecord* g = gridOf(f);
    if (!g) return;
    const int dialogId = g->dialogId, id = f.id;
    f.control->setHandler([dialogId, id](plat::Widget&, const plat::Event& e) {
        Dialog* d = nullptr;
        if (Field* field = gridField(dialogId, id, d)) gridEvent(nullptr, *field, e);
    });
    barsChanged(*g);
    transparencyChanged(*g);
    editorChanged(*g);
    paintAll(*g);
}
