#pragma once
// The modeless find and replace dialog of the text editors: the find text (and the replace
// text), whole word, match case, the direction (find only), and the buttons Find Next, Replace,
// Replace All (replace only) and Cancel. Each button reaches the handler as a Clicked event with
// x its FindButton; closing the window counts as Cancel. Cancel hides the dialog.
#include <memory>
#include <string>

#include "platform/windows/widget.h"

namespace plat {

enum FindButton { FindNextButton = 1, ReplaceButton = 2, ReplaceAllButton = 3, FindCancelButton = 4 };

struct FindState {
    std::string find, replace;
    bool down = true, wholeWord = false, matchCase = false;
};

class FindDialog : public Widget {
public:
    // A top-level dialog over owner, hidden until shown; replace gives the replace dialog.
    static std::unique_ptr<FindDialog> create(Widget& owner, bool replace, const FindState& state);
    bool isReplace() const;
    FindState state() const;
    void setState(const FindState& state);  // as the user would fill it in
    // A click on the button (nothing when it is disabled: Find Next, Replace and Replace All
    // wait for a find text).
    void press(FindButton button);
    bool buttonEnabled(FindButton button) const;

private:
    explicit FindDialog(std::unique_ptr<Private> d);
};

}  // namespace plat
