/*
 * Keeps the segment arrays, the list and the fields of the dialog in step as segments come and go.
 * PILESEGNUM is changed first, because the list, the button states and the picture are all built
 * from it. Showing a segment ends with a drawing that highlights it, so a caller wanting another
 * highlight must draw afterwards.
 */
#include "input/section/pilesegments.h"

#include <string>
#include <vector>

#include "input/inputstate.h"
#include "input/section/drawpilesegment.h"
#include "input/section/sectionids.h"
#include "model/inputpara.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace section;

namespace {

constexpr int MaxSegments = 10;

// Tests the table's capacity as well as the count, so a count above 10 cannot lead past the last
// entry.
bool isSegment(int segment) { return segment >= 1 && segment <= PILESEGNUM && segment <= MaxSegments; }

void showFields(std::initializer_list<int> fields, int state) {
    for (int f : fields) WDialogFieldState(f, state);
}

}  // namespace

void rebuildSegmentList(int selected) {
    WDialogSelect(BendingInputDialog);
    std::vector<std::string> entries;
    for (int i = 1; i <= PILESEGNUM && i <= MaxSegments; ++i) {
        // Two characters leave no room for a terminator, so the entry is built with an explicit
        // length: " 1" up to "10".
        char text[2];
        IntegerToString(i, text, "(I2)");
        entries.emplace_back(text, sizeof text);
    }
    WDialogPutMenu(SegmentList, entries, static_cast<int>(entries.size()), selected);
}

void ADDPILESEGMENT() {
    WDialogSelect(BendingInputDialog);
    // There must be a segment to copy from, so a count of 0 is refused like a full table.
    if (PILESEGNUM < 1 || PILESEGNUM >= MaxSegments) return;
    ++PILESEGNUM;
    rebuildSegmentList(PILESEGNUM);
    // The copy takes stored values; what was typed and not saved for the former segment is not
    // part of it.
    PILESEGLENGTH(PILESEGNUM) = PILESEGLENGTH(PILESEGNUM - 1);
    SECTIONYIELDMOMENT(PILESEGNUM) = SECTIONYIELDMOMENT(PILESEGNUM - 1);
    DRAWPILESEGMENT(PILESEGNUM);
    DISPLAYPILESEGMENT(PILESEGNUM);
}

void DELETEPILESEGMENT(int segment) {
    WDialogSelect(BendingInputDialog);
    if (!isSegment(segment) || PILESEGNUM < 2) return;
    // `last` gets the old count while PILESEGNUM already holds the new one.
    const int last = PILESEGNUM--;
    if (segment == last) {
        rebuildSegmentList(PILESEGNUM);
        DISPLAYPILESEGMENT(PILESEGNUM);
    } else {
        rebuildSegmentList(segment);
        // Runs upwards so that each entry is read before it is overwritten. Deleting 2 of 4 copies
        // 3 to 2 and then 4 to 3; the old entry 4 stays behind, outside the count.
        for (int i = segment; i <= PILESEGNUM; ++i) {
            PILESEGLENGTH(i) = PILESEGLENGTH(i + 1);
            SECTIONYIELDMOMENT(i) = SECTIONYIELDMOMENT(i + 1);
        }
        DISPLAYPILESEGMENT(segment);
    }
    // After the last segment went, this number highlights none.
    DRAWPILESEGMENT(segment);
}

void DISPLAYPILESEGMENT(int segment) {
    WDialogSelect(BendingInputDialog);
    if (!isSegment(segment)) return;
    WDialogFieldState(DeleteSegmentButton, PILESEGNUM < 2 ? ReadOnly : Enabled);
    WDialogFieldState(AddSegmentButton, PILESEGNUM < MaxSegments ? Enabled : ReadOnly);
    // Two decimals, as the length is put; a length of 100 m or more takes the width it needs.
    showStoredNumber(SegmentLength, PILESEGLENGTH(segment), "(F5.2)");
    // Both branches show the same stored number, in the moment field or the stiffness field; the
    // other option's fields are hidden.
    if (NONLINEARPILE == 1) {
        WDialogPutString(StiffnessCaption, "Nonlinear Bending Stiffness");
        showFields({StiffnessField, StiffnessUnit, DefaultStiffnessButton}, Hidden);
        showFields({PlasticMomentRadio, MomentField, MomentUnit}, Enabled);
        showFields({DefineSectionsButton, StructureSectionsRadio}, ReadOnly);
        showStoredNumber(MomentField, SECTIONYIELDMOMENT(segment), "(F13.1)");
    } else {
        WDialogPutString(StiffnessCaption, "Elastic Bending Stiffness");
        showFields({StiffnessField, StiffnessUnit}, Enabled);
        WDialogPutString(StiffnessUnit, "(kN.m^2)");
        WDialogFieldState(DefaultStiffnessButton, Enabled);
        showFields({PlasticMomentRadio, MomentField, MomentUnit, DefineSectionsButton, StructureSectionsRadio},
                   Hidden);
        showStoredNumber(StiffnessField, SECTIONYIELDMOMENT(segment), "(F13.1)");
    }
    DRAWPILESEGMENT(segment);
}
