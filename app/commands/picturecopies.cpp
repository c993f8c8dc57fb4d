#include "app/commands/picturecopies.h"

#include <array>
#include <string>

#include "app/commands/copyingnotice.h"
#include "app/resid.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "results/plots/plotdialogids.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/fixedtext.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/bitmaps/wbitmapview.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

constexpr int IDM_COPYGRAPH = 40044, IDM_SAVEBMP = 40079, IDM_COPYSCREEN = 40087, IDM_COPYRESULTS = 40091,
              IDM_COPY3DGRAPH = 40134;
constexpr int IDR_VIEWERMENU = 30003;
constexpr const char* kSaveTitle = "Save BMP File for Analysis Results";
constexpr const char* kViewerTitle = "Bitmap viewer";

// Per child window, the copy its viewer shows (0: none).
std::array<int, kMaxChildWindow + 1> viewerCopies{};

// Copies whose viewer was closed another way (all windows closed at once) are released.
void releaseOrphanedCopies() {
    for (int n = 1; n <= kMaxChildWindow; ++n)
        if (viewerCopies[n] > 0 && !YYWindowIsOpen(n)) {
            WBitmapDestroy(viewerCopies[n]);
            viewerCopies[n] = 0;
        }
}

void openViewer() {
    releaseOrphanedCopies();
    int n = -1;
    WindowOpenChild(n, {.flags = 1, .menu = IDR_VIEWERMENU, .title = kViewerTitle});
    // No free window: the toolkit has said so, and the picture goes into no other window.
    if (n < 1) return;
    const int picture = VIEW3DSTATE.VIEW3DBITMAP;
    int copy = 0;
    if (YYBitmapValid(picture)) {
        IGrSelect(DrawableBitmap, picture);
        WBitmapGet(copy);
        if (copy <= 0) return;  // the toolkit has said why
    }
    viewerCopies[n] = copy;
    // Without a picture the viewer reports the bitmap it lacks.
    WBitmapView(copy, 0, 0, ViewerModeless);
}

void saveViewerPicture(int window) {
    const int picture = viewerBitmap(window);
    if (picture <= 0) return;
    // A name typed without an ending gets ".bmp" from the dialog; the file takes the format its
    // ending names.
    PathText name;
    name = "ResultCopy.bmp";
    WSelectFileEntry("BMP File|*.BMP|", 43, name.chars, kSaveTitle);
    if (WInfoDialog(InfoDialog::Answer) != 1) return;
    const std::string file = name.trimmed();
    WInfoError(InfoError::LastError);
    WBitmapSave(picture, file);
    if (const int error = WInfoError(InfoError::LastError)) {
        char reason[256] = {};
        YYMessageText(error, reason);
        const std::string why(vl::trimmed(vl::untilZero({reason, sizeof reason})));
        WMessageBox(0, 1, 1, "The picture could not be saved as " + file + ".\n" + why, kSaveTitle);
    }
}

// The graphics area of what window n shows onto the clipboard. The 3D pane shows its picture
// field, over a drawable of its own that nothing draws on: its copy is taken from the picture.
void copyWindow(int n) {
    const int picture = VIEW3DSTATE.VIEW3DBITMAP;
    if (n != VIEW3DPANE || !YYBitmapValid(picture)) {
        IGrSelect(DrawableWindow, n);
        return copyAreaToClipboard(0.01f, 0.99f);
    }
    IGrSelect(DrawableBitmap, picture);
    copyAreaToClipboard(0.01f, 0.99f);
    IGrSelect(DrawableWindow, n);
}

// File > Copy Graph: the picture of the current window where it shows one of its own (the 3D
// pane, a bitmap viewer). The main window, the input pane and the text and table windows show
// none: there the engineer sees the 3D view beside the input, and its picture is copied.
void copyGraph(int current) {
    if (viewerBitmap(current) > 0) {
        IGrSelect(DrawableBitmap, viewerBitmap(current));
        copyAreaToClipboard(0.01f, 0.99f);
        IGrSelect(DrawableWindow, current);
        return;
    }
    if (!YYBitmapValid(VIEW3DSTATE.VIEW3DBITMAP))
        return WMessageBox(0, 1, 1, "There is no picture to copy.", "Copy Graph");
    copyWindow(VIEW3DPANE);
}

}  // namespace

bool pictureCopyCommand(int command, int window) {
    switch (command) {
        case IDM_COPYSCREEN:
            showCopyingNotice();
            copyWindow(VIEW3DPANE);
            return true;
        case IDM_COPYRESULTS:
            showCopyingNotice();
            WDialogSelect(headcurves::DialogId);
            IGrSelect(DrawableField, headcurves::Picture);
            copyAreaToClipboard(0.005f, 0.995f);
            return true;
        case IDM_COPYGRAPH: copyGraph(WindowTable.currentWindow); return true;
        case IDM_COPY3DGRAPH:
            showCopyingNotice();
            openViewer();
            return true;
        case IDM_SAVEBMP: saveViewerPicture(window); return true;
        default: return false;
    }
}

void closeChildWindow(int n) {
    WindowCloseChild(n);
    // A viewer's bitmap cannot be released while the viewer shows it.
    if (n >= 1 && n <= kMaxChildWindow && viewerCopies[n] > 0) {
        WBitmapDestroy(viewerCopies[n]);
        viewerCopies[n] = 0;
    }
}

void closeBitmapViewers() {
    releaseOrphanedCopies();
    for (int n = 1; n <= kMaxChildWindow; ++n)
        if (viewerCopies[n] > 0) closeChildWindow(n);
}

int viewerBitmap(int n) { return n >= 1 && n <= kMaxChildWindow ? viewerCopies[n] : 0; }
