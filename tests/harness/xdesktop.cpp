#include "tests/harness/xdesktop.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#include <gtest/gtest.h>

#include "tests/harness/childprocess.h"

namespace xdesktop {

namespace {

using Clock = std::chrono::steady_clock;

pid_t server = 0, windowManager = 0;
xcb_connection_t* x = nullptr;
xcb_window_t root = 0;
xcb_atom_t frameExtents = 0, requestFrameExtents = 0, supportingCheck = 0, managerSelection = 0;
std::mutex busy;  // the flow's thread and the program's both read the screen

xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

// Waits for the next event at most until the deadline; nullptr when none came.
xcb_generic_event_t* nextEvent(Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* e = xcb_poll_for_event(x)) return e;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(x)) return nullptr;
        pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
    }
}

bool windowManagerReady() {
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, managerSelection), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    xcb_get_property_reply_t* check =
        xcb_get_property_reply(x, xcb_get_property(x, 0, root, supportingCheck, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool checked = check && xcb_get_property_value_length(check) > 0;
    std::free(check);
    return owned && checked;
}

// A round trip through the window manager: it answers a request for a window's frame extents
// by writing them on the window, and it handles its events in order, so by then it has handled
// what the server had for it before. Each trip asks about a window of its own, never shown, so
// that a late answer to an earlier one is not taken for its own. False when no answer came by
// the deadline.
bool roundTrip(Clock::time_point deadline) {
    const xcb_window_t probe = xcb_generate_id(x);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, probe, root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = probe;
    m.type = requestFrameExtents;
    xcb_send_event(x, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(x);
    bool answered = false;
    while (!answered) {
        xcb_generic_event_t* e = nextEvent(deadline);
        if (!e) break;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        answered = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p->window == probe && p->atom == frameExtents;
        std::free(e);
    }
    xcb_destroy_window(x, probe);
    xcb_flush(x);
    return answered;
}

// The child of the root window that holds w: its frame, or w itself when it has none.
xcb_window_t topLevelOf(xcb_window_t w) {
    for (int depth = 0; depth < 16 && w != XCB_NONE; ++depth) {
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr);
        if (!t) return XCB_NONE;
        const xcb_window_t parent = t->parent;
        std::free(t);
        if (parent == root) return w;
        w = parent;
    }
    return XCB_NONE;
}

// Runs xdotool with these arguments on the tests' display; false, the test failed with the
// reason, when it cannot, fails or does not end.
bool runXdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    switch (harness::runToEnd(argv, std::chrono::seconds(30))) {
        case harness::RunEnd::Succeeded: return true;
        case harness::RunEnd::CannotStart: ADD_FAILURE() << "cannot run xdotool (scripts/deps.sh installs it)"; return false;
        case harness::RunEnd::TimedOut: ADD_FAILURE() << "xdotool did not end within 30 s"; return false;
        case harness::RunEnd::Failed: return false;
    }
    return false;
}

}  // namespace

Server startServer(std::string& why) {
    int fds[2];
    if (::pipe(fds) != 0) {
        why = "no pipe";
        return {};
    }
    // The server writes its display number on the pipe once it takes connections. Its screen is an
    // ordinary desktop's, where the main window (1366 x 768 inside) has room for its title bar.
    Server started;
    started.pid = harness::startTied(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"},
        fds[1]);
    ::close(fds[1]);
    std::string number;
    char c = 0;
    const auto given = Clock::now() + std::chrono::seconds(30);
    for (pollfd p{fds[0], POLLIN, 0}; started.pid && Clock::now() < given && ::poll(&p, 1, 100) >= 0;) {
        if (!(p.revents & (POLLIN | POLLHUP))) continue;
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (number.empty() || c != '\n') {
        if (started.pid) harness::endChild(started.pid);
        why = "cannot start Xvfb within 30 s (scripts/deps.sh installs it)";
        return {};
    }
    started.display = ":" + number;
    return started;
}

bool start(const std::string& manager, std::string& why) {
    const auto fail = [&why](const std::string& reason) {
        stop();
        why = reason;
        return false;
    };
    std::string noServer;
    const Server started = startServer(noServer);
    if (!started.pid) return fail(noServer);
    server = started.pid;
    const std::string display = started.display;
    ::setenv("DISPLAY", display.c_str(), 1);
    x = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(x)) return fail("cannot connect to the X server on " + display);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    root = screen->root;
    frameExtents = atom("_NET_FRAME_EXTENTS");
    requestFrameExtents = atom("_NET_REQUEST_FRAME_EXTENTS");
    supportingCheck = atom("_NET_SUPPORTING_WM_CHECK");
    managerSelection = atom("WM_S0");
    const uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(x);

    // "none": the bare server, as `xvfb-run` gives it, where nothing keeps windows above others.
    if (manager == "none") return true;
    windowManager = harness::startTied({manager});
    if (!windowManager) return fail("cannot start the window manager " + manager + " (scripts/deps.sh installs it)");
    // Ready once it has taken the screen and answers: what it is asked while it starts may be
    // dropped, so it is asked again until it answers.
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    for (;;) {
        if (::waitpid(windowManager, nullptr, WNOHANG) == windowManager) {
            windowManager = 0;
            return fail("the window manager " + manager + " ended at its start");
        }
        if (Clock::now() >= deadline) return fail("the window manager " + manager + " did not take the screen within 30 s");
        const auto soon = std::min(deadline, Clock::now() + std::chrono::milliseconds(100));
        if (!windowManagerReady()) std::free(nextEvent(soon));
        else if (roundTrip(soon)) return true;
    }
}

void stop() {
    if (x) xcb_disconnect(x);
    x = nullptr;
    // The window manager first, while its server is there to answer it.
    for (auto [p, name] : {std::pair{&windowManager, "the window manager"}, std::pair{&server, "Xvfb"}}) {
        if (*p > 0 && !harness::endChild(*p)) std::fprintf(stderr, "%s did not end on SIGTERM within 3 s: killed\n", name);
        *p = 0;
    }
}

bool running() { return x != nullptr; }
bool hasWindowManager() { return windowManager != 0; }

std::vector<int> processes() {
    std::vector<int> started;
    for (pid_t p : {server, windowManager})
        if (p > 0) started.push_back(p);
    return started;
}

void syncWithWindowManager() {
    std::lock_guard lock(busy);
    if (x && !windowManager) {
        // Without a window manager a round trip to the server is all there is to wait for.
        std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
        return;
    }
    if (x && !roundTrip(Clock::now() + std::chrono::seconds(20))) ADD_FAILURE() << "the window manager did not answer within 20 s";
}

bool stackedAbove(unsigned long upper, unsigned long lower) {
    std::lock_guard lock(busy);
    if (!x) return false;
    const xcb_window_t top = topLevelOf(static_cast<xcb_window_t>(upper));
    const xcb_window_t bottom = topLevelOf(static_cast<xcb_window_t>(lower));
    xcb_query_tree_reply_t* t = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
    if (!t) return false;
    // The root's children bottom to top.
    const xcb_window_t* children = xcb_query_tree_children(t);
    int topAt = -1, bottomAt = -1;
    for (int i = 0; i < xcb_query_tree_children_length(t); ++i) {
        if (children[i] == top) topAt = i;
        if (children[i] == bottom) bottomAt = i;
    }
    std::free(t);
    return topAt >= 0 && bottomAt >= 0 && topAt > bottomAt;
}

unsigned long focusWindow() {
    std::lock_guard lock(busy);
    if (!x) return 0;
    xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
    const unsigned long window = f && f->focus != XCB_INPUT_FOCUS_POINTER_ROOT ? f->focus : 0;
    std::free(f);
    return window;
}

bool viewable(unsigned long window) {
    std::lock_guard lock(busy);
    if (!x) return false;
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, static_cast<xcb_window_t>(window)), nullptr);
    const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return shown;
}

bool showsAt(unsigned long window, int px, int py) {
    std::lock_guard lock(busy);
    if (!x) return false;
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        x, xcb_translate_coordinates(x, root, root, static_cast<int16_t>(px), static_cast<int16_t>(py)), nullptr);
    const xcb_window_t seen = t ? t->child : XCB_NONE;
    std::free(t);
    return seen != XCB_NONE && seen == topLevelOf(static_cast<xcb_window_t>(window));
}

void click(int px, int py) {
    // The server takes the move before the press, so the click lands there.
    if (!runXdotool({"mousemove", std::to_string(px), std::to_string(py), "click", "1"}))
        ADD_FAILURE() << "xdotool could not click at " << px << ", " << py;
}

void keys(const std::vector<std::string>& chords) {
    for (const std::string& chord : chords)
        if (!runXdotool({"key", chord})) ADD_FAILURE() << "xdotool could not press " << chord;
}

int windowCount() {
    std::lock_guard lock(busy);
    if (!x) return 0;
    int count = 0;
    std::vector<xcb_window_t> todo{root};
    while (!todo.empty()) {
        const xcb_window_t w = todo.back();
        todo.pop_back();
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr);
        if (!t) continue;
        const xcb_window_t* children = xcb_query_tree_children(t);
        const int n = xcb_query_tree_children_length(t);
        count += n;
        todo.insert(todo.end(), children, children + n);
        std::free(t);
    }
    return count;
}

}  // namespace xdesktop
