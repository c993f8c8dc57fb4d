// The enhanced-metafile slots on a stand-in 600 dpi printer as reference device: a recording
// drawn through the screen back end and played into a bitmap, the frame of a recording, what a
// finished slot refuses, and files that cannot be read or written.
#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "resources/resources.h"
#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/desktop/clipboard.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/metafiles/memorypictures.h"
#include "toolkit/output/metafiles/metafileslots.h"

namespace {

int frameValue(const std::string& emf, std::size_t at) {
    std::int32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(emf[at + static_cast<std::size_t>(i)]);
    return v;
}

class MetafileSlots : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        standInPrinter(true);
        YYMetafileTable(3, 0);
    }
    void TearDown() override {
        YYMetafileTable(0, 3);
        memoryPicturesRelease();
        CurrentDrawable = CurrentDrawableType{};
        standInPrinter(false);
        Output::TearDown();
    }
    static void create(int slot, int width, int height, int& error) {
        int hp = 0, vp = 0, hm = 0, vm = 0;
        YYMetafileCreate(slot, width, height, hp, vp, hm, vm, error);
    }
};

TEST_F(MetafileSlots, ARecordingDrawnThroughTheBackEndPlaysIntoABitmap) {
    int hp = 0, vp = 0, hm = 0, vm = 0, error = -1;
    YYMetafileCreate(1, 72, 36, hp, vp, hm, vm, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(hp, 5100);
    EXPECT_EQ(vp, 6600);
    EXPECT_EQ(hm, 215);
    EXPECT_EQ(vm, 279);
    YYMetafileSelect(1, 0, 0, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(CurrentDrawable.kind, DrawablePicture);
    EXPECT_EQ(CurrentDrawable.width, 600);  // an inch at the printer's 600 dpi
    // Dashes drawn into it keep their length on paper: the dashed type (8 on, 6 off screen pixels)
    // scales by the printer's resolution over the screen's.
    const int dpi = DisplayInfo.pixelsPerInch;
    EXPECT_EQ(GdiState.dashes[1], (std::vector<int>{8 * 600 / dpi, 6 * 600 / dpi}));
    plat::Canvas* c = YYGdiCanvas();
    ASSERT_NE(c, nullptr);
    plat::Pen none;
    none.style = plat::Pen::Style::Null;
    plat::Brush red;
    red.colour = 0x0000FF;
    c->setPen(none);
    c->setBrush(red);
    c->rectangle({0, 0, 302, 152});  // the top left quarter of the picture

    plat::Surface bitmap(100, 50);
    CurrentDrawable = CurrentDrawableType{};
    CurrentDrawable.kind = DrawableBitmap, CurrentDrawable.context = &bitmap;
    YYMetafilePlay(1, 0, 0, 99, 49);
    EXPECT_EQ(bitmap.pixel(10, 10), 0x0000FF);
    EXPECT_EQ(bitmap.pixel(45, 20), 0x0000FF);
    EXPECT_EQ(bitmap.pixel(60, 10), 0xFFFFFF);
    EXPECT_EQ(bitmap.pixel(10, 40), 0xFFFFFF);

    // Played, the recording is finished: it cannot be drawn at again.
    CurrentDrawable.kind = DrawableWindow;
    YYMetafileSelect(1, 0, 0, error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(CurrentDrawable.kind, DrawableWindow);
    YYGdiScaleDashes();  // back on the screen, screen lengths
    EXPECT_EQ(GdiState.dashes[1], (std::vector<int>{8, 6}));

    // Played with nothing to play into, a recording is finished all the same.
    YYMetafileCreate(0, 72, 36, hp, vp, hm, vm, error);
    CurrentDrawable = CurrentDrawableType{};
    YYMetafilePlay(0, 0, 0, 99, 49);
    YYMetafileSelect(0, 0, 0, error);
    EXPECT_EQ(error, 1);
}

// A line width drawn into a memory metafile is in tenths of a point: at 600 VDC units across
// 72 points, 25 tenths become 25 x 600 / 720 = 20 units (integer division), whatever the
// screen width. The slot's record answers by its words, a recording's counts only for form 6.
TEST_F(MetafileSlots, LineWidthAndRecordWords) {
    int hp = 0, vp = 0, hm = 0, vm = 0, error = -1;
    ASSERT_TRUE(enhancedPictureCreate(1, 72, 36));
    YYMetafileCreate(0, 72, 36, hp, vp, hm, vm, error);
    YYMetafileSelect(0, 0, 0, error);
    ASSERT_EQ(error, 0);
    GrState.lines.screenWidth = 3, GrState.lines.metafileWidth = 25;
    YYScreenElement(GraphicsElementCode::LineWidth);
    EXPECT_EQ(GdiState.lineWidth, 20);
    CurrentDrawable = CurrentDrawableType{};
    CurrentDrawable.kind = DrawableWindow;
    YYScreenElement(GraphicsElementCode::LineWidth);
    EXPECT_EQ(GdiState.lineWidth, 3);
    GrState.lines.screenWidth = 1, GrState.lines.metafileWidth = 5;

    ASSERT_TRUE(recordedPictureCreate(2, 100, 50, 64));
    const std::uint8_t bytes[5] = {1, 2, 3, 4, 5};
    CurrentDrawable.kind = DrawablePicture, CurrentDrawable.number = 2;
    ASSERT_TRUE(YYGCGM1(bytes, 5));
    CurrentDrawable = CurrentDrawableType{};
    ASSERT_TRUE(recordedPictureCreate(3, 10, 10, 8));
    memoryMetafile(3)->inUse = 0;  // a slot whose picture is gone
    struct Case {
        int slot, code, answer;
    } cases[] = {{1, 1, 72}, {1, 2, 36}, {1, 3, 3}, {1, 4, 1}, {1, 5, 0}, {1, 6, 0},
                 {2, 1, 100}, {2, 2, 50}, {2, 3, 6}, {2, 4, 1}, {2, 5, 64}, {2, 6, 5},
                 {3, 3, 0}, {3, 4, 0}, {3, 5, 0}, {3, 7, 1}, {4, 1, 0}, {0, 3, 0}, {1, 8, 0},
                 {1, 32, 1}, {0, 32, 0}};
    for (const Case& c : cases) EXPECT_EQ(YYMetafileInfo(c.slot, c.code), c.answer) << c.slot << " " << c.code;
}

// A frame of 72 points is 2540 hundredths of a millimetre; the file copy holds the picture.
TEST_F(MetafileSlots, FrameAndFiles) {
    int error = -1, secondary = 0;
    create(0, 72, 144, error);
    YYMetafileCopyToFile(0, error, secondary, "slot.emf");
    EXPECT_EQ(error, 0);
    YYMetafileCopyToFile(0, error, secondary, "missing/dir/slot.emf");  // a copy that cannot be written
    EXPECT_EQ(error, 1);
    EXPECT_EQ(secondary, ENOENT);
    std::string emf = harness::fileBytes("slot.emf");
    ASSERT_GT(emf.size(), 108u);
    EXPECT_EQ(frameValue(emf, 32), 2540);
    EXPECT_EQ(frameValue(emf, 36), 5080);

    YYMetafileLoadFile(2, static_cast<int>(emf.size()), error, secondary, "slot.emf");
    EXPECT_EQ(error, 0);
    YYMetafileCopyToFile(2, error, secondary, "again.emf");
    EXPECT_EQ(harness::fileBytes("again.emf"), emf);

    YYMetafileLoadFile(2, static_cast<int>(emf.size()) + 1, error, secondary, "slot.emf");
    EXPECT_EQ(error, 2);
    YYMetafileLoadFile(2, 10, error, secondary, "missing.emf");
    EXPECT_EQ(error, 1);
    EXPECT_NE(secondary, 0);
    harness::writeFileBytes("empty.emf", "kept");
    YYMetafileCopyToFile(2, error, secondary, "empty.emf");  // the failed load left it empty
    EXPECT_EQ(error, 1);
    EXPECT_EQ(harness::fileBytes("empty.emf"), "kept");
    create(7, 72, 72, error);
    EXPECT_EQ(error, 1059);  // no such slot
    YYMetafileTable(0, 3);
    create(0, 72, 72, error);
    EXPECT_EQ(error, 1059);
}

// Stored pictures: an enhanced metafile found, copied and loaded with its size from its frame;
// a CGM picture found with its size but not loaded; a copy never reads past the resource.
TEST_F(MetafileSlots, StoredPictures) {
    int error = -1, secondary = 0;
    create(0, 72, 144, error);
    YYMetafileCopyToFile(0, error, secondary, "frame.emf");
    std::string emf = harness::fileBytes("frame.emf");
    std::vector<std::uint8_t> emfBytes(emf.begin(), emf.end());
    const std::uint8_t cgm[] = {0x00, 0x22, 0x41, 0x42};
    // Headers whose frames run 0..2539 and 0..2538 hundredths of a millimetre.
    std::vector<std::uint8_t> frame2539(108), frame2538(108);
    for (auto [header, edge] : {std::pair{&frame2539, 2539}, std::pair{&frame2538, 2538}})
        for (std::size_t at : {32u, 36u})
            for (int i = 0; i < 4; ++i) (*header)[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(edge >> (8 * i));
    const res::DataResource data[] = {
        {"CGMFILE", 7, cgm, 4},  // 7 is also an enhanced metafile, which wins
        {"CGMFILE", 8, cgm, 4},
        {"KZVMETAFILE", 7, emfBytes.data(), static_cast<int>(emfBytes.size())},
        {"KZVMETAFILE", 10, frame2539.data(), 108},
        {"KZVMETAFILE", 11, frame2538.data(), 108},
    };
    res::Catalogue catalogue;
    catalogue.data = data;
    res::useCatalogue(&catalogue);

    int size = -1, size2 = -1, form = -1;
    YYMetafileResourceFind(8, size, size2, form);
    EXPECT_EQ(form, 6);
    EXPECT_EQ(size, 4);
    EXPECT_EQ(size2, 4);
    std::uint8_t copy[6] = {9, 9, 9, 9, 9, 9};
    YYMetafileResourceCopy(0, 0, 6, copy);
    EXPECT_EQ(std::vector<std::uint8_t>(copy, copy + 6), (std::vector<std::uint8_t>{0x00, 0x22, 0x41, 0x42, 9, 9}));
    int width = -1, height = -1;
    YYMetafileLoadResource(2, width, height);  // a CGM picture is no enhanced metafile
    EXPECT_EQ(width, -1);
    YYMetafileCopyToFile(2, error, secondary, "none.emf");
    EXPECT_EQ(error, 1);

    YYMetafileResourceFind(7, size, size2, form);
    EXPECT_EQ(form, 3);
    YYMetafileLoadResource(2, width, height);
    EXPECT_EQ(width, 72);  // (2540 + 1) x 72 / 2540
    EXPECT_EQ(height, 144);
    YYMetafileCopyToFile(2, error, secondary, "loaded.emf");
    EXPECT_EQ(error, 0);
    EXPECT_EQ(harness::fileBytes("loaded.emf"), emf);

    for (auto [resource, points] : {std::pair{10, 72}, std::pair{11, 71}}) {
        YYMetafileResourceFind(resource, size, size2, form);
        YYMetafileLoadResource(1, width, height);
        EXPECT_EQ(width, points) << resource;
        EXPECT_EQ(height, points) << resource;
    }

    YYMetafileResourceFind(9, size, size2, form);
    EXPECT_EQ(form, 0);
    copy[0] = 9;
    YYMetafileResourceCopy(0, 0, 6, copy);  // nothing remembered: nothing copied
    EXPECT_EQ(copy[0], 9);
    res::useCatalogue(nullptr);
}

// The memory pictures are the window core's: a slot records into one the core made, and
// deleting the slot ends its recording and empties it but leaves the picture's record. The
// core's release deletes the enhanced pictures and drops the slots with its table.
TEST_F(MetafileSlots, TheCoreMakesAndFreesTheMemoryPicturesTheSlotsFill) {
    int error = -1, secondary = 0;
    create(0, 72, 72, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(outputHooks().pictureKind(1), 0) << "a recording makes no memory picture";
    ASSERT_TRUE(enhancedPictureCreate(2, 72, 72));
    create(1, 72, 72, error);
    YYMetafileDelete(1);
    EXPECT_EQ(outputHooks().pictureKind(2), 3);
    YYMetafileCopyToFile(1, error, secondary, "deleted.emf");
    EXPECT_EQ(error, 1);
    int selected = 0;
    YYMetafileSelect(1, 0, 0, selected);
    EXPECT_EQ(selected, 1) << "no recording to draw into";

    create(1, 72, 72, error);
    memoryPicturesRelease();
    EXPECT_EQ(outputHooks().pictureKind(2), 0);
    YYMetafileCopyToFile(1, error, secondary, "released.emf");
    EXPECT_EQ(error, 1);
    create(0, 72, 72, error);
    EXPECT_EQ(error, 1059) << "no slots after the release";
}

// A recording of 72 x 36 points whose top-left quarter is drawn red through the back end.
void redQuarter(int slot) {
    int hp = 0, vp = 0, hm = 0, vm = 0, error = -1;
    YYMetafileCreate(slot, 72, 36, hp, vp, hm, vm, error);
    YYMetafileSelect(slot, 0, 0, error);
    ASSERT_EQ(error, 0);
    plat::Canvas* c = YYGdiCanvas();
    ASSERT_NE(c, nullptr);
    plat::Pen none;
    none.style = plat::Pen::Style::Null;
    plat::Brush red;
    red.colour = 0x0000FF;
    c->setPen(none);
    c->setBrush(red);
    c->rectangle({0, 0, 302, 152});
    CurrentDrawable = CurrentDrawableType{};
}

// A memory picture to the clipboard and back into another slot, the clipboard's answers about
// it, and the picture shown in an image field.
TEST_F(MetafileSlots, ThroughTheClipboardAndIntoAnImageField) {
    for (int picture : {1, 2}) ASSERT_TRUE(enhancedPictureCreate(picture, 72, 36));
    redQuarter(0);
    int error = -1;
    YYClipboardPutMetafile(0, error);
    EXPECT_EQ(error, 0);
    const std::vector<std::uint8_t> picture = outputHooks().metafileBytes(0);
    struct Query {
        int code, flags, answer;
    } queries[] = {{1, 0, 3}, {7, 0, 3}, {2, 4, static_cast<int>(picture.size())}, {3, 4, 72}, {4, 4, 36}, {5, 0, -1}};
    for (const Query& q : queries) {
        int result = -2;
        YYClipboardGet(q.code, q.flags, result);
        EXPECT_EQ(result, q.answer) << q.code << " " << q.flags;
    }
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    YYClipboardGetMetafile(1, width, height, pixelWidth, pixelHeight, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(width, 72);
    EXPECT_EQ(height, 36);
    EXPECT_EQ(pixelWidth, DisplayInfo.pixelsPerInch);
    EXPECT_EQ(pixelHeight, DisplayInfo.pixelsPerInch / 2);
    EXPECT_EQ(outputHooks().metafileBytes(1), picture);
    EXPECT_EQ(outputHooks().pictureKind(2), 3);

    // An empty slot puts nothing and leaves the clipboard; a slot that does not exist takes
    // nothing; text is no metafile.
    YYClipboardPutMetafile(2, error);
    EXPECT_EQ(error, 1060);
    EXPECT_TRUE(plat::clipboardHasData(kEnhancedMetafileFormat));
    YYClipboardGetMetafile(9, width, height, pixelWidth, pixelHeight, error);
    EXPECT_EQ(error, 1060);
    plat::clipboardPutText("pile");
    YYClipboardGetMetafile(2, width, height, pixelWidth, pixelHeight, error);
    EXPECT_EQ(error, 1095);
    EXPECT_EQ(outputHooks().metafileBytes(2), std::vector<std::uint8_t>{});
    int kind = 0;
    YYClipboardGet(5, 0, kind);
    EXPECT_EQ(kind, 0);
    plat::clipboardPutData(kOemTextFormat, {'p', 'i', 'l', 'e'});
    YYClipboardGet(5, 0, kind);
    EXPECT_EQ(kind, 255);
    YYClipboardGet(1, 0, kind);
    EXPECT_EQ(kind, 1);
    YYClipboardGet(2, 1, kind);
    EXPECT_EQ(kind, 4);

    // Memory picture 2, the copy, played into the page set-up's preview field.
    bindDialogLayer();
    WindowOpen({.flags = 7, .width = 600, .height = 400, .title = "Main"});
    WDialogLoad(32010);
    WDialogPutImage(1701, 2, 4);
    EXPECT_EQ(WInfoError(1), 0);
    const Field* f = YYDialogFindField(1701);
    ASSERT_TRUE(f && f->picture);
    const plat::Surface& shown = *f->picture;
    EXPECT_EQ(shown.width(), DisplayInfo.pixelsPerInch);
    EXPECT_EQ(shown.pixel(5, 5), 0x0000FF);
    EXPECT_EQ(shown.pixel(shown.width() - 5, 5), 0xFFFFFF);
    EXPECT_EQ(shown.pixel(5, shown.height() - 5), 0xFFFFFF);
    WDialogPutImage(1701, 3, 4);  // memory picture 3 is empty
    EXPECT_EQ(WInfoError(1), 1060);
    WindowCloseAll();
}


// A stored picture (kind 5) is played into an image field at its frame's size, as a memory
// picture is: a picture, not a bitmap of the same id. A missing or unreadable one, and any picture
// on a button, are refused.
TEST_F(MetafileSlots, AStoredPictureIsPlayedIntoAnImageField) {
    redQuarter(0);
    const std::vector<std::uint8_t> picture = outputHooks().metafileBytes(0);
    const std::uint8_t garbage[] = {1, 2, 3, 4};
    const res::DataResource data[] = {
        {"KZVMETAFILE", 52, picture.data(), static_cast<int>(picture.size())},
        {"KZVMETAFILE", 53, garbage, 4},
    };
    res::Catalogue catalogue = res::programCatalogue();
    catalogue.data = data;
    res::useCatalogue(&catalogue);
    bindDialogLayer();
    WindowOpen({.flags = 7, .width = 600, .height = 400, .title = "Main"});
    WDialogLoad(32010);
    WDialogPutImage(1701, 52, 5);
    EXPECT_EQ(WInfoError(1), 0);
    const Field* f = YYDialogFindField(1701);
    ASSERT_TRUE(f && f->picture);
    EXPECT_TRUE(f->style.has(res::Style::Metafile));
    const plat::Surface& shown = *f->picture;
    EXPECT_EQ(shown.width(), DisplayInfo.pixelsPerInch);
    EXPECT_EQ(shown.height(), DisplayInfo.pixelsPerInch / 2);
    EXPECT_EQ(shown.pixel(5, 5), 0x0000FF);
    EXPECT_EQ(shown.pixel(shown.width() - 5, 5), 0xFFFFFF);
    EXPECT_EQ(shown.pixel(5, shown.height() - 5), 0xFFFFFF);
    // What the dialog shows is the played picture.
    const auto onScreen = currentDialog()->host->render();
    EXPECT_EQ(onScreen->pixel(f->geometry.x + 4, f->geometry.y + 4), 0x0000FF);
    struct Refused {
        int field, resource, error;
    } refused[] = {{1701, 54, 1015}, {1701, 53, 1015}, {1505, 52, 1006}};
    for (const Refused& r : refused) {
        WDialogPutImage(r.field, r.resource, 5);
        EXPECT_EQ(WInfoError(1), r.error) << r.field << " " << r.resource;
    }
    EXPECT_EQ(YYDialogFindField(1701)->picture.get(), &shown);  // a refused picture leaves the one shown
    WindowCloseAll();
    res::useCatalogue(nullptr);
}

// A static of the metafile style shows, from its dialog's start, the stored picture of its own
// id as played; a bitmap of the same id is not it, and without a picture it shows nothing.
TEST_F(MetafileSlots, AMetafileStaticShowsTheStoredPictureOfItsId) {
    redQuarter(0);
    const std::vector<std::uint8_t> picture = outputHooks().metafileBytes(0);
    const res::DataResource data[] = {{"KZVMETAFILE", 52, picture.data(), static_cast<int>(picture.size())}};
    res::Catalogue catalogue = res::programCatalogue();
    catalogue.data = data;
    res::useCatalogue(&catalogue);
    res::Control c{res::ControlClass::Static, 52, "", 0, 0, 40, 20, {}};
    c.style.add(res::Style::Metafile);
    const plat::FontSpec font;
    const plat::DialogBaseUnits base = plat::dialogBaseUnits(font);
    const Field f = prepareField(c, base, font);
    ASSERT_TRUE(f.picture);
    EXPECT_EQ(f.imageKind, 3);
    EXPECT_EQ(f.picture->width(), DisplayInfo.pixelsPerInch);
    EXPECT_EQ(f.picture->pixel(5, 5), 0x0000FF);
    for (const int id : {32110, 53}) {  // a bitmap's id; no resource at all
        c.id = id;
        const Field none = prepareField(c, base, font);
        EXPECT_EQ(none.picture, nullptr) << id;
        EXPECT_EQ(none.imageKind, 0) << id;
    }
    res::useCatalogue(nullptr);
}

}  // namespace
