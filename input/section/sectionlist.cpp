#include "input/section/sectionlist.h"

#include <vector>

#include "input/section/sectionfields.h"
#include "input/section/sectionids.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace section;

namespace {

int firstPileOf(int s) {
    for (int p = 1; p <= PILEN && p <= MAXPILES; ++p)
        if (PILETYPEG(p) == s) return p;
    return 0;
}

}  // namespace

std::string sectionListEntry(int section, int digits) {
    // As many digits as the number has, up to `digits`.
    const int width = section < 10 ? 1 : section < 100 || digits < 3 ? 2 : 3;
    char number[3];
    const std::span<char> text(number, static_cast<std::size_t>(width));
    IntegerToString(section, text, width == 1 ? "(I1)" : width == 2 ? "(I2)" : "(I3)");
    return "Section    " + std::string(text.data(), text.size());
}

void setSectionListButtons() {
    WDialogFieldState(DeleteSectionButton, PILESECNUM <= 1 ? ReadOnly : Enabled);
    WDialogFieldState(AddSectionButton, PILESECNUM < SECTIONLISTROOM ? Enabled : ReadOnly);
}

void rebuildSectionList(int selected, int digits) {
    std::vector<std::string> entries;
    for (int k = 1; k <= PILESECNUM && k <= MAXSECTIONS; ++k) entries.push_back(sectionListEntry(k, digits));
    setSectionListButtons();
    WDialogPutMenu(SectionList, entries, static_cast<int>(entries.size()), selected);
}

void LOADPILESECTIONLIST() {
    if (!isLoaded(SectionListPanel)) return;
    WDialogSelect(SectionListPanel);
    rebuildSectionList(PILESECNUM, 3);
}

void ADDPILESECTION() {
    // The table's capacity: a section past it would be written beyond the arrays.
    if (!isLoaded(SectionListPanel) || PILESECNUM < 1 || PILESECNUM >= MAXSECTIONS) return;
    WDialogSelect(SectionListPanel);
    const int m = ++PILESECNUM;
    rebuildSectionList(m);
    copySection(m - 1, m);
}

void DELETEPILESECTION(int s) {
    if (!isLoaded(SectionListPanel) || s < 1 || s > PILESECNUM || PILESECNUM < 2) return;
    // Piles keep the section they stand on: the one they use stays, and those after it move down
    // with their numbers. Left as numbers, piles would take another section, or none at all.
    if (const int pile = firstPileOf(s)) {
        WMessageBox(0, 3, 1,
                    "Section " + std::to_string(s) + " is used by pile " + std::to_string(pile) +
                        ". Give its piles another section before deleting it.",
                    "Section in Use");
        return;
    }
    WDialogSelect(SectionListPanel);
    const int m = --PILESECNUM;
    // The last section deleted is cleared; after any other, the entry above the count keeps the
    // old last section, which nothing reads.
    if (s == m + 1) clearSection(m + 1);
    for (int i = s; i <= m; ++i) copySection(i + 1, i);
    for (int p = 1; p <= PILEN && p <= MAXPILES; ++p)
        if (PILETYPEG(p) > s) --PILETYPEG(p);
    rebuildSectionList(s <= m ? s : m);
}
