// Images in statics and buttons, progress bars and trackbars, the field information query, tool
// tips and tab stops.
#include <gtest/gtest.h>

#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "resources/resources.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

class ImageFields : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        WDialogLoad(120);
        ASSERT_EQ(WInfoError(1), 0);
    }
};

TEST_F(ImageFields, IconZeroIsTheProgramIcon) {
    WDialogPutImage(52, 0, 2);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(fieldImage(field(52)), &res::iconImage(*res::findIcon("icon1"), 32));
    EXPECT_TRUE(field(52).style.has(res::Style::Icon));
    // A label given an image is a label no more: its kind is that of an image static.
    ASSERT_EQ(WInfoDialogField(14, 5), 1);
    WDialogPutImage(14, 0, 2);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WInfoDialogField(14, 5), 2);
    EXPECT_EQ(WInfoDialogField(14, 11) & 0x1f, 0x3);
    WDialogPutImage(52, 4711, 2);
    EXPECT_EQ(WInfoError(1), 1015);
    WDialogPutImage(52, 52, 7);
    EXPECT_EQ(WInfoError(1), 1015);
}

TEST_F(ImageFields, AButtonBitmapTakesTheButtonFaceUnlessFlagZero) {
    const auto face = static_cast<std::uint32_t>(plat::systemColour(plat::SystemColour::Button));
    // Bitmap 52: white corners and black strokes; white is its top-left colour.
    for (const auto& [flags, corner] : {std::pair<int, std::uint32_t>{0, face}, {1, 0xffffffu}}) {
        WDialogPutImage(52, 52, 1, flags);
        EXPECT_EQ(WInfoError(1), 0);
        const res::Image* img = fieldImage(field(52));
        ASSERT_NE(img, nullptr);
        const std::uint32_t argb = img->pixel(0, 0), stroke = img->pixel(1, 0);
        const std::uint32_t packed = ((argb >> 16) & 0xff) | (argb & 0xff00) | ((argb & 0xff) << 16);
        EXPECT_EQ(packed, corner) << flags;
        EXPECT_EQ(stroke & 0xffffff, 0u);
        EXPECT_TRUE(field(52).style.has(res::Style::Bitmap));
    }
    // A button that names a bitmap in its template is loaded so too, and the system's greys in
    // it take the face's shadow, face and light colours.
    const auto packed = [&](int x, int y) {
        const std::uint32_t argb = fieldImage(field(53))->pixel(x, y);
        return ((argb >> 16) & 0xff) | (argb & 0xff00) | ((argb & 0xff) << 16);
    };
    EXPECT_EQ(packed(0, 0), face);
    EXPECT_EQ(packed(1, 0), static_cast<std::uint32_t>(plat::systemColour(plat::SystemColour::Dark)));
    EXPECT_EQ(packed(2, 0), face);
    EXPECT_EQ(packed(3, 0), static_cast<std::uint32_t>(plat::systemColour(plat::SystemColour::Midlight)));
    EXPECT_EQ(packed(0, 1), 0u);  // other colours stay
}

TEST_F(ImageFields, FieldsThatTakeNoImageAndPicturesThatCannotBeShown) {
    WDialogPutImage(10, 52);
    EXPECT_EQ(WInfoError(1), 1006);
    EXPECT_EQ(field(10).imageKind, 0);
    WDialogPutImage(48, 3, 4);   // no memory picture there
    EXPECT_EQ(WInfoError(1), 1060);
    WDialogPutImage(48, 1, 6);
    EXPECT_EQ(WInfoError(1), 1131);
    const int shown = field(48).imageKind;
    WDialogPutImage(48, 52, 5);  // bitmap 52 is no stored picture
    EXPECT_EQ(WInfoError(1), 1015);
    EXPECT_EQ(field(48).imageKind, shown);
}

// A memory picture is checked before it is played: a CGM picture is of another format; an
// enhanced one the player makes nothing of yields no image.
TEST_F(ImageFields, AMemoryPictureThatYieldsNoImage) {
    const OutputHooks saved = outputHooks();
    const int pictures = GraphicsState.pictureCount;
    GraphicsState.pictureCount = 2;
    OutputHooks h = saved;
    h.pictureKind = [](int slot) { return slot == 1 ? 3 : 6; };
    h.playPicture = [](int) { return std::unique_ptr<plat::Surface>(); };
    setOutputHooks(std::move(h));
    const int shown = field(48).imageKind;
    WDialogPutImage(48, 1, 4);
    EXPECT_EQ(WInfoError(1), 1015);
    WDialogPutImage(48, 2, 4);
    EXPECT_EQ(WInfoError(1), 1061);
    EXPECT_EQ(field(48).imageKind, shown);
    GraphicsState.pictureCount = pictures;
    setOutputHooks(saved);
}

TEST_F(ImageFields, MemoryBitmapsAreCopiedButNotTheOneBeingDrawn) {
    plat::Surface bitmap(6, 4, 0x00ff00);
    GraphicsHooks h;
    h.bitmapSurface = [&](int slot) { return slot == 1 ? &bitmap : nullptr; };
    setGraphicsHooks(std::move(h));
    const int slots = GraphicsState.bitmapSlots;
    GraphicsState.bitmapSlots = 3;
    const CurrentDrawableType drawable = CurrentDrawable;
    CurrentDrawable.kind = DrawableBitmap;
    CurrentDrawable.number = 2;
    WDialogPutImage(48, 2, 3);
    EXPECT_EQ(WInfoError(1), 1021);
    WDialogPutImage(48, 3, 3);  // an empty slot
    EXPECT_EQ(WInfoError(1), 1021);
    CurrentDrawable.number = 1;
    WDialogPutImage(14, 2, 3);  // a label becomes a picture
    EXPECT_EQ(WInfoError(1), 0);
    ASSERT_TRUE(field(14).picture);
    bitmap.resize(6, 4, 0xff0000);
    EXPECT_EQ(field(14).picture->pixel(0, 0), 0x00ff00);  // a copy
    EXPECT_EQ(plat::pictureOf(*field(14).control), field(14).picture.get());
    const auto shown = currentDialog()->host->render();
    EXPECT_EQ(shown->pixel(field(14).geometry.x + 2, field(14).geometry.y + 2), 0x00ff00);
    CurrentDrawable = drawable;
    GraphicsState.bitmapSlots = slots;
    GraphicsHooks reset;
    reset.bitmapSurface = [](int) -> plat::Surface* { return nullptr; };
    setGraphicsHooks(std::move(reset));
}

TEST_F(ImageFields, ProgressBarsMoveWithinTheirRange) {
    WDialogPutProgressBar(41, 30);
    WDialogPutProgressBar(41, 10, 1);
    WDialogPutProgressBar(41, 10, 1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(field(41).position, 50);
    WDialogPutProgressBar(41, 80, 1);
    EXPECT_EQ(field(41).position, 100);
    WDialogPutProgressBar(40, 10);
    EXPECT_EQ(WInfoError(1), 1006);
    int position = 0;
    EXPECT_EQ(YYProgressRange(41, 0, 200), 0);
    YYProgressPosition(41, position);
    EXPECT_EQ(position, 100);
}

TEST_F(ImageFields, TrackbarReadingAndTheInformationQuery) {
    EXPECT_EQ(YYTrackbarRange(40, 5, 25, 5), 0);
    EXPECT_EQ(YYTrackbarPosition(40, 40, 0, 0, 0), 0);
    int position = 0, start = 0, end = 0;
    YYTrackbarRead(40, position, start, end);
    EXPECT_EQ(position, 25);
    EXPECT_EQ(start, DialogUndefinedInteger);  // no selection range
    // The line and page steps; no page step is the line step.
    EXPECT_EQ(YYTrackbarSteps(40, 2, 0), 0);
    EXPECT_EQ(field(40).lineSize, 2);
    EXPECT_EQ(field(40).pageSize, 2);
    EXPECT_EQ(YYTrackbarSteps(40, 1, 5), 0);
    EXPECT_EQ(field(40).pageSize, 5);
    EXPECT_EQ(YYTrackbarSteps(41, 1, 5), 1006);
    struct Case {
        int field, code, answer;
    } cases[] = {
        {40, 7, 5}, {40, 8, 25}, {41, 7, 0}, {40, 5, 16}, {43, 5, 17}, {30, 10, 3}, {34, 10, 6}, {10, 10, 0},
        {10, 6, 1}, {10, 12, 0}, {99, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(WInfoDialogField(c.field, c.code), c.answer) << c.field << " " << c.code;
    YYMenuAddOption(33, "One");
    YYMenuAddOption(33, "Two");
    EXPECT_EQ(WInfoDialogField(33, 9), 2);
    EXPECT_EQ(WInfoDialogField(10, 3), field(10).geometry.width);
    EXPECT_NE(WInfoDialogField(10, 11) & 0x10000, 0);  // a tab stop
    EXPECT_EQ(WInfoDialogField(30, 11) & 3, 3);          // a drop-down list
}

TEST_F(ImageFields, StateOfReadOnlyAndHiddenNumbers) {
    WDialogLoad(100);
    EXPECT_EQ(WInfoDialogField(13, 6), 2);  // a read-only real field
    WDialogFieldState(13, 3);
    EXPECT_EQ(WInfoDialogField(13, 6), 3);
    EXPECT_EQ(WInfoDialogField(13, 12), 0);
    WDialogUnload();
    EXPECT_EQ(WInfoDialogField(13, 1), 0);
}

TEST_F(ImageFields, ToolTipsAndTabStops) {
    // Only a carriage return makes a tip of several lines, 500 pixels wide at most.
    for (const auto& [text, width] : {std::pair{"Two\r\nlines", 500}, {"Two\nlines", 0}, {"One line", 0}}) {
        YYFieldTooltip(*currentDialog(), field(14), 0, text);
        EXPECT_EQ(plat::toolTipWidthOf(*field(14).control), width) << text;
        YYFieldTooltip(*currentDialog(), field(14), 0, "");
    }
    YYFieldTooltip(*currentDialog(), field(14), 3000, "Two\rlines");
    EXPECT_EQ(plat::toolTipOf(*field(14).control), "Two\rlines");
    EXPECT_EQ(plat::toolTipWidthOf(*field(14).control), 500);
    EXPECT_EQ(plat::toolTipTimeOf(*field(14).control), 3000);
    EXPECT_TRUE(field(14).style.has(res::Style::Notify));
    // A tip there already takes the new text only.
    YYFieldTooltip(*currentDialog(), field(14), 100, "One line");
    EXPECT_EQ(plat::toolTipOf(*field(14).control), "One line");
    EXPECT_EQ(plat::toolTipTimeOf(*field(14).control), 3000);
    YYFieldTooltip(*currentDialog(), field(14), 0, "");
    EXPECT_EQ(plat::toolTipOf(*field(14).control), "");
    EXPECT_FALSE(field(14).record.hasTooltip);
    const int stops[] = {20, 40};
    EXPECT_EQ(YYFieldTabStops(33, stops), 0);
    EXPECT_EQ(field(33).record.tabStops, (std::vector<int>{20, 40}));
    EXPECT_EQ(YYFieldTabStops(10, stops), 1006);  // a single-line edit
}

}  // namespace
