#include "input/layout/pilelayoutwizard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "input/inputstate.h"
#include "input/layout/calculatevellisontlayout.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilecore.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pilelayout;

namespace {

constexpr int RectangularGrid = 1, CircularGrid = 2;
constexpr int MinimumCount = 2, MaximumCount = std::numeric_limits<int>::max();

// A count field of dialog 186 into its count; a blank field or one outside the range keeps the
// count as it was.
void readCount(int field, int& count) {
    double value = 0;
    if (!readNumberField(field, value)) return;
    const double whole = std::round(value);
    if (whole >= MinimumCount && whole <= MaximumCount) count = static_cast<int>(whole);
}

// Selects dialog 186, stores both counts and answers the layout type.
int storeCounts() {
    WDialogSelect(LayoutWizardDialog);
    readCount(FirstCount, GRIDXNUM);
    readCount(SecondCount, GRIDZNUM);
    return chosenItemNumber(LayoutTypeMenu);
}

// What dialog 187 shows for a direction and a layout type: its title, its rows, the row (or
// ring) number the first row starts from and the spacings behind it.
struct SpacingTable {
    const char* title = nullptr;
    int rows = 0;
    int firstFrom = 1;
    Array1<double, MAXPILES>* spacings = nullptr;
};

SpacingTable spacingTable(int direction, int kind) {
    SpacingTable t;
    if (direction == 1 && kind == RectangularGrid) t = {"Defining the pile spacing in X direction", GRIDXNUM - 1, 1, &SPACINGXG};
    else if (direction == 1) t = {"Defining the pile spacing in radial direction", GRIDXNUM, 0, &SPACINGXG};
    else if (direction == 2) t = {"Defining the pile spacing in Z direction", GRIDZNUM - 1, 1, &SPACINGZG};
    // A count past the group's capacity has more gaps than there are spacings: the table shows
    // those there are, and the layout is refused for its size anyway.
    t.rows = std::clamp(t.rows, 0, MAXPILES);
    return t;
}

// What the wizard shows and holds: its fields as the user sees them, and the counts and spacings
// the spacing table stores.
struct WizardState {
    std::vector<std::string> texts;
    std::vector<int> choices;
    int counts[2] = {};
    std::vector<double> spacings;
    bool operator==(const WizardState&) const = default;
};

WizardState wizardState() {
    WizardState w;
    if (const Dialog* d = findDialogById(LayoutWizardDialog))
        for (const Field& f : d->fields) {
            w.texts.push_back(f.text);
            w.choices.push_back(f.current * 2 + f.check);
        }
    w.counts[0] = GRIDXNUM;
    w.counts[1] = GRIDZNUM;
    w.spacings.assign(SPACINGXG.begin(), SPACINGXG.end());
    w.spacings.insert(w.spacings.end(), SPACINGZG.begin(), SPACINGZG.end());
    return w;
}

WizardState openedState;

}  // namespace

bool wizardEdited() { return !(wizardState() == openedState); }

void LOADWIZARDPILELAYOUTINPUT() {
    // The item may be past the pile count (a section's number, or a pile since deleted): its slot
    // still holds a section. One that names no section, or no slot at all, proposes section 1.
    const int num = CURRENTITEMNUM == 0 ? 1 : CURRENTITEMNUM;
    const int kept = num >= 1 && num <= MAXPILES ? PILETYPEG(num) : 0;
    const int section = kept >= 1 && kept <= PILESECNUM ? kept : 1;
    WDialogLoad(LayoutWizardDialog);
    WDialogSelect(LayoutWizardDialog);
    WDialogTitle(std::nullopt, DialogIcon);
    WDialogPutMenu(WizardSectionMenu, sectionEntries(), PILESECNUM, section);
    WDialogPutInteger(FirstCount, GRIDXNUM);
    WDialogPutInteger(SecondCount, GRIDZNUM);
    openedState = wizardState();
}

void CLICKPILELAYOUTTYPEMENU() {
    WDialogSelect(LayoutWizardDialog);
    switch (chosenItemNumber(LayoutTypeMenu)) {
        case RectangularGrid:
            WDialogPutString(FirstCountLabel, "Number of rows in X direction");
            WDialogPutString(SecondCountLabel, "Number of rows in Z direction");
            WDialogFieldState(SecondSpacingButton, Enabled);
            break;
        case CircularGrid:
            WDialogPutString(FirstCountLabel, "Number of rows in Radial direction");
            WDialogPutString(SecondCountLabel, "Number of rows in Tangential direction");
            WDialogFieldState(SecondSpacingButton, Hidden);
            break;
        default: break;
    }
}

void LOADPILELAYOUTSPACING(const int& DIRECTION) {
    const int kind = storeCounts();
    WDialogLoad(SpacingDialog);
    WDialogSelect(SpacingDialog);
    WDialogTitle(std::nullopt, DialogIcon);
    const SpacingTable t = spacingTable(DIRECTION, kind);
    if (!t.spacings || t.rows < 1) return;
    WDialogTitle(t.title);
    WGridRows(SpacingGrid, t.rows);
    WGridColourLines(SpacingGrid, GridLineGrey);
    for (int i = 1; i <= t.rows; ++i) {
        const int from = t.firstFrom + i - 1;
        WGridPutCellInteger(SpacingGrid, 1, i, from);
        WGridPutCellInteger(SpacingGrid, 2, i, from + 1);
        WGridPutCellDouble(SpacingGrid, 3, i, (*t.spacings)(i));
    }
}

void SAVEPILELAYOUTSPACING() {
    const int kind = storeCounts();
    WDialogSelect(SpacingDialog);
    const SpacingTable t = spacingTable(SPACINGDIRECTION, kind);
    if (!t.spacings) return;
    // The table may show fewer rows than the counts now ask for: those keep their spacings.
    const int rows = std::min(t.rows, WInfoGrid(SpacingGrid, 3));
    for (int i = 1; i <= rows; ++i) readGridNumber(SpacingGrid, 3, i, (*t.spacings)(i));
}

void SAVEWIZARDPILELAYOUTINPUT() {
    const int kind = storeCounts();
    double length = 0;
    const bool hasLength = readNumberField(WizardLength, length);
    int section = chosenItemNumber(WizardSectionMenu);
    if (section < 1 || section > PILESECNUM) section = 1;
    if (layoutTooLarge()) return;
    // A blank field holds no length; any number the field takes is one.
    if (!hasLength) {
        WMessageBox(0, 4, 1, "Please enter the pile length.", "Pile Group Layout Input");
        return;
    }
    CALCULATEVELLISONTLAYOUT(length, section, kind);
}
