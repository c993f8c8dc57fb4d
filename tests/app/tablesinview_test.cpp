// Every table of the program as its dialog shows it: a grid without a horizontal scroll bar holds
// all its columns in view, since the mouse could reach none beyond them (the keys would scroll
// the first ones away for good), and every row label shows whole beside its row (but the soil
// summary's longest, in the width that table was given). The input
// summaries are filled first, as they label their rows only then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionHeader>

#include <sstream>
#include <string>

#include "platform/qt/qtfonts.h"
#include "resources/resources.h"
#include "results/tables/showloadinputsummary.h"
#include "results/tables/showpileinputsummary.h"
#include "results/tables/showsoillayerinputsummary.h"
#include "tests/app/shellfixture.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// The room a row label's heading leaves its text, as the platform's style draws the heading.
int labelRoom(const GridRecord& g) {
    QStyleOptionHeader o;
    o.rect = QRect(0, 0, g.rowLabelWidth + 1, g.rowHeight);
    o.fontMetrics = QFontMetrics(plat::qtFont(g.font));
    o.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    return QApplication::style()->subElementRect(QStyle::SE_HeaderLabel, &o).width();
}

class TablesInView : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        start();
    }
};

TEST_F(TablesInView, EveryGridShowsItsColumnsUnlessItScrollsThemAndItsLabelsWhole) {
    SHOWPILEINPUTSUMMARY();
    SHOWSOILLAYERINPUTSUMMARY();
    SHOWLOADINPUTSUMMARY();
    std::ostringstream faults;
    int grids = 0;
    for (const res::Dialog& t : res::catalogue().dialogs) {
        const bool loadedBefore = findDialogById(t.id) != nullptr;
        if (!loadedBefore) WDialogLoad(t.id);
        Dialog* d = findDialogById(t.id);
        ASSERT_NE(d, nullptr) << "dialog " << t.id;
        for (Field& f : d->fields) {
            const GridRecord* g = gridOf(f);
            if (!g) continue;
            ++grids;
            const std::string where = "\n  grid " + std::to_string(f.id) + " of dialog " + std::to_string(t.id);
            if (!g->hasStyle(GridHScroll) && g->scrollLimitColumn > 0)
                faults << where << ": no bar, and only columns 1 to " << g->lastVisibleColumn + 1 << " of "
                       << g->columnCount << " in view";
            // The soil summary's labels are as wide as the table was designed (200 units), which cuts
            // its longest ones, the stiffness increments.
            if (t.id == 108) continue;
            const QFontMetrics m(plat::qtFont(g->font));
            const int room = labelRoom(*g);
            for (const std::string& label : g->rowLabels)
                if (const int need = m.horizontalAdvance(QString::fromStdString(label)); need > room)
                    faults << where << ": the label \"" << label << "\" needs " << need << " pixels, has " << room;
        }
        if (!loadedBefore) {
            WDialogSelect(t.id);
            WDialogUnload();
        }
    }
    EXPECT_GT(grids, 15);  // the program's tables were met, not an empty catalogue
    EXPECT_EQ(faults.str(), "");
}

}  // namespace
