#include "input/section/savepilesection.h"

#include "input/inputstate.h"
#include "input/section/sectionfields.h"
#include "input/section/sectionids.h"
#include "input/section/sectionshapes.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/fieldaccess.h"
#include "toolkit/dialogs/numericfield.h"
#include "toolkit/dialogs/wdialog.h"

using namespace section;

void SAVEPILESECTION() {
    if (!isLoaded(DefineSectionDialog)) return;
    const int n = chosenSection(SectionListPanel);
    if (n == 0) return;
    WDialogSelect(DefineSectionDialog);
    if (const int type = chosenItemNumber(TypeMenu)) PTSECTION(n) = type;
    int direction = 1;
    WDialogGetRadioButton(Dir1Radio, &direction);
    if (const int code = sectionShapeCode(PTSECTION(n), chosenItemNumber(ShapeMenu), direction))
        STSECTION(n) = code;
    const int code = STSECTION(n);
    const SectionShape* s = findSectionShape(code);
    if (!s) return;

    double d[5] = {};
    for (int k = 0; k < s->rows; ++k) {
        d[k] = k == 0 ? P1SECTION(n) : k == 1 ? P2SECTION(n) : k == 2 ? P3SECTION(n) : P4SECTION(n);
        readNumberField(DimensionField1 + k, d[k]);
    }
    // An inside diameter that leaves no wall is taken as 95 % of the outside one.
    if (code == 5 && d[1] >= d[0]) d[1] = 0.95 * d[0];
    if (code == UserDefined) {
        d[1] = PILELSSECTION(n);
        d[2] = PILEASSECTION(n);
        d[3] = PILEIXXSECTION(n);
        d[4] = PILEIZZSECTION(n);
        readNumberField(PerimeterField, d[1]);
        readNumberField(AreaField, d[2]);
        readNumberField(IxxField, d[3]);
        readNumberField(IzzField, d[4]);
    }
    storeSectionShape(n, code, d);
    readNumberField(ModulusField, PILEESECTION(n));
    if (code != UserDefined) showSectionProperties(n);
    sectionStored(n);
}
