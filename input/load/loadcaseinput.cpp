/*
 * Keeps the load case page and the model's case arrays in step. A case is one place across eight
 * parallel arrays plus its name, and LOADNUM tells how many places are in use. The handlers select
 * the page, change the arrays, then rebuild the list and the totals from them, so the model must
 * be updated before anything is shown. List lines, input fields and storage share one column
 * numbering from 1 to 8.
 */
#include "input/load/loadcaseinput.h"

#include <vector>

#include "input/inputstate.h"
#include "input/load/drawforcepicture.h"
#include "input/load/loadids.h"
#include "model/calculatetotalvellisontforce.h"
#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace loads;

namespace {

constexpr int ListLineLength = 181;
// Add greys itself at this count after a fill, at the lower one after any other change.
constexpr int FillLimit = 20, EditLimit = 15;
// The blanks before each value of a list line after the case number's own.
constexpr int GapBefore[8] = {0, 2, 2, 3, 2, 3, 2, 3};
// The totals in field order (Fy, Fx, Mx, Fz, Mz, My) as places of the resultant (FX, FY, FZ, MX, MY, MZ).
constexpr int TotalPlace[6] = {2, 1, 4, 3, 6, 5};

// The order gives the column numbers their meaning; CaseInputs and the gaps of the list line must
// follow it.
Array1<double, MAXLOADCASES>* const Columns[8] = {&FY, &FX, &MX, &FZ, &MZ, &MY, &XCOORD, &ZCOORD};

// 1250 becomes "1.250E+03" followed by four blanks, so each value takes 13 characters.
std::string leftAdjusted(double value) {
    char text[13];
    IDoubleToString(value, text, "(ES13.3)");
    std::string s(vl::stripped({text, sizeof text}));
    s.resize(sizeof text, ' ');
    return s;
}

bool isCase(int i) { return i >= 1 && i <= LOADNUM; }

// Add and Delete are greyed by the number of cases; with a single case left, Delete is off.
void rebuildList(int chosen, int addLimit) {
    std::vector<std::string> lines;
    for (int i = 1; i <= LOADNUM; ++i) {
        lines.push_back(loadCaseListLine(i));
        if (i < 10) WDebugText(lines.back());
    }
    WDialogFieldState(DeleteCase, LOADNUM < 2 ? Greyed : Enabled);
    WDialogFieldState(AddCase, LOADNUM < addLimit ? Enabled : Greyed);
    WDialogPutMenu(CaseList, lines, static_cast<int>(lines.size()), chosen);
}

void showTotals() {
    // The resultant must be brought up to date before its places are read.
    updateLoadResultant();
    for (int k = 0; k < 6; ++k) WDialogPutDouble(CaseTotals[k], LOADRESULTANT(TotalPlace[k]), "(F13.2)");
}

void showCase(int i) {
    for (int c = 1; c <= 8; ++c) showStoredNumber(CaseInputs[c - 1], loadCaseValue(c, i), "(F13.2)");
}

// A blank field keeps what the case held.
void readCase(int i) {
    for (int c = 1; c <= 8; ++c) readNumberField(CaseInputs[c - 1], loadCaseValue(c, i));
}

// The page is selected first because the list is read from the current dialog.
int chosenCase() {
    WDialogSelect(LoadCasePage);
    return chosenItemNumber(CaseList);
}

}  // namespace

// Both numbers count from 1 and are not checked here. The reference lets callers read and store
// through the same function.
double& loadCaseValue(int column, int i) { return (*Columns[column - 1])(i); }

std::string loadCaseListLine(int i) {
    char number[2];
    IntegerToString(i, number, i < 10 ? "(I1)" : "(I2)");
    std::string line(5, ' ');
    line += vl::trimmed({number, sizeof number});
    // The values start after 23 characters for cases 1 to 9 and after 22 from case 10 on. With 104
    // for the values and 17 for the gaps, a line has 144 or 143 before it is padded.
    line.append(i < 10 ? 17 : 15, ' ');
    for (int c = 1; c <= 8; ++c) {
        line.append(GapBefore[c - 1], ' ');
        line += leftAdjusted(loadCaseValue(c, i));
    }
    line.resize(ListLineLength, ' ');
    return line;
}

std::string loadCaseNotes() {
    std::string notes =
        "Notes:\r\n(1). All loads are applied at the top of the pile cap.\r\n"
        "(2). Bending moment, Mx and Mz and Torsion, My follow the right hand rule.\r\n"
        "(3). Pile cap has no actual thickness in the analysis.\r\n"
        "(4). The loads at all locations will be converted into the loads at the coordinate origin and then "
        "used in the analysis.";
    notes.resize(512, ' ');
    return notes;
}

void OPENPILELOADINFO() {
    WDialogSelect(LoadCasePage);
    rebuildList(1, FillLimit);
    // With no case the fields show what the first place holds.
    showCase(1);
    showTotals();
    WDialogPutString(Notes, loadCaseNotes());
    DRAWFORCEPICTURE();
}

void DISPLAYVELLISONTLOADCASE() {
    const int n = chosenCase();
    if (isCase(n)) showCase(n);
}

void ADDVELLISONTLOADCASE() {
    WDialogSelect(LoadCasePage);
    if (LOADNUM >= MAXLOADCASES) return;
    ++LOADNUM;
    // Delete can leave old values in the place beyond the last case, and readCase() keeps what a
    // blank field finds. Zeroing first makes a blank field count as 0 in the new case.
    for (int c = 1; c <= 8; ++c) loadCaseValue(c, LOADNUM) = 0.0;
    readCase(LOADNUM);
    LOADCASENAME(LOADNUM) = "New Load Case";
    rebuildList(LOADNUM, EditLimit);
    showTotals();
}

void DELETEVELLISONTLOADCASE() {
    const int n = chosenCase();
    // An empty list chooses nothing to remove.
    if (!isCase(n)) return;
    // Lowered first so that the shift below ends at the old last case. Deleting case 2 of 4 leaves
    // LOADNUM at 3, and places 2 and 3 take over cases 3 and 4.
    --LOADNUM;
    if (n == LOADNUM + 1) {
        for (int c = 1; c <= 8; ++c) loadCaseValue(c, n) = 0.0;
    } else {
        for (int k = n; k <= LOADNUM; ++k) {
            for (int c = 1; c <= 8; ++c) loadCaseValue(c, k) = loadCaseValue(c, k + 1);
            LOADCASENAME(k) = LOADCASENAME(k + 1);
        }
    }
    rebuildList(n > LOADNUM ? LOADNUM : n, EditLimit);
    // Reads the choice back from the list, so the list must be rebuilt before this.
    DISPLAYVELLISONTLOADCASE();
    showTotals();
}

void SAVEVELLISONTLOADCASE() {
    const int n = chosenCase();
    if (!isCase(n)) return;
    // Stored before the rebuild, whose lines are written from the model.
    readCase(n);
    rebuildList(n, EditLimit);
    showTotals();
}
