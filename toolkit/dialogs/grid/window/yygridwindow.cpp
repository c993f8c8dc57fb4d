// Building a grid editing window: the grid's copy over the client area, menus, status bar, the
// grid's layout (declared in gridwindow.h).
#include <algorithm>

#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/view/gridscroll.h"
#include "toolkit/dialogs/grid/view/gridview.h"
#include "toolkit/dialogs/grid/window/gridfiles.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/modalstate.h"

namespace {

// The dialog grid's content: counts, columns with their cells and template controls, labels and
// headings, font, lines and style. Not its editor, nor what it shows of it (page, scroll, visible
// columns, bars): the window lays these out over its own client area.
void copyGrid(const GridRecord& s, GridRecord& d) {
    d.initialised = s.initialised;
    d.columnCount = s.columnCount;
    d.rowCapacity = s.rowCapacity;
    d.templateColumnCount = s.templateColumnCount;
    d.rowCount = s.rowCount;
    d.rowHeight = s.rowHeight;
    d.rowLabelWidth = s.rowLabelWidth;
    d.headerHeight = s.headerHeight;
    d.templateDialog = s.templateDialog;
    d.columns = s.columns;
    d.clientWindow = s.clientWindow;
    d.columnHeader = s.columnHeader;
    d.rowLabels = s.rowLabels;
    d.transparent = s.transparent;
    d.font = s.font;
    d.lineColour = s.lineColour;
    d.style = s.style;
}

// Error BadField when the field is no grid.
Field* dialogGrid(int field) {
    // Gives null without a current dialog, for an unknown field and for a field that holds no
    // grid; the caller sets the error.
    Dialog* d = currentDialog();
    Field* f = d ? d->field(field) : nullptr;
    return f && gridOf(*f) ? f : nullptr;
}

void makeMenus(GridWindowRecord& w, int menuId, int splitWindow, bool inside, int& error) {
    const int n = w.windowNumber;
    const res::AcceleratorTable* keys = nullptr;
    const res::Menu* strings = nullptr;
    std::unique_ptr<plat::PopupMenu> bar = YYSpecialWindowMenu(menuId, w.mode == GridWindowModal, keys, strings, error);
    // The grid's own menus go in while the bar is still held here; YYWindowMenuSet takes it over
    // two steps on.
    gridWindowInsertMenus(w, *bar);
    w.programKeys = keys;
    plat::PopupMenu* menu = YYWindowMenuSet(n, std::move(bar), keys, strings, menuId);
    // A window inside a parent gets no menu shown on itself; a pane of a split window has its menu
    // shown by the next step.
    if (!inside) showMenuOn(n, menu, n);
    if (splitWindow >= 0 && splitRecord(splitWindow) && splitWindowOfPane(n) >= 0) YYMenuShowPaneMenu(n);
}

void statusBar(GridWindowRecord& w) {
    const int n = w.windowNumber;
    w.statusBar = statusBarOf(n);
    // The record keeps the bar even under GridWindowNoStatus, so other code has to test that
    // option as well before writing to it.
    if (!w.statusBar || (w.options & GridWindowNoStatus)) return;
    const bool caption = WindowTable.frame(n)->options().caption;
    static constexpr int kEdges[] = {30, 90, 140, 200};
    int widths[5];
    // Turns right edges into widths: 30, 90, 140, 200 become 30, 60, 50, 60.
    for (int k = 0; k < 4; ++k) widths[k] = kEdges[k] - (k ? kEdges[k - 1] : 0);
    widths[4] = -1;
    static constexpr int kStyles[] = {0, 1, 0, 1, 1};
    const int keep = WindowTable.currentWindow;
    // The layout call takes no window number and works on the current window, so that is switched
    // for this one call and put back.
    WindowTable.currentWindow = n;
    // A window without a caption has no title to show the file name in, so it gets a fifth part,
    // which YYGridWindowTitle fills.
    const int parts = caption ? 4 : 5;
    WindowStatusBarLayout(parts, std::span<const int>(widths, static_cast<std::size_t>(parts)),
                          std::span<const int>(kStyles, static_cast<std::size_t>(parts)), 1);
    WindowTable.currentWindow = keep;
    WindowOutStatusBar(1, "Row", n);
    WindowOutStatusBar(2, "\t\t1", n);
    WindowOutStatusBar(3, "\tColumn", n);
    WindowOutStatusBar(4, "\t\t1", n);
}

// The window's copy of the dialog's grid and the control that shows it over the client area.
void makeGrid(GridWindowRecord& w, const Field& source) {
    const int n = w.windowNumber;
    // The copied field still points to the dialog's control and grid. Both are replaced below, so
    // that editing in the window does not reach the dialog's record.
    auto f = std::make_unique<Field>(source);
    f->id = 1002;
    f->control = nullptr;
    auto g = std::make_shared<GridRecord>();
    copyGrid(*source.grid, *g);
    g->dialogId = -n;   // a window's grid: no dialog of its own
    g->fieldId = 1002;
    // Added to the style taken from the dialog, so the window's grid has these three whatever the
    // dialog's grid had.
    g->style |= GridKeepHeight | GridEnterNextRow | GridTabCells;
    f->grid = g;
    f->visible = true;
    // The field moves into the record before the control is made, since the control's
    // specification is filled in from w.grid.
    w.grid = std::move(f);

    plat::DialogSpec spec;
    spec.child = true;
    spec.closeBox = false;
    spec.font = g->font;
    // The control takes the size the client area has now, so the frame must have been laid out
    // with its bars before this.
    const plat::Rect client = WindowTable.client(n)->geometry();
    spec.width = client.width;
    spec.height = client.height;
    w.host = plat::DialogHost::create(WindowTable.client(n).get(), spec);
    plat::ControlSpec c;
    c.kind = plat::ControlKind::Grid;
    c.id = 1002;
    c.rect = {0, 0, client.width, client.height};
    c.font = g->font;
    gridControlSpec(*w.grid, c);
    // The host owns the control; the field and the record only keep its address.
    w.grid->control = &w.host->addControl(c);
    w.host->setVisible(true);
    w.mainControl = w.grid->control;
}

}  // namespace

// Fits the host, its control, the drawing image and the grid's own measures to the client area.
// Does nothing while one of these parts is still missing, so it can be called at any stage of
// building the window.
void gridWindowLayout(int n) {
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w || !w->host || !w->grid || !WindowTable.client(n)) return;
    const plat::Rect client = WindowTable.client(n)->geometry();
    // A client area squeezed to nothing still gives one pixel, so no zero or negative size reaches
    // the control or its image.
    const int width = std::max(1, client.width), height = std::max(1, client.height);
    w->host->setGeometry({0, 0, width, height});
    if (plat::Control* c = w->grid->control) {
        c->setGeometry({0, 0, width, height});
        // The grid repaints below at once: its image takes the new size now, not when the
        // window system gets round to it.
        plat::Surface& image = c->drawingImage();
        if (image.width() != width || image.height() != height) image.resize(width, height, 0xFFFFFF);
    }
    w->grid->geometry = {0, 0, width, height};
    GridRecord* g = gridOf(*w->grid);
    if (!g) return;
    const int extent = plat::scrollBarExtent();
    g->frameHeight = g->hasStyle(GridHScroll) ? extent : 0;
    // The scroll bars are taken off the cell area: a client of 600 by 400 with both bars and an
    // extent of 17 leaves 583 by 383.
    YYGridResize(*g, width - (g->hasStyle(GridVScroll) ? extent : 0), height - g->frameHeight);
}

// Turns the current window into a grid editing window. The order matters: record and features
// first, then the bars, then the frame layout, then the grid over the client area that remains,
// then the file, and the showing last. Only a refused window or a field without a grid stops it;
// other errors are noted and the window is built without the thing in question.
void YYGridWindow(int field, int& mode, int menuId, int options, int filterIndex, int splitWindow, int loadOptions,
                  int saveOptions, bool& toolbarMade, int& error, const std::string& fileName,
                  const std::string& filter) {
    toolbarMade = false;
    error = 0;
    const int n = WindowTable.currentWindow;
    if ((error = specialWindowRefusal(n, KindPlain)) != 0) return;
    const Field* source = dialogGrid(field);
    if (!source) {
        error = ToolkitError::BadField;
        return;
    }
    // Each thing the window cannot have is told: one found while another is held is reported at
    // once, the last by the caller.
    const auto note = [&error](int e) {
        if (error) YYErrorReport(error, "WGridEdit");
        error = e;
    };
    bool inside = false, menusPossible = true;
    specialWindowPlacement(n, inside, menusPossible);
    // A window inside another cannot be modal here. The mode is changed for the caller too, as it
    // is passed by reference, and the tests further down see the new one.
    if (inside && mode != GridWindowModeless) {
        if (mode == GridWindowModal) YYModalSnapshot(0, -1);
        note(ToolkitError::BadGridMode);
        mode = GridWindowModeless;
    }
    if (inside && menuId != 0 && !menusPossible) note(ToolkitError::GridMenuInsideParent);
    auto owned = std::make_unique<GridWindowRecord>();
    // The reference stays good after the move into the table, because only the pointer changes
    // hands and not the record.
    GridWindowRecord& w = *owned;
    WindowTable.record(n) = std::move(owned);
    w.windowNumber = n;
    w.mode = mode;
    w.options = options;
    w.loadOptions = loadOptions;
    w.saveOptions = saveOptions;
    // -1 means no choice was given and selects the first filter.
    w.filterIndex = filterIndex == -1 ? 1 : filterIndex;
    w.searchOption = 2;
    w.filter = filter.substr(0, 1000);
    const bool readOnly = source->grid->hasStyle(GridReadOnly);
    // Without both menu bar and toolbar the commands have nowhere to be shown, so the features are
    // all off and no keys are built for them.
    const bool allOff = (options & GridWindowNoMenuBar) && (options & GridWindowNoToolbar);
    auto set = [&](GridWindowFeature f, bool on) { w.features[static_cast<std::size_t>(f)] = on && !allOff ? 1 : 0; };
    set(GridFeatureNew, !(options & GridWindowNoNewOpen) && !readOnly);
    // Set directly and not through set: it tells a state of the grid, which must hold even when
    // the commands are all off.
    w.features[GridFeatureReadOnly] = readOnly ? 1 : 0;
    set(GridFeatureOpen, !(options & GridWindowNoNewOpen));
    set(GridFeatureSave, !(options & GridWindowNoSave) && !readOnly);
    set(GridFeatureSaveAs, !(options & (GridWindowNoSaveAs | GridWindowNoSave)));
    set(GridFeatureHtml, !(options & (GridWindowNoHtml | GridWindowNoSave)));
    set(GridFeaturePrint, !(options & GridWindowNoPrint));
    set(GridFeatureFind, !(options & GridWindowNoFind));
    set(GridFeatureGoto, !(options & GridWindowNoGoto));
    set(GridFeatureRows, !(options & GridWindowNoRows) && !readOnly);
    if (!allOff) gridWindowBuildKeys(w);

    // Hidden while bars come and go around it, and shown again once the frame has its new layout.
    WindowTable.client(n)->setVisible(false);
    int menuError = 0;
    if (!(options & GridWindowNoMenuBar) && menusPossible) makeMenus(w, menuId, splitWindow, inside, menuError);
    if (menuError) note(menuError);
    if (mode == GridWindowModal) {
        // A modal window drops the toolbars it had before the grid's own is made.
        for (std::size_t slot = 0; slot < 4; ++slot) WindowTable.toolbars(n)[slot].reset();
        for (std::size_t slot = 0; slot < 4; ++slot) WindowTable.toolbarWidths(n)[slot] = 0;
        YYToolbarFree(n);
    }
    toolbarMade = gridWindowMakeToolbar(w);
    statusBar(w);
    // The menu, toolbar and status bar must exist by now, as makeGrid takes its size from the
    // client area this leaves.
    YYFrameLayout(n);
    WindowTable.client(n)->setVisible(true);
    WindowTable.frame(n)->setHandler(YYGridEditWindowProc);
    makeGrid(w, *source);
    // The view is attached before the first layout, which already resizes the grid.
    attachWindowGridView(*w.grid);
    gridWindowLayout(n);
    // Works on the current window, which is still n here.
    YYGridWindowFit();
    gridWindowSizeLimit(n);
    GridRecord& g = *gridOf(*w.grid);

    // Taken before a file name is added to the title, so that YYGridWindowTitle can build it anew
    // each time without piling up names.
    w.baseTitle = WindowTable.frame(n)->title().substr(0, 1023);
    w.fileName.clear();
    bool fresh = fileName.empty();   // the dialog's cells, copied above
    if (!fileName.empty()) {
        char name[260] = {};
        std::copy_n(fileName.begin(), std::min<std::size_t>(fileName.size(), sizeof name - 1), name);
        int loaded = 0;
        // Mode 0 loads the given name without a file dialog. The name enters the record only after
        // the load worked.
        YYGridLoadFile(n, 0, options, loadOptions, w.filterIndex, loaded, name, w.filter);
        if (loaded == 1) {
            w.fileName = name;
            YYGridWindowTitle(n);
            fresh = true;
        }
    }
    // What the window starts with, copied or read, is no change of the user's: closing asks
    // nothing yet.
    if (fresh) YYGridClearChanged();
    // An editor that the load has already opened is kept, and a disabled grid gets none.
    if (!g.editor && !g.hasStyle(GridDisabled)) YYGridOpenEditor(g);
    gridEditorChanged(g);
    if (mode != GridWindowModeless) {
        // The hold is taken before the window shows; the disabling at the end comes after it has
        // been shown and activated.
        YYWindowModalHold(n);
        w.modalUse = 3;
    }
    plat::Frame& frame = *WindowTable.frame(n);
    // A disabled frame could not take the activation and the focus that follow.
    if (!frame.isEnabled()) frame.setEnabled(true);
    frame.show(frame.heldState(), true);  // a window opened hidden shows as it was opened, maximised too
    YYWindowActivate(&frame);
    // After the activation, so that the focus ends in the grid's editor.
    gridFocusEditor(g);
    if (mode != GridWindowModeless) YYModalDisable(&frame, 1);
}
