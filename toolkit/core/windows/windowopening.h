#pragma once
// Which window has a number: numbers are given again once their windows close, so a window
// remembered by its number is still the same only while its opening is unchanged.
#include <memory>

#include "platform/windows/frame.h"

// Window n takes its frame, becoming a window other than any that had its number before.
void setWindowFrame(int n, std::unique_ptr<plat::Frame> frame);
// The opening of the window with number n (1 for the first window opened, counting on); 0 when
// none is open there.
unsigned long long windowOpening(int n);
