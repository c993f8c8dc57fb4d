/*
 * Defines construction and destruction where Private is complete, as unique_ptr needs to delete
 * it.
 */
#include "platform/qtwidget.h"

namespace plat {

Widget::Widget(std::unique_ptr<Private> d) : d_(std::move(d)) {}
Widget::~Widget() = default;

}  // namespace plat
