/*
 * Holds one process-wide, non-owning owner pointer, resolved on each request to the Qt window used
 * for dialogs and their title.
 */
#include "platform/dialogs/dialogowner.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/qt/qttext.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {
Widget* current = nullptr;
}

void setDialogOwner(Widget* owner) { current = owner; }
Widget* dialogOwner() { return current; }

QWidget* systemDialogOwner() {
    // The owner may be a child widget, so its top-level window counts; without a Qt widget the
    // active window does.
    if (Widget* w = dialogOwner(); w && qtWidget(*w)) return qtWidget(*w)->window();
    return QApplication::activeWindow();
}

std::string dialogOwnerTitle() {
    const QWidget* w = systemDialogOwner();
    return w ? programText(w->windowTitle()) : std::string();
}

struct FocusKeeper::Private {
    // Turns null when the widget is deleted, which restoreInside tests.
    QPointer<QWidget> focus;
};

FocusKeeper::FocusKeeper() : d_(std::make_unique<Private>()) { d_->focus = QApplication::focusWidget(); }
FocusKeeper::~FocusKeeper() = default;

void FocusKeeper::restoreInside(const Widget& owner) {
    QWidget* o = qtWidget(owner);
    QWidget* f = d_->focus.data();
    // isAncestorOf excludes the widget itself, hence f == o.
    if (o && f && (f == o || o->isAncestorOf(f))) f->setFocus(Qt::OtherFocusReason);
}

}  // namespace plat
