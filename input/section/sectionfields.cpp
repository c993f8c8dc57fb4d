/*
 * Moves section values between the section arrays and the dialog that is current. The routines
 * that show or read fields address them by id alone, so the right dialog must be selected first,
 * as chosenSection does for the list's dialog. A store passes one array d through
 * readSectionDimensions, sectionDimensionsAccepted and storeSectionShape; its entries 0 to 4 stand
 * for P1SECTION to P5SECTION.
 */
#include "input/section/sectionfields.h"

#include "input/inputstate.h"
#include "input/pilefieldranges.h"
#include "input/section/sectionids.h"
#include "input/section/sectionshapes.h"
#include "input/section/sectionsketches.h"
#include "model/inputpara.h"
#include "model/pilesectionproperties.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace section {

bool isLoaded(int dialog) { return findDialogById(dialog) != nullptr; }

int chosenSection(int dialog) {
    if (!isLoaded(dialog)) return 0;
    WDialogSelect(dialog);
    const int n = chosenItemNumber(SectionList);
    // The list's number is held against PILESECNUM, so callers can index the section arrays with
    // any result but 0.
    return n >= 1 && n <= PILESECNUM ? n : 0;
}

void showShapeRows(int code, std::span<const double, 4> values) {
    const SectionShape* s = findSectionShape(code);
    if (!s) return;
    // All four rows are set each time, so rows left by a shape with more dimensions disappear.
    for (int k = 0; k < 4; ++k) {
        const int label = DimensionLabel1 + k, field = DimensionField1 + k, unit = DimensionUnit1 + k;
        if (k < s->rows) {
            for (int id : {label, field, unit}) WDialogFieldState(id, Enabled);
            WDialogPutString(label, s->labels[k]);
            showStoredNumber(field, values[static_cast<std::size_t>(k)]);
        } else {
            for (int id : {label, field, unit}) WDialogFieldState(id, Hidden);
        }
    }
    for (int id : {Dir1Radio, Dir2Radio}) WDialogFieldState(id, s->direction == 0 ? Hidden : Enabled);
    if (s->direction != 0) WDialogPutRadioButton(s->direction == 1 ? Dir1Radio : Dir2Radio);
    drawSectionSketch(code);
}

int showSectionMenus(int n) {
    // The ranges go to the fields of the current dialog, before any value is put in them.
    setPileFieldRanges();
    const int type = PTSECTION(n) == Driven ? Driven : Bored;
    const int code = shownShapeCode(type, STSECTION(n));
    // The menu gets the stored type itself, while the shape list uses the type reduced to Driven
    // or Bored.
    WDialogPutMenu(TypeMenu, installationTypeOptions(), 2, PTSECTION(n));
    // The driven list has 6 shapes and the bored list 3, so the same code can stand at a different
    // entry in each.
    WDialogPutMenu(ShapeMenu, shapeMenuOptions(type), type == Driven ? 6 : 3, shapeMenuEntry(type, code));
    setPropertyStates(code == UserDefined);
    return code;
}

void debugSectionProperties(int n) {
    WDebugDouble("PileLsSection(Num) = ", PILELSSECTION(n));
    WDebugDouble("PileAsSection(Num) = ", PILEASSECTION(n));
    WDebugDouble("PileIxxSection(Num) = ", PILEIXXSECTION(n));
}

void setPropertyStates(bool userDefined) {
    for (int id : {PerimeterField, AreaField, IxxField, IzzField}) WDialogFieldState(id, userDefined ? Enabled : ReadOnly);
    WDialogFieldState(ModulusField, Enabled);
}

void showProperties(double perimeter, double area, double Ixx, double Izz) {
    showStoredNumber(PerimeterField, perimeter);
    showStoredNumber(AreaField, area);
    showStoredNumber(IxxField, Ixx);
    showStoredNumber(IzzField, Izz);
}

void showProperties(double perimeter, double area, double Ixx, double Izz, double modulus) {
    showProperties(perimeter, area, Ixx, Izz);
    showStoredNumber(ModulusField, modulus);
}

void showComputedProperties(int n) {
    showProperties(PILELSSECTION(n), PILEASSECTION(n), PILEIXXSECTION(n), PILEIZZSECTION(n));
}

void showSectionProperties(int n) {
    showComputedProperties(n);
    showStoredNumber(ModulusField, PILEESECTION(n));
}

void sectionDimensions(int n, double d[5]) {
    d[0] = P1SECTION(n);
    d[1] = P2SECTION(n);
    d[2] = P3SECTION(n);
    d[3] = P4SECTION(n);
    d[4] = P5SECTION(n);
}

// d[0] is left as the caller had it.
void userDefinedValues(int n, double d[5]) {
    d[1] = PILELSSECTION(n);
    d[2] = PILEASSECTION(n);
    d[3] = PILEIXXSECTION(n);
    d[4] = PILEIZZSECTION(n);
}

bool readSectionDimensions(int n, int code, double d[5]) {
    const SectionShape* s = findSectionShape(code);
    if (!s) return false;
    double stored[5];
    sectionDimensions(n, stored);
    for (int k = 0; k < 5; ++k) {
        // The stored value goes in first, so a blank field leaves it standing.
        d[k] = k < s->rows ? stored[k] : 0;
        if (k < s->rows) readNumberField(DimensionField1 + k, d[k]);
    }
    // An outside diameter of 0.5 with an inside one of 0.5 or more gives 0.475, which leaves a
    // wall.
    if (code == 5 && d[1] >= d[0]) d[1] = 0.95 * d[0];
    return true;
}

bool sectionDimensionsAccepted(int n, int code, const double d[5], const std::string& title) {
    // An empty text means the dimensions are accepted. Only the first four values are checked.
    const std::string fault = sectionDimensionsFault(code, d[0], d[1], d[2], d[3]);
    if (fault.empty()) return true;
    WMessageBox(0, 3, 1,
                "Section " + std::to_string(n) + " is not stored: " + fault +
                    ". An H section's web is no thicker than the section is wide, and its two flanges together "
                    "are no thicker than it is high.",
                title);
    return false;
}

// Writes the shape, its five values and everything derived from them in one go, so the arrays
// agree afterwards. PTSECTION and PILEESECTION are left to the caller. The former properties are
// overwritten, so a user-defined section's must already be in d.
void storeSectionShape(int n, int code, std::span<const double, 5> d) {
    STSECTION(n) = code;
    P1SECTION(n) = d[0];
    P2SECTION(n) = d[1];
    P3SECTION(n) = d[2];
    P4SECTION(n) = d[3];
    P5SECTION(n) = d[4];
    sectionWidths(code, d, PILEDXSECTION(n), PILEDZSECTION(n));
    // The call asks for a net area, which is not kept.
    double netArea = 0;
    PILESECTIONPROPERTIES(code, d[0], d[1], d[2], d[3], d[4], PILELSSECTION(n), PILEASSECTION(n), netArea,
                          PILEIXXSECTION(n), PILEIZZSECTION(n));
}

void singleElasticSegmentTakes(double EI) {
    // In the nonlinear option the same entry holds a moment capacity, which a stiffness must not
    // replace; with several segments each keeps its own value.
    if (NONLINEARPILE == 0 && PILESEGNUM == 1) SECTIONYIELDMOMENT(1) = EI;
}

// Copies stored properties as they are, without computing them again, so a user-defined section
// keeps its typed values. A value added per section has to be added here and in clearSection, or
// it would be lost in a copy or outlive a cleared section.
void copySection(int from, int to) {
    PTSECTION(to) = PTSECTION(from);
    STSECTION(to) = STSECTION(from);
    P1SECTION(to) = P1SECTION(from);
    P2SECTION(to) = P2SECTION(from);
    P3SECTION(to) = P3SECTION(from);
    P4SECTION(to) = P4SECTION(from);
    P5SECTION(to) = P5SECTION(from);
    PILEDXSECTION(to) = PILEDXSECTION(from);
    PILEDZSECTION(to) = PILEDZSECTION(from);
    PILEESECTION(to) = PILEESECTION(from);
    PILEIXXSECTION(to) = PILEIXXSECTION(from);
    PILEIZZSECTION(to) = PILEIZZSECTION(from);
    PILELSSECTION(to) = PILELSSECTION(from);
    PILEASSECTION(to) = PILEASSECTION(from);
}

// Zeroes the same fourteen arrays that copySection copies; PILESECNUM is not changed, so the count
// is the caller's to keep.
void clearSection(int n) {
    PTSECTION(n) = STSECTION(n) = 0;
    P1SECTION(n) = P2SECTION(n) = P3SECTION(n) = P4SECTION(n) = P5SECTION(n) = 0;
    PILEDXSECTION(n) = PILEDZSECTION(n) = PILEESECTION(n) = 0;
    PILEIXXSECTION(n) = PILEIZZSECTION(n) = PILELSSECTION(n) = PILEASSECTION(n) = 0;
}

}  // namespace section
