#include "tests/toolkit_dialogs/grid/gridfixture.h"

#include <gtest/gtest.h>

#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/grid/model/yygridextradata.h"
#include "toolkit/dialogs/table/wdialog.h"

GridRecord* Grids::build(int dialog, int field, const std::string& line, std::size_t* consumed) {
    WDialogLoad(dialog);
    Field& f = this->field(field);
    // The grid as it stands before its extra data: the load built it from its own line.
    YYGridDestroy(f);
    YYGridCreate(f, dialog);
    f.visible = true;
    const std::size_t n = YYGridExtraData(*currentDialog(), f, line);
    if (consumed) *consumed = n;
    return gridOf(f);
}

GridRecord& Grids::piles() {
    GridRecord* g = build(160, 1484, "7 150 165 \n");
    if (!g) throw std::runtime_error("the piles grid was not built");
    return *g;
}
