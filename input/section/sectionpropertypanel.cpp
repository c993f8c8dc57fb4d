#include "input/section/sectionpropertypanel.h"

#include "input/inputstate.h"
#include "input/section/loadpilesection.h"
#include "input/section/sectionfields.h"
#include "input/section/sectionids.h"
#include "input/section/sectionlist.h"
#include "input/section/sectionshapes.h"
#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace section;

namespace {

// The shape of the chosen entry of the panel's shape menu, which keeps the list it got when the
// panel opened whatever the type menu says since; 0 leaves the stored shape. A bored pile reads
// the entry by its number in the bored list. A driven pile reads it by its name: by number a
// "User Defined" of the bored list would be stored as an octagon, a shape the panel never showed,
// and the typed properties replaced by an octagon's.
int shapeOfMenu(int installationType) {
    const int entry = chosenItemNumber(ShapeMenu);
    const Field* f = YYDialogFindField(ShapeMenu);
    if (entry == 0 || !f) return 0;
    int direction = 1;
    WDialogGetRadioButton(Dir1Radio, &direction);
    if (installationType != Driven) return sectionShapeCode(Bored, entry, direction);
    return sectionShapeCodeOfText(f->options[static_cast<std::size_t>(entry - 1)], direction);
}

}  // namespace

void showPanelSection(int n) {
    if (!isLoaded(SectionPropertyPanel) || n < 1 || n > PILESECNUM) return;
    WDialogSelect(SectionPropertyPanel);
    showSectionMenus(n);
    debugSectionProperties(n);
    showSectionProperties(n);
    rebuildSectionList(n, 3);
    LOADSECTIONPROPDIALOG();
}

void LOADPILEINFO() {
    if (!isLoaded(SectionPropertyPanel) || PILESECNUM < 1) return;
    // The dimensions too: the panel's Apply and close store every field it holds, and the
    // resource's sample diameter would otherwise become section 1's.
    showPanelSection(1);
    DISPLAYPILESECTION();
}

bool SAVEPILEINFO() {
    // A panel never loaded holds nothing the engineer entered, only the resource's samples.
    const int n = chosenSection(SectionPropertyPanel);
    if (n == 0) return true;
    const int chosenType = chosenItemNumber(TypeMenu);
    const int type = chosenType ? chosenType : PTSECTION(n);
    const int shape = shapeOfMenu(type);
    const int code = shape ? shape : STSECTION(n);
    // The dimensions CLOSESECTIONPROPERTYDIALOG will store pass the check the "Define Section"
    // dialog makes, or nothing is stored and the panel keeps them to be mended.
    double d[5];
    if (readSectionDimensions(n, code, d) && !sectionDimensionsAccepted(n, code, d, "Pile Section")) return false;
    PTSECTION(n) = type;
    STSECTION(n) = code;
    // A computed shape's properties read here are computed again from its dimensions by
    // CLOSESECTIONPROPERTYDIALOG, which always follows.
    readNumberField(PerimeterField, PILELSSECTION(n));
    readNumberField(AreaField, PILEASSECTION(n));
    readNumberField(IxxField, PILEIXXSECTION(n));
    readNumberField(IzzField, PILEIZZSECTION(n));
    readNumberField(ModulusField, PILEESECTION(n));
    if (STSECTION(n) == UserDefined) {
        P2SECTION(n) = PILELSSECTION(n);
        P3SECTION(n) = PILEASSECTION(n);
        P4SECTION(n) = PILEIXXSECTION(n);
        P5SECTION(n) = PILEIZZSECTION(n);
    }
    singleElasticSegmentTakes(PILEE * PILEI);
    CURRENTITEMNUM = n;
    return true;
}

void CLOSESECTIONPROPERTYDIALOG() {
    const int n = chosenSection(SectionPropertyPanel);
    if (n == 0) return;
    const int code = STSECTION(n);
    double d[5];
    if (!readSectionDimensions(n, code, d)) return;
    // A user-defined section keeps the properties SAVEPILEINFO took from the panel.
    // A user-defined section also gives the model's current dimension, perimeter and area.
    if (code == UserDefined) {
        userDefinedValues(n, d);
        P1 = d[0];
        PILELS = d[1];
        PILEAS = d[2];
    }
    storeSectionShape(n, code, d);
    if (code != UserDefined) showComputedProperties(n);
    readNumberField(ModulusField, PILEE);
    // The single elastic segment takes the section's own stiffness, not PILEI, which holds none.
    singleElasticSegmentTakes(PILEE * PILEIXXSECTION(n));
}

void APPLYPILEINFO() {
    const int n = chosenSection(SectionPropertyPanel);
    if (n == 0) return;
    WDebugInteger("Num = ", n);
    const bool driven = PTSECTION(n) == Driven;
    for (int k = 0; k < 6; ++k)
        WDialogFieldState(TypeButtons[k], driven || k == 0 || k == 1 || k == 5 ? Enabled : ReadOnly);
    const int code = shownShapeCode(driven ? Driven : Bored, STSECTION(n));
    constexpr int ButtonOfCode[9] = {0, 0, 1, 2, 3, 4, 5, 1, 3};
    WDialogPutRadioButton(TypeButtons[ButtonOfCode[code]]);
    setPropertyStates(code == UserDefined);
    showSectionProperties(n);
    rebuildSectionList(n);
    DISPLAYPILESECTION();
}

void LOADSECTIONPROPDIALOG() {
    const int n = chosenSection(SectionPropertyPanel);
    if (n == 0) return;
    double d[5];
    sectionDimensions(n, d);
    showShapeRows(STSECTION(n), std::span<const double, 4>(d, 4));
}
