// The memory-bitmap table: numbers, slots, copies into and out of the drawable, pixel helpers.
#include <gtest/gtest.h>

#include <optional>

#include "resources/resources.h"
#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/bitmaps/wbitmapview.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"

namespace res {
extern const Catalogue testGraphicsResources;
}

namespace {

constexpr int kWhite = 0xFFFFFF, kBlack = 0, kRed = 0x0000FF, kBlue = 0xFF0000;

class MemoryBitmaps : public Graphics {
protected:
    void SetUp() override {
        Graphics::SetUp();
        useBackEnd();
    }
    static int create(int w, int h, int colour) {
        int n = 0;
        WBitmapCreate(n, w, h, colour);
        return n;
    }
    static int px(int number, int x, int y) { return memoryBitmap(number)->pixel(x, y); }
};

TEST_F(MemoryBitmaps, FiftySlotsLowestFreeFirst) {
    for (int k = 1; k <= 50; ++k) ASSERT_EQ(create(4, 4, kWhite), k);
    int n = 99;
    WBitmapCreate(n, 4, 4);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(WInfoError(1), 1123);
    WBitmapDestroy(31);
    WBitmapDestroy(7);
    EXPECT_EQ(create(4, 4, kWhite), 7);
    EXPECT_EQ(create(4, 4, kWhite), 31);
}

TEST_F(MemoryBitmaps, ErrorsAndSilentCases) {
    struct Case {
        std::function<void()> call;
        int error;
    };
    int n = 5;
    const Case cases[] = {
        {[&] { WBitmapCreate(n, 0, 10); }, 1134},
        {[&] { WBitmapCreate(n, 10, -1); }, 1134},
        {[] { WBitmapDestroy(0); }, 1021},
        {[] { WBitmapPut(3); }, 1021},
        {[] { WBitmapClear(51); }, 1021},
        {[] { WBitmapSave(2, "x.png"); }, 1021},
    };
    create(4, 4, kWhite);
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(WInfoError(1), c.error);
    }
    EXPECT_EQ(n, 0);
    // A free slot in range is destroyed silently; the table is unchanged after errors.
    WBitmapDestroy(2);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WInfoBitmap(1, 1), 4);
}

// A bitmap whose pixels cannot be had is refused when it is created, with 1020, number 0 and its
// slot left free: wider than an image can address, or larger than the machine's memory (here a
// machine of 1 MB). A new bitmap of another size in place of one (resize, rotate) likewise, and
// the bitmap stays as it was.
TEST_F(MemoryBitmaps, ABitmapWhosePixelsCannotBeHadIsRefusedAtCreation) {
    const int kept = create(300, 200, kRed);
    struct SmallMachine {
        SmallMachine() { plat::setPixelMemoryLimit(1 << 20); }
        ~SmallMachine() { plat::setPixelMemoryLimit(0); }
    };
    auto machine = std::make_optional<SmallMachine>();
    struct Case {
        int width, height;
    } cases[] = {{70'000'000, 1}, {1000, 1000}};
    for (const Case& c : cases) {
        int n = 9;
        WBitmapCreate(n, c.width, c.height);
        EXPECT_EQ(n, 0) << c.width;
        EXPECT_EQ(WInfoError(1), 1020) << c.width;
    }
    int viewer = 0;
    EXPECT_EQ(YYBitmapResize(kept - 1, 300, 200, 1000, 1000, 0, viewer), 1020);
    EXPECT_EQ(YYBitmapRotate(kept - 1, 300, 200, 90, viewer), 0);
    machine.reset();
    EXPECT_EQ(create(4, 4, kWhite), kept + 1);
    // What a bitmap is said to be is what its pixels are, from its creation on.
    WBitmapClear(kept);
    EXPECT_EQ(WInfoBitmap(kept, 1), 200);
    EXPECT_EQ(WInfoBitmap(kept, 2), 300);
    EXPECT_EQ(memoryBitmap(kept)->width(), 200);
    EXPECT_EQ(px(kept, 199, 299), kRed);
}

TEST_F(MemoryBitmaps, ABitmapShownByAViewerStays) {
    const int n = create(4, 4, kWhite);
    int child = 0;
    WindowOpenChild(child, {.flags = 7, .width = 60, .height = 40, .title = "Viewer"});
    ASSERT_GT(child, 0);
    auto viewer = std::make_unique<BitmapViewerRecord>();
    viewer->bitmap = memoryBitmap(n);
    WindowTable.record(child) = std::move(viewer);
    WBitmapDestroy(n);
    EXPECT_EQ(WInfoError(1), 1036);
    EXPECT_NE(memoryBitmap(n), nullptr);
    int v = 0;
    EXPECT_EQ(YYBitmapRotate(n - 1, 4, 4, 90, v), 0);
    EXPECT_EQ(v, child);
    EXPECT_EQ(static_cast<BitmapViewerRecord*>(windowRecord(child))->bitmap, memoryBitmap(n));
    WindowTable.record(child).reset();
    WindowCloseChild(child);
    WBitmapDestroy(n);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(memoryBitmap(n), nullptr);
}

TEST_F(MemoryBitmaps, PutCoversTheCornersRectangle) {
    const int target = create(200, 100, kWhite);
    const int picture = create(91, 31, kRed);
    IGrSelect(DrawableBitmap, target);
    WBitmapPut(picture, 1, std::nullopt, 100, 50, 10, 20);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(px(target, 10, 20), kRed);
    EXPECT_EQ(px(target, 100, 50), kRed);
    EXPECT_EQ(px(target, 9, 20), kWhite);
    EXPECT_EQ(px(target, 101, 50), kWhite);
    EXPECT_EQ(px(target, 10, 51), kWhite);
    // A missing corner draws nothing and reports nothing.
    WBitmapClear(target);
    WBitmapPut(picture, 1, std::nullopt, 100, 50, 10);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(px(target, 50, 30), kWhite);
}

TEST_F(MemoryBitmaps, PutStretchesWhenTheSizesDiffer) {
    const int target = create(8, 4, kWhite);
    const int picture = create(2, 1, kWhite);
    WBitmapClear(picture, 0, 0, 0, 0, kBlack);
    YYBitmapStretchMode(3);
    IGrSelect(DrawableBitmap, target);
    WBitmapPut(picture, 1, std::nullopt, 0, 0, 1, 0);  // the same size: pixel for pixel
    EXPECT_EQ(px(target, 0, 0), kBlack);
    EXPECT_EQ(px(target, 1, 0), kWhite);
    WBitmapPut(picture, 1, std::nullopt, 0, 2, 3, 2);  // twice as wide
    EXPECT_EQ(px(target, 1, 2), kBlack);
    EXPECT_EQ(px(target, 2, 2), kWhite);
    WBitmapPut(picture, 1, 0, 4, 3, 7, 3);  // no stretch: the top left of the bitmap
    EXPECT_EQ(px(target, 4, 3), kBlack);
    EXPECT_EQ(px(target, 5, 3), kWhite);
}

TEST_F(MemoryBitmaps, GetCreatesAndClearCutsToTheBitmap) {
    const int source = create(30, 20, kBlue);
    IGrSelect(DrawableBitmap, source);
    int n = 0;
    WBitmapGet(n, 1, 5, 5, 14, 9);
    ASSERT_GT(n, 0);
    EXPECT_EQ(WInfoBitmap(n, 1), 10);
    EXPECT_EQ(WInfoBitmap(n, 2), 5);
    EXPECT_EQ(px(n, 9, 4), kBlue);
    WBitmapClear(n, -3, 1, 1000, 1, kRed);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(px(n, 0, 1), kRed);
    EXPECT_EQ(px(n, 9, 1), kRed);
    EXPECT_EQ(px(n, 9, 2), kBlue);
}

// Rectangles copied into a bitmap from the drawable and out of it onto the drawable, with the
// raster operation chosen: copy, or, and, exclusive or; another value keeps the last one.
TEST_F(MemoryBitmaps, CopiesInAndOutTakeTheRasterOperation) {
    const int drawn = create(20, 10, 0x00FF00), n = create(8, 4, 0x0000FF);
    IGrSelect(DrawableBitmap, drawn);
    EXPECT_EQ(YYBitmapCopyIn(n - 1, 2, 2, 1, 1, 3, 2), 0);
    EXPECT_EQ(px(n, 1, 1), 0x00FF00);
    EXPECT_EQ(px(n, 3, 2), 0x00FF00);
    EXPECT_EQ(px(n, 4, 1), 0x0000FF);
    EXPECT_EQ(px(n, 0, 0), 0x0000FF);
    struct Op {
        int mode, result;
    } ops[] = {{1, 0x00FFFF}, {2, 0x000000}, {3, 0x00FFFF}, {7, 0x00FFFF}, {0, 0x0000FF}};
    for (const Op& o : ops) {
        WBitmapClear(drawn, 0, 0, 19, 9, 0x00FF00);
        YYBitmapBlitMode(o.mode);
        EXPECT_EQ(YYBitmapCopyOut(n - 1, 5, 0, 10, 5, 2, 2), 0);
        EXPECT_EQ(px(drawn, 10, 5), o.result) << o.mode;
        EXPECT_EQ(px(drawn, 12, 5), 0x00FF00) << o.mode;
    }
    EXPECT_EQ(YYBitmapCopyIn(49, 0, 0, 0, 0, 1, 1), 1066);
    EXPECT_EQ(YYBitmapCopyOut(49, 0, 0, 0, 0, 1, 1), 1066);
}

TEST_F(MemoryBitmaps, MirrorRotateResizeByTheirCorners) {
    const int n = create(3, 2, kWhite);
    WBitmapClear(n, 0, 0, 0, 0, kRed);
    int viewer = 0;
    ASSERT_EQ(YYBitmapMirror(n - 1, 3, 2, 0, viewer), 0);
    EXPECT_EQ(px(n, 2, 0), kRed);
    EXPECT_EQ(px(n, 0, 0), kWhite);
    ASSERT_EQ(YYBitmapMirror(n - 1, 3, 2, 1, viewer), 0);
    EXPECT_EQ(px(n, 2, 1), kRed);
    // (x, y) to (y, w - 1 - x) for 90 degrees: (2, 1) goes to (1, 0).
    ASSERT_EQ(YYBitmapRotate(n - 1, 3, 2, 90, viewer), 0);
    EXPECT_EQ(WInfoBitmap(n, 1), 2);
    EXPECT_EQ(WInfoBitmap(n, 2), 3);
    EXPECT_EQ(px(n, 1, 0), kRed);
    ASSERT_EQ(YYBitmapRotate(n - 1, 2, 3, 180, viewer), 0);
    EXPECT_EQ(px(n, 0, 2), kRed);
    ASSERT_EQ(YYBitmapResize(n - 1, 2, 3, 4, 6, 2, viewer), 0);
    EXPECT_EQ(WInfoBitmap(n, 1), 4);
    EXPECT_EQ(px(n, 0, 5), kBlack);
    EXPECT_EQ(px(n, 3, 0), kBlack);
}

TEST_F(MemoryBitmaps, PixelBlocksAreCutToTheBitmap) {
    const int n = create(4, 3, kWhite);
    // 2 x 2 block at (3, 2): only its top-left pixel lands.
    const std::vector<unsigned char> block = {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 1, 2, 3, 0};
    ASSERT_EQ(YYBitmapFromPixels(n - 1, block, 3, 2, 4, 3), 0);
    EXPECT_EQ(px(n, 3, 2), kRed);
    std::vector<int> out(4, 7);
    ASSERT_EQ(YYBitmapToPixels(n - 1, out, 2, 1, 3, 2), 0);
    EXPECT_EQ(out, (std::vector<int>{kWhite, kWhite, kWhite, kRed}));
    std::vector<int> small(1);
    EXPECT_EQ(YYBitmapToPixels(n - 1, small, 0, 0, 1, 1), 1066);  // the block does not fit the array
    // Nor is a block shorter than its rectangle read past its end: the bitmap stays.
    const std::vector<unsigned char> shortBlock(4 * 3, 0);
    EXPECT_EQ(YYBitmapFromPixels(n - 1, shortBlock, 0, 0, 1, 1), 1066);
    EXPECT_EQ(px(n, 0, 1), kWhite);
}

TEST_F(MemoryBitmaps, ANegativeCountLeavesNoTable) {
    create(4, 4, kWhite);
    YYBitmapTableAllocate(-5);
    EXPECT_EQ(GraphicsState.bitmapCount, 0);
    EXPECT_EQ(memoryBitmap(1), nullptr);
    int w = 1, h = 1;
    YYBitmapResourceSize(999999, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    // A stored PNG picture gives the size of its header; one too short to hold it gives 0 x 0.
    res::useCatalogue(&res::testGraphicsResources);
    YYBitmapResourceSize(301, w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    YYBitmapResourceSize(302, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    res::useCatalogue(nullptr);
}

TEST_F(MemoryBitmaps, SaveDrawsTheWholeBitmapAndGivesTheDrawableBack) {
    const int n = create(16, 8, kWhite);
    int seenKind = 0, seenNumber = 0;
    std::string seenName;
    OutputHooks h;
    h.saveImage = [&](std::string_view name) {
        seenKind = CurrentDrawable.kind, seenNumber = CurrentDrawable.number, seenName = name;
        if (name == "unwritable.png") YYLastErrorSet(1098);
    };
    setOutputHooks(std::move(h));
    const int before = CurrentDrawable.kind;
    WBitmapSave(n, "picture.png");
    EXPECT_EQ(seenKind, 2);
    EXPECT_EQ(seenNumber, n);
    EXPECT_EQ(seenName, "picture.png");
    EXPECT_EQ(CurrentDrawable.kind, before);
    EXPECT_EQ(WInfoError(1), 0);
    // An error the caller met before still stands after the save, and does not stop it.
    seenName.clear();
    YYLastErrorSet(44);
    WBitmapSave(n, "again.png");
    EXPECT_EQ(seenName, "again.png");
    EXPECT_EQ(WInfoError(1), 44);
    // A save that fails says so, whatever the caller met before.
    YYLastErrorSet(44);
    WBitmapSave(n, "unwritable.png");
    EXPECT_EQ(WInfoError(1), 1098);
}

TEST_F(MemoryBitmaps, APictureDrawnWithThePrimitivesShowsInTheWindow) {
    const int n = create(300, 200, kWhite);
    IGrSelect(DrawableBitmap, n);
    IGrUnits(0, 0, 300, 200);
    IGrColourMode(24);
    IGrColourN(kBlack);
    IGrAreaBorder();
    IGrFillPattern(4);
    IGrColourN(0x00A000);
    IGrCircle(200, 60, 40);
    IGrSelect(DrawableWindow, 0);
    WBitmapPut(n, 1, std::nullopt, 10, 10, 309, 209);
    const plat::Surface& window = *CurrentDrawable.context;
    EXPECT_EQ(window.pixel(10 + 200, 10 + 199 - 60), 0x00A000);  // the circle's centre, y up
    EXPECT_EQ(window.pixel(10, 100), kBlack);                    // the area's border
    EXPECT_EQ(window.pixel(9, 100), kWhite);
    EXPECT_EQ(window.pixel(10 + 100, 10 + 100), kWhite);
}

}  // namespace
