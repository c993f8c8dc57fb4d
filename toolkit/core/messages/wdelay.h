#pragma once
// Waits: a number of hundredths of a second while windows keep being served, and the wait for
// a window's close request. The tick count.

// The timer of a running wait, on the main window's client; the flag is set while it runs.
constexpr int kWaitTimer = 999;
extern bool WaitFlag;

// Waits that long while window events are processed; nothing for 0 or less.
void WDelay(int hundredths);
void YYWaitHundredths(int hundredths);
// Starts a timer with the caller's id on the main window's client (target 1) or its frame (any
// other target, one tick); an interval of 0 or less stops that timer on both.
void YYTimer(int milliseconds, int id, int target);
// Waits for the close request of the current window, then closes it.
void YYWaitWindowClose();
// Milliseconds of the system's clock, 0 to 2^31 - 1, wrapping.
int YYTickCount(int& ticks);
int YYTickCountValue();
