/*
 * Builds the answers for dialogs that are backed out of, by copying the request's values into an
 * unconfirmed answer, and picks the button that does the same for a message box.
 */
#include "platform/dialogs/answers.h"

#include <algorithm>

namespace plat {

// The braces fill fields by position, so reordering the struct's members would misplace values
// here; the proposed name is not returned as a path.
FileAnswer cancelledAnswer(const FileRequest& r) { return FileAnswer{false, {}, r.filterIndex}; }
ColourAnswer cancelledAnswer(const ColourRequest& r) { return ColourAnswer{false, r.colour, r.custom}; }
FontAnswer cancelledAnswer(const FontRequest& r) {
    return FontAnswer{false, r.face, r.pointSize, r.bold, r.italic, r.underline, r.colour};
}
FolderAnswer cancelledAnswer(const FolderRequest& r) { return FolderAnswer{false, r.directory}; }
PrintAnswer cancelledAnswer(const PrintRequest& r) { return PrintAnswer{false, r.printer, r.orientation, r.copies}; }

PageSetupAnswer cancelledAnswer(const PageSetupRequest& r) {
    // confirmed stays false through its default initializer.
    PageSetupAnswer a;
    a.printer = r.printer;
    a.paperWidth = r.paperWidth;
    a.paperHeight = r.paperHeight;
    a.left = r.left;
    a.top = r.top;
    a.right = r.right;
    a.bottom = r.bottom;
    a.orientation = r.orientation;
    a.copies = r.copies;
    return a;
}

int cancellingButton(const std::vector<int>& buttons) {
    // This order decides, not the box's: buttons {6, 7, 2} give 2, Cancel, though No stands before
    // it.
    for (int b : {ButtonCancel, ButtonNo, ButtonAbort, ButtonOk})
        if (std::find(buttons.begin(), buttons.end(), b) != buttons.end()) return b;
    return 0;
}

}  // namespace plat
