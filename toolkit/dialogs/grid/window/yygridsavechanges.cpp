// The go-on question of a grid window with unsaved changes (declared in gridwindow.h).
#include <algorithm>
#include <string>

#include "toolkit/base/messagebox.h"
#include "toolkit/dialogs/grid/window/gridfiles.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"

// Turns the answer about unsaved changes into go: 1 lets the caller carry on, 0 holds it back.
// Without a window record, without changes or with the prompt switched off, go is 1 and nothing is
// asked. One answer saves through YYGridSaveFile and goes on only if that worked, one goes on
// without saving, and the rest give 0. gridSaveChangesOfWindow fills in the arguments from the
// window's own record.
void YYGridSaveChanges(int n, int changed, int& go, int& filterIndex, int options, int saveOptions,
                       std::span<char> fileName, std::string_view filter) {
    go = 1;
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w || changed != 1 || (options & GridWindowNoPrompt)) return;
    const std::string name(fileName.begin(), std::find(fileName.begin(), fileName.end(), '\0'));
    const std::string text = name.empty() ? std::string("Do you want to save changes?")
                                          : "Do you want to save changes to " + name + "?";
    WMessageBox(4, 3, 1, text, w->baseTitle);
    switch (vl::lastAnswer()) {
        case 6: {
            GridRecord* g = w->grid ? gridOf(*w->grid) : nullptr;
            int saved = 0;
            // First row -1 means the whole grid, so the column range given here has no effect.
            YYGridSaveFile(n, 0, saved, filterIndex, options, saveOptions, -1, -1, 0, g ? g->columnCount - 1 : 0,
                           fileName, filter);
            go = saved == 1 ? 1 : 0;
            if (saved == 1) {
                if (g) g->changed = 0;
                YYGridWindowTitle(n);
            }
            return;
        }
        case 7: return;
        default: go = 0; return;
    }
}

void gridSaveChangesOfWindow(int n, int changed, int& go) {
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w) {
        go = 1;
        return;
    }
    // At most 259 characters are copied, so the zero-filled buffer keeps its closing zero.
    char name[260] = {};
    std::copy_n(w->fileName.begin(), std::min<std::size_t>(w->fileName.size(), sizeof name - 1), name);
    YYGridSaveChanges(n, changed, go, w->filterIndex, w->options, w->saveOptions, name, w->filter);
}
