/*
 * Holds the three hook tables through which the window core reaches the dialog, graphics and
 * output layers, along with the state records they share. Each table is built from defaults at its
 * first use, and a layer that starts later replaces entries through the matching set function, so
 * callers fetch the table again and always reach what is bound now. The default dialog hooks are
 * more than empty calls: they keep a list of plain panels measured from the dialog templates, and
 * DialogTable's count and current slot follow that list. The graphics and output defaults mostly
 * do nothing or report that nothing is available.
 */
#include "toolkit/core/neighbours.h"

#include <map>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/drawing/fonts.h"
#include "resources/resources.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/desktop/winfoscreen.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"

DialogTableType DialogTable;
GraphicsCoreState GraphicsState;
HardcopyDefaultsType HardcopyDefaults;

// The record completion the window core offers until the graphics layer binds its own.
void defaultRecordCompletion(int type, MessageRecordType& record);

// What the window core opens a dialog window by: the template's outer size and style.
DialogMeasure measureDialogTemplate(int resourceId) {
    // The font has to be settled first, because dialog units are converted through that font's
    // base units. A border or a caption adds 2 pixels each way, once even when both styles are
    // set, and a caption adds its height on top. A template that isn't found returns with the
    // error set and both sizes 0.
    DialogMeasure m;
    const res::Dialog* d = res::findDialog(resourceId);
    if (!d) {
        m.error = ToolkitError::NoSuchDialog;
        return m;
    }
    plat::FontSpec f;
    f.face = d->fontFace;
    f.pointSize = d->fontSize;
    f.weight = d->fontWeight;
    f.italic = d->fontItalic;
    const plat::PixelRect px = plat::dialogUnitsToPixels(plat::dialogBaseUnits(f), 0, 0, d->width, d->height);
    m.width = px.width;
    m.height = px.height;
    if (d->style.has(res::Style::Border) || d->style.has(res::Style::Caption)) m.width += 2, m.height += 2;
    if (d->style.has(res::Style::Caption)) m.height += plat::Frame::captionHeight();
    m.resizable = templateStretchField(*d) != 0;
    m.styleFits = d->style.has(res::Style::Child) && d->style.has(res::Style::Control) &&
                  !d->style.has(res::Style::Caption) && !d->style.has(res::Style::SysMenu);
    return m;
}

namespace {

// ---- the stand-in dialog layer: an empty panel of the template's size per loaded dialog ----

struct StandInDialog {
    int number = 0;
    // The list entry owns the panel, so erasing the entry destroys it.
    std::unique_ptr<plat::Panel> panel;
    DialogMeasure size;
};
std::vector<StandInDialog> dialogs;  // slot k is dialogs[k - 1]


// Slots count from 1 and -1 stands for the current one. Slot 0, meaning none current, and numbers
// past the end give null, which callers must test. The pointer goes into the vector, so it holds
// only until the next create or unload.
StandInDialog* slot(int s) {
    if (s == -1) s = DialogTable.currentSlot;
    return (s >= 1 && s <= static_cast<int>(dialogs.size())) ? &dialogs[static_cast<std::size_t>(s - 1)] : nullptr;
}

// YYDialogInfo of the stand-in panels: each lies inside a window's client.
int standInDialogInfo(int code) {
    StandInDialog* d = slot(-1);
    // Answered before the test for a current dialog because it needs none: it is the room left
    // under the limit of 100 that create enforces, so 3 loaded dialogs give 97.
    if (code == 11) return 100 - DialogTable.count;
    if (!d) return 0;
    const plat::Rect g = d->panel->geometry();
    const plat::Point o = d->panel->mapToGlobal({0, 0});
    switch (code) {
        case 10: return 2;
        case 12: return g.width;
        case 13: return g.height;
        case 14: return d->size.resizable ? 1 : 0;
        case 16: return o.x;
        case 17: return o.y;
        case 18: return YYWindowMonitor(d->panel.get()) + 1;
        default: return 0;
    }
}

// The hooks from create to unload all work on the same list of panels and on DialogTable. A layer
// that binds its own should replace them together, or the remaining defaults would look up slots
// in a list the new ones do not fill.
DialogHooks defaultDialogHooks() {
    DialogHooks h;
    h.create = [](int resourceId, int number, int window, bool, int& error) {
        error = 0;
        // Every failure returns before the list or DialogTable is touched, so a failed create
        // leaves the current dialog as it was.
        if (dialogs.size() >= 100) { error = ToolkitError::TooManyDialogs; return; }
        const DialogMeasure m = measureDialogTemplate(resourceId);
        if (m.error) { error = m.error; return; }
        // A window number out of range, or one without a client, falls back to window 0; only when
        // that has no client either is the dialog refused. The range is tested first so that the
        // table is not asked for a number outside it.
        if (window < 0 || window > kMaxChildWindow || !WindowTable.client(window)) window = 0;
        if (!WindowTable.client(window)) { error = ToolkitError::DialogNotCreated; return; }
        StandInDialog d;
        d.number = number;
        d.size = m;
        d.panel = plat::Panel::create(*WindowTable.client(window));
        // The panel stays hidden at the client's origin until show moves it. Its size is fixed
        // here, as show changes only the position.
        d.panel->setVisible(false);
        d.panel->setGeometry({0, 0, m.width, m.height});
        dialogs.push_back(std::move(d));
        DialogTable.count = static_cast<int>(dialogs.size());
        // The new dialog is the last slot and becomes current. Only the slot moves here;
        // currentDialogId is set by selectDialogOnBothSides.
        DialogTable.currentSlot = DialogTable.count;
    };
    h.find = [](int number) {
        // Searches from the first slot, so if two entries carried the same number the earlier one
        // would be found.
        for (std::size_t k = 0; k < dialogs.size(); ++k)
            if (dialogs[k].number == number) return static_cast<int>(k) + 1;
        return -1;
    };
    h.widget = [](int s) -> plat::Widget* {
        StandInDialog* d = slot(s);
        return d ? d->panel.get() : nullptr;
    };
    h.dialogNumber = [](int s) {
        StandInDialog* d = slot(s);
        return d ? d->number : 0;
    };
    h.show = [](int x, int y, int, int, int, int& error) {
        error = 0;
        StandInDialog* d = slot(-1);
        if (!d) { error = ToolkitError::NoDialogSelected; return; }
        const plat::Rect g = d->panel->geometry();
        d->panel->setGeometry({x, y, g.width, g.height});
        d->panel->setVisible(true);
    };
    h.hide = [](int s, int& error) {
        error = 0;
        // A slot that holds no dialog is not an error here, unlike in show: the call does nothing
        // and error stays 0.
        if (StandInDialog* d = slot(s)) d->panel->setVisible(false);
    };
    h.unload = [](int, int s) {
        // The -1 has to be resolved before the erase, which needs the real index. Erasing moves
        // each later dialog down one slot, so a slot number kept from before may name another
        // dialog afterwards, while dialog numbers stay valid.
        if (s == -1) s = DialogTable.currentSlot;
        if (!slot(s)) return;
        dialogs.erase(dialogs.begin() + (s - 1));
        DialogTable.count = static_cast<int>(dialogs.size());
        if (DialogTable.currentSlot == s || DialogTable.currentSlot > DialogTable.count) DialogTable.currentSlot = 0;
        else if (DialogTable.currentSlot > s) --DialogTable.currentSlot;
    };
    h.detachChildren = [](plat::Widget*) {};
    h.forgetWindow = [](plat::Widget*) {};
    h.resizable = [](plat::Widget* w) {
        for (const auto& d : dialogs)
            if (d.panel.get() == w) return d.size.resizable;
        return false;
    };
    h.owner = []() -> plat::Widget* {
        // The pointer is dereferenced to ask for visibility, so activeModeless must be null or
        // point to a living widget. A hidden one is passed over in favour of the default owner
        // frame.
        if (DialogTable.activeModeless && DialogTable.activeModeless->isVisible()) return DialogTable.activeModeless;
        return DialogTable.defaultOwnerFrame;
    };
    h.undefinedInteger = [](int) {};
    // Without the dialog layer the shapes are only kept.
    static std::map<std::pair<int, int>, int> fieldCursors;
    // Shape -1 is stored like any other, and fieldCursor then returns -1 just as it does for a
    // field with no entry, so clearing needs no erase. The map is static, which is why these
    // lambdas can use it without a capture after this function has returned.
    h.setFieldCursor = [](int number, int field, int shape) { fieldCursors[{number, field}] = shape; };
    h.fieldCursor = [](int number, int field) {
        const auto it = fieldCursors.find({number, field});
        return it == fieldCursors.end() ? -1 : it->second;
    };
    h.clearFieldCursors = [] { fieldCursors.clear(); };
    // Without the dialog layer only the frames take part: flag 1 disables every visible toolkit
    // frame but the one spared, and enables them again (only the given one while a modal
    // dialog runs).
    h.modalDisable = [](plat::Widget* spare, int flag) {
        if (flag != 1) return;
        for (int n = 0; n <= kMaxChildWindow; ++n)
            if (plat::Frame* f = WindowTable.frame(n).get(); f && f != spare && f->isVisible()) f->setEnabled(false);
    };
    h.modalEnable = [](plat::Widget* window, int flag) {
        if (flag != 1) return;
        // Visibility is not tested here as it is in modalDisable, so a frame that was disabled and
        // then hidden is enabled again too.
        for (int n = 0; n <= kMaxChildWindow; ++n)
            if (plat::Frame* f = WindowTable.frame(n).get(); f && (DialogTable.modalCount == 0 || f == window)) f->setEnabled(true);
    };
    h.selectFocusText = [](plat::Widget*) {};
    h.drawingField = [](int, int) { return DrawingField{}; };
    h.fieldSize = [](int number, int field, int& width, int& height) {
        // Both sizes are zeroed first, so a dialog that is not loaded, or any field other than 0,
        // reports 0 by 0.
        width = height = 0;
        for (const auto& d : dialogs)
            if (d.number == number && field == 0) {
                const plat::Rect g = d.panel->geometry();
                width = g.width;
                height = g.height;
            }
    };
    h.info = standInDialogInfo;
    h.modalSnapshot = [](int, int) {};
    return h;
}

// The font, bold and italic asked for are ignored: createFonts reports the dialog base units of
// one fixed font, so character sizes are usable before the graphics layer is bound.
GraphicsHooks defaultGraphicsHooks() {
    GraphicsHooks h;
    h.createFonts = [](int, int, int, int& w, int& hgt) {
        const plat::DialogBaseUnits b = plat::dialogBaseUnits(plat::FontSpec{"System", 10, 400, false});
        w = b.x;
        hgt = b.y;
    };
    h.defaultPalette = [] {};
    h.initState = [] {};
    h.refresh = defaultRecordCompletion;
    h.reapplyArea = [] {};
    h.deviceViewport = [] {};
    h.screenElement = [](int) {};
    h.scaleDashes = [] {};
    h.hardcopyResized = [] {};
    h.bitmapTable = [](int, int) {};
    h.bitmapDestroy = [](int, int& error) { error = 0; };
    h.bitmapInUse = [](int) { return false; };
    h.bitmapSurface = [](int) -> plat::Surface* { return nullptr; };
    h.bitmapMode = [](int code) { return code == 7 ? 4 : 0; };  // halftone stretching, copy
    h.viewerInfo = [](int, int) { return 0; };
    h.strokeFontFile = [] { return std::string(); };
    return h;
}

// pageSetupDialog is left empty here, as drawActive is among the dialog hooks. Calling an empty
// std::function throws, so callers must test these two before use.
OutputHooks defaultOutputHooks() {
    OutputHooks h;
    // What the window core does alone, before bindOutputLayer: it knows no printer.
    h.printerPageSize = [](int, int& s, int& l, int& c, int& error) {
        s = l = c = 0;
        error = 2;
    };
    h.pageMargins = [](int, int) {};
    // Only the error is set; the caller's width and height keep their old values.
    h.metafileSelect = [](int, int&, int&, int& error) { error = 1; };
    h.metafileBytes = [](int) { return std::vector<std::uint8_t>(); };
    h.metafileLoad = [](int, std::vector<std::uint8_t>, int& w, int& hgt) {
        w = hgt = 0;
        return false;
    };
    h.imageFileToArea = [](std::string_view, int, int, int, int, int, int, int, int, int& reply, int& detail) {
        reply = 27;  // no image reader
        detail = 0;
    };
    h.pictureElement = [](int) {};
    h.pictureKind = [](int) { return 0; };
    h.pictureSize = [](int, int& w, int& hgt) { w = hgt = 0; };
    h.pictureWord = [](int, int) { return 0; };
    h.releasePictures = [] { GraphicsState.pictureCount = 0; };
    h.driverRequest = [](int) {};
    // Without drivers no hard copy can be open: only the switches go back.
    h.outputToScreen = [] {
        GraphicsState.hardcopy = 0;
        GraphicsState.hardcopyOpenCount = 0;
    };
    h.hardcopyLineWidth = [](int) {};
    h.hardcopySettingsInForce = [] { return false; };
    h.saveImage = [](std::string_view) {};
    h.playPicture = [](int) { return std::unique_ptr<plat::Surface>(); };
    h.playStoredPicture = [](int) { return std::unique_ptr<plat::Surface>(); };
    h.pngResourceLoad = [](int, const std::vector<std::uint8_t>&) { return static_cast<int>(ToolkitError::BitmapPutGetFailed); };
    return h;
}

}  // namespace

// Reads the extra data line by line and takes the second word of a line in the [Dialog] section as
// a number, the first word being skipped. With an item of id 1005, the line "Key 1005" gives 1005.
// Lines whose second word is missing, not a number or not the id of an item are passed over, and
// the first match wins. An id of 0 is never accepted because 0 means none.
int templateStretchField(const res::Dialog& d) {
    if (!d.extraData) return 0;
    std::istringstream in(d.extraData);
    std::string line;
    bool inDialog = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        // Skips blank lines, which also guarantees that first has a character to test below.
        if (!(words >> first)) continue;
        if (first[0] == '[') {
            // Any other bracketed heading ends the section, so numbers under it are not
            // considered.
            inDialog = first == "[Dialog]";
            continue;
        }
        int stretch = 0;
        if (inDialog && (words >> stretch))
            for (const auto& c : d.items())
                if (c.id == stretch && stretch != 0) return stretch;
    }
    return 0;
}

void selectDialogOnBothSides(int dialogNumber) {
    // Number 0 is not looked up at all, and find's -1 for an unknown number is turned into 0, so
    // slot and id are either both set or both 0.
    const int slot = dialogNumber != 0 ? dialogHooks().find(dialogNumber) : -1;
    DialogTable.currentSlot = slot > 0 ? slot : 0;
    DialogTable.currentDialogId = slot > 0 ? dialogNumber : 0;
}

// The table is built at the first call, and the reference returned is to the live one that
// setDialogHooks changes.
DialogHooks& dialogHooks() {
    static DialogHooks h = defaultDialogHooks();
    return h;
}
GraphicsHooks& graphicsHooks() {
    static GraphicsHooks h = defaultGraphicsHooks();
    return h;
}
OutputHooks& outputHooks() {
    static OutputHooks h = defaultOutputHooks();
    return h;
}

// An empty std::function tests false, so a hook the layer left out keeps what is bound already, be
// it the default or an earlier binding. It follows that a hook cannot be unbound this way.
#define VL_TAKE(field) \
    if (next.field) current.field = std::move(next.field)

// Each hook is taken by name. One added to DialogHooks must be added to this list too, or binding
// it would have no effect and give no message; the same holds for the two functions below.
void setDialogHooks(DialogHooks next) {
    DialogHooks& current = dialogHooks();
    VL_TAKE(create); VL_TAKE(find); VL_TAKE(widget); VL_TAKE(dialogNumber); VL_TAKE(show);
    VL_TAKE(setFieldCursor); VL_TAKE(fieldCursor); VL_TAKE(clearFieldCursors);
    VL_TAKE(hide); VL_TAKE(unload); VL_TAKE(detachChildren); VL_TAKE(forgetWindow); VL_TAKE(resizable); VL_TAKE(owner);
    VL_TAKE(undefinedInteger); VL_TAKE(modalDisable); VL_TAKE(modalEnable); VL_TAKE(selectFocusText);
    VL_TAKE(fieldSize); VL_TAKE(drawActive);
    VL_TAKE(info); VL_TAKE(modalSnapshot); VL_TAKE(drawingField);
}

void setGraphicsHooks(GraphicsHooks next) {
    GraphicsHooks& current = graphicsHooks();
    VL_TAKE(createFonts); VL_TAKE(defaultPalette); VL_TAKE(initState); VL_TAKE(refresh); VL_TAKE(reapplyArea);
    VL_TAKE(deviceViewport); VL_TAKE(screenElement); VL_TAKE(scaleDashes); VL_TAKE(hardcopyResized);
    VL_TAKE(bitmapTable); VL_TAKE(bitmapDestroy); VL_TAKE(bitmapInUse);
    VL_TAKE(bitmapSurface); VL_TAKE(bitmapMode); VL_TAKE(viewerInfo); VL_TAKE(strokeFontFile);
}

void setOutputHooks(OutputHooks next) {
    OutputHooks& current = outputHooks();
    VL_TAKE(printerPageSize); VL_TAKE(pageMargins);
    VL_TAKE(pageSetupDialog);
    VL_TAKE(metafileSelect); VL_TAKE(pictureElement); VL_TAKE(pictureKind); VL_TAKE(pictureSize); VL_TAKE(pictureWord);
    VL_TAKE(releasePictures);
    VL_TAKE(driverRequest); VL_TAKE(saveImage); VL_TAKE(playPicture); VL_TAKE(playStoredPicture); VL_TAKE(pngResourceLoad);
    VL_TAKE(outputToScreen); VL_TAKE(hardcopyLineWidth); VL_TAKE(hardcopySettingsInForce); VL_TAKE(metafileBytes); VL_TAKE(metafileLoad);
    VL_TAKE(imageFileToArea);
}


#undef VL_TAKE

