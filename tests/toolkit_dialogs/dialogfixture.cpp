#include "tests/toolkit_dialogs/dialogfixture.h"

#include <stdexcept>

#include "platform/userinput.h"
#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/dialoglayer.h"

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
    setFieldEventSink(nullptr);
    clearDialogTable();
    DialogTable.currentDialogId = 0;
    DialogTable.activeModeless = nullptr;
    plat::processPendingEvents();
    res::useCatalogue(nullptr);
    harness::GuiTest::TearDown();
}

Field& Dialogs::field(int id) {
    Field* f = currentDialog() ? currentDialog()->field(id) : nullptr;
    if (!f) throw std::runtime_error("no field " + std::to_string(id));
    return *f;
}

std::vector<FieldEvent> Dialogs::eventsOf(FieldEventKind kind) const {
    std::vector<FieldEvent> out;
    for (const FieldEvent& e : events)
        if (e.kind == kind) out.push_back(e);
    return out;
}
