#pragma once
// The headless harness of the GUI tests. A test folder's main calls runGuiTests. Every test
// then runs without a screen (a simulated 1366 x 768 screen at scale factor 1, the Liberation
// fonts), in a fresh temporary current directory that is also its HOME and holds its
// XDG_CONFIG_HOME, and with scripted answers in place of the system dialogs: a dialog that the
// test did not script fails the test instead of waiting for a click. With VL_TEST_DESKTOP
// naming a window manager ("openbox"), the tests run on a private X server with that window
// manager instead (xdesktop.h; a 1920 x 1080 screen, the same scale and fonts).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/answers.h"

namespace harness {

int runGuiTests(int argc, char** argv);

// The scripted answers of the running test.
plat::ScriptedAnswers& answers();

// The running test's temporary directory (its current directory and HOME).
const std::string& testDirectory();
// The full path of a file in it.
std::string testPath(const std::string& name);

// The lines of the toolkit's debug file in the test's directory, line ends stripped.
std::vector<std::string> debugFileLines();

// The colour class of a packed pixel (red + 256 green + 65536 blue): each component high
// (200 and up) or low (60 and below), anything else Other.
enum class Tone { White, Black, Red, Green, Blue, Other };
Tone toneOf(int packed);

// A fixture that also fails the test when scripted answers were left unused.
class GuiTest : public ::testing::Test {
protected:
    void TearDown() override;
};

}  // namespace harness
