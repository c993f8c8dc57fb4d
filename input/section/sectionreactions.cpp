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

struct ShapeProperties {
    double perimeter = 0, area = 0, Ixx = 0, Izz = 0;
};

// The properties of shape `code` with the dimensions d (a user-defined shape: d[1] to d[4]).
ShapeProperties shapeProperties(int code, const double d[5]) {
    ShapeProperties p;
    double netArea = 0;
    PILESECTIONPROPERTIES(code, d[0], d[1], d[2], d[3], d[4], p.perimeter, p.area, netArea, p.Ixx, p.Izz);
    return p;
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
    // Only type, shape and diameter are stored here; the section save that OK, Apply and the
    // close run stores the rest from what the dialog shows.
    STSECTION(n) = 1;
    P1SECTION(n) = 0.6;
    double d[5];
    sectionDimensions(n, d);
    const ShapeProperties p = shapeProperties(1, d);
    setPropertyStates(false);
    showShapeRows(1, std::span<const double, 4>(d, 4));
    showProperties(p.perimeter, p.area, p.Ixx, p.Izz, PILEESECTION(n));
}

void CLICKPILESECTIONOPTION() {
    const int n = sectionOfDialog();
    if (n == 0) return;
    const int code = sectionShapeCode(chosenItemNumber(TypeMenu), chosenItemNumber(ShapeMenu), direction());
    if (code == 0 || code == STSECTION(n)) return;
    setPropertyStates(code == UserDefined);
    STSECTION(n) = code;
    const SectionShape& s = *findSectionShape(code);
    double d[5] = {s.defaults[0], s.defaults[1], s.defaults[2], s.defaults[3], s.defaults[4]};
    // A new user-defined section starts with the properties of a 0.6 m circle.
    const ShapeProperties p = code == UserDefined ? shapeProperties(1, d) : shapeProperties(code, d);
    if (code == UserDefined) {
        d[1] = p.perimeter;
        d[2] = p.area;
        d[3] = p.Ixx;
        d[4] = p.Izz;
    }
    P1SECTION(n) = d[0];
    P2SECTION(n) = d[1];
    P3SECTION(n) = d[2];
    P4SECTION(n) = d[3];
    P5SECTION(n) = d[4];
    P1 = d[0];
    if (code == 2 || code == 5 || code == 7) P2 = d[1];
    if (code == 4 || code == 8) {
        P2 = d[1];
        P3 = d[2];
        P4 = d[3];
        P5 = d[4];
    }
    // Perimeter and area wait for the section save, as the modulus does.
    sectionWidths(code, d, PILEDXSECTION(n), PILEDZSECTION(n));
    PILEIXXSECTION(n) = p.Ixx;
    PILEIZZSECTION(n) = p.Izz;
    showProperties(p.perimeter, p.area, p.Ixx, p.Izz, PILEE);
    showShapeRows(code, std::span<const double, 4>(d, 4));
}

void clickSectionDirection() {
    const int n = sectionOfDialog();
    if (n == 0) return;
    const int entry = chosenItemNumber(ShapeMenu);
    const bool dir1 = direction() == 1;
    // The store takes the turned shape with the rest of the dialog, or refuses it all.
    if (entry == 2) drawSectionSketch(dir1 ? 2 : 7);
    else if (entry == 4 && PTSECTION(n) == Driven) drawSectionSketch(dir1 ? 4 : 8);
    SAVEPILESECTION();
}
