/*
 * Starts and stops the toolkit around each test and lets a test read its messages as a list.
 * Reading works by posting a marker key to the main window and collecting messages until that key
 * comes back, so window 0 must be open before settle() or messagesUntilMarker() is called.
 * openMain() ends with settle(), so a test begins with the opening messages already read.
 */
#include "tests/toolkit_core/toolkitfixture.h"

#include <sstream>
#include <stdexcept>

#include "platform/windows/eventloop.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/harness/toolkitstart.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowtable.h"

namespace {
constexpr int kMarkerKey = plat::key::F1 + 23;  // F24: code 135
}

void Toolkit::SetUp() { harness::startToolkit(); }

void Toolkit::TearDown() {
    harness::stopToolkit();
    harness::GuiTest::TearDown();
}

void ToolkitWithLauncher::SetUp() {
    Toolkit::SetUp();
    plat::setLauncher(&launcher);
}

void ToolkitWithLauncher::TearDown() {
    // The launcher is a member of the fixture, so the platform's pointer to it is reset before the
    // fixture is destroyed.
    plat::setLauncher(nullptr);
    Toolkit::TearDown();
}

void Toolkit::openMain(int flags) {
    WindowOpen({.flags = flags, .width = 600, .height = 400, .title = "Test"});
    settle();
}

void Toolkit::settle() {
    // Only a round with no messages and no held events counts as quiet; after ten rounds the test
    // fails instead of looping on.
    for (int round = 0; round < 10; ++round)
        if (messagesUntilMarker().empty() && plat::heldEventCount() == 0) return;
    ADD_FAILURE() << "messages keep coming";
}

Message Toolkit::next() {
    Message m;
    WMessageGet(m.type, m.record);
    return m;
}

std::vector<Message> Toolkit::messagesUntilMarker() {
    plat::postKey(*WindowTable.client(0), kMarkerKey);
    std::vector<Message> out;
    for (int guard = 0; guard < 200; ++guard) {
        Message m = next();
        // The marker itself is dropped. A test that posts this same key would end the reading
        // early.
        if (m.type == KeyPressed && m.record.value1 == 135) return out;
        out.push_back(m);
    }
    ADD_FAILURE() << "the marker key never arrived";
    return out;
}

std::string describe(const std::vector<Message>& m) {
    std::ostringstream o;
    for (const auto& x : m)
        o << "[type " << x.type << " win " << x.record.win << " v " << x.record.value1 << "," << x.record.value2 << ","
          << x.record.value3 << "," << x.record.value4 << " px " << x.record.pixelX << "," << x.record.pixelY << "] ";
    return o.str();
}

plat::Rect clientOf(int n) { return WindowTable.client(n)->geometry(); }

namespace res {
extern const Catalogue testToolkitResources;
}

void FixtureToolkit::SetUp() {
    Toolkit::SetUp();
    // The fixture catalogue is set once the toolkit has started and stays in place until it has
    // stopped.
    res::useCatalogue(&res::testToolkitResources);
}

void FixtureToolkit::TearDown() {
    Toolkit::TearDown();
    res::useCatalogue(nullptr);
}
