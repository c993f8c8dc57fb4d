/*
 * Lets a test play modal option dialogs from inside the hook that runs when a dialog shows. The
 * hook notes the dialog's id and runs the script registered for it, so scripts must be in place
 * before the dialog routine is called. Keys and clicks are only queued by a script and handled
 * after it returns; a check inside the script therefore sees the dialog as it was before them. The
 * remaining helpers read fields back or set the device and options that a dialog works on.
 */
#pragma once
// The option dialogs played by a scripted user: when a dialog shows, the script of its id posts
// the user's keys and clicks, which the dialog's own message loop then takes.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/userinput.h"
#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/core/windowopen.h"
#include "toolkit/core/wmessageget.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/yydialogproc.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/pagesetup/optiondialogs.h"

class OptionDialogs : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        bindDialogLayer();
        WindowOpen({.flags = 7, .width = 600, .height = 400, .title = "Main"});
        setFieldEventSink(YYDialogProc);
        YYMessageEnableDefaults();
        MessageSlot = {};
        setOptionDialogShownHook([this](int dialog) {
            shown.push_back(dialog);
            auto it = user.find(dialog);
            // Without a script nobody would close the dialog and its loop would wait for input, so
            // the failure is recorded and Cancel (field 2) is clicked.
            if (it == user.end()) {
                ADD_FAILURE() << "dialog " << dialog << " shown without a script";
                click(2);
                return;
            }
            it->second();
        });
        vl::setLastAnswer(0);
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and must go before the fixture does.
        setOptionDialogShownHook(nullptr);
        setFieldEventSink(nullptr);
        NumericFieldState = {};
        DialogTable.modalCount = 0;
        WindowCloseAll();
        clearDialogTable();
        DialogTable.currentDialogId = 0;
        DialogTable.activeModeless = nullptr;
        MessageSlot = {};
        // Events still queued are used up while the toolkit is running, so they cannot reach the
        // next test.
        plat::processPendingEvents();
        Output::TearDown();
    }

    // A field of the current dialog.
    static Field& field(int id) {
        Field* f = currentDialog() ? currentDialog()->field(id) : nullptr;
        if (!f) throw std::runtime_error("no field " + std::to_string(id));
        return *f;
    }
    // Check boxes and radio buttons take a click on their box only.
    static void click(int id) {
        const Field& f = field(id);
        const plat::Rect g = f.geometry;
        const bool box = f.style.has(res::Style::AutoCheck) || f.style.has(res::Style::AutoRadio);
        // Five units from the left lands on the box; the centre of a wide check box would fall on
        // its label.
        plat::postMouse(*f.control, plat::MouseAction::Click, box ? 5 : g.width / 2, g.height / 2);
    }
    static void key(int id, int k, const std::string& text = {}) { plat::postKey(*field(id).control, k, 0, text); }
    // Chooses the entry (from 1) of a drop-down list with the keyboard.
    static void choose(int id, int entry) {
        // Home makes the start independent of the entry shown: entry 3 is Home, Down, Down.
        key(id, plat::key::Home);
        for (int k = 1; k < entry; ++k) key(id, plat::key::Down);
    }
    // Replaces the text of an edit field by typing.
    static void type(int id, const std::string& text) {
        key(id, plat::key::End);
        // The length is taken now, before queued keys are handled, so typing twice into one field
        // in the same script counts the old text both times.
        for (std::size_t k = field(id).text.size(); k > 0; --k) key(id, plat::key::Backspace);
        // Letters go out with their upper-case key code and the real character as text: 'a' is key
        // 65 with "a".
        for (char c : text) key(id, c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, std::string(1, c));
    }
    static int shownEntry(int id) {
        int entry = 0;
        WDialogGetMenu(id, entry);
        return entry;
    }
    static std::vector<std::string> entries(int id) {
        int count = 0;
        YYMenuOptionCount(id, count);
        std::vector<std::string> out;
        for (int k = 1; k <= count; ++k) {
            std::string text;
            YYMenuOptionText(id, k, text);
            out.push_back(text);
        }
        return out;
    }
    static int check(int id) {
        int state = 0;
        WDialogGetCheckBox(id, state);
        return state;
    }
    static std::string text(int id) { return getFieldText(id); }

    static void device(int type) {
        // Both are set by hand because no driver set-up runs here to record the device.
        HardcopyState.DriverKind = type;
        HardcopyDeviceType = type;
    }
    static int& option(int code) { return HardcopyState.HardcopyOption(code); }

    // Scripts by dialog id. A script runs again each time its dialog comes back to the front, so
    // tests that need different steps count the calls.
    std::map<int, std::function<void()>> user;
    // Dialog ids in the order shown, with repeats: a page set-up that opens an options dialog and
    // returns gives three entries.
    std::vector<int> shown;
};
