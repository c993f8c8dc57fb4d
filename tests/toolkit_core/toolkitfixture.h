#pragma once
// A started toolkit for every test, shut down afterwards; helpers to read messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/launcher.h"
#include "platform/windows/widget.h"
#include "tests/harness/guiharness.h"
#include "toolkit/core/messages/wmessageget.h"

struct Message {
    int type = 0;
    MessageRecordType record;
};

class Toolkit : public harness::GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window, 600 x 400 pixels of client, shown; its first messages read.
    void openMain(int flags = 7);
    // Posts a marker key to the main window and returns every message before it.
    std::vector<Message> messagesUntilMarker();
    // Reads messages until a round brings none: every window drawn, nothing held back.
    void settle();
    static Message next();
};

// The toolkit with a recording launcher in place of the desktop's: nothing is opened or run.
class ToolkitWithLauncher : public Toolkit {
protected:
    void SetUp() override;
    void TearDown() override;
    plat::RecordingLauncher launcher;
};

std::string describe(const std::vector<Message>& m);
// Window n's client rectangle, in its frame's pixels.
plat::Rect clientOf(int n);

// The toolkit on the resources of this test folder (fixtures.vlr) in place of the program's.
class FixtureToolkit : public Toolkit {
protected:
    void SetUp() override;
    void TearDown() override;
};
