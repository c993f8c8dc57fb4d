// Windows and dialogs closed are freed, not kept hidden until the program ends: each that can be
// closed is opened and closed fifty times, and the heap and the windows the program holds on the
// window system end as they were after the first few times (caches filled).
#include <QApplication>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QWidget>
#include <QWindow>

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime counts the blocks in use (its headers come with another compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "platform/drawing/glcontext.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kCycles = 50;
constexpr int kWarmUp = 3;
// What a cycle may leave on the heap on average: a window or dialog kept costs tens of kilobytes
// at least, its window hundreds. The software OpenGL driver keeps about 4 KB of its own for each
// drawing of the 3D view after a dialog changed the input (Pile Length and Layout), even once
// the rendering context is gone.
constexpr long long kBytesPerCycle = 8 * 1024;

// Bytes the program holds on its heap (live blocks only: the sanitizer's quarantine of freed
// blocks does not count).
long long heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
#endif
}

struct Held {
    long long heap = 0;
    int windows = 0;  // the program's windows on the window system, shown or hidden
    int topLevels = 0;
};

// What the program holds. Every 3D drawing makes its rendering context and lets go of it at its
// end, with all the driver kept for it. The context made ahead for the first drawing is let go
// of before the first count where no drawing took it: made on its own thread, it would count at
// random.
Held held(flows::Program& p) {
    return p.read([] {
        plat::GlContext::finishPreparing();
        Held h;
        h.heap = heapInUse();
        h.windows = static_cast<int>(QGuiApplication::allWindows().size());
        h.topLevels = static_cast<int>(QApplication::topLevelWidgets().size());
        return h;
    });
}

// One window or dialog: the step that opens it.
using flows::menuEntry;
using flows::Opening;
using flows::toolbarButton;

// Opens it and closes with their close boxes whatever windows and dialogs it opened, newest
// first (a dialog's pages go with it).
void openAndClose(flows::Program& p, const Opening& o) {
    const std::vector<int> windows = p.openWindows();
    const std::vector<int> dialogs = p.shownDialogs();
    o.open(p);
    const std::vector<int> nowWindows = p.openWindows();
    const std::vector<int> nowDialogs = p.shownDialogs();
    bool opened = false;
    for (auto n = nowWindows.rbegin(); n != nowWindows.rend(); ++n)
        if (std::find(windows.begin(), windows.end(), *n) == windows.end() && p.windowOpen(*n)) {
            p.closeWindow(*n);
            opened = true;
        }
    for (auto d = nowDialogs.rbegin(); d != nowDialogs.rend(); ++d)
        if (std::find(dialogs.begin(), dialogs.end(), *d) == dialogs.end() && p.dialogShown(*d)) {
            p.closeDialog(*d);
            opened = true;
        }
    EXPECT_TRUE(opened) << o.name << " opened nothing";
    EXPECT_EQ(p.openWindows(), windows) << o.name;
    EXPECT_EQ(p.shownDialogs(), dialogs) << o.name;
}

// Each opened and closed fifty times: after the first few, the heap and the windows stay.
void cycleEach(flows::Program& p, const std::vector<Opening>& all) {
    // Qt keeps pieces its style drew for each new window in a cache of its own, bounded by a
    // limit of 10 MB: left out, so that what the program itself keeps shows.
    p.read([] {
        QPixmapCache::setCacheLimit(0);
        return 0;
    });
    for (const Opening& o : all) {
        for (int k = 0; k < kWarmUp; ++k) openAndClose(p, o);
        if (testing::Test::HasFailure()) return;
        const Held before = held(p);
        for (int k = 0; k < kCycles; ++k) openAndClose(p, o);
        const Held after = held(p);
        std::printf("%s: %d cycles, heap %+lld bytes, windows %d -> %d, top-level widgets %d -> %d\n", o.name.c_str(),
                    kCycles, after.heap - before.heap, before.windows, after.windows, before.topLevels, after.topLevels);
        EXPECT_EQ(after.windows, before.windows) << o.name;
        EXPECT_EQ(after.topLevels, before.topLevels) << o.name;
        EXPECT_LT(after.heap - before.heap, kCycles * kBytesPerCycle) << o.name;
    }
}


}  // namespace

FLOW(WindowsFreed, TheReportAndTheViewer) {
    flows::newProjectAndRun(p);
    cycleEach(p, {toolbarButton("Report Generator"), toolbarButton("Copy 3D Graph")});
}

FLOW(WindowsFreed, TheResultPlotsAndTables) {
    flows::newProjectAndRun(p);
    std::vector<Opening> openings{menuEntry("Result Graph", "Pile Top Results")};
    for (Opening& o : flows::resultPlotsAndTables()) openings.push_back(std::move(o));
    cycleEach(p, openings);
}

FLOW(WindowsFreed, TheInputDialogs) {
    flows::newProject(p);
    std::vector<Opening> openings = flows::inputMenuWindows();
    openings.push_back(menuEntry("Help", "About Vellisont"));
    cycleEach(p, openings);
}

// On the X server itself, with input given as a hand gives it (so that nothing but the program's
// own loop runs between the steps): the report opened by its button and closed by its menu's keys
// or the window manager's close key, again and again, leaves the server's windows as they were.
DESKTOP_FLOW(WindowsFreed, TheReportOpenedAndClosedByHandLeavesNoWindowOnTheServer) {
    flows::newProjectAndRun(p);
    const std::vector<std::vector<std::string>> closings = {{"alt+f", "x"}, {"alt+F4"}};
    const auto cycle = [&](int i) {
        p.toolbarOnScreen("Report Generator");
        const int n = p.openWindows().back();
        ASSERT_GT(n, 0) << "cycle " << i;
        p.keysOnScreen(closings[i % closings.size()]);
        ASSERT_FALSE(p.windowOpen(n)) << "cycle " << i;
    };
    for (int i = 0; i < 2; ++i) cycle(i);
    const int before = p.serverWindows();
    ASSERT_GT(before, 0);
    // The count sees the report's windows while it is up.
    p.toolbarOnScreen("Report Generator");
    EXPECT_GT(p.serverWindows(), before);
    p.keysOnScreen({"alt+F4"});
    for (int i = 0; i < 20; ++i) cycle(i);
    EXPECT_EQ(p.serverWindows(), before);
}
