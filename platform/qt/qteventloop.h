#pragma once
// Platform-internal: events for the toolkit that arrive while its wait has its message already
// are held back for the next wait.
#include <QWidget>

#include "platform/windows/widget.h"

namespace plat {
bool holdForNextWait(QWidget* source, const Event& e);
// The innermost wait has its message: input now belongs to the next wait.
bool waitHasMessage();
// A key held back for the next wait is offered to the key filter before its widget sees it;
// true when the filter consumed it.
bool offerHeldKey(QWidget* source, const Event& e);
}  // namespace plat
