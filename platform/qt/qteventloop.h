#pragma once
// Platform-internal: events for the toolkit that arrive while its wait has its message already
// are held back for the next wait.
#include <QWidget>

#include <memory>

#include "platform/windows/widget.h"

namespace plat {
bool holdForNextWait(Widget::Private* owner, QWidget* source, const Event& e);
// The events held for a widget going away go with it.
void forgetHeld(const Widget::Private* owner);
// The innermost wait has its message: input now belongs to the next wait.
bool waitHasMessage();
// A key held back for the next wait is offered to the key filter before its widget sees it;
// true when the filter consumed it.
bool offerHeldKey(QWidget* source, const Event& e);

// Every call of the toolkit's code from the platform runs inside one (an event handler, a key
// hook, a character filter): while one runs, what the toolkit lets go of is kept
// (releaseAfterHandlers), since the platform code that called the handler may still use it.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};
bool handlerRunning();
// Frees what was let go of while a handler ran, and the widgets Qt gave to deleteLater; does
// nothing while a handler runs.
void freeReleasedObjects();
}  // namespace plat
