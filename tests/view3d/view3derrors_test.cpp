// What the toolkit refuses while the 3D views are drawn, read from the debug file where the
// program's report mode sends it: a pane of no size, a full bitmap table, a bitmap a viewer
// still shows, an empty number field of the display options, and a caption value too wide.
#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "tests/view3d/deformed/deformedfixture.h"
#include "tests/view3d/view3dfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/bitmaps/wbitmapview.h"
#include "view3d/displaysettingdialog.h"
#include "view3d/vellisont3dview.h"
#include "view3d/vellisont3dviewcopy.h"

namespace {

// The report line's start for an error of a routine: "Routine:NAME Error=NNNN:".
std::string reportOf(const std::string& routine, int number) {
    std::ostringstream s;
    s << "Routine:" << routine << " Error=" << std::setw(4) << number << ":";
    return s.str();
}

bool reported(const std::vector<std::string>& lines, const std::string& routine, int number) {
    const std::string start = reportOf(routine, number);
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0) return true;
    return false;
}

}  // namespace

// A pane of no width has no bitmap: its creation is refused for the size, and the selection
// and the copy into the field refuse bitmap 0. With the bitmap table full the creation is
// refused for want of a slot, with the same consequences.
TEST_F(View3D, APictureWithoutABitmapIsRefusedStepByStep) {
    resizePane(0, 300);
    VELLISONT3DVIEW();
    const auto lines = debugLines();
    EXPECT_TRUE(reported(lines, "WBitmapCreate", 1134));
    EXPECT_TRUE(reported(lines, "WglSelect", 1019));
    EXPECT_TRUE(reported(lines, "WBitmapPut", 1021));
    EXPECT_EQ(VIEW3DSTATE.VIEW3DBITMAP, 0);

    resizePane(300, 200);
    WInfoError(1);
    YYBitmapTableAllocate(2);
    int first = 0, second = 0;
    WBitmapCreate(first, 8, 8);
    WBitmapCreate(second, 8, 8);
    ASSERT_EQ(WInfoError(1), 0);
    VELLISONT3DVIEW();
    EXPECT_TRUE(reported(debugLines(), "WBitmapCreate", 1123));
    EXPECT_EQ(VIEW3DSTATE.VIEW3DBITMAP, 0);
}

// The bitmap viewer still shows the last picture: its bitmap cannot be destroyed, and the next
// picture takes a bitmap of its own. The annotated copy leaves its picture with its viewer the
// same way.
TEST_F(View3D, ABitmapAViewerShowsIsKept) {
    resizePane(300, 200);
    VELLISONT3DVIEW();
    const int shown = VIEW3DSTATE.VIEW3DBITMAP;
    ASSERT_GT(shown, 0);
    int viewer = 0;
    WindowOpenChild(viewer, {.flags = 1, .title = "Bitmap viewer"});
    WBitmapView(shown, 0, 0, ViewerModeless);
    ASSERT_EQ(WInfoError(1), 0);
    VELLISONT3DVIEW();
    EXPECT_TRUE(reported(debugLines(), "WBitmapDestroy", 1036));
    EXPECT_GT(VIEW3DSTATE.VIEW3DBITMAP, 0);
    EXPECT_NE(VIEW3DSTATE.VIEW3DBITMAP, shown);
    EXPECT_EQ(bitmapsInUse(), 2);

    VELLISONT3DVIEWCOPY();
    const auto lines = debugLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind(reportOf("WBitmapDestroy", 1036), 0) == 0; }),
              2);
}

// An empty thickness is no number: the field's read reports 1010 and the option keeps its value.
TEST_F(View3D, AnEmptySpinFieldOfTheDisplayOptionsIsUndefined) {
    VIEW3DSTATE.options.PILETHICKNESS = 3;
    LOADDISPLAYSETTINGDIALOG();
    WDialogPutString(1454, "");
    SAVEDISPLAYSETTINGDIALOG();
    EXPECT_TRUE(reported(debugLines(), "WDialogGetInteger", 1010));
    EXPECT_EQ(VIEW3DSTATE.options.PILETHICKNESS, 3);
}

// A value too wide for the caption's field shows as asterisks and the conversion reports 18.
TEST_F(Deformed, ACaptionValueTooWideIsReportedByItsConversion) {
    BMUV(2, 2) = 2e9;
    build(4);
    const auto lines = debugLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find(" Error=  18:") != std::string::npos; }));
}
