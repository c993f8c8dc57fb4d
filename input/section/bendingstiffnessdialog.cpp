/*
 * Turns the button and field events of the two dialogs into changes of the pile's segments.
 * Opening the input shows the dialog, fills it and then draws the picture; saving writes the
 * fields back into the segment chosen in the list and adds up PL anew. NONLINEARPILE, set when the
 * option dialog closes, decides which field a segment's value is read from. Adding, deleting and
 * showing segments is left to the routines of pilesegments.h.
 */
#include "input/section/bendingstiffnessdialog.h"

#include "input/inputstate.h"
#include "input/section/drawpilesegment.h"
#include "input/section/pilesegments.h"
#include "input/section/sectionids.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace section;

namespace {


int chosenSegment() {
    WDialogSelect(BendingInputDialog);
    return chosenItemNumber(SegmentList);
}

// Puts PILEE times PILEI in the field alone; the segment takes it only when the fields are next
// saved.
void showDefaultStiffness() {
    WDialogSelect(BendingInputDialog);
    WDialogPutDouble(StiffnessField, PILEE * PILEI, "(F10.2)");
}

}  // namespace

void LOADBENDINGSTIFFNESSDIALOG() {
    rebuildSegmentList(1);
    DISPLAYPILESEGMENT(1);
}

void SAVENONLINEARBENDINGPROPS() {
    const int k = chosenSegment();
    if (k < 1 || k > PILESEGNUM) return;
    readNumberField(SegmentLength, PILESEGLENGTH(k));
    // One array serves both options: it holds a bending stiffness while NONLINEARPILE is 0 and a
    // moment capacity otherwise.
    readNumberField(NONLINEARPILE == 0 ? StiffnessField : MomentField, SECTIONYIELDMOMENT(k));
    double total = 0;
    // Summed over all segments, not just the one stored: lengths of 10 and 5 give a PL of 15.
    for (int i = 1; i <= PILESEGNUM; ++i) total += PILESEGLENGTH(i);
    PL = total;
}

void showBendingStiffnessOption() {
    WDialogLoad(BendingOptionDialog);
    WDialogSelect(BendingOptionDialog);
    WDialogPutRadioButton(NONLINEARPILE == 1 ? NonlinearRadio : LinearRadio);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

void closeBendingStiffnessOption() {
    WDialogSelect(BendingOptionDialog);
    WDialogHide();
    int position = 1;
    WDialogGetRadioButton(LinearRadio, &position);
    NONLINEARPILE = position == 1 ? 0 : 1;
}

void openBendingStiffnessInput() {
    WDialogLoad(BendingInputDialog);
    WDialogSelect(BendingInputDialog);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
    LOADBENDINGSTIFFNESSDIALOG();
    // Filling the dialog has just drawn segment 1 highlighted; this second drawing takes the
    // highlight off.
    DRAWPILESEGMENT(0);
}

void closeBendingStiffnessInput() {
    WDialogSelect(BendingInputDialog);
    WDialogHide();
    SAVENONLINEARBENDINGPROPS();
}

bool bendingStiffnessButton(int button) {
    switch (button) {
        case LinearEditButton:
        case NonlinearEditButton: openBendingStiffnessInput(); return true;
        case OptionOkButton: closeBendingStiffnessOption(); return true;
        case AddSegmentButton: ADDPILESEGMENT(); return true;
        case DeleteSegmentButton: DELETEPILESEGMENT(chosenSegment()); return true;
        case SaveSegmentButton:
            SAVENONLINEARBENDINGPROPS();
            DRAWPILESEGMENT(chosenSegment());
            return true;
        case DefaultStiffnessButton: showDefaultStiffness(); return true;
        default: return false;
    }
}

bool bendingStiffnessFieldChanged(int field) {
    if (field != SegmentList) return false;
    DISPLAYPILESEGMENT(chosenSegment());
    return true;
}
