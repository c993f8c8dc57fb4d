#include "toolkit/editor/editorfont.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/desktop.h"
#include "platform/drawing/fontcellheight.h"
#include "platform/drawing/fonts.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/editor/editorrecord.h"
#include "toolkit/editor/editorwindowproc.h"

namespace {

// The point size of the em square that gives the face a cell height (its em square with the
// internal leading) of cellPoints: a negative size asks for the cell, as a positive one for
// the character height.
double emPointsForCell(const std::string& face, int cellPoints) {
    const int target = plat::fontPixelSize(cellPoints);
    if (target < 1) return cellPoints;
    constexpr int Reference = 1000;
    const int referenceCell = std::max(plat::fontCellHeight(face, Reference), 1);
    int em = std::max(1, static_cast<int>(std::lround(static_cast<double>(target) * Reference / referenceCell)));
    while (em > 1 && plat::fontCellHeight(face, em) > target) --em;
    while (em < 4 * target && plat::fontCellHeight(face, em + 1) <= target) ++em;
    return static_cast<double>(em) * cellPoints / target;
}

}  // namespace

EditorFontChoice editorFontChoice(int number, int size, const std::string& faceName) {
    EditorFontChoice c;
    c.made = true;
    c.points = size > 0 ? size : 12;
    switch (number) {
        case 2: c.face = "Times New Roman"; break;
        case 3: c.face = "Arial"; break;
        case 4: c.face = "Courier New"; break;
        case 5: c.face = faceName; break;
        case 6: case 7: case 8: case 9: case 10: case 13: {
            static constexpr int kSizes[] = {9, 10, 11, 13, 14};
            c.points = number == 13 ? 12 : kSizes[number - 6];
            c.face = "Lucida Console";
            break;
        }
        case 11: case 12: {
            const plat::FontInfo f = plat::systemFont(number == 11 ? plat::SystemFont::Menu : plat::SystemFont::StatusBar);
            c.face = f.face;
            c.points = f.pointSize;
            break;
        }
        default: c.made = false; break;
    }
    c.height = -plat::fontPixelSize(static_cast<int>(std::lround(c.points)));
    if (size < 0 && number >= 2 && number <= 5) {
        c.points = emPointsForCell(c.face, -size);
        c.height = plat::fontPixelSize(-size);
    }
    return c;
}

int YYEditorFont(EditorRecord& r, int number, int size, int characterSet, const std::string& faceName) {
    EditorFontChoice c = editorFontChoice(number, size, faceName);
    int error = 0;
    if (c.made || !r.fontMade) {
        // A number that names no font keeps the font the editor has; without one the user
        // interface's font stands in.
        if (!c.made) {
            const plat::FontInfo ui = plat::systemFont(plat::SystemFont::Dialog);
            c.face = ui.face;
            c.points = ui.pointSize;
            error = ToolkitError::EditorFontNotFound;
        }
        if (r.edit) r.edit->setDefaultFont(c.face, c.points);
        if (r.commandLine && (r.flags & EdCommandFont)) {
            r.commandLine->setFont(c.face, c.points);
            r.commandLineHeight = r.commandLine->preferredHeight();
        }
        r.faceName = number == 11 || number == 12 ? std::string() : c.face.substr(0, 42);
        r.fontMade = true;
    }
    r.fontNumber = number;
    r.fontSize = size;
    r.characterSet = characterSet;
    return error;
}

void YYEditorSetFont(int number, int size, int characterSet, const std::string& faceName) {
    EditorRecord* r = currentEditor("YYEditorSetFont");
    if (!r || !r->edit) return;
    const bool wasModified = r->edit->isModified();
    const int error = YYEditorFont(*r, number == -1 ? r->fontNumber : number, size == -1 ? r->fontSize : size,
                                   characterSet == -1 ? r->characterSet : characterSet, faceName);
    // A new font marks a plain text modified; that is no change of the text.
    if (!(r->flags & EdRich) && !wasModified) {
        r->edit->setModified(false);
        if (r->flags & EdMarkModified) YYEditorCaption(r->window);
    }
    if (error) YYErrorReport(error, "YYEditorSetFont");
}
