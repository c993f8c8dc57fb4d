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

constexpr int kPileThicknessField = 1454, kScalingFactorField = 1455;
constexpr int kDialogIcon = 2003;
constexpr int kGridLines = 12632256;  // light grey
constexpr std::array<int, 3> kContourButtons = {1358, 1126, 1364};

struct ShowFlag {
    int field;
    int DisplayOptions3D::*flag;
};
constexpr std::array<ShowFlag, 5> kShowFlags = {{
    {1360, &DisplayOptions3D::SHOWGLOBALAXES},
    {1446, &DisplayOptions3D::SHOWLOCALAXES},
    {1362, &DisplayOptions3D::SHOWPILECAP},
    {1445, &DisplayOptions3D::SHOWPILENUMBERS},
    {1516, &DisplayOptions3D::SHOWPILELOADS},
}};

// The swatches in dialog order with the colour each shows.
std::array<std::pair<int, int>, 7> swatches() {
    const DisplayOptions3D& o = VIEW3DSTATE.options;
    return {{{1365, PILECOLOR3D},
             {1366, CAPCOLOR3D},
             {1450, o.DISPCOLOR3D},
             {1451, o.BMCOLOR3D},
             {1452, o.SFCOLOR3D},
             {1453, o.SRCOLOR3D},
             {1513, o.AXIALCOLOR3D}}};
}

// An empty field or one out of the range keeps what was there: a width of 0 or a factor of
// -999 would spoil every scene after it.
void readBounded(int field, int low, int high, int& value) {
    int read = 0;
    WDialogGetInteger(field, read);
    if (read >= low && read <= high) value = read;
}

}  // namespace

void LOADDISPLAYSETTINGDIALOG() {
    const DisplayOptions3D& o = VIEW3DSTATE.options;
    WDialogLoad(IDD_DISPLAYOPTIONS3D);
    WDialogSelect(IDD_DISPLAYOPTIONS3D);
    WDialogTitle(std::nullopt, kDialogIcon);
    WDebugInteger("VellisontDisplayOption = ", o.CONTOUROPTION);
    if (o.CONTOUROPTION >= 1 && o.CONTOUROPTION <= 3) WDialogPutRadioButton(kContourButtons[o.CONTOUROPTION - 1]);
    for (const ShowFlag& s : kShowFlags) WDialogPutCheckBox(s.field, o.*s.flag == 1 ? 1 : 0);
    for (const auto& [field, colour] : swatches()) WDialogColour(field, -1, colour);
    WDialogPutInteger(kPileThicknessField, o.PILETHICKNESS);
    WDialogPutInteger(kScalingFactorField, o.SCALINGFACTOR);

    WGridRows(IDF_DISPLAYPILEGRID, PILEN);
    WGridColourLines(IDF_DISPLAYPILEGRID, kGridLines);
    for (int i = 1; i <= PILEN; ++i) {
        WGridPutCellInteger(IDF_DISPLAYPILEGRID, 1, i, i);
        WGridPutCellDouble(IDF_DISPLAYPILEGRID, 2, i, PILEXG(i), "(F8.2)");
        WGridPutCellDouble(IDF_DISPLAYPILEGRID, 3, i, PILEZG(i), "(F8.2)");
        WGridPutCellCheckBox(IDF_DISPLAYPILEGRID, 4, i, PILE3DSELECT(i));
        WGridPutCellString(IDF_DISPLAYPILEGRID, 4, i, "Select");
    }
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

void SAVEDISPLAYSETTINGDIALOG() {
    DisplayOptions3D& o = VIEW3DSTATE.options;
    WDialogSelect(IDD_DISPLAYOPTIONS3D);
    int position = 0;
    WDialogGetRadioButton(kContourButtons[0], &position);
    o.CONTOUROPTION = position;
    for (const ShowFlag& s : kShowFlags) WDialogGetCheckBox(s.field, o.*s.flag);
    readBounded(kPileThicknessField, 1, 10, o.PILETHICKNESS);
    readBounded(kScalingFactorField, 1, 50, o.SCALINGFACTOR);
    int shown = 0;
    for (int i = 1; i <= PILEN; ++i) {
        WGridGetCellCheckBox(IDF_DISPLAYPILEGRID, 4, i, PILE3DSELECT(i));
        shown += PILE3DSELECT(i);
    }
    // At least one pile stays shown.
    if (shown <= 0) PILE3DSELECT(1) = 1;
}
