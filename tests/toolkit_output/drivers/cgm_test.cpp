// Binary CGM: the encoder's bytes, the CGM file driver and the picture recorder. Every file and
// picture is read back by a walker of our own written from the standard's encoding rules, and by
// the toolkit's extent scan.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/toolkit_output/drivers/cgmwalker.h"
#include "tests/toolkit_output/imagefixtures.h"
#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/cgmencoder.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/igrhardcopy.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"
#include "toolkit/output/imagefiles/yycgmfileinfo.h"
#include "toolkit/output/metafiles/memorypictures.h"
#include "toolkit/output/metafiles/yypictureelement.h"

namespace {

using fixtures::Bytes;

struct Extent {
    int pictures = 0, width = 0, height = 0, mode = 0;
    float scale = 0;
};

Extent readBack(const std::string& file, std::span<const std::uint8_t> memory = {}) {
    Extent x;
    YYCgmFileInfo(file, memory, x.pictures, x.width, x.height, x.mode, x.scale);
    return x;
}

void setPoints(const std::vector<std::pair<float, float>>& points) {
    PolygonWork.allocate(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) PolygonWork.x[i] = points[i].first, PolygonWork.y[i] = points[i].second;
    PolygonWork.count = static_cast<int>(points.size());
    ElementCount() = static_cast<int>(points.size());
}

void setLine(int n) {
    std::vector<std::pair<float, float>> points;
    for (int i = 1; i <= n; ++i) points.emplace_back(static_cast<float>(i % 700), static_cast<float>(i / 100));
    setPoints(points);
}

// The point count of a POLYLINE or POLYGON and its k-th point (from 1).
int pointCount(const CgmElement& e) { return static_cast<int>(e.parameters.size()) / 4; }
std::pair<int, int> pointOf(const CgmElement& e, int k) {
    return {e.word(4 * static_cast<std::size_t>(k - 1)), e.word(4 * static_cast<std::size_t>(k - 1) + 2)};
}

// A memory picture of CGM form as the current drawable.
class Recorded : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        GrState.colours.model = 2;
    }
    void TearDown() override {
        memoryPicturesRelease();
        CurrentDrawable.kind = DrawableWindow, CurrentDrawable.number = 0;
        Output::TearDown();
    }
    static RecordedPicture& picture(int width, int height, int capacity) {
        EXPECT_TRUE(recordedPictureCreate(1, width, height, capacity));
        MemoryMetafileRecord& r = *memoryMetafile(1);
        CurrentDrawable.kind = DrawablePicture, CurrentDrawable.number = 1;
        CurrentDrawable.width = r.vdcWidth, CurrentDrawable.height = r.vdcHeight;
        return r.picture;
    }
    static Bytes bytesOf(const RecordedPicture& p) {
        return Bytes(p.bytes.begin(), p.bytes.begin() + p.used);
    }
    // The picture of slot 2, selected for drawing the toolkit's own way, its header written.
    static void startRecordedPicture(int widthPoints, int heightPoints) {
        ASSERT_TRUE(recordedPictureCreate(2, widthPoints, heightPoints, 100000));
        IGrSelect(DrawablePicture, 2);
        GraphicsState.outputCount = 1;
        YYPictureElement(39);
    }
    // Ends the picture of slot 2 and reads what it recorded.
    static CgmWalk finishRecordedPicture() {
        YYPictureElement(19);
        return walkCgm(bytesOf(memoryMetafile(2)->picture));
    }
};

using CgmEncoding = Recorded;

TEST_F(CgmEncoding, HeadersWordsPolylinesColoursAndStrings) {
    RecordedPicture& p = picture(100, 100, 200);
    struct Case {
        const char* name;
        void (*write)();
        Bytes bytes;
    };
    const Case cases[] = {
        {"long-form POLYLINE header", [] { YYCgmRecHeader(4, 1, 31); }, {0x40, 0x3F}},
        {"FILL COLOUR header", [] { YYCgmRecHeader(5, 23, 4); }, {0x52, 0xE4}},
        {"-1 and 300", [] { YYCgmRecWord(-1), YYCgmRecWord(300); }, {0xFF, 0xFF, 0x01, 0x2C}},
        {"3-point polyline",
         [] {
             setPoints({{1.9f, 2}, {300, 4}, {-1.5f, 6}});
             YYCgmRecPolyline(1, 3);
         },
         {0x40, 0x3F, 0x00, 0x0C, 0, 1, 0, 2, 0x01, 0x2C, 0, 4, 0xFF, 0xFF, 0, 6}},
        {"colour", [] { YYCgmRecColour(5, 4, 255, 128, 0); }, {0x50, 0x84, 0xFF, 0x80, 0x00, 0x00}},
        {"5 characters", [] { YYCgmString("abcde"); }, {5, 'a', 'b', 'c', 'd', 'e'}},
        {"6 characters", [] { YYCgmString("abcdef"); }, {6, 'a', 'b', 'c', 'd', 'e', 'f', 0}},
        {"font name", [] { YYCgmFontName("abcdef"); }, {6, 'a', 'b', 'c', 'd', 'e', 'f'}},
        {"32-bit", [] { YYCgmInt32(-2); }, {0xFF, 0xFF, 0xFF, 0xFE}},
    };
    for (const Case& c : cases) {
        p.used = 0;
        c.write();
        EXPECT_TRUE(cgmRecorder().commit()) << c.name;
        EXPECT_EQ(bytesOf(p), c.bytes) << c.name;
    }
}

TEST_F(CgmEncoding, ShadedTriangleIsFortyEightBytes) {
    RecordedPicture& p = picture(100, 100, 200);
    setPoints({{10, 20}, {40, 20}, {10, 60.7f}});
    ShadedPolygon.allocate(3);
    ShadedPolygon.PointsColour = {IGrRGB(255, 0, 0), IGrRGB(0, 255, 0), IGrRGB(0, 0, 255)};
    int done = 1;
    YYCgmRecTriangles({1, 2, 3}, 3, 1, done);
    cgmRecorder().commit();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(bytesOf(p), (Bytes{0x53, 0xE4, 0, 10, 0, 20,                         // FILL REFERENCE POINT
                                 0x55, 0x76, 0, 3, 0, 30, 0, 0, 0, 0, 0, 40, 0, 0,  // INTERPOLATED INTERIOR
                                 255, 0, 0, 0, 255, 0, 0, 0, 255, 0,
                                 0x52, 0xC2, 0, 6,                                  // INTERIOR STYLE
                                 0x40, 0xEC, 0, 10, 0, 20, 0, 40, 0, 20, 0, 10, 0, 60}));  // POLYGON
}

TEST_F(CgmEncoding, RecorderRefusesAnElementThatDoesNotFitWhole) {
    RecordedPicture& p = picture(100, 100, 10);
    WErrorReportMode(0);
    // Twelve bytes in six calls: nothing of them lands.
    YYCgmRecHeader(5, 3, 10);
    for (int i = 0; i < 5; ++i) YYCgmRecWord(i);
    EXPECT_FALSE(cgmRecorder().commit());
    EXPECT_EQ(p.used, 0);
    EXPECT_EQ(WInfoError(1), 1062);
    YYCgmRecHeader(5, 2, 2), YYCgmRecWord(1);
    EXPECT_TRUE(cgmRecorder().commit());
    EXPECT_EQ(bytesOf(p), (Bytes{0x50, 0x42, 0, 1}));
    // Six left: an eight-byte element in two calls leaves no partial bytes behind.
    YYCgmRecHeader(4, 1, 8);
    YYCgmRecPoint(1, 2), YYCgmRecPoint(3, 4);
    EXPECT_FALSE(cgmRecorder().commit());
    EXPECT_EQ(p.used, 4);
}

// The driver with a drawable of the default picture's size: drawable units are points.
class CgmDriver : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        pictureDrawable(756, 540);
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Cgm);
    }
    static void begin(const std::string& name) { beginPicture(name); }
    static CgmWalk end(const std::string& name) {
        endPicture();
        const Bytes bytes = fixtures::readFile(name);
        CgmWalk w = walkCgm(bytes);
        EXPECT_EQ(w.error, "") << name;
        const Extent x = readBack(name);
        EXPECT_EQ(x.pictures, 1) << name;
        const CgmElement* extent = w.first(2, 6);
        EXPECT_TRUE(extent && x.width == extent->word(4) && x.height == extent->word(6)) << name;
        std::array<int, 3> info{};
        IGrFileInfo(name, info, 3);
        EXPECT_EQ(info, (std::array<int, 3>{GraphicsFileCgm, x.width, x.height})) << name;
        return w;
    }
    static void colour(int red, int green, int blue) {
        GrState.colours.current.rgb = IGrRGB(red, green, blue);
        YYDriverRequest(3);
    }
};

TEST_F(CgmDriver, ProbeAndSetUp) {
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth) = 100;
    ElementCount() = -999;
    YYDriverRequest(1);
    EXPECT_EQ(ElementCount(), 9);
    EXPECT_EQ(HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth), 100);
    ElementCount() = 0;
    YYDriverRequest(1);
    EXPECT_EQ(HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth), 756);
    EXPECT_EQ(HardcopyState.HardcopyOption(HardcopyOptionCode::PictureHeight), 540);
    EXPECT_EQ(HardcopyState.HardcopyOption(HardcopyOptionCode::CgmFontNames), 2);
    EXPECT_EQ(HardcopyState.Device.ShadeCapability, 2);
    EXPECT_EQ(HardcopyState.DriverKind, 9);
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), "dorvplot.cgm");
    EXPECT_EQ(DeviceCapabilities.hardcopy, "00000110111111100010011011100");
}

TEST_F(CgmDriver, VdcExtentAndMetricScaleByResolution) {
    struct Case {
        int dpi, width, height;
        float scale;
    };
    // 756 x 540 points; at 4000 dpi 42000 units are scaled down to 32767.
    for (const Case c : {Case{600, 6300, 4500, 25.4f / 600}, Case{4000, 32767, 23405, 25.4f / 4000 * 42000 / 32767}}) {
        const std::string name = "extent" + std::to_string(c.dpi) + ".cgm";
        HardcopyState.DeviceDpiX = HardcopyState.DeviceDpiY = c.dpi;
        begin(name);
        YYDriverRequest(2);
        const CgmWalk w = end(name);
        const CgmElement* extent = w.first(2, 6);
        ASSERT_TRUE(extent);
        EXPECT_EQ(extent->parameters, (Bytes{0, 0, 0, 0, static_cast<std::uint8_t>(c.width >> 8),
                                             static_cast<std::uint8_t>(c.width & 255),
                                             static_cast<std::uint8_t>(c.height >> 8),
                                             static_cast<std::uint8_t>(c.height & 255)}));
        const Extent x = readBack(name);
        EXPECT_EQ(x.mode, 1);
        EXPECT_NEAR(x.scale, c.scale, 1e-7) << c.dpi;
        // The drawable's far corner lands inside the extent.
        EXPECT_EQ(static_cast<int>(HardcopyState.DeviceScaleX * 756), c.width);
    }
    const Bytes bytes = fixtures::readFile("extent600.cgm");
    const CgmWalk w = walkCgm(bytes);
    const CgmElement* scaling = w.first(2, 1);
    ASSERT_TRUE(scaling);
    const Bytes head(bytes.begin() + static_cast<long>(scaling->offset), bytes.begin() + static_cast<long>(scaling->offset) + 6);
    EXPECT_EQ(head, (Bytes{0x20, 0x26, 0x00, 0x01, 0x3D, 0x2D}));
}

TEST_F(CgmDriver, DescriptorTitlesAndFontLists) {
    struct Case {
        std::string title;  // "" none
        int fonts;
        bool longForm;
        std::string first, last;
        int fontBytes;
    };
    const Case cases[] = {
        {"", 2, false, "Courier New", "Symbol Bold Italic", 260},
        {std::string(29, 't'), 0, false, "COURIER", "SYMBOL", 204},
        {std::string(30, 't'), 1, true, "Courier", "Symbol", 204},
    };
    int k = 0;
    for (const Case& c : cases) {
        const std::string name = "title" + std::to_string(++k) + ".cgm";
        HardcopyState.HardcopyOption(HardcopyOptionCode::CgmFontNames) = c.fonts;
        IGrHardcopy(name, c.title);
        const CgmWalk w = end(name);
        const CgmElement& title = w.elements.front();
        EXPECT_EQ(title.longForm, c.longForm) << name;
        EXPECT_EQ(title.text(0), c.title.empty() ? "Dorvaskelle CGM file" : c.title);
        EXPECT_EQ(w.first(1, 2)->text(0), "Dorvaskelle CGM driver v4");
        const CgmElement* fonts = w.first(1, 13);
        ASSERT_TRUE(fonts);
        EXPECT_EQ(fonts->partitions, std::vector<int>{c.fontBytes});
        std::vector<std::string> names;
        for (std::size_t at = 0; at < fonts->parameters.size() && fonts->parameters[at] != 0; at += 1 + fonts->parameters[at])
            names.push_back(fonts->text(at));
        ASSERT_EQ(names.size(), 16u) << name;
        EXPECT_EQ(names.front(), c.first);
        EXPECT_EQ(names.back(), c.last);
        EXPECT_EQ(w.first(0, 3)->text(0), "Dorvaskelle CGM data");
    }
}

TEST_F(CgmDriver, LongPolylinesAreSplitAndPolygonsCut) {
    begin("lines.cgm");
    setLine(8192);
    YYDriverRequest(32);
    setLine(9000);
    YYDriverRequest(15);
    const CgmWalk w = end("lines.cgm");
    const auto lines = w.all(4, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(pointCount(*lines[0]), 8191);
    EXPECT_EQ(pointCount(*lines[1]), 2);
    EXPECT_EQ(pointOf(*lines[1], 1), pointOf(*lines[0], 8191));
    const float s = HardcopyState.DeviceScaleX;
    EXPECT_EQ(pointOf(*lines[1], 2).first, static_cast<int>(static_cast<float>(8192 % 700) * s));
    const CgmElement* polygon = w.first(4, 7);
    ASSERT_TRUE(polygon);
    EXPECT_EQ(pointCount(*polygon), 8191);
}

TEST_F(CgmDriver, AttributesOnlyWhenTheyChange) {
    HardcopyState.HardcopyOption(HardcopyOptionCode::ColourChange) = 2;
    begin("colours.cgm");
    ElementX(1) = 10, ElementY(1) = 10, ElementX(2) = 100, ElementY(2) = 50;
    colour(255, 255, 255);
    YYDriverRequest(2);
    colour(255, 255, 255);
    YYDriverRequest(2);
    colour(250, 250, 240);
    YYDriverRequest(2);
    HardcopyState.HardcopyOption(HardcopyOptionCode::LineJoinOption) = 1;
    YYDriverRequest(36);
    YYDriverRequest(36);
    const CgmWalk w = end("colours.cgm");
    const auto colours = w.all(5, 4);
    ASSERT_EQ(colours.size(), 2u);  // white turned black, once; then the near-white kept as it is
    EXPECT_EQ(colours[0]->parameters, (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(colours[1]->parameters, (Bytes{250, 250, 240, 0}));
    EXPECT_EQ(w.count(4, 1), 3);
    ASSERT_EQ(w.count(5, 38), 1);
    EXPECT_EQ(w.first(5, 38)->word(0), 3);
    // 5 tenths of a point: 5 x 6300 / 7560 VDC units.
    EXPECT_EQ(w.first(5, 3)->word(0), 4);
}

TEST_F(CgmDriver, ImagesAsCellArrays) {
    using fixtures::pngImage;
    fixtures::writeFile("flat.png", pngImage(3, 2, 8, 2, Bytes{0, 9, 8, 7, 9, 8, 7, 9, 8, 7, 0, 9, 8, 7, 9, 8, 7, 9, 8, 7}));
    Bytes wide{0};
    for (int i = 0; i < 7000; ++i) wide.push_back(static_cast<std::uint8_t>(i & 255)), wide.push_back(static_cast<std::uint8_t>(i >> 8)), wide.push_back(1);
    fixtures::writeFile("wide.png", pngImage(7000, 1, 8, 2, wide));
    begin("images.cgm");
    ClipWindow.left = 10, ClipWindow.bottom = 20, ClipWindow.right = 110, ClipWindow.top = 120;
    WErrorReportMode(0);
    OutputName() = "missing.png";
    ElementIX(2) = 3, ElementIY(2) = 2;
    YYDriverRequest(38);
    EXPECT_NE(ElementReply(), 0);
    EXPECT_EQ(WInfoError(1), ElementReply());
    OutputName() = "flat.png";
    YYDriverRequest(38);
    EXPECT_EQ(ElementReply(), 0);
    OutputName() = "wide.png";
    ElementIX(2) = 7000, ElementIY(2) = 1;
    YYDriverRequest(38);
    EXPECT_EQ(ElementReply(), 0);
    // Turned a quarter: the image's last column becomes the cell array's top row.
    fixtures::writeFile("pair.png", pngImage(2, 1, 8, 2, Bytes{0, 255, 0, 0, 0, 0, 255}));
    OutputName() = "pair.png";
    ElementIX(2) = 2, ElementIY(2) = 1;
    GrState.area.rotation = 90;
    YYDriverRequest(38);
    GrState.area.rotation = 0;
    // 40000 columns do not fit the cell array's 16-bit counts: refused, nothing recorded.
    fixtures::writeFile("long.png", pngImage(40000, 1, 8, 2, Bytes(120001, 0)));
    OutputName() = "long.png";
    ElementIX(2) = 40000, ElementIY(2) = 1;
    YYDriverRequest(38);
    EXPECT_EQ(ElementReply(), 27);
    const CgmWalk w = end("images.cgm");
    const auto cells = w.all(4, 9);
    ASSERT_EQ(cells.size(), 3u);  // none of the missing file
    EXPECT_EQ(cells[0]->partitions, (std::vector<int>{20, 6, 6}));
    const Bytes bytes = fixtures::readFile("images.cgm");
    const std::size_t rows = cells[0]->offset + 2 + 2 + 20;
    EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(rows), bytes.begin() + static_cast<long>(rows) + 16),
              (Bytes{0x80, 0x06, 0, 3, 9, 8, 7, 0, 0x00, 0x06, 0, 3, 9, 8, 7, 0}));
    const CgmElement& flat = *cells[0];
    const float sx = HardcopyState.DeviceScaleX, sy = HardcopyState.DeviceScaleY;
    EXPECT_EQ(flat.word(0), static_cast<int>(10 * sx));   // P at the top left
    EXPECT_EQ(flat.word(2), static_cast<int>(120 * sy));
    EXPECT_EQ(flat.word(12), 3);
    EXPECT_EQ(flat.word(14), 2);
    // 7000 runs: 6552 fill one partition, the row goes on in the next.
    EXPECT_EQ(cells[1]->partitions, (std::vector<int>{20, 5 * 6552, 5 * 448}));
    EXPECT_EQ(cells[1]->word(20 + 5 * 6552), 1);
    EXPECT_EQ(cells[1]->parameters[20 + 5 * 6552 + 2], 6552 & 255);
    const CgmElement& pair = *cells[2];
    EXPECT_EQ(pair.word(12), 1);  // one column, two rows
    EXPECT_EQ(pair.word(14), 2);
    EXPECT_EQ(Bytes(pair.parameters.begin() + 20, pair.parameters.end()), (Bytes{0, 1, 0, 0, 255, 0, 0, 1, 255, 0, 0, 0}));
}

// Cell counts are 16-bit integers: an image of 32768 columns would wrap to a negative count, so
// it is refused (27) and no cell array is written.
TEST_F(CgmDriver, AnImageWiderThanACellCountHoldsIsRefused) {
    using fixtures::pngImage;
    Bytes row{0};
    for (int i = 0; i < 32768; ++i) row.insert(row.end(), {9, 8, 7});
    fixtures::writeFile("huge.png", pngImage(32768, 1, 8, 2, row));
    begin("huge.cgm");
    OutputName() = "huge.png";
    ElementIX(2) = 32768, ElementIY(2) = 1;
    YYDriverRequest(38);
    EXPECT_EQ(ElementReply(), 27);
    const CgmWalk w = end("huge.cgm");
    EXPECT_TRUE(w.all(4, 9).empty());
}

TEST_F(CgmDriver, ShapesTextAndShadedPolygons) {
    begin("shapes.cgm");
    GrState.fill.style = 4;
    ElementShapeKind() = 6;
    YYDriverRequest(41);
    setPoints({{10, 10}, {200, 10}, {200, 100}, {10, 100}});
    ShadedPolygon.allocate(4);
    ShadedPolygon.PointsColour = {IGrRGB(255, 0, 0), IGrRGB(0, 255, 0), IGrRGB(0, 0, 255), IGrRGB(9, 9, 9)};
    YYDriverRequest(40);
    ElementX(1) = 300, ElementY(1) = 200, ElementX(2) = 50, ElementY(2) = 25, ElementAngle() = 0;
    YYDriverRequest(5);
    YYDriverRequest(4);
    ElementX(3) = 0, ElementY(3) = 1.5707964f, ElementX(4) = 0, ElementY(4) = 90, ElementCount() = 1;
    YYDriverRequest(13);
    // A radius far beyond the page still gives a polygon whose length fits its length word.
    ElementX(2) = ElementY(2) = 1e7f;
    ElementCount() = 0;
    ElementY(4) = 270, ElementY(3) = 4.712389f;
    YYDriverRequest(13);
    ElementX(1) = 10, ElementY(1) = 300, ElementX(3) = 110, ElementY(3) = 300;
    ElementText() = std::string(300, 'x');
    ElementIX(1) = 300;
    TextState.pitchState = 2;
    YYDriverRequest(22);
    ElementX(1) = 0, ElementY(1) = 0, ElementX(2) = 2000, ElementY(2) = 2000;
    ClipWindow.left = 5, ClipWindow.bottom = 6, ClipWindow.right = 700, ClipWindow.top = 500;
    YYDriverRequest(9);
    // A stroke-font text of several characters (the toolkit sends one at a time) keeps its length.
    ElementX(1) = 20, ElementY(1) = 40;
    ElementText() = "abc";
    ElementIX(1) = 3;
    TextState.pitchState = 1;
    YYDriverRequest(22);
    const CgmWalk w = end("shapes.cgm");
    const CgmElement* stroked = w.first(4, 4);
    ASSERT_TRUE(stroked);
    EXPECT_EQ(stroked->partitions, std::vector<int>{7 + 3});
    EXPECT_EQ(stroked->text(6), "abc");
    EXPECT_EQ(w.count(5, 43), 2);  // two shaded triangles
    ASSERT_EQ(w.count(4, 17), 2);
    const CgmElement& ellipse = *w.first(4, 17);
    const float sx = HardcopyState.DeviceScaleX, sy = HardcopyState.DeviceScaleY;
    EXPECT_EQ(ellipse.word(4), static_cast<int>(350 * sx));  // the first conjugate diameter's end
    EXPECT_EQ(ellipse.word(10), static_cast<int>(225 * sy));
    EXPECT_EQ(w.count(5, 30), 2);  // edge visibility on and off around the outline
    // A quarter pie: centre, the arc's points, its end point.
    const auto polygons = w.all(4, 7);
    ASSERT_GE(polygons.size(), 2u);
    EXPECT_EQ(pointCount(*polygons.back()), 8191);
    const CgmElement& pie = *polygons[polygons.size() - 2];
    const float step = 3.1415927f / (50 * 75 / 756 + 25);
    const int k = static_cast<int>(std::ceil(1.5707964f / step));
    EXPECT_EQ(pointCount(pie), k + 2);
    EXPECT_EQ(pointOf(pie, 1), std::make_pair(static_cast<int>(300 * sx), static_cast<int>(200 * sy)));
    EXPECT_EQ(pointOf(pie, k + 2), std::make_pair(static_cast<int>(300 * sx), static_cast<int>(225 * sy)));
    // A text cut to 254 characters, in the long form.
    const CgmElement* text = w.first(4, 5);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->longForm);
    EXPECT_EQ(text->partitions, std::vector<int>{254 + 11});
    EXPECT_EQ(text->text(10), std::string(254, 'x'));
    EXPECT_EQ(text->word(0), static_cast<int>(std::lround(100 * HardcopyState.RotatedScaleX)));
    // Its height: a quarter more than the character height written last.
    const CgmElement* height = w.first(5, 15);
    ASSERT_TRUE(height);
    EXPECT_EQ(text->word(2), static_cast<int>(std::lround(height->word(0) * 1.25)));
    // The rectangle inside the clip.
    const CgmElement* rectangle = w.first(4, 11);
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(pointOf(*rectangle, 1), std::make_pair(static_cast<int>(5 * sx), static_cast<int>(6 * sy)));
    EXPECT_EQ(pointOf(*rectangle, 2), std::make_pair(static_cast<int>(700 * sx), static_cast<int>(500 * sy)));
}

TEST_F(CgmDriver, FontIndexByFamilyAndStyle) {
    begin("fonts.cgm");
    struct Case {
        int family, style, index;
    };
    // Four faces of each family: bold is bit 0 of the style, italic bit 1 (underline, bit 2,
    // plays no part). Family 0 would fall before the list's first font: it takes Courier's.
    const Case cases[] = {{2, 3, 8}, {4, 6, 15}, {3, 1, 10}, {0, 1, 2}, {1, 0, 1}};
    for (const Case& c : cases) {
        TextState.deviceVariant = c.family, TextState.style = c.style;
        YYDriverRequest(21);
        YYDriverRequest(21);  // the same font again writes nothing
    }
    TextState.deviceVariant = 1, TextState.style = 0;
    const CgmWalk w = end("fonts.cgm");
    const auto fonts = w.all(5, 10);
    ASSERT_GE(fonts.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(fonts[fonts.size() - std::size(cases) + i]->word(0), cases[i].index) << i;
}

// LibreOffice's CGM import, an outside reader, draws the driver's file: a red rectangle and a
// blue disc on the black background CGM pictures start with. It places the picture on its own
// page, as wide as the page, so the shapes' centres are looked for there.
TEST_F(CgmDriver, AnOutsideReaderDrawsTheFile) {
    begin("outside.cgm");
    GrState.fill.style = 4;
    ClipWindow.left = 0, ClipWindow.bottom = 0, ClipWindow.right = 756, ClipWindow.top = 540;
    colour(255, 0, 0);
    YYDriverRequest(41);
    ElementX(1) = 100, ElementY(1) = 300, ElementX(2) = 300, ElementY(2) = 500;
    YYDriverRequest(9);
    colour(0, 0, 255);
    YYDriverRequest(41);
    ElementX(1) = 550, ElementY(1) = 400, ElementX(2) = ElementY(2) = 80, ElementAngle() = 0;
    YYDriverRequest(5);
    end("outside.cgm");
    ASSERT_EQ(std::system("soffice --headless -env:UserInstallation=file://$PWD/office --convert-to pdf "
                          "outside.cgm >/dev/null 2>&1 && pdftoppm -r 40 -png -singlefile outside.pdf outside"),
              0);
    const float k = 40.0f / 72 * 794 / 756;  // pixels per point of the picture
    auto at = [&](float x, float y) { return Output::pixel("outside.png", static_cast<int>(x * k), static_cast<int>((540 - y) * k)); };
    EXPECT_EQ(at(200, 400), "#FF0000");
    EXPECT_EQ(at(550, 400), "#0000FF");
    EXPECT_EQ(at(420, 400), "#000000");
}

using CgmRecorder = Recorded;

TEST_F(CgmRecorder, PictureHeaderSizesTheExtent) {
    struct Case {
        int width, height, vdcWidth, vdcHeight;
        float scale;
    };
    for (const Case c : {Case{612, 792, 5100, 6600, 0.0423333f}, Case{4000, 2000, 32767, 16383, 0.0423333f * 33333 / 32767}}) {
        const RecordedPicture& p = picture(c.width, c.height, 4000);
        YYPictureElement(39);
        YYPictureElement(19);
        const Bytes bytes = bytesOf(p);
        const CgmWalk w = walkCgm(bytes);
        EXPECT_EQ(w.error, "");
        const Extent x = readBack("", bytes);
        EXPECT_EQ(x.width, c.vdcWidth);
        EXPECT_EQ(x.height, c.vdcHeight);
        EXPECT_EQ(x.pictures, 1);
        EXPECT_EQ(x.mode, 1);
        EXPECT_NEAR(x.scale, c.scale, 1e-6);
        EXPECT_EQ(memoryMetafile(1)->vdcWidth, c.vdcWidth);
        EXPECT_EQ(w.first(1, 13)->partitions, std::vector<int>{260});
    }
}

// While a picture records, the text info's character cell is in the picture's VDC units:
// 5100 x 10 / 1001 = 50.9 and 6600 x 20 / 801 = 164.8, truncated.
TEST_F(CgmRecorder, TheCharacterCellIsGivenInThePicturesUnits) {
    picture(612, 792, 4000);
    YYPictureElement(39);
    GrAreaGroup& a = GrState.area;
    a.textFrameWidth = 1001, a.textFrameHeight = 801, a.textAreaWidth = 500, a.textAreaHeight = 400;
    TextState.charWidth = 0.02f, TextState.charHeight = 0.05f;
    YYPictureElement(21);
    EXPECT_EQ(YYGrTextInfo(19), 50);
    EXPECT_EQ(YYGrTextInfo(20), 164);
}

TEST_F(CgmRecorder, LongPolylinesAndTexts) {
    const RecordedPicture& p = picture(612, 792, 200000);
    YYPictureElement(39);
    setLine(10000);
    YYPictureElement(32);
    ElementCells.fx[0] = 100, ElementCells.fy[0] = 100, ElementCells.fx[2] = 300, ElementCells.fy[2] = 100;
    TextState.pitchState = 2;
    for (int n : {19, 20}) {
        TextElement.text = std::string(static_cast<std::size_t>(n), 'a');
        TextElement.count = n;
        TextElement.x = 100, TextElement.y = 100, TextElement.end2X = 300, TextElement.end2Y = 100;
        YYPictureElement(22);
    }
    // A stroke-font character goes as TEXT at its reference point.
    TextState.pitchState = 1;
    TextElement.text = "b", TextElement.count = 1;
    YYPictureElement(22);
    YYPictureElement(19);
    const CgmWalk w = walkCgm(bytesOf(p));
    EXPECT_EQ(w.error, "");
    ASSERT_EQ(w.count(4, 4), 1);
    EXPECT_EQ(w.first(4, 4)->partitions, std::vector<int>{8});
    EXPECT_EQ(w.first(4, 4)->text(6), "b");
    const auto lines = w.all(4, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(pointCount(*lines[0]), 8191);
    EXPECT_EQ(pointCount(*lines[1]), 1810);
    EXPECT_EQ(pointOf(*lines[1], 1), pointOf(*lines[0], 8191));
    EXPECT_EQ(pointOf(*lines[1], 1), std::make_pair(8191 % 700, 81));  // truncation alone
    const auto texts = w.all(4, 5);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(texts[0]->longForm);
    EXPECT_EQ(texts[0]->partitions, std::vector<int>{30});
    EXPECT_TRUE(texts[1]->longForm);
    EXPECT_EQ(texts[1]->partitions, std::vector<int>{31});
    EXPECT_EQ(texts[1]->word(0), 200);  // the text's extent
    EXPECT_EQ(readBack("", bytesOf(p)).width, 5100);
}

// A count byte of 255 announces the long string form to a reader: the longest text the toolkit
// holds goes out one character shorter instead of unreadable.
TEST_F(CgmRecorder, TheLongestTextKeepsTheShortStringForm) {
    const RecordedPicture& p = picture(612, 792, 200000);
    YYPictureElement(39);
    TextState.pitchState = 2;
    TextElement.text = std::string(255, 'a');
    TextElement.count = 255;
    TextElement.x = 100, TextElement.y = 100, TextElement.end2X = 300, TextElement.end2Y = 100;
    YYPictureElement(22);
    YYPictureElement(19);
    const CgmWalk w = walkCgm(bytesOf(p));
    EXPECT_EQ(w.error, "");
    ASSERT_EQ(w.count(4, 5), 1);
    const CgmElement& text = *w.first(4, 5);
    ASSERT_GT(text.parameters.size(), 10u);
    EXPECT_EQ(text.parameters[10], 254);
    EXPECT_EQ(text.text(10), std::string(254, 'a'));
}

// An ellipse's centre and first radius are their whole units: (5.6, 5.6) with radii 10.7 has its
// centre at (5, 5) and its conjugate diameters end at (15, 5) and (5, 15).
TEST_F(CgmRecorder, EllipseFromTheWholeCentreAndRadius) {
    const RecordedPicture& p = picture(612, 792, 4000);
    YYPictureElement(39);
    ElementX(1) = ElementY(1) = 5.6f, ElementIX(1) = ElementIY(1) = 5;
    ElementX(2) = ElementY(2) = 10.7f, ElementIX(2) = 10;
    ElementAngle() = 0;
    YYPictureElement(5);
    YYPictureElement(19);
    const CgmWalk w = walkCgm(bytesOf(p));
    EXPECT_EQ(w.error, "");
    const CgmElement* ellipse = w.first(4, 17);
    ASSERT_TRUE(ellipse);
    EXPECT_EQ(pointOf(*ellipse, 1), std::make_pair(5, 5));
    EXPECT_EQ(pointOf(*ellipse, 2), std::make_pair(15, 5));
    EXPECT_EQ(pointOf(*ellipse, 3), std::make_pair(5, 15));
}

// A filled quadrilateral and triangle are short POLYGON elements of their corners; a filled
// polygon keeps the long form, whatever its size.
TEST_F(CgmRecorder, CornerShapesAreShortPolygons) {
    const RecordedPicture& p = picture(612, 792, 4000);
    YYPictureElement(39);
    for (int i = 0; i < 4; ++i) ElementCells.x[static_cast<std::size_t>(i)] = 10 * (i + 1), ElementCells.y[static_cast<std::size_t>(i)] = 5 * (i + 1);
    YYPictureElement(7);
    YYPictureElement(11);
    setPoints({{1, 2}, {3, 4}, {5, 6}});
    YYPictureElement(15);
    YYPictureElement(19);
    const CgmWalk w = walkCgm(bytesOf(p));
    EXPECT_EQ(w.error, "");
    const auto polygons = w.all(4, 7);
    ASSERT_EQ(polygons.size(), 3u);
    struct Case {
        bool longForm;
        int length;
        std::pair<int, int> last;
    };
    const Case cases[] = {{false, 16, {40, 20}}, {false, 12, {30, 15}}, {true, 12, {5, 6}}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(polygons[k]->longForm, cases[k].longForm) << k;
        EXPECT_EQ(polygons[k]->partitions, std::vector<int>{cases[k].length}) << k;
        EXPECT_EQ(pointOf(*polygons[k], cases[k].length / 4), cases[k].last) << k;
    }
}

// Each join and cap element is recorded, also one that repeats the last.
TEST_F(CgmRecorder, EveryLineJoinAndCapIsRecorded) {
    const RecordedPicture& p = picture(612, 792, 4000);
    YYPictureElement(39);
    GrState.lines.join = 0, GrState.lines.cap = 1;
    for (int times = 0; times < 2; ++times) YYPictureElement(36), YYPictureElement(37);
    YYPictureElement(19);
    const CgmWalk w = walkCgm(bytesOf(p));
    EXPECT_EQ(w.error, "");
    const auto joins = w.all(5, 38), caps = w.all(5, 37);
    ASSERT_EQ(joins.size(), 2u);
    ASSERT_EQ(caps.size(), 2u);
    for (const CgmElement* e : joins) EXPECT_EQ(e->word(0), 2);
    for (const CgmElement* e : caps) EXPECT_EQ(std::make_pair(e->word(0), e->word(2)), std::make_pair(3, 1));
}

TEST_F(CgmRecorder, DrawingIntoTheSelectedPicture) {
    // A full picture refuses whole elements and goes on with those that still fit.
    ASSERT_TRUE(recordedPictureCreate(2, 612, 792, 100000));
    IGrSelect(DrawablePicture, 2);
    EXPECT_EQ(CurrentDrawable.kind, DrawablePicture);
    EXPECT_EQ(CurrentDrawable.width, 5100);
    GraphicsState.outputCount = 1;
    YYPictureElement(39);
    IGrColourMode(24);
    IGrColourN(IGrRGB(0, 0, 255));
    IGrMoveTo(0.1f, 0.1f);
    IGrLineTo(0.5f, 0.5f);
    IGrLineTo(0.9f, 0.1f);
    YYPictureElement(18);
    IGrLineTo(0.9f, 0.9f);
    const CgmWalk w = finishRecordedPicture();
    EXPECT_EQ(w.error, "");
    EXPECT_EQ(w.count(4, 1), 3);
    EXPECT_EQ(w.count(5, 4), 2);  // once, and again after the caches were forgotten
}

// A circle drawn into a picture is recorded round, as the screen draws it, also where the user
// units run twice as far across as up: its second radius is the one the drawing worked out, not
// one scaled again by the unit ranges (which would record a 2:1 ellipse here).
TEST_F(CgmRecorder, ACircleIsRecordedRoundWhateverTheUnitRanges) {
    ASSERT_NO_FATAL_FAILURE(startRecordedPicture(720, 360));  // 6000 by 3000 units
    IGrUnits(0, 0, 10, 5);
    IGrCircle(5, 2.5f, 1);
    IGrUnits(0, 0, 1, 1);
    const CgmWalk w = finishRecordedPicture();
    EXPECT_EQ(w.error, "");
    const CgmElement* ellipse = w.first(4, 17);
    ASSERT_TRUE(ellipse);
    const auto centre = pointOf(*ellipse, 1), across = pointOf(*ellipse, 2), up = pointOf(*ellipse, 3);
    // One unit across is 6000 / 10 = 600 units of the picture, less the last pixel's hundredth.
    EXPECT_NEAR(across.first - centre.first, 600, 1);
    EXPECT_NEAR(up.second - centre.second, 600, 1);
    EXPECT_EQ(up.first, centre.first);
}

// On a picture turned a quarter, a circle's arc is recorded round as well: every point of the
// filled quarter lies one radius from the centre, none stretched by the picture's proportions.
TEST_F(CgmRecorder, AnArcOfATurnedPictureIsRecordedRound) {
    ASSERT_NO_FATAL_FAILURE(startRecordedPicture(720, 360));  // 6000 by 3000 units
    GrState.area.rotation = 90;
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, 5, 10);  // 600 units of the picture to one user unit both ways
    GrState.fill.style = 4;  // solid: the device's own filled arc
    IGrArc(2.5f, 5, 1, 0, 90, std::nullopt, std::nullopt, 1);
    GrState.area.rotation = 0;
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, 1, 1);
    const CgmWalk w = finishRecordedPicture();
    EXPECT_EQ(w.error, "");
    const CgmElement* pie = w.first(4, 7);
    ASSERT_TRUE(pie);
    const int n = pointCount(*pie);
    ASSERT_GT(n, 4);
    const auto centre = pointOf(*pie, 1);
    for (int k = 2; k <= n; ++k) {
        const auto p = pointOf(*pie, k);
        EXPECT_NEAR(std::hypot(p.first - centre.first, p.second - centre.second), 600, 3) << k;
    }
}

// A half-tone shape takes the mean of its two colours as its fill colour, each channel halved
// down; a solid one the current colour.
TEST_F(CgmRecorder, AHalfToneShapeIsFilledWithTheMeanOfItsTwoColours) {
    ASSERT_NO_FATAL_FAILURE(startRecordedPicture(612, 792));
    const int before = static_cast<int>(walkCgm(bytesOf(memoryMetafile(2)->picture)).all(5, 23).size());
    GrState.colours.previous.rgb = IGrRGB(100, 50, 0);
    GrState.colours.current.rgb = IGrRGB(201, 100, 51);
    YYPictureElement(3);
    GrState.fill.style = 3;
    YYPictureElement(41);
    GrState.fill.style = 4;
    YYPictureElement(41);
    const CgmWalk w = finishRecordedPicture();
    EXPECT_EQ(w.error, "");
    const auto fills = w.all(5, 23);
    ASSERT_EQ(static_cast<int>(fills.size()), before + 2);
    EXPECT_EQ(fills[fills.size() - 2]->parameters, (Bytes{150, 75, 25, 0}));
    EXPECT_EQ(fills.back()->parameters, (Bytes{201, 100, 51, 0}));
}

// An earlier error still standing is no failure of the image: the image is recorded, the element
// tells success and the earlier error is left as it was.
TEST_F(CgmRecorder, AnImageLoadsWhileAnEarlierErrorStands) {
    fixtures::writeFile("dot.png", fixtures::pngImage(1, 1, 8, 2, Bytes{0, 9, 8, 7}));
    ASSERT_NO_FATAL_FAILURE(startRecordedPicture(612, 792));
    YYLastErrorSet(44);
    OutputName() = "dot.png";
    ElementIX(2) = 1, ElementIY(2) = 1;
    YYPictureElement(38);
    EXPECT_EQ(ElementReply(), 0);
    EXPECT_EQ(WInfoError(1), 44);
    const CgmWalk w = finishRecordedPicture();
    EXPECT_EQ(w.all(4, 9).size(), 1u);
    std::remove("dot.png");
}

// An image the program may not open: the element's reply is the loader's error and its count
// the system's reason, the first secondary value; nothing is recorded.
TEST_F(CgmRecorder, AnImageThatCannotBeOpenedLeavesTheSystemCodeInTheElement) {
    std::remove("pipe.png");
    ASSERT_EQ(mkfifo("pipe.png", 0600), 0);
    int handle = -1, reason = 0;
    YYFileCreate(0, handle, reason, "pipe.png");
    ASSERT_LT(handle, 0);
    ASSERT_NE(reason, 0);
    ASSERT_NO_FATAL_FAILURE(startRecordedPicture(612, 792));
    OutputName() = "pipe.png";
    ElementIX(2) = 2, ElementIY(2) = 2;
    YYPictureElement(38);
    EXPECT_EQ(ElementReply(), 27);
    EXPECT_EQ(ElementCount(), reason);
    EXPECT_EQ(WInfoError(1), 27);
    const CgmWalk w = finishRecordedPicture();
    EXPECT_TRUE(w.all(4, 9).empty());
    std::remove("pipe.png");
}

}  // namespace
