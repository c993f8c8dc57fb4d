#include "input/section/savepilesection.h"

#include <string>

#include "input/inputstate.h"
#include "input/section/sectionfields.h"
#include "input/section/sectionids.h"
#include "input/section/sectionshapes.h"
#include "model/inputpara.h"
#include "model/pilesectionproperties.h"
#include "toolkit/base/messagebox.h"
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
    const int type = chosenType ? chosenType : PTSECTION(n);
    int direction = 1;
    WDialogGetRadioButton(Dir1Radio, &direction);
    const int shown = sectionShapeCode(type, chosenItemNumber(ShapeMenu), direction);
    const int code = shown ? shown : STSECTION(n);
    double d[5];
    if (!readSectionDimensions(n, code, d)) return true;
    // Dimensions that make no section of the shape are refused whole: the dialog keeps them to be
    // mended, and the section stays as it was stored.
    if (const std::string fault = sectionDimensionsFault(code, d[0], d[1], d[2], d[3]); !fault.empty()) {
        WMessageBox(0, 3, 1,
                    "Section " + std::to_string(n) + " is not stored: " + fault +
                        ". An H section's web is no thicker than the section is wide, and its two flanges "
                        "together are no thicker than it is high.",
                    "Define Section");
        return false;
    }
    PTSECTION(n) = type;
    STSECTION(n) = code;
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
    return true;
}
