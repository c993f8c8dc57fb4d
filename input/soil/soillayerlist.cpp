/*
 * Edits the 1-based layer arrays in place and mirrors them in the layer list of the dialog.
 * Adding, inserting and deleting change the arrays alone, apart from page 122 for an added layer;
 * the list and SELECTEDLAYER follow when the matching UPDATE routine rebuilds the entries. The
 * button states depend on LAYERNO too, so setLayerListButtons has to run after a change of the
 * count.
 */
#include "input/soil/soillayerlist.h"

#include <algorithm>
#include <array>

#include "input/inputstate.h"
#include "input/soil/advantablayout.h"
#include "input/soil/soillayerids.h"
#include "input/soil/soilmodeltable.h"
#include "model/copysoillayer.h"
#include "model/inputpara.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace soillayer;

namespace {

struct LayerDefaults {
    int soilClass;
    double thickness;
    // Holds rows 1 to 8 of PYPARA in order, so the sixth value is the model code: 21 for Added, 32
    // for Inserted.
    std::array<double, 8> py;
};
// Add appends a soft clay, Insert puts a sand in.
constexpr LayerDefaults Added{CohesiveSoil, 10.0, {18.0, 35.0, 0.01, 0.25, 0.0, 21.0, 0.0, 0.0}};
constexpr LayerDefaults Inserted{GranularSoil, 25.0, {17.0, 35.0, 0.5, 0.5, 3000.0, 32.0, 0.0, 0.0}};

void giveDefaults(int n, const LayerDefaults& d, int colour) {
    LAYERNAME(n) = "New Layer";
    LAYERTHK(n) = d.thickness;
    LAYERTYPE(n) = d.soilClass;
    WATERTABLE(n) = 1;
    for (int r = 1; r <= PYPARAROWS; ++r) PYPARA(r, n) = d.py[static_cast<std::size_t>(r - 1)];
    LAYERCOLOR(n) = colour;
    DEFAULTSTRENGTH(n) = 1;
    DEFAULTSTIFFNESS(n) = 1;
    DEFAULTPYPARA(n) = 1;
}

void rebuildList(int selected) {
    if (LAYERNO < 1) return;
    // std::clamp needs its lower bound not above its upper one, which the return on an empty
    // profile ensures.
    selected = std::clamp(selected, 1, LAYERNO);
    WDialogSelect(SoilLayerDialog);
    WDialogPutMenu(LayerList, layerListEntries(256), LAYERNO, selected);
    SELECTEDLAYER = selected;
}

}  // namespace

int ICOLOUR(int entry) {
    static constexpr int rgb[10][3] = {{224, 244, 246}, {236, 232, 156}, {97, 245, 139}, {30, 228, 246},
                                       {242, 187, 100}, {170, 170, 255}, {244, 112, 72}, {203, 203, 152},
                                       {141, 90, 237},  {252, 90, 241}};
    // The second modulo keeps the index in 0 to 9 for entries below 1 too: 11 gives 0, and 0 gives
    // 9.
    const int* c = rgb[((entry - 1) % 10 + 10) % 10];
    return IGrRGB(c[0], c[1], c[2]);
}

void NEWSOILLAYER() {
    if (!isLayerInUse(LAYERNO)) return;
    giveDefaults(LAYERNO, Added, ICOLOUR(LAYERNO));
    ADVANTABLAYOUTMODEL21(1, 0.01, 0.25, 0.01, 0.25);
}

void INSERTLAYERLIST(const int& position) {
    if (LAYERNO >= MAXLAYERS || !isLayerInUse(position)) return;
    ++LAYERNO;
    // From the bottom up, so that no layer is overwritten before it is copied: with LAYERNO raised
    // to 4 and position 2, layer 3 goes to 4, then 2 to 3.
    for (int i = LAYERNO; i > position; --i) copySoilLayer(i - 1, i);
    giveDefaults(position, Inserted, ICOLOUR(1));
    MATERIAL(position) = "Sand";
    PMARRAY(position) = 1.0;
}

void DELETELAYERLIST(const int& position) {
    if (LAYERNO <= 1 || !isLayerInUse(position)) return;
    for (int i = position; i < LAYERNO; ++i) copySoilLayer(i + 1, i);
    // The slot given up goes back to a multiplier of 1, since NEWSOILLAYER sets none when it takes
    // the slot again.
    PMARRAY(LAYERNO) = 1.0;
    --LAYERNO;
}

void UPDATELAYERLISTADD(const int& selected) { rebuildList(selected); }
void UPDATELAYERLISTINSERT(const int& selected) { rebuildList(selected); }
void UPDATELAYERLISTCLICKMENU(const int& selected) { rebuildList(selected); }
void UPDATELAYERLISTDELETE(const int& selected) { rebuildList(std::min(selected, LAYERNO)); }

void setLayerListButtons() {
    WDialogSelect(SoilLayerDialog);
    WDialogFieldState(DeleteButton, LAYERNO < 2 ? Disabled : Enabled);
    for (int id : {AddButton, InsertButton}) WDialogFieldState(id, LAYERNO < MAXLAYERS ? Enabled : Disabled);
}

std::vector<std::string> layerListEntries(int length) {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(std::max(LAYERNO, 0)));
    for (int k = 1; k <= LAYERNO; ++k) {
        std::string s = k < 10 ? *vl::formatInteger(k, "(I1)") + "     " : *vl::formatInteger(k, "(I2)") + "   ";
        s += LAYERNAME(k).view();
        s.resize(static_cast<std::size_t>(length), ' ');
        entries.push_back(std::move(s));
    }
    return entries;
}
