#pragma once
// Windows that take no input for a while: while a modal window of the program runs, the other
// dialogs and windows get no keys, mouse or wheel input, and look exactly as they did (nothing is
// greyed).
#include <memory>

#include "platform/windows/widget.h"

namespace plat {

// Blocks or lets through the input of the widget and of everything inside it.
void setInputBlocked(Widget& w, bool blocked);
bool inputBlocked(const Widget& w);

// The widgets blocked now, each itself (not through a parent), given back exactly by restore():
// blocked again, and every other one let through (a modal box leaves the windows as it found
// them). Widgets gone meanwhile are left out.
class BlockedInput {
public:
    BlockedInput();
    ~BlockedInput();
    BlockedInput(const BlockedInput&) = delete;
    BlockedInput& operator=(const BlockedInput&) = delete;
    void restore() const;

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

}  // namespace plat
