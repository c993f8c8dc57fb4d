#include "toolkit/editor/weditfile.h"

#include <filesystem>

#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/accelerators.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/messages/wdelay.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/editor/editorbuffers.h"
#include "toolkit/editor/editorcommandline.h"
#include "toolkit/editor/editorfont.h"
#include "toolkit/editor/editorload.h"
#include "toolkit/editor/editormenus.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/weditputtext.h"

namespace {

void makeMenus(EditorRecord& r, int menuId, int splitWindow, bool inside, int& error) {
    const int n = r.window;
    if (r.flags & EdNoMenuBar) {
        r.editOnly = editorEditMenu(r);
        r.menus[1] = r.editOnly.get();
        return;
    }
    const res::AcceleratorTable* keys = nullptr;
    const res::Menu* strings = nullptr;
    std::unique_ptr<plat::PopupMenu> bar = YYSpecialWindowMenu(menuId, r.mode == EditorModal, keys, strings, error);
    editorInsertMenus(r, *bar);
    r.applicationKeys = keys;
    // The window's menu is replaced by the editor's bar.
    r.menuBar = YYWindowMenuSet(n, std::move(bar), keys, strings, menuId);
    if (!inside) showMenuOn(n, r.menuBar, n);
    // Only a split window that encloses this frame shows the editor's menu.
    int enclosing = splitWindowOfPane(n);
    while (enclosing >= 0 && enclosing != splitWindow) enclosing = splitWindowOfPane(enclosing);
    if (splitWindow >= 0 && splitRecord(splitWindow) && enclosing == splitWindow) {
        YYMenuShowPaneMenu(n);
        editorBuildClipboardKeys(r);
    }
}

void statusLine(EditorRecord& r) {
    const int n = r.window;
    r.statusBar = statusBarOf(n);
    if (!r.statusBar || (r.flags & EdNoStatus)) return;
    const bool caption = WindowTable.frame(n)->options().caption;
    static constexpr int kWidths[] = {140, 30, 40, 40, -1};
    const int keep = WindowTable.currentWindow;
    WindowTable.currentWindow = n;
    WindowStatusBarLayout(caption ? 4 : 5, kWidths, {}, 1);
    WindowTable.currentWindow = keep;
    WindowOutStatusBar(1, "Line:1   Col:1", n);
    if (!(r.flags & EdReadOnly)) WindowOutStatusBar(4, "INS", n);
}

}  // namespace

EditorCreateResult YYEditorCreate(int mode, int menuId, int flags, int fontNumber, int fontSize, int filterIndex,
                                  int splitWindow, int characterSet, const std::string& fileName,
                                  const std::string& filterList, const std::string& fontName) {
    EditorCreateResult out;
    const int n = WindowTable.currentWindow;
    if ((out.error = specialWindowRefusal(n, KindEditor)) != 0) return out;
    const std::string path = fileName.empty() ? std::string() : std::filesystem::absolute(fileName).lexically_normal().string();
    if (WindowRecord* w = windowRecord(n)) {
        // Loading into an existing editor: a new buffer of a multi-buffer editor, else in place.
        auto* r = static_cast<EditorRecord*>(w);
        if ((r->flags & EdBuffers) && !editorBufferEmpty(*r)) {
            YYEditorBufferSetName(n, r->currentBuffer, r->fileName);
            if (const int held = path.empty() ? 0 : editorBufferHolding(*r, path)) {
                YYEditorBufferSelect(n, held);
            } else {
                if (!editorBufferAdd(*r)) {
                    out.error = ToolkitError::NoEditorBufferLeft;
                    return out;
                }
                r->fileName = path;
                // A buffer whose file did not load keeps no name, so that no save empties that file.
                if (path.empty() || !YYEditorLoad(n, true)) editorEmptyBuffer(*r);
                YYEditorBufferSetName(n, r->currentBuffer, r->fileName);
                editorBufferRenameItem(*r, r->currentBuffer, r->fileName);
            }
        } else {
            r->fileName = path;
            if (!path.empty()) {
                YYEditorLockRelease(n);
                if (!YYEditorLoad(n, true)) r->fileName.clear();
                else if (r->flags & EdBuffers) editorBufferRenameItem(*r, 1, r->fileName);
            }
        }
        r->filterIndex[static_cast<std::size_t>(r->currentBuffer)] = filterIndex == -1 ? 1 : filterIndex;
        YYEditorCaption(n);
        return out;
    }
    bool inside = false, menusPossible = true;
    specialWindowPlacement(n, inside, menusPossible);
    if (inside && mode != EditorModeless) {
        if (mode == EditorModal) dialogHooks().modalSnapshot(0, -1);
        out.error = ToolkitError::BadEditorMode;
        mode = EditorModeless;
    } else if (inside && menuId != 0 && !menusPossible) {
        out.error = ToolkitError::EditorMenuInsideParent;
    }
    auto owned = std::make_unique<EditorRecord>();
    EditorRecord& r = *owned;
    WindowTable.record(n) = std::move(owned);
    r.window = n;
    r.flags = flags;
    r.mode = mode;
    r.fontNumber = fontNumber;
    r.fontSize = fontSize;
    r.characterSet = characterSet;
    r.faceName = fontName.substr(0, 42);
    r.available[AvNew] = !(flags & (EdNoNewOpen | EdReadOnly));
    r.available[AvOpen] = !(flags & EdNoNewOpen);
    r.available[AvSave] = !(flags & (EdNoSave | EdReadOnly));
    r.available[AvSaveAs] = !(flags & (EdNoSaveAs | EdNoSave));
    r.available[AvPrint] = !(flags & EdNoPrint);
    if (flags & EdBuffers) r.store = {kEditorBuffers, std::vector<EditorBufferRecord>(kEditorBuffers + 1)};
    r.bookmark.fill(-1);
    r.bookmarkLength.fill(-1);
    // The filter list's last character separates its items.
    if (!filterList.empty()) {
        const char sep = filterList.back();
        for (char c : filterList.substr(0, 1001)) r.filterList += c == sep ? '\0' : c;
    }
    r.filterIndex[1] = filterIndex == -1 ? 1 : filterIndex;
    r.fileName = path;
    editorBuildKeys(r);
    // The editor's keys go through the program's key filter, which a menu without accelerator
    // table (the program's own) would never have installed.
    YYKeyFilterInstall();

    int menuError = 0;
    if (menusPossible) makeMenus(r, menuId, splitWindow, inside, menuError);
    // The program's keys and prompts of that menu come with the editor also where it shows no menu
    // of that id.
    if (menuId != 0 && mode != EditorModal) {
        if (!r.applicationKeys) r.applicationKeys = res::findAccelerators(menuId);
        const res::Menu* m = res::findMenu(menuId);
        BarTable.menus(n).strings = m && m->promptCount > 0 ? m : nullptr;
    }
    // A modal editor takes the room of the window's own toolbars; the layout below gives it.
    if (mode == EditorModal) {
        for (std::size_t slot = 0; slot < 4; ++slot) WindowTable.toolbars(n)[slot].reset();
        for (std::size_t slot = 0; slot < 4; ++slot) WindowTable.toolbarWidths(n)[slot] = 0;
        YYToolbarFree(n);
    }
    if (menuError) out.error = menuError;
    out.toolbarMade = editorMakeToolbar(r);
    statusLine(r);

    plat::Client& client = *WindowTable.client(n);
    // A read-only text is only looked at: the viewer lays out only what it shows.
    r.edit = plat::EditorControl::create(client, flags & EdReadOnly);
    if ((flags & EdCommandLine) && mode != EditorModal) editorCommandLineCreate(r, client);
    r.edit->setReadOnly(flags & EdReadOnly);
    r.edit->setWrap(flags & EdWrap);
    r.edit->setRichText(flags & EdRich);
    // A later error replaces an earlier one: the font's, then the command line's.
    if (const int error = YYEditorFont(r, fontNumber, fontSize, characterSet, r.faceName)) out.error = error;
    r.edit->setTextLimit(r.textLimit);
    if ((flags & EdCommandLine) && mode == EditorModal) out.error = ToolkitError::CommandLineInsideParent;
    YYWindowRestack(n);
    editorAttachControl(r);
    r.mainControl = r.edit.get();
    WindowTable.frame(n)->setHandler(YYEditorWindowProc);
    YYFrameLayout(n);

    r.title = WindowTable.frame(n)->title().substr(0, 1023);
    r.focus = r.commandLine ? static_cast<plat::Widget*>(r.commandLine.get()) : r.edit.get();
    r.focus->setFocus();
    r.edit->setModified(false);
    r.changed = 0;
    if (!path.empty()) YYEditorLoad(n, true);
    if (mode != EditorModeless) {
        YYWindowModalHold(n);
        r.modalUse = 3;
    }
    plat::Frame& f = *WindowTable.frame(n);
    if (!f.isEnabled()) {
        f.setEnabled(true);
        r.focus->setFocus();
    }
    f.show(f.heldState(), true);  // a window opened hidden shows as it was opened, maximised too
    YYWindowActivate(&f);
    if (mode != EditorModeless) dialogHooks().modalDisable(&f, 1);
    YYEditorCaption(n);
    return out;
}

void WEditFile(const WEditFileArgs& a) {
    int mode = a.mode.value_or(EditorModeless);
    int flags = a.flags.value_or(0);
    int size = std::max(a.size.value_or(0), 0);
    int font = 3;
    int error = 0;
    // A font name given names font 5, a blank one too (the font of an empty face).
    const std::string fontName(vl::trimmed(a.fontName.value_or("")));
    if (a.fontName) {
        font = 5;
    } else if (a.font) {
        const int f = *a.font;
        if (f == 0) font = 3, size = 10;
        else if (f == 1) font = 7;
        else if ((f >= 2 && f <= 4) || (f >= 6 && f <= 13)) font = f;
        else error = ToolkitError::BadEditorFontNumber;
    }
    if (flags & (EdHistory | EdCommandAbove)) flags |= EdCommandLine;
    const std::string file(vl::trimmed(a.fileName.value_or("")));
    if (!file.empty() && (flags & EdMustExist) && !IOsFileExists(file)) {
        YYErrorReport(ToolkitError::FileOpenFailed, "WEditFile");
        return;
    }
    const int n = WindowTable.currentWindow;
    if (mode == EditorModal) dialogHooks().modalSnapshot(1, n);
    const EditorCreateResult made =
        YYEditorCreate(mode, a.menu.value_or(0), flags, font, size, a.filterIndex.value_or(1), a.splitWindow.value_or(-1),
                       a.characterSet.value_or(1), file, std::string(vl::trimmed(a.filters.value_or(""))), fontName);
    if (made.error) error = made.error;
    if (made.toolbarMade && editorRecord(n)) editorRegisterTips(*editorRecord(n));
    using namespace ToolkitError;
    const bool made_ = !(made.error == NotChildWindow || made.error == EditorStartFailed ||
                         made.error == AlreadyConverted || made.error == InsideParentWindowsExist);
    // Only an editor that is modal is waited for: one made modeless inside a parent leaves the
    // other windows usable, and the wait would swallow all their messages till it closed.
    if (made_ && mode == EditorModal && editorRecord(n) && editorRecord(n)->mode == EditorModal) {
        YYWaitWindowClose();
        dialogHooks().modalSnapshot(0, -1);
        WindowSelect(0);
    } else if (!made_ && mode == EditorModal) {
        dialogHooks().modalSnapshot(0, -1);
        WindowSelect(0);
    } else {
        WindowSelect(n);
    }
    if (error) YYErrorReport(error, "WEditFile");
}
