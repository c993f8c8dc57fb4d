/*
 * Copies one row of the graphics layer's paper table into the shared hardcopy state, for
 * hardcopies or for image printing, so that the paper option and the stored width and height
 * agree.
 */
#include "toolkit/output/pagesetup/papertable.h"

#include "toolkit/graphics/state/grsettings.h"
#include "toolkit/output/drivers/hardcopystate.h"

void YYHardcopyPaper(int set, int row) {
    if (row < 1 || row > kPaperCount || (set != 1 && set != 2)) return;
    const PaperSize& p = paperSize(row);
    HardcopyStateType& s = HardcopyState;
    if (set == 1) {
        s.HardcopyOption(HardcopyOptionCode::PaperSize) = row;
        s.PaperWidth = p.width;
        s.PaperHeight = p.height;
    } else {
        s.ImagePrintOption(HardcopyOptionCode::PaperSize) = row;
        s.ImagePaperWidth = p.width;
        s.ImagePaperHeight = p.height;
    }
}
