#include "platform/windows/widgetowner.h"

#include <QWidget>

#include "platform/qt/qtwidget.h"

namespace plat {

// A window's parent widget is the window that holds it: the walk crosses window boundaries.
bool owns(const Widget& owner, const Widget& other) {
    QWidget* a = qtWidget(owner);
    for (QWidget* b = qtWidget(other); a && b; b = b->parentWidget())
        if (b == a) return true;
    return false;
}

}  // namespace plat
