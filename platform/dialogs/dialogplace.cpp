/*
 * Holds one process-wide optional point; each set replaces it, nullopt clears it.
 */
#include "platform/dialogs/dialogplace.h"

namespace plat {

namespace {
std::optional<Point> current;
}

void setDialogPlace(std::optional<Point> place) { current = place; }
std::optional<Point> dialogPlace() { return current; }

}  // namespace plat
