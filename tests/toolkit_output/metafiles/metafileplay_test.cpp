// Metafile playback: pictures recorded by the metafile writer and played back agree with the
// same picture drawn directly; the box, turn and shift of the targets; sources that fail; and
// records whose sizes, counts and offsets lie, refused without reading past the buffer.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "platform/drawing/surface.h"
#include "tests/harness/testfiles.h"
#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/output/drivers/dcdrawlayer.h"
#include "toolkit/output/imagefiles/yyimageread.h"
#include "toolkit/output/metafiles/metafileplayer.h"
#include "toolkit/output/metafiles/metafilewriter.h"
#include "toolkit/output/metafiles/yymetafileplay.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture of width x height units: one unit a reference pixel of 254 dpi, so that an EMF's
// frame maps it one to one onto a box of its size; a WMF's window is one unit larger.
MetafileSetup setupOf(MetafileForm form, int width, int height) {
    MetafileSetup s;
    s.form = form;
    s.width = form == MetafileForm::Enhanced ? width : width - 1;
    s.height = form == MetafileForm::Enhanced ? height : height - 1;
    s.frameWidth = width * 10, s.frameHeight = height * 10;
    s.deviceWidth = s.deviceHeight = 1000, s.deviceDpi = 254;
    return s;
}

// Lines, figures and arcs on any canvas.
void drawPicture(plat::Canvas& c) {
    plat::Pen red;
    red.colour = 0x0000FF;
    red.width = 3;
    c.setPen(red);
    c.moveTo({10, 10});
    c.lineTo({190, 10});
    plat::Pen none;
    none.style = plat::Pen::Style::Null;
    plat::Brush blue;
    blue.colour = 0xFF0000;
    c.setPen(none);
    c.setBrush(blue);
    c.rectangle({20, 30, 60, 40});
    plat::Brush green;
    green.colour = 0x00A000;
    c.setBrush(green);
    c.polygon({{100, 30}, {180, 30}, {140, 90}});
    c.sector({60, 120}, 25, 0, 90);
    c.setPen(red);
    c.setBrush(blue);
    c.ellipse({120, 100, 60, 40});
}

Bytes recorded(MetafileForm form, int width, int height) {
    MetafileWriter w(setupOf(form, width, height));
    drawPicture(w);
    return w.finish();
}

std::vector<std::string> played(const Bytes& b, MetafileForm form, const MetafilePlacement& at) {
    plat::RecordingCanvas c(1000, 1000);
    playMetafile(b, form, c, at);
    return c.calls;
}

MetafilePlacement placed(int left, int top, int right, int bottom, int rotation = 0, int dx = 0, int dy = 0) {
    return {left, top, right, bottom, rotation, dx, dy, std::nullopt};
}

bool logged(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class MetafilePlay : public Output {
protected:
    void TearDown() override {
        setImageReadTarget(10, {});
        setImageReadTarget(11, {});
        PrinterDc.WindowOrgX = PrinterDc.WindowOrgY = 0;
        Output::TearDown();
    }
};

TEST_F(MetafilePlay, RecordedAndPlayedAgreesWithDrawnDirectly) {
    plat::Surface direct(200, 150);
    {
        plat::Canvas c(direct);
        drawPicture(c);
    }
    for (MetafileForm form : {MetafileForm::Enhanced, MetafileForm::Windows}) {
        plat::Surface back(200, 150);
        plat::Canvas c(back);
        ASSERT_TRUE(playMetafile(recorded(form, 200, 150), form, c, placed(0, 0, 199, 149)));
        const std::vector<plat::Point> samples{{100, 10}, {11, 11}, {40, 50}, {21, 31}, {78, 68}, {140, 50},
                                               {70, 110}, {150, 120}, {121, 120}, {5, 5}, {100, 140}, {50, 130}};
        for (plat::Point p : samples)
            EXPECT_EQ(back.pixel(p.x, p.y), direct.pixel(p.x, p.y)) << static_cast<int>(form) << " " << p.x << "," << p.y;
    }
}

// The box, then the turn: rotation 90 with the shift (500, 300) draws the picture's (10, 20) at (520, 290).
TEST_F(MetafilePlay, BoxTurnAndShift) {
    MetafileWriter w(setupOf(MetafileForm::Enhanced, 100, 100));
    w.setPixel({10, 20}, 255);
    const Bytes b = w.finish();
    const struct {
        MetafilePlacement at;
        const char* pixel;
    } cases[] = {
        {placed(0, 0, 99, 99, 90, 500, 300), "setPixel 520,290 255"},
        {placed(0, 0, 99, 99, 0, 7, -3), "setPixel 17,17 255"},
        {placed(0, 0, 99, 99, 180, 0, 0), "setPixel -10,-20 255"},
        {placed(0, 0, 99, 99, 270, 0, 0), "setPixel -20,10 255"},
        {placed(100, 50, 299, 249, 0, 0, 0), "setPixel 120,90 255"},  // twice the size
    };
    for (const auto& c : cases) EXPECT_TRUE(logged(played(b, MetafileForm::Enhanced, c.at), c.pixel)) << c.pixel;
}

// A WMF of window 600 x 400 on the printer with window origin (50, 40) into the box (300, 200,
// 899, 599) fills the page from (250, 160) over 600 x 400; one of window 7561 x 5401 into the
// metafile being recorded, box (100, 50, 300, 150), scales by 201/7561 and 101/5401.
TEST_F(MetafilePlay, ThePrinterAndMetafileTargets) {
    plat::RecordingCanvas page(2000, 2000), picture(2000, 2000);
    setImageReadTarget(10, {&page, std::nullopt});
    setImageReadTarget(11, {&picture, std::nullopt});
    PrinterDc.WindowOrgX = 50, PrinterDc.WindowOrgY = 40;
    MetafileWriter small(setupOf(MetafileForm::Windows, 600, 400));
    small.rectangle({0, 0, 600, 400});
    harness::writeFileBytes("small.wmf", small.finish());
    int error = -1;
    YYMetafilePlay(0, 300, 200, 899, 599, 10, 0, 0, 0, error, "small.wmf");
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(logged(page.calls, "rectangle 250,160 600x400"));

    MetafileSetup large = setupOf(MetafileForm::Windows, 7561, 5401);
    MetafileWriter big(large);
    big.setPixel({3780, 2700}, 0);
    Bytes b = placeableHeader(10500, 7500, 1000);
    const Bytes records = big.finish();
    b.insert(b.end(), records.begin(), records.end());
    harness::writeFileBytes("big.wmf", b);
    YYMetafilePlay(1, 100, 50, 300, 150, 11, 0, 0, 0, error, "big.wmf");
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(logged(picture.calls, "setPixel 200,100 0"));
}

TEST_F(MetafilePlay, SourcesThatFail) {
    plat::RecordingCanvas page(100, 100);
    setImageReadTarget(10, {&page, std::nullopt});
    int error = 0;
    YYMetafilePlay(2, 0, 0, 99, 99, 10, 0, 0, 0, error, "missing.emf");
    EXPECT_EQ(error, 1);
    // A folder is no file that opens (read, it would pass for a metafile that is not one).
    std::filesystem::create_directory("folder.emf");
    YYMetafilePlay(2, 0, 0, 99, 99, 10, 0, 0, 0, error, "folder.emf");
    EXPECT_EQ(error, 1);
    plat::clipboardPutText("no picture");
    YYMetafilePlay(2, 0, 0, 99, 99, 10, 0, 0, 0, error, "");
    EXPECT_EQ(error, 1095);
    harness::writeFileBytes("short.wmf", Bytes(21, 0));
    YYMetafilePlay(1, 0, 0, 99, 99, 10, 0, 0, 0, error, "short.wmf");
    EXPECT_EQ(error, 2);
    harness::writeFileBytes("text.emf", Bytes(200, 'x'));
    YYMetafilePlay(2, 0, 0, 99, 99, 10, 0, 0, 0, error, "text.emf");
    EXPECT_EQ(error, 2);
    YYMetafilePlay(2, 0, 0, 99, 99, 11, 0, 0, 0, error, "text.emf");
    EXPECT_EQ(error, 1066);  // no metafile being recorded
    EXPECT_TRUE(page.calls.empty());

    // The clipboard's EMF plays and stays.
    MetafileWriter w(setupOf(MetafileForm::Enhanced, 100, 100));
    w.setPixel({1, 2}, 0);
    const Bytes b = w.finish();
    plat::clipboardPutData("image/x-emf", std::vector<char>(b.begin(), b.end()));
    YYMetafilePlay(0, 0, 0, 99, 99, 10, 0, 0, 0, error, "");
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(logged(page.calls, "setPixel 1,2 0"));
    EXPECT_TRUE(plat::clipboardHasData("image/x-emf"));
}

void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Records that claim more than the buffer holds end the play or are left out; nothing is read
// past the bytes (the address sanitizer watches) and the lying figure is not drawn.
TEST_F(MetafilePlay, HostileRecordsAreRefused) {
    MetafileWriter w(setupOf(MetafileForm::Enhanced, 100, 100));
    w.polyline({{1, 1}, {2, 2}});
    w.text({5, 5}, "ab", plat::TextAlign::Left);
    w.rectangle({1, 1, 5, 5});
    const Bytes good = w.finish();
    // The offsets of the polyline, text and rectangle records.
    std::size_t polyline = 0, text = 0, rectangle = 0;
    for (std::size_t at = 0; at + 8 <= good.size();) {
        const std::uint32_t type = good[at] | good[at + 1] << 8, size = good[at + 4] | good[at + 5] << 8 | good[at + 6] << 16;
        if (type == 87 && !polyline) polyline = at;
        if (type == 84 && !text) text = at;
        if (type == 43) rectangle = at;
        at += size;
    }
    ASSERT_TRUE(polyline && text && rectangle);
    const struct {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        const char* absent;  // the call the lie must not produce
    } lies[] = {
        {"header size past the end", 4, 0x7FFFFFF0, "polyline 1,1 2,2"},
        {"record size past the end", polyline + 4, 0x10000, "polyline 1,1 2,2"},
        {"record size zero", polyline + 4, 0, "text 5,5 left ab"},
        {"point count past the record", polyline + 24, 0x40000000, "polyline 1,1 2,2"},
        {"text count past the record", text + 44, 0x7FFFFFFF, "text 5,5 left ab"},
        {"text offset past the record", text + 48, 0xFFFFFFF0, "text 5,5 left ab"},
        {"a corner far outside any picture", rectangle + 8, 0x80000205, "rectangle 1,1 5x5"},
    };
    ASSERT_TRUE(logged(played(good, MetafileForm::Enhanced, placed(0, 0, 99, 99)), "text 5,5 left ab"));
    for (const auto& lie : lies) {
        Bytes b = good;
        put32(b, lie.at, lie.value);
        EXPECT_FALSE(logged(played(b, MetafileForm::Enhanced, placed(0, 0, 99, 99)), lie.absent)) << lie.what;
    }
    // A WMF whose record claims more words than there are, and a polyline of more points than bytes.
    MetafileWriter wmf(setupOf(MetafileForm::Windows, 100, 100));
    wmf.polyline({{1, 1}, {2, 2}});
    Bytes b = wmf.finish();
    Bytes longer = b;
    put32(longer, 18, 0x7FFFFFFF);
    EXPECT_FALSE(logged(played(longer, MetafileForm::Windows, placed(0, 0, 99, 99)), "polyline 1,1 2,2"));
    for (std::size_t at = 18; at + 6 <= b.size();) {
        const std::size_t size = 2 * (b[at] | b[at + 1] << 8);
        if ((b[at + 4] | b[at + 5] << 8) == 0x0325) b[at + 6] = 0xFF, b[at + 7] = 0x7F;
        at += size;
    }
    for (const std::string& c : played(b, MetafileForm::Windows, placed(0, 0, 99, 99))) EXPECT_EQ(c.find("polyline"), std::string::npos);
}

}  // namespace
