#pragma once
// Platform-internal: whether a Qt widget takes no input now (blocked itself or through a parent).
#include <QWidget>

namespace plat {
bool inputBlockedWidget(const QWidget* w);
}  // namespace plat
