// The main of every GUI test folder: its tests run under the headless harness.
#include "tests/harness/guiharness.h"

// Mesa's software driver keeps a few bytes of every display list past the end of its context;
// the leak is the driver's and not ours to free. Folders that draw no OpenGL never load it. The
// media framework's FFmpeg back end leaves an options dictionary of each file it opened: we
// never call the FFmpeg libraries ourselves. On an X server, Qt's session bus connection keeps
// a buffer of the D-Bus library's to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libavutil.so\nleak:libdbus-1.so\n";
}

// The sanitizers' tracking of the thread-local blocks of libraries opened at run time misreads
// their sizes under this C library now and then, by where the heap happens to put them, and the
// leak check then ends in a fault of its own after the tests have passed. Those blocks hold none
// of our objects; the program's own thread-local data are still scanned. An allocation the
// sanitizer cannot serve comes back empty, as the system's would, so that the program's own
// refusal of it (a memory bitmap that cannot be made) is what the tests see.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0:allocator_may_return_null=1"; }

int main(int argc, char** argv) { return harness::runGuiTests(argc, argv); }
