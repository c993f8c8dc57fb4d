#pragma once
// The window a system dialog (message box, file, colour, ... dialog) is shown over. The toolkit
// names it for the duration of the dialog; without one the active window owns it.
#include <memory>
#include <string>

#include "platform/windows/widget.h"

namespace plat {

void setDialogOwner(Widget* owner);  // nullptr: the active window
Widget* dialogOwner();
// The title of the window a system dialog shown now lies over (empty: none).
std::string dialogOwnerTitle();

}  // namespace plat

namespace plat {

// The widget that has the keyboard focus when it is made, to give the focus back after a
// system dialog took it.
class FocusKeeper {
public:
    FocusKeeper();
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;
    // Gives the focus back to that widget when it still exists and lies inside the owner.
    void restoreInside(const Widget& owner);

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

}  // namespace plat
