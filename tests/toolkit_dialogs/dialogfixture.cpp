/*
 * Binds the dialog layer and the test resources for each test, and records the field events that
 * the tests then query. The derived fixtures add a started toolkit or an open main window on top
 * of the base set-up, and take their own part down before the base clears the dialog table and the
 * resources. The event sink, the dialog table and the catalogue are shared by the whole process,
 * so whatever a set-up installs has to be undone.
 */
#include "tests/toolkit_dialogs/dialogfixture.h"

#include <stdexcept>

#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/harness/dialogreads.h"
#include "tests/harness/toolkitstart.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/view/yydialogproc.h"

namespace res {
extern const Catalogue testDialogResources;
}

void Dialogs::SetUp() {
    bindDialogLayer();
    res::useCatalogue(&res::testDialogResources);
    WInfoError(1);
    setFieldEventSink([this](const FieldEvent& e) { events.push_back(e); });
}

void Dialogs::TearDown() {
    // The sink holds this fixture's address, so it goes first: events raised while the table is
    // cleared no longer reach the recorder.
    setFieldEventSink(nullptr);
    clearDialogTable();
    DialogTable.currentDialogId = 0;
    DialogTable.activeModeless = nullptr;
    plat::processPendingEvents();
    res::useCatalogue(nullptr);
    harness::GuiTest::TearDown();
}

void DialogsWithToolkit::SetUp() {
    Dialogs::SetUp();
    harness::startToolkit();
}

void DialogsWithToolkit::TearDown() {
    harness::stopToolkit();
    Dialogs::TearDown();
}

void DialogsInMainWindow::SetUp() {
    Dialogs::SetUp();
    harness::startToolkit();
    WindowOpen({.flags = 7, .width = 600, .height = 400, .title = "Main"});
    ASSERT_EQ(WInfoError(1), 0);
    // Takes the place of the base sink, so it must record as well as pass the event on.
    setFieldEventSink([this](const FieldEvent& e) {
        events.push_back(e);
        YYDialogProc(e);
    });
    YYMessageEnableDefaults();
    MessageSlot = {};
}

void DialogsInMainWindow::TearDown() {
    NumericFieldState = {};
    DialogTable.modalCount = 0;
    harness::stopToolkit();
    MessageSlot = {};
    Dialogs::TearDown();
}

Field& DialogsInMainWindow::fieldOf(int dialog, int id) { return harness::dialogField(dialog, id); }

Field& Dialogs::field(int id) {
    Field* f = currentDialog() ? currentDialog()->field(id) : nullptr;
    // Throwing names the missing id and ends the test before a null field is dereferenced.
    if (!f) throw std::runtime_error("no field " + std::to_string(id));
    return *f;
}

std::vector<FieldEvent> Dialogs::eventsOf(FieldEventKind kind) const {
    std::vector<FieldEvent> out;
    for (const FieldEvent& e : events)
        if (e.kind == kind) out.push_back(e);
    return out;
}
