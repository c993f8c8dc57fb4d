/*
 * Fills the section dialog from the stored values of the section chosen in the list panel. Opening
 * does the whole job: menus first, which yield the shape code, then the rows for that code, then
 * the properties. The refresh after a store rewrites only the title and values, and both return
 * early when no section is chosen.
 */
#include "input/section/loadpilesection.h"

#include <string>

#include "input/inputstate.h"
#include "input/section/sectionfields.h"
#include "input/section/sectionids.h"
#include "input/section/sectionshapes.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace section;

namespace {

std::string title(int n) { return "Define Section - " + std::to_string(n); }

// Any stored type other than Driven counts as Bored, so a section without a type still gets a
// shape list.
int installationType(int n) { return PTSECTION(n) == Driven ? Driven : Bored; }

}  // namespace

void LOADPILESECTION() {
    const int n = chosenSection(SectionListPanel);
    if (n == 0) return;
    WDialogLoad(DefineSectionDialog);
    WDialogSelect(DefineSectionDialog);
    WDialogTitle(title(n), DefineSectionIcon);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);

    const int code = showSectionMenus(n);
    double d[5];
    sectionDimensions(n, d);
    // The fifth shape value has no row in the dialog, so only the first four are passed.
    showShapeRows(code, std::span<const double, 4>(d, 4));

    debugSectionProperties(n);
    showSectionProperties(n);
}

void DISPLAYPILESECTION() {
    if (!isLoaded(DefineSectionDialog)) return;
    const int n = chosenSection(SectionListPanel);
    if (n == 0) return;
    WDialogSelect(DefineSectionDialog);
    WDialogTitle(title(n));
    const int code = shownShapeCode(installationType(n), STSECTION(n));
    const SectionShape& s = *findSectionShape(code);
    double d[5];
    sectionDimensions(n, d);
    // Rows beyond the shape's own are hidden and are not written.
    for (int k = 0; k < s.rows; ++k) showNumberField(DimensionField1 + k, d[k]);
    if (s.direction != 0)
        for (int id : {Dir1Radio, Dir2Radio}) WDialogFieldState(id, Enabled);
    else if (code == 3)
        for (int id : {Dir1Radio, Dir2Radio}) WDialogFieldState(id, Hidden);
    showSectionProperties(n);
}
