/*
 * Finds or starts an X display and times when its picture comes to rest. The constructor settles
 * on a display name, connects to it and keeps the root window and its size. Each look reads thin
 * strips of that window and folds them into one hash, and the watch loop compares successive
 * hashes. Both public waits run that loop and differ in the arguments they pass and in what they
 * make of its result.
 */
#include "bench/xscreen.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Rows read at each look: this many rows across the screen, spread evenly down it.
constexpr int Bands = 8;
constexpr int BandRows = 1;

// Takes the hash so far, so that the bands chain into one value in which their order counts.
unsigned long long fnv1a(const unsigned char* data, int length, unsigned long long hash) {
    for (int i = 0; i < length; ++i) hash = (hash ^ data[i]) * 1099511628211ULL;
    return hash;
}

}  // namespace

XScreen::XScreen() {
    if (const char* named = std::getenv("DISPLAY"); named && *named) {
        display_ = named;
    } else {
        // The server writes its display number on the pipe once it takes connections.
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                              "-nolisten", "tcp", "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // The write end is closed here by now, so a server that dies without reporting leaves the
        // pipe without a writer: read returns 0 and the loop ends instead of blocking.
        std::string number;
        char c = 0;
        while (spawned == 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (spawned != 0 || number.empty()) {
            // The destructor does not run when the constructor throws, so the child is stopped and
            // reaped here.
            if (spawned == 0) ::kill(server_, SIGTERM), ::waitpid(server_, nullptr, 0);
            throw std::runtime_error("cannot start Xvfb (scripts/deps.sh installs it)");
        }
        display_ = ":" + number;
    }
    connection_ = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("cannot connect to " + display_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    width_ = screen->width_in_pixels;
    height_ = screen->height_in_pixels;
}

XScreen::~XScreen() {
    if (connection_) xcb_disconnect(connection_);
    // Zero where DISPLAY named the screen: that server is left running, and kill with 0 would
    // signal the whole process group.
    if (server_ > 0) {
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
    }
}

std::vector<std::string> XScreen::environment() const {
    std::vector<std::string> env;
    // The second prefix has no equals sign, so longer names such as QT_QPA_PLATFORMTHEME are
    // dropped too.
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("DISPLAY=") && !std::string_view(*e).starts_with("QT_QPA_PLATFORM"))
            env.emplace_back(*e);
    env.push_back("DISPLAY=" + display_);
    env.push_back("QT_QPA_PLATFORM=xcb");
    return env;
}

unsigned long long XScreen::lookAtTheScreen() {
    // All bands asked for at once, then their answers taken: one round trip a look.
    std::vector<xcb_get_image_cookie_t> cookies;
    // Each row lies in the middle of its band: with a height of 1080, band 0 reads row 67 and band
    // 7 row 1012.
    for (int b = 0; b < Bands; ++b)
        cookies.push_back(xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0,
                                        static_cast<int16_t>(height_ * (2 * b + 1) / (2 * Bands)),
                                        static_cast<uint16_t>(width_), BandRows, ~0u));
    unsigned long long hash = 14695981039346656037ULL;
    for (xcb_get_image_cookie_t cookie : cookies) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, nullptr);
        if (!reply) throw std::runtime_error("the X server did not answer");
        hash = fnv1a(xcb_get_image_data(reply), xcb_get_image_data_length(reply), hash);
        std::free(reply);
    }
    return hash;
}

XScreen::Settled XScreen::watch(Clock::time_point start, std::chrono::milliseconds quiet,
                                std::chrono::milliseconds limit, bool firstAChange) {
    // Each picture with the moment it was first seen: a blinking caret brings back a picture
    // shown before, and the view counts as drawn from the first time its picture showed.
    const unsigned long long first = lookAtTheScreen();
    std::map<unsigned long long, Clock::time_point> seenFirst{{first, Clock::now()}};
    unsigned long long shown = first;
    Clock::time_point since = Clock::now();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const unsigned long long now = lookAtTheScreen();
        const Clock::time_point seen = Clock::now();
        // A change restarts the quiet, but emplace keeps an earlier first showing. With a quiet of
        // 500 ms, a picture seen at 120 ms, replaced at 300 and back at 600 settles at about 1100
        // and is reported as of 120.
        if (now != shown) {
            shown = now;
            since = seen;
            seenFirst.emplace(now, seen);
        } else if (((shown != first || !firstAChange) && seen - since >= quiet) || seen - start >= limit) {
            return {seenFirst[shown], shown != first};
        }
    }
}

// Call it before the drawing can show: the first look sets the picture that counts as unchanged. A
// screen back at that picture when the limit passes throws as well.
double XScreen::secondsToSettledPicture(Clock::time_point start, std::chrono::milliseconds quiet,
                                        std::chrono::milliseconds limit) {
    const Settled s = watch(start, quiet, limit, true);
    if (!s.changed) throw std::runtime_error("nothing was drawn on " + display_);
    return std::chrono::duration<double>(s.since - start).count();
}

void XScreen::waitUntilStill(std::chrono::milliseconds quiet) {
    watch(Clock::now(), quiet, std::chrono::seconds(3), false);
}
