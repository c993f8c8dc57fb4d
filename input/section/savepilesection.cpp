/*
 * Takes the dialog's fields into the section arrays in a fixed order: type and shape, dimensions,
 * the check, the store, then the modulus. Nothing in the model changes before the check has
 * passed. The result is false for refused dimensions only; having nothing to store also gives
 * true.
 */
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

bool SAVEPILESECTION() {
    if (!isLoaded(DefineSectionDialog)) return true;
    const int n = chosenSection(SectionListPanel);
    if (n == 0) return true;
    WDialogSelect(DefineSectionDialog);
    const int chosenType = chosenItemNumber(TypeMenu);
    // Without a choice in the menu the stored type stands, as the stored shape does below.
    const int type = chosenType ? chosenType : PTSECTION(n);
    int direction = 1;
    WDialogGetRadioButton(Dir1Radio, &direction);
    const int shown = sectionShapeCode(type, chosenItemNumber(ShapeMenu), direction);
    const int code = shown ? shown : STSECTION(n);
    double d[5];
    if (!readSectionDimensions(n, code, d)) return true;
    // Refused dimensions stay in the dialog to be mended.
    if (!sectionDimensionsAccepted(n, code, d, "Define Section")) return false;
    PTSECTION(n) = type;
    STSECTION(n) = code;
    if (code == UserDefined) {
        // These slots go to storeSectionShape as the properties. They start from the stored ones,
        // so a blank field keeps its value, and must be fetched before the store overwrites them.
        userDefinedValues(n, d);
        readNumberField(PerimeterField, d[1]);
        readNumberField(AreaField, d[2]);
        readNumberField(IxxField, d[3]);
        readNumberField(IzzField, d[4]);
    }
    storeSectionShape(n, code, d);
    if (code != UserDefined) showComputedProperties(n);
    // The store leaves the modulus alone, so it is read here, before PILEE and the segment's
    // stiffness are derived from it.
    readNumberField(ModulusField, PILEESECTION(n));
    PILEE = PILEESECTION(n);
    // The single elastic segment takes the section's own stiffness, not PILEI, which holds none.
    singleElasticSegmentTakes(PILEE * PILEIXXSECTION(n));
    return true;
}
