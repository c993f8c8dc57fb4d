/*
 * Gathers the operations on piles that the layout dialogs share: copying, appending and removing
 * them, moving values between the arrays and dialog fields, and building menu texts. A pile is one
 * index into parallel global arrays, valid from 1 to PILEN, so a change to a pile has to touch the
 * arrays together. The put and read functions work on the dialog currently selected, and they
 * expect the caller to pass an existing pile, which validPile can check.
 */
#include "input/layout/pilecore.h"

#include <cmath>

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/pilefieldranges.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"

using namespace pilelayout;

namespace {

constexpr double minimumHeadSpacing = 0.1;

// The number in as many digits as it has: "(I1)", "(I2)" or "(I3)"; or "(I3)" from 10 on.
std::string numberText(int n, EntryDigits digits) {
    // 42 becomes "42" with AsMany and " 42" otherwise; a number that does not fit the format falls
    // back to asterisks.
    const char* format = n < 10 ? "(I1)" : n < 100 && digits == EntryDigits::AsMany ? "(I2)" : "(I3)";
    return vl::formatInteger(n, format).value_or("***");
}

}  // namespace

// Copies section, position, length and batter only; the target slot keeps its own connection,
// multipliers and show flag.
void copyPileLayout(int from, int to) {
    PILETYPEG(to) = PILETYPEG(from);
    PILEXG(to) = PILEXG(from);
    PILEZG(to) = PILEZG(from);
    PILELG(to) = PILELG(from);
    PILEXBG(to) = PILEXBG(from);
    PILEZBG(to) = PILEZBG(from);
    PILEALPHAG(to) = PILEALPHAG(from);
    PILEBETAG(to) = PILEBETAG(from);
}

void copyPile(int from, int to) {
    copyPileLayout(from, to);
    BOUNDARYOPTIONARRAY(to) = BOUNDARYOPTIONARRAY(from);
    PILEHEADSPRINGARRAY(to) = PILEHEADSPRINGARRAY(from);
    PMXC(to) = PMXC(from);
    PMZC(to) = PMZC(from);
    PILE3DSELECT(to) = PILE3DSELECT(from);
}

void removePile(int num) {
    const int last = PILEN;
    // Going upward, each slot is read before it is overwritten: removing pile 2 of 4 copies 3 to
    // 2, then 4 to 3. The old last slot keeps its values but lies beyond PILEN.
    for (int i = num; i < last; ++i) copyPile(i + 1, i);
    PILEN = last - 1;
}

// The angles are derived from the batters but stored separately, so this has to run after a batter
// changes.
void storeBatterAngles(int i) {
    PILEALPHAG(i) = batterAngle(PILEXBG(i));
    PILEBETAG(i) = batterAngle(PILEZBG(i));
}

// Tests each pair once; heads exactly at the minimum spacing already count as too close.
bool pileHeadsTooClose() {
    for (int i = 1; i <= PILEN; ++i)
        for (int j = i + 1; j <= PILEN; ++j)
            if (std::hypot(PILEXG(i) - PILEXG(j), PILEZG(i) - PILEZG(j)) <= minimumHeadSpacing) return true;
    return false;
}

std::string pileEntry(int n, EntryDigits digits) { return "Pile    " + numberText(n, digits); }

std::string sectionEntry(int n, EntryDigits digits) { return "Section    " + numberText(n, digits); }

// Entries follow pile order without gaps, so the position in the menu is the pile number.
std::vector<std::string> pileEntries(EntryDigits digits) {
    std::vector<std::string> list;
    for (int i = 1; i <= PILEN; ++i) list.push_back(pileEntry(i, digits));
    return list;
}

std::vector<std::string> sectionEntries(EntryDigits digits) {
    std::vector<std::string> list;
    for (int k = 1; k <= PILESECNUM; ++k) list.push_back(sectionEntry(k, digits));
    return list;
}

int appendPile() {
    if (PILEN < 1 || PILEN >= MAXPILES) return 0;
    const int n = PILEN + 1;
    copyPileLayout(n - 1, n);
    PILEN = n;
    // The remainder n % 2 picks the direction: with a section width of 0.5, pile 3 stands 3.0
    // beyond pile 2 in X, and pile 4 stands 3.0 beyond pile 3 in Z.
    const double step = 6.0 * P1SECTION(PILETYPEG(n - 1));
    PILEXG(n) = PILEXG(n - 1) + (n % 2) * step;
    PILEZG(n) = PILEZG(n - 1) + (1 - n % 2) * step;
    return n;
}

void setAddDeleteButtons(int add, int remove) {
    // The same limit as in DELETEPILELENGTH, which refuses to go below two piles.
    WDialogFieldState(remove, PILEN <= 2 ? ReadOnly : Enabled);
    WDialogFieldState(add, PILEN < MAXPILES ? Enabled : ReadOnly);
}

// Gives the number itself or 0, so the result serves both as a test and as an index.
int validPile(int chosen) { return chosen >= 1 && chosen <= PILEN ? chosen : 0; }

void putSectionMenu(int num, EntryDigits digits) {
    WDialogPutMenu(SectionMenu, sectionEntries(digits), PILESECNUM, PILETYPEG(num));
}

void putPileValues(int num) {
    setPileFieldRanges();
    showStoredNumber(XPosition, PILEXG(num));
    showStoredNumber(ZPosition, PILEZG(num));
    showStoredNumber(Length, PILELG(num));
    showStoredNumber(XBatter, PILEXBG(num));
    showStoredNumber(ZBatter, PILEZBG(num));
}

// The top level is one value for the whole layout, which is why it is kept apart from the values
// of a pile.
void putPileTopLevel() { showStoredNumber(TopLevel, PILETOPRL); }

void putPileFields(int num) {
    putPileValues(num);
    putPileTopLevel();
}

void readPileSection(int num) {
    // With no valid choice in the menu the pile keeps its section.
    if (const int section = chosenItemNumber(SectionMenu); section >= 1 && section <= PILESECNUM)
        PILETYPEG(num) = section;
}

void readPileValues(int num) {
    readNumberField(XPosition, PILEXG(num));
    readNumberField(ZPosition, PILEZG(num));
    readNumberField(Length, PILELG(num));
    readNumberField(XBatter, PILEXBG(num));
    readNumberField(ZBatter, PILEZBG(num));
    // Read along with one pile, but a new value here applies to all of them.
    readNumberField(TopLevel, PILETOPRL);
}

void readPileFields(int num) {
    readPileSection(num);
    readPileValues(num);
    // Comes last, because the angles are computed from the batters just read.
    storeBatterAngles(num);
}

bool readGridNumber(int grid, int column, int row, double& value) {
    if (!currentDialog() || DialogTable.currentDialogId == 0) return false;
    int status = 0;
    const GridRecord* g = gridOfPublicField(grid, status);
    // Columns and rows count from 1 for the caller and from 0 inside the grid, hence the - 1.
    if (!g || !gridCellInside(*g, column - 1, row - 1)) return false;
    double v = 0;
    bool undefined = true;
    YYGridGetDouble(*g, column - 1, row - 1, v, undefined);
    // An undefined cell returns false and leaves the caller's value untouched.
    if (undefined) return false;
    value = v;
    return true;
}

// Returns 0 when there is no current dialog, grid or such cell, so callers can treat 0 as no
// choice.
int chosenGridOption(int grid, int column, int row) {
    if (!currentDialog() || DialogTable.currentDialogId == 0) return 0;
    int status = 0;
    const GridRecord* g = gridOfPublicField(grid, status);
    if (!g || !gridCellInside(*g, column - 1, row - 1)) return 0;
    return YYGridGetMenu(*g, column - 1, row - 1);
}

PlanHeads planHeads() {
    PlanHeads h;
    for (int i = 1; i <= PILEN; ++i) {
        h.x.push_back(PILEXG(i));
        // Z is negated for the plan, so a head at Z = 2 lies at -2, below the X axis.
        h.z.push_back(-PILEZG(i));
    }
    return h;
}

// Pile 1 stands for the whole layout; without piles there is no section to look up, hence 0.
double firstPileWidth() { return PILEN >= 1 ? P1SECTION(PILETYPEG(1)) : 0.0; }
