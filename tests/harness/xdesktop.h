#pragma once
// A desktop of the tests' own: a private X server (Xvfb, on a display number it picks itself)
// with a window manager on it, for the flows that need what only a window manager does (which
// window stays above which, focus on a click). The GUI harness starts it when VL_TEST_DESKTOP
// names the window manager ("openbox", or "none" for the bare server); it ends with the test
// process, even one that dies.
// What the tests read of it comes from the X server itself.
#include <string>
#include <vector>

namespace xdesktop {

// An X server alone, as start() starts the desktop's, for a test that ends it under a program:
// its process id (a child of the test process) and display name (":N"); pid 0, with the reason,
// when it cannot be started. The caller ends it (harness::endChild).
struct Server {
    int pid = 0;
    std::string display;
};
Server startServer(std::string& why);

// Starts the server and the window manager (none for "none") and points DISPLAY at the server;
// false, with the reason, when either cannot be started.
bool start(const std::string& windowManager, std::string& why);
void stop();
bool running();
// Is a window manager running on it (VL_TEST_DESKTOP other than "none")?
bool hasWindowManager();
// The server's and the window manager's process ids: children of the test process.
std::vector<int> processes();

// Returns once the window manager has handled everything the X server had for it before the
// call: clicks, and the program's requests to map, raise or activate its windows.
void syncWithWindowManager();

// Does the X server stack the top-level window holding `upper` above the one holding `lower`?
// (Window ids as the program's windows have them; the window manager's frames are looked
// through.)
bool stackedAbove(unsigned long upper, unsigned long lower);

// The window the X server gives the keyboard to now (0: none).
unsigned long focusWindow();

// Is the window on the screen: mapped, and every window holding it too (the window manager's
// frame)?
bool viewable(unsigned long window);

// Is the top-level window holding `window` the one seen at this point of the screen?
bool showsAt(unsigned long window, int x, int y);

// A click of the left button at a point of the screen, given through the X server as a hand
// gives it: the window manager sees it as it sees the user's.
void click(int x, int y);

// Keys pressed and released through the X server as a hand gives them, one chord after another,
// in xdotool's names: {"alt+f", "x"}, {"alt+F4"}.
void keys(const std::vector<std::string>& chords);

// How many windows the X server holds now: the root's whole tree, the window manager's frames
// and every program's windows, shown or not.
int windowCount();

}  // namespace xdesktop
