// The go-on question of a grid window with unsaved changes (declared in gridwindow.h).
#include <algorithm>

#include "toolkit/base/messagebox.h"
#include "toolkit/dialogs/grid/window/gridfiles.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"

void YYGridSaveChanges(int n, int changed, int& go) {
    go = 1;
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w || changed != 1 || (w->options & GridWindowNoPrompt)) return;
    const std::string text = w->fileName.empty() ? std::string("Do you want to save changes?")
                                                 : "Do you want to save changes to " + w->fileName + "?";
    WMessageBox(4, 3, 1, text, w->baseTitle);
    switch (vl::lastAnswer()) {
        case 6: {
            char name[260] = {};
            std::copy_n(w->fileName.begin(), std::min<std::size_t>(w->fileName.size(), sizeof name - 1), name);
            GridRecord* g = w->grid ? gridOf(*w->grid) : nullptr;
            int saved = 0;
            YYGridSaveFile(n, 0, saved, w->filterIndex, w->options, w->saveOptions, -1, -1, 0,
                           g ? g->columnCount - 1 : 0, name, w->filter);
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
