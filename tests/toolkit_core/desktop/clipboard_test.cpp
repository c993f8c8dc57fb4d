// The clipboard: memory bitmaps put as images, and the round trips of text, pixels and the
// toolkit's picture format.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "platform/drawing/surface.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/desktop/clipboard.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/core/neighbours.h"

namespace {

// Colours are packed with red in the lowest byte, then green, then blue, so 0x0000FF is red.
constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Three memory-bitmap slots: number 1 a 40 x 30 bitmap, red with a blue top-left pixel, number
// 2 free, number 3 a white 5 x 5 bitmap.
class Clipboard : public Toolkit {
protected:
    void SetUp() override {
        Toolkit::SetUp();
        // The hooks and the slot count are shared by the whole process, so both are kept before
        // they are replaced and TearDown can put them back.
        saved = graphicsHooks();
        savedSlots = GraphicsState.bitmapSlots;
        bitmaps[0] = std::make_unique<plat::Surface>(40, 30, kRed);
        plat::Canvas(*bitmaps[0]).fill({0, 0, 1, 1}, kBlue);
        bitmaps[2] = std::make_unique<plat::Surface>(5, 5);
        GraphicsHooks h;
        // The hook counts slots from 0 while the bitmap numbers start at 1: number 3 is
        // bitmaps[2]. A free slot and an index out of range both give null. The lambda holds this
        // fixture's address, so it must not stay installed after the test.
        h.bitmapSurface = [this](int slot) -> plat::Surface* {
            return slot >= 0 && slot < 3 ? bitmaps[static_cast<std::size_t>(slot)].get() : nullptr;
        };
        setGraphicsHooks(h);
        GraphicsState.bitmapSlots = 3;
    }
    void TearDown() override {
        graphicsHooks() = saved;
        GraphicsState.bitmapSlots = savedSlots;
        Toolkit::TearDown();
    }
    std::array<std::unique_ptr<plat::Surface>, 3> bitmaps;
    GraphicsHooks saved;
    int savedSlots = 1;
};

int get(int code, int flags = 0) {
    // A query that leaves the result alone shows up as -99, which no test expects.
    int result = -99;
    YYClipboardGet(code, flags, result);
    return result;
}

TEST_F(Clipboard, OnlyABitmapInUseIsPut) {
    int error = 0;
    YYClipboardPutText(error, "kept", 10);
    // With three slots, 0, 4 and -1 lie outside 1 to 3, and 2 is free. The text put before must
    // survive each refusal, so the number has to be checked before the clipboard is emptied.
    for (int number : {0, 2, 4, -1}) {
        WClipboardPutBitmap(number);
        EXPECT_EQ(WInfoError(1), 1021) << number;
        EXPECT_EQ(plat::clipboardText(), "kept") << number;
    }
    EXPECT_EQ(WInfoBitmap(1, 1), 40);
    EXPECT_EQ(WInfoBitmap(1, 2), 30);
    EXPECT_EQ(WInfoBitmap(2, 1), 0);
    // Code 6 counts the free slots: of three, numbers 1 and 3 are in use, which leaves 1.
    EXPECT_EQ(WInfoBitmap(6), 1);
}

TEST_F(Clipboard, APutBitmapIsOneImageOfItsSizeUnchangedByLaterDrawing) {
    WClipboardPutBitmap(1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(plat::clipboardHasText());
    // Code 1 answers the kind of content: 2 for an image here, 1 for text, 3 for an enhanced
    // metafile and 6 for a toolkit picture in the tests below.
    EXPECT_EQ(get(1), 2);
    EXPECT_EQ(get(3, 2), 40);
    EXPECT_EQ(get(4, 2), 30);
    EXPECT_EQ(get(6), 0);
    EXPECT_EQ(get(7), -1);
    int result = 0, error = -1;
    YYClipboardCheckBitmap(result, error);
    EXPECT_EQ(error, 0);

    // The source turns green after the put. The pixels read back must still be blue and red, which
    // holds only if the clipboard has its own copy.
    plat::Canvas(*bitmaps[0]).fill({0, 0, 40, 30}, kGreen);
    std::vector<int> pixels(40 * 30, -1);
    YYClipboardGetPixels(pixels, error);
    EXPECT_EQ(error, 0);
    // Pixels run row by row from the top left: index 0 is the blue corner, 1 its right neighbour
    // and 1199 the bottom right.
    EXPECT_EQ(pixels[0], kBlue);
    EXPECT_EQ(pixels[1], kRed);
    EXPECT_EQ(pixels[40 * 30 - 1], kRed);

    // Back into the 5 x 5 bitmap: its top-left part only.
    YYClipboardGetBitmap(2, 5, 5, error);
    // The slot argument counts from 0 here, unlike the number WClipboardPutBitmap takes, so 2
    // means bitmap number 3.
    EXPECT_EQ(error, 0);
    EXPECT_EQ(bitmaps[2]->pixel(0, 0), kBlue);
    EXPECT_EQ(bitmaps[2]->pixel(4, 4), kRed);
    YYClipboardGetBitmap(1, 5, 5, error);  // a free slot
    EXPECT_EQ(error, 1066);

    // A size beyond the bitmap: an image of that size with the bitmap in its top-left part.
    YYClipboardPutBitmap(0, 50, 35, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(get(3, 2), 50);
    EXPECT_EQ(get(4, 2), 35);
    pixels.assign(50 * 35, -1);
    YYClipboardGetPixels(pixels, error);
    // A row is now 50 pixels long: indices 0 to 39 come from the bitmap, green since the fill
    // above, and index 40 is the first column beyond it, filled with 0.
    EXPECT_EQ(pixels[0], kGreen);
    EXPECT_EQ(pixels[39], kGreen);
    EXPECT_EQ(pixels[40], 0);
}

TEST_F(Clipboard, TextRoundTrip) {
    int error = -1;
    // The length 15 is given explicitly so that the view includes the NUL and "rest". The text
    // must end at the NUL, after 10 characters, although the block size of 40 would allow more.
    YYClipboardPutText(error, std::string_view("Pile group\0rest", 15), 40);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(get(1), 1);
    EXPECT_EQ(get(2, 1), 10);
    EXPECT_EQ(get(5), 0);
    EXPECT_EQ(get(6), -1);
    char text[12];
    int length = 0;
    YYClipboardGetText(length, error, text);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(length, 10);
    // The variable is padded with blanks and gets no terminating NUL: 10 characters and 2 blanks
    // fill the 12.
    EXPECT_EQ(std::string(text, 12), "Pile group  ");
    char shortText[4];
    YYClipboardGetText(length, error, shortText);
    EXPECT_EQ(error, 1023);
    EXPECT_EQ(std::string(shortText, 4), "Pile");
    int kind = 0;
    YYClipboardCheckBitmap(kind, error);
    EXPECT_EQ(error, 1095);
    // Slot 2 holds a bitmap, so the error can only come from the clipboard having no image.
    YYClipboardGetBitmap(2, 5, 5, error);
    EXPECT_EQ(error, 1095);
    std::vector<int> pixels(4);
    YYClipboardGetPixels(pixels, error);
    EXPECT_EQ(error, 1095);
    // The block size ends the text too.
    YYClipboardPutText(error, "Cap load", 3);
    EXPECT_EQ(plat::clipboardText(), "Cap");
}

TEST_F(Clipboard, PixelsRoundTripAndTooFewPixelsPutNothing) {
    // The three bytes of 0x123456 all differ, so channels swapped on the way out or back would be
    // noticed.
    const std::vector<int> pixels = {kRed, kGreen, kBlue, 0x123456, 0xFFFFFF, 0};
    int error = -1;
    YYClipboardPutPixels(pixels, 3, 2, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(get(3, 2), 3);
    EXPECT_EQ(get(4, 2), 2);
    std::vector<int> back(6, -1);
    YYClipboardGetPixels(back, error);
    EXPECT_EQ(back, pixels);
    // A 3 x 2 image needs 6 pixels and only 5 are given. The image put before must still be there
    // afterwards.
    YYClipboardPutPixels(std::vector<int>(5, kRed), 3, 2, error);
    EXPECT_EQ(error, 1066);
    YYClipboardGetPixels(back, error);
    EXPECT_EQ(back, pixels);
}

TEST_F(Clipboard, ToolkitPictureRoundTripTrustsNoHeader) {
    int error = -1;
    // Eight bytes are offered with a length of 5, so only "abcde" is stored; 7 and 9 are the width
    // and height.
    YYClipboardPutPicture(5, 7, 9, error, std::string_view("abcdefgh"));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(get(1), 6);
    EXPECT_EQ(get(2), 5);
    EXPECT_EQ(get(3), 7);
    EXPECT_EQ(get(4), 9);
    EXPECT_EQ(get(7), 6);
    char data[10] = {};
    int length = 0, width = 0, height = 0;
    YYClipboardGetPicture(10, length, width, height, error, data);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);
    EXPECT_EQ(std::string(data, 5), "abcde");
    // The first argument is the room to use, whatever the size of data: with 3 the picture is cut
    // to 3 bytes and error 1023 is set.
    YYClipboardGetPicture(3, length, width, height, error, data);
    EXPECT_EQ(error, 1023);
    EXPECT_EQ(length, 3);

    // A header that claims more than the data holds gives what is there.
    std::vector<char> forged(12 + 4, 'z');
    // The stored form is three 32-bit integers, length, width and height, followed by the data. Of
    // the 16 bytes here 12 are header, so 4 remain although the header claims 100000.
    const std::int32_t header[3] = {100000, 2, 2};
    std::memcpy(forged.data(), header, sizeof header);
    plat::clipboardPutData(kToolkitPictureFormat, forged);
    YYClipboardGetPicture(10, length, width, height, error, data);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(get(2), 4);
    plat::clipboardPutData(kToolkitPictureFormat, std::vector<char>(8, 'z'));  // no whole header
    YYClipboardGetPicture(10, length, width, height, error, data);
    EXPECT_EQ(error, 1095);
}

// Without the output layer there are no memory-metafile slots: nothing to put, nowhere to get
// a metafile to; a clipboard without one is a mismatch first.
TEST_F(Clipboard, MetafilesWithoutTheirSlots) {
    int w = 1, h = 1, pw = 1, ph = 1, error = 0;
    plat::clipboardPutText("pile");
    YYClipboardGetMetafile(0, w, h, pw, ph, error);
    EXPECT_EQ(error, 1095);
    // The format alone decides the first check, so 200 zero bytes are enough to get past 1095 to
    // the missing slot, error 1060.
    plat::clipboardPutData(kEnhancedMetafileFormat, std::vector<char>(200, 0));
    YYClipboardGetMetafile(0, w, h, pw, ph, error);
    EXPECT_EQ(error, 1060);
    YYClipboardPutMetafile(0, error);
    EXPECT_EQ(error, 1060);
    // The failed put has left the earlier metafile on the clipboard.
    EXPECT_TRUE(plat::clipboardHasData(kEnhancedMetafileFormat));
    int kind = 0;
    YYClipboardGet(1, 0, kind);
    EXPECT_EQ(kind, 3);
}

}  // namespace
