/*
 * Stamps a window number with a running count each time a frame is put there, so that a kept
 * number can be tested later against the stamp it had.
 */
#include "toolkit/core/windows/windowopening.h"

#include <array>

#include "toolkit/core/windows/windowtable.h"

namespace {

std::array<unsigned long long, kMaxChildWindow + 1> openingOf{};
unsigned long long openings = 0;

bool valid(int n) { return n >= 0 && n <= kMaxChildWindow; }

}  // namespace

void setWindowFrame(int n, std::unique_ptr<plat::Frame> frame) {
    WindowTable.frame(n) = std::move(frame);
    if (valid(n)) openingOf[static_cast<std::size_t>(n)] = ++openings;
}

unsigned long long windowOpening(int n) {
    return valid(n) && WindowTable.frame(n) ? openingOf[static_cast<std::size_t>(n)] : 0;
}
