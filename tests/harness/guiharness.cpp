#include "tests/harness/guiharness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "platform/windows/application.h"
#include "tests/harness/testfiles.h"
#include "tests/harness/xdesktop.h"

namespace harness {

namespace {

std::unique_ptr<plat::ScriptedAnswers> scripted;
std::string directory;
std::filesystem::path startDirectory;

class Isolation : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellisont-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        directory = pattern;
        std::filesystem::create_directories(std::filesystem::path(directory) / ".config");
        std::filesystem::current_path(directory);
        ::setenv("HOME", directory.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (std::filesystem::path(directory) / ".config").c_str(), 1);
        scripted = std::make_unique<plat::ScriptedAnswers>([](const std::string& what) { ADD_FAILURE() << what; });
        plat::setAnswerSource(scripted.get());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        plat::setAnswerSource(nullptr);
        scripted.reset();
        std::filesystem::current_path(startDirectory);
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
        directory.clear();
    }
};

}  // namespace

plat::ScriptedAnswers& answers() { return *scripted; }
const std::string& testDirectory() { return directory; }
std::string testPath(const std::string& name) { return (std::filesystem::path(directory) / name).string(); }

void GuiTest::TearDown() {
    for (const std::string& u : answers().unused()) ADD_FAILURE() << "unused scripted answer: " << u;
}

int runGuiTests(int argc, char** argv) {
    // Mesa's shader cache in one folder for every test program rather than in each test's
    // temporary HOME: every 3D drawing makes a new rendering context, and the driver finds there
    // the code of its programs instead of compiling them again.
    ::setenv("MESA_SHADER_CACHE_DIR", (std::filesystem::temp_directory_path() / "vellisont-mesa-shader-cache").c_str(), 0);
    ::testing::InitGoogleTest(&argc, argv);
    startDirectory = std::filesystem::current_path();
    plat::StartOptions options;
    options.headless = true;
    // The flows that need a window manager run on a private X server with one.
    if (const char* manager = std::getenv("VL_TEST_DESKTOP"); manager && *manager) {
        std::string why;
        if (!xdesktop::start(manager, why)) {
            std::fprintf(stderr, "%s\n", why.c_str());
            return 1;
        }
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        // No session bus beside the private server, and none autolaunched: the accessibility
        // bridge asks for the bus as the first window shows, and libdbus would then fork this
        // many-threaded, sanitized process to start one, a child that can hang on a lock another
        // thread held at the fork, and the program with it.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus", 1);
        for (const char* v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                              "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME"})
            ::unsetenv(v);
        options.headless = false;
    }
    plat::startApplication(argc, argv, options);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    const int result = RUN_ALL_TESTS();
    plat::stopApplication();
    xdesktop::stop();
    return result;
}

}  // namespace harness

namespace harness {

std::vector<std::string> debugFileLines() { return textFileLines("debug"); }

Tone toneOf(int packed) {
    const int r = packed & 255, g = (packed >> 8) & 255, b = (packed >> 16) & 255;
    const auto high = [](int c) { return c >= 200; };
    const auto low = [](int c) { return c <= 60; };
    if (high(r) && high(g) && high(b)) return Tone::White;
    if (low(r) && low(g) && low(b)) return Tone::Black;
    if (high(r) && low(g) && low(b)) return Tone::Red;
    if (low(r) && high(g) && low(b)) return Tone::Green;
    if (low(r) && low(g) && high(b)) return Tone::Blue;
    return Tone::Other;
}

}  // namespace harness
