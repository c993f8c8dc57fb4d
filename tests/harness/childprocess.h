#pragma once
// Programs a test runs beside itself (an X server, a window manager, xdotool): started so that
// they die with the test process, and ended within seconds whatever they do, so that no test
// waits on one without limit.
#include <chrono>
#include <string>
#include <vector>

namespace harness {

// Starts a program of the search path (argv[0] its name) as a child that the system kills when
// the test process ends, however that ends; descriptors past standard error are closed in it
// but `keepOpen`. 0 when it cannot be started.
int startTied(const std::vector<std::string>& argv, int keepOpen = -1);

// Ends a child: SIGTERM, up to `grace` for it to end, then SIGKILL; reaped either way. True when
// it ended within the grace (or had ended already).
bool endChild(int pid, std::chrono::milliseconds grace = std::chrono::seconds(3));

// How a program run to its end did.
enum class RunEnd { Succeeded, Failed, CannotStart, TimedOut };

// Runs a program of the search path (argv[0] its name) to its end, for at most `limit`; one
// still running then is ended as endChild ends it.
RunEnd runToEnd(const std::vector<std::string>& argv, std::chrono::milliseconds limit);

}  // namespace harness
