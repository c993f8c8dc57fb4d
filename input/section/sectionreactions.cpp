#include "input/section/sectionreactions.h"

#include "input/inputstate.h"
#include "input/section/savepilesection.h"
#include "input/section/sectionfields.h"
#include "input/section/sectionids.h"
#include "input/section/sectionshapes.h"
#include "input/section/sectionsketches.h"
#include "model/inputpara.h"
#include "model/pilesectionproperties.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace section;

namespace {

// The section chosen in panel 223, with dialog 183 selected; 0 when either is missing.
int sectionOfDialog() {
    if (!isLoaded(DefineSectionDialog)) return 0;
    const int n = chosenSection(SectionListPanel);
    WDialogSelect(DefineSectionDialog);
    return n;
}

int direction() {
    int position = 1;
    WDialogGetRadioButton(Dir1Radio, &position);
    return position;
}

}  // namespace

void CLICKPILETYPE() {
    const int n = sectionOfDialog();
    if (n == 0) return;
    const int type = chosenItemNumber(TypeMenu);
    if (type == 0 || type == PTSECTION(n)) return;
    PTSECTION(n) = type;
    WDialogPutMenu(ShapeMenu, shapeMenuOptions(type), type == Driven ? 6 : 3, 1);
    double d[5];
    sectionDimensions(n, d);
    d[0] = 0.6;
    storeSectionShape(n, 1, d);
    setPropertyStates(false);
    showShapeRows(1, std::span<const double, 4>(d, 4));
    showSectionProperties(n);
}

void CLICKPILESECTIONOPTION() {
    const int n = sectionOfDialog();
    if (n == 0) return;
    const int code = sectionShapeCode(chosenItemNumber(TypeMenu), chosenItemNumber(ShapeMenu), direction());
    if (code == 0 || code == STSECTION(n)) return;
    setPropertyStates(code == UserDefined);
    const SectionShape& s = *findSectionShape(code);
    double d[5] = {s.defaults[0], s.defaults[1], s.defaults[2], s.defaults[3], s.defaults[4]};
    // A new user-defined section starts with the properties of a 0.6 m circle.
    if (code == UserDefined) {
        double netArea = 0;
        PILESECTIONPROPERTIES(1, 0.6, 0.0, 0.0, 0.0, 0.0, d[1], d[2], netArea, d[3], d[4]);
    }
    storeSectionShape(n, code, d);
    P1 = d[0];
    if (code == 2 || code == 5 || code == 7) P2 = d[1];
    if (code == 4 || code == 8) {
        P2 = d[1];
        P3 = d[2];
        P4 = d[3];
        P5 = d[4];
    }
    showProperties(PILELSSECTION(n), PILEASSECTION(n), PILEIXXSECTION(n), PILEIZZSECTION(n), PILEE);
    showShapeRows(code, std::span<const double, 4>(d, 4));
}

void clickSectionDirection() {
    const int n = sectionOfDialog();
    if (n == 0) return;
    const int entry = chosenItemNumber(ShapeMenu);
    const bool dir1 = direction() == 1;
    if (entry == 2) {
        STSECTION(n) = dir1 ? 2 : 7;
        drawSectionSketch(STSECTION(n));
    } else if (entry == 4 && PTSECTION(n) == Driven) {
        STSECTION(n) = dir1 ? 4 : 8;
        drawSectionSketch(STSECTION(n));
    }
    SAVEPILESECTION();
}
