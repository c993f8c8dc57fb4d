// What every option dialog shares (optiondialogs.h): the shown hook, the print units and their
// conversion, the title.
#include <array>
#include <cmath>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"

vl::FixedText<100> OptionDialogTitle;

namespace {
// Empty until a hook is set. Calling an empty std::function throws, hence the test in
// optionDialogInFront.
std::function<void(int)> shownHook;
}

void setOptionDialogShownHook(std::function<void(int dialog)> hook) { shownHook = std::move(hook); }

// Single precision, as the option sets' lengths have always been shown.
double printUnitFactor(int units) {
    // There are 72 points to the inch, so 36 points times 25.4 / 72 read 12.7 mm. The constants
    // are floats widened to double and keep their float rounding; any code outside 1 to 3 leaves
    // points unchanged.
    switch (units) {
        case 1: return 1.0f / 72.0f;
        case 2: return 2.54f / 72.0f;
        case 3: return 25.4f / 72.0f;
        default: return 1.0;
    }
}

int pointsFromShown(double shown, int units) {
    // 10 mm divided by 0.35278 is 28.35, which gives 28 points.
    return static_cast<int>(std::lround(shown / printUnitFactor(units)));
}

bool openOptionDialog(int dialog, OptionDialogFrame& frame, int loadOption) {
    frame.dialog = dialog;
    frame.previousDialog = currentDialog() ? DialogTable.currentDialogId : 0;
    // Has to be asked before the load, after which the dialog would be found in either case.
    // closeOptionDialog decides from it whether to unload or only hide.
    frame.loadedHere = findDialogById(dialog) == nullptr;
    // The load reports failure only through the last error, so the caller's earlier error is set
    // aside, the slot cleared for the test, and the old value put back on success. On failure the
    // load's own error is left for the caller.
    const int lastError = WInfoError(InfoError::LastError);
    YYLastErrorSet(0);
    WDialogLoad(dialog, std::nullopt, loadOption);
    if (const int error = WInfoError(InfoError::LastError); error != 0) {
        YYLastErrorSet(error);  // reading it cleared it
        if (frame.previousDialog) WDialogSelect(frame.previousDialog);
        else setCurrentDialog(nullptr);
        return false;
    }
    YYLastErrorSet(lastError);
    return true;
}

void showOptionDialog(const OptionDialogFrame& frame, int focusField) {
    YYDialogRunModal(focusField, DialogSemiModeless);
    optionDialogInFront(frame);
}

void optionDialogInFront(const OptionDialogFrame& frame) {
    if (shownHook) shownHook(frame.dialog);
}

OptionDialogMessage nextOptionDialogMessage(const OptionDialogFrame& frame) {
    for (;;) {
        int type = 0;
        MessageRecordType r;
        WMessageGet(type, r);
        // A message for another window has already been taken from the queue here and is dropped,
        // not kept for later.
        if (r.win != frame.dialog) continue;
        if (type == PushButton) return {PushButton, r.value1, 0};
        // Closing the window thus takes the same path as Cancel, and callers need no case of their
        // own for it.
        if (type == CloseRequest) return {PushButton, 2, 0};
        // The notifying control stands in the record's y; the focus pair in values 1 and 2.
        if (type == FieldChanged) return {FieldChanged, 0, r.y > 0 ? r.y : r.value2, r.value1, r.value2};
    }
}

void YYOptionDialogClose(int flags) {
    if (flags & 1) {
        WDialogUnload();
    } else {
        int error = 0;
        YYDialogHide(-1, error);
    }
}

void closeOptionDialog(const OptionDialogFrame& frame) {
    // The dialog may be gone already, so it is looked up first. It is then selected, because
    // YYOptionDialogClose works on whichever dialog is current.
    if (findDialogById(frame.dialog)) {
        WDialogSelect(frame.dialog);
        YYOptionDialogClose(frame.loadedHere ? 1 : 0);
    }
    // The earlier dialog may have been unloaded while this one was up; then no dialog is left
    // current.
    if (frame.previousDialog && findDialogById(frame.previousDialog)) WDialogSelect(frame.previousDialog);
    else setCurrentDialog(nullptr);
    // Also the dialogs that do not show the title blank it: left standing, it would name a later
    // dialog that has nothing to do with it.
    OptionDialogTitle = "";
}

bool dialogHasField(int field) { return YYDialogFindField(field) != nullptr; }

void putLength(int field, int points, int units) {
    // Two decimals are enough for whole points to survive the trip through the field: the worst
    // rounding, 0.005 inch, is 0.36 point, less than the half point at which getLength would land
    // on a neighbour.
    WDialogPutReal(field, static_cast<float>(points) * static_cast<float>(printUnitFactor(units)), std::string("(F10.2)"));
}

int getLength(int field, int units) {
    double value = 0;
    if (YYDialogGetNumber(field, value) != 0) return 0;  // empty: 0, nothing left as the last error
    return pointsFromShown(value, units);
}

std::string getFieldText(int field, std::size_t length) {
    std::string text;
    if (YYDialogGetString(field, text) != 0) return {};
    // Cut before trimming, so that blanks the cut leaves at the end go too.
    if (text.size() > length) text.resize(length);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

bool chooseOutputFile(OutputNameText& destination, std::string_view filter, std::string_view title) {
    // The field's text replaces destination before the file dialog opens, so a name just typed is
    // what it proposes. After a cancel, destination therefore holds the field's text and not what
    // the caller passed in.
    destination = getFieldText(pagesetup::FileField);
    std::array<char, OutputNameText::length> name{};
    vl::padCopy(destination.trimmed(), name);
    int filterIndex = 1;
    WSelectFile(-1, filter, 35, name, title, filterIndex, 1);
    // The file dialog's outcome is read from the last answer, so no other dialog call may come
    // between the two.
    if (vl::lastAnswer() != 1) return false;
    destination = std::string_view(name.data(), name.size());
    return true;
}

void YYDialogUnitsLabel(int field, int units) {
    std::string text = getFieldText(field, 40);
    // Everything from the first bracket on is dropped, so repeated calls swap the unit rather than
    // pile up brackets. A label with another bracket before the unit would lose that one as well.
    if (const auto open = text.find('('); open != std::string::npos) text.resize(open);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    static constexpr const char* kNames[] = {"points", "inches", "cm", "mm"};
    const char* name = units >= 0 && units <= 3 ? kNames[units] : "cm";
    WDialogPutString(field, text + " (" + name + ")");
}
