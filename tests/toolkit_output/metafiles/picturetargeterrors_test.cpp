// Memory pictures as drawables and as images: a bitmap cannot be read from a picture, nor put
// into a CGM picture, and only a picture of enhanced form can be shown in an image field.
#include <gtest/gtest.h>

#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/output/metafiles/memorypictures.h"
#include "toolkit/output/metafiles/metafileslots.h"

namespace {

class PictureTargets : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        standInPrinter(true);
        YYMetafileTable(3, 0);
        int hp = 0, vp = 0, hm = 0, vm = 0, error = -1;
        ASSERT_TRUE(enhancedPictureCreate(1, 72, 36));  // memory picture 1, enhanced
        YYMetafileCreate(0, 72, 36, hp, vp, hm, vm, error);
        ASSERT_EQ(error, 0);
        ASSERT_TRUE(recordedPictureCreate(2, 100, 50, 4096));  // memory picture 2, CGM
        WBitmapCreate(bitmap, 10, 10, 0x0000FF);
        ASSERT_EQ(WInfoError(1), 0);
    }
    void TearDown() override {
        IGrSelect(DrawableWindow);
        YYMetafileTable(0, 3);
        memoryPicturesRelease();
        CurrentDrawable = CurrentDrawableType{};
        standInPrinter(false);
        Output::TearDown();
    }
    int bitmap = 0;
};

TEST_F(PictureTargets, NoBitmapIsReadFromAPicture) {
    for (int picture : {1, 2}) {
        IGrSelect(DrawablePicture, picture);
        ASSERT_EQ(WInfoError(1), 0) << picture;
        int number = bitmap;
        WBitmapGet(number, 1, 0, 0, 4, 4);
        EXPECT_EQ(WInfoError(1), 1065) << picture;
        EXPECT_EQ(number, bitmap) << picture;
    }
}

// An enhanced picture records the copy; a CGM picture has nothing to copy into, also after an
// enhanced one was drawn at (whose recording must not take it), and after that one's recording
// went while a bitmap was drawn on and its number came back as a CGM picture.
TEST_F(PictureTargets, ABitmapIsPutIntoAnEnhancedPictureOnly) {
    IGrSelect(DrawablePicture, 1);
    WBitmapPut(bitmap, 1, 0, 0, 0, 9, 9);
    EXPECT_EQ(WInfoError(1), 0);
    IGrSelect(DrawablePicture, 2);
    ASSERT_EQ(WInfoError(1), 0);
    WBitmapPut(bitmap, 1, 0, 0, 0, 9, 9);
    EXPECT_EQ(WInfoError(1), 1066);

    IGrSelect(DrawablePicture, 1);
    IGrSelect(DrawableBitmap, bitmap);
    YYMetafileDelete(0);
    ASSERT_TRUE(recordedPictureCreate(1, 100, 50, 4096));
    IGrSelect(DrawablePicture, 1);
    ASSERT_EQ(WInfoError(1), 0);
    WBitmapPut(bitmap, 1, 0, 0, 0, 9, 9);
    EXPECT_EQ(WInfoError(1), 1066);
}

TEST_F(PictureTargets, OnlyAnEnhancedPictureIsShownInAnImageField) {
    bindDialogLayer();
    WindowOpen({.flags = 7, .width = 600, .height = 400, .title = "Main"});
    WDialogLoad(32010);  // the page set-up dialog: 1701 its preview picture
    WDialogPutImage(1701, 2, 4);
    EXPECT_EQ(WInfoError(1), 1061);
    WindowCloseAll();
}

}  // namespace
