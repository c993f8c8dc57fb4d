#include "bench/benchapplication.h"

#include <cstdlib>

#include "platform/windows/application.h"

void startBenchApplication(const char* name) {
    if (plat::applicationStarted()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt keeps argc and argv for the life of the application.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    plat::startApplication(argc, argv);
}
