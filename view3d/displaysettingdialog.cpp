/*
 * Carries the 3D display options and the pile selection between the program's state and the
 * display settings dialog. Loading fills every control from the state before showing the dialog,
 * and saving reads the editable ones back into it. Both directions share one table of check boxes,
 * and the numeric fields are range-checked on the way back. Colours are only shown here, not
 * saved.
 */
#include "view3d/displaysettingdialog.h"

#include <array>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/yydialogcolour.h"

namespace {

using namespace view3d;

constexpr int kGridLines = 12632256;  // light grey

// Ties a check box to its option through a member pointer, so a row added to the table is both
// loaded and saved.
struct ShowFlag {
    int field;
    int DisplayOptions3D::*flag;
};
constexpr std::array<ShowFlag, 5> kShowFlags = {{
    {GlobalAxesBox, &DisplayOptions3D::SHOWGLOBALAXES},
    {LocalAxesBox, &DisplayOptions3D::SHOWLOCALAXES},
    {PileCapBox, &DisplayOptions3D::SHOWPILECAP},
    {PileNumbersBox, &DisplayOptions3D::SHOWPILENUMBERS},
    {PileLoadsBox, &DisplayOptions3D::SHOWPILELOADS},
}};

// The swatches in dialog order with the colour each shows.
std::array<std::pair<int, int>, 7> swatches() {
    const DisplayOptions3D& o = VIEW3DSTATE.options;
    return {{{PileSwatch, PILECOLOR3D},
             {CapSwatch, CAPCOLOR3D},
             {DisplacementSwatch, o.DISPCOLOR3D},
             {MomentSwatch, o.BMCOLOR3D},
             {ShearSwatch, o.SFCOLOR3D},
             {SoilReactionSwatch, o.SRCOLOR3D},
             {AxialSwatch, o.AXIALCOLOR3D}}};
}

// An empty field or one out of the range keeps what was there: a width of 0 or a factor of
// -999 would spoil every scene after it.
void readBounded(int field, int low, int high, int& value) {
    // Starting at 0, below the lower limit of both callers, makes a field that delivers nothing
    // fail the test. For the scaling factor 50 is taken, while 51 leaves the old value.
    int read = 0;
    WDialogGetInteger(field, read);
    if (read >= low && read <= high) value = read;
}

}  // namespace

void LOADDISPLAYSETTINGDIALOG() {
    const DisplayOptions3D& o = VIEW3DSTATE.options;
    WDialogLoad(DisplayOptionsDialog);
    WDialogSelect(DisplayOptionsDialog);
    WDialogTitle(std::nullopt, DisplayOptionsIcon);
    WDebugInteger("VellisontDisplayOption = ", o.CONTOUROPTION);
    // The option counts from 1 and the radio array from 0, so option 3 selects ContourRadios[2].
    // The range test keeps a stray value from indexing outside the array.
    if (o.CONTOUROPTION >= 1 && o.CONTOUROPTION <= 3) WDialogPutRadioButton(ContourRadios[o.CONTOUROPTION - 1]);
    for (const ShowFlag& s : kShowFlags) WDialogPutCheckBox(s.field, o.*s.flag == 1 ? 1 : 0);
    for (const auto& [field, colour] : swatches()) WDialogColour(field, -1, colour);
    WDialogPutInteger(PileThickness, o.PILETHICKNESS);
    WDialogPutInteger(ScalingFactor, o.SCALINGFACTOR);

    // The row count is set before the cells are filled, one row per pile, so row i is pile i when
    // saving too.
    WGridRows(PileGrid, PILEN);
    WGridColourLines(PileGrid, kGridLines);
    for (int i = 1; i <= PILEN; ++i) {
        WGridPutCellInteger(PileGrid, 1, i, i);
        WGridPutCellDouble(PileGrid, 2, i, PILEXG(i), "(F8.2)");
        WGridPutCellDouble(PileGrid, 3, i, PILEZG(i), "(F8.2)");
        WGridPutCellCheckBox(PileGrid, 4, i, PILE3DSELECT(i));
        WGridPutCellString(PileGrid, 4, i, "Select");
    }
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

// Selects the dialog first, since the field calls that follow name only a field.
void SAVEDISPLAYSETTINGDIALOG() {
    DisplayOptions3D& o = VIEW3DSTATE.options;
    WDialogSelect(DisplayOptionsDialog);
    int position = 0;
    // Asked through the group's first button, the position counts from 1 and so matches
    // CONTOUROPTION directly.
    WDialogGetRadioButton(ContourRadios[0], &position);
    o.CONTOUROPTION = position;
    for (const ShowFlag& s : kShowFlags) WDialogGetCheckBox(s.field, o.*s.flag);
    readBounded(PileThickness, 1, 10, o.PILETHICKNESS);
    readBounded(ScalingFactor, 1, 50, o.SCALINGFACTOR);
    // The check states are 0 or 1, so their sum is the number of piles shown. With three piles all
    // unticked it is 0, and pile 1 is switched back on.
    int shown = 0;
    for (int i = 1; i <= PILEN; ++i) {
        WGridGetCellCheckBox(PileGrid, 4, i, PILE3DSELECT(i));
        shown += PILE3DSELECT(i);
    }
    // At least one pile stays shown.
    if (shown <= 0) PILE3DSELECT(1) = 1;
}
