#include "input/section/savepilesection.h"

#include "input/inputstate.h"
#include "input/section/sectionfields.h"
#include "input/section/sectionids.h"
#include "input/section/sectionshapes.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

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
    double d[5];
    if (!readSectionDimensions(n, code, d)) return;
    if (code == UserDefined) {
        userDefinedValues(n, d);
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
