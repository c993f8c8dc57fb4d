#pragma once
// The dialog layer bound in place of the window core's stand-ins, the test dialogs as the
// resources, and the field events of each test recorded.
#include <vector>

#include "tests/harness/guiharness.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogevents.h"

class Dialogs : public harness::GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A field of the current dialog (the test fails when there is none).
    static Field& field(int id);
    // The events of one kind, in order.
    std::vector<FieldEvent> eventsOf(FieldEventKind kind) const;
    std::vector<FieldEvent> events;
};

// With the toolkit started (the window core bound, no window open).
class DialogsWithToolkit : public Dialogs {
protected:
    void SetUp() override;
    void TearDown() override;
};

// With the main window open (its client holds tab pages until their dialog is shown) and the
// dialog procedure turning the events into messages.
class DialogsInMainWindow : public Dialogs {
protected:
    void SetUp() override;
    void TearDown() override;
    // The field of a loaded dialog (the test fails when there is none).
    static Field& fieldOf(int dialog, int id);
};
