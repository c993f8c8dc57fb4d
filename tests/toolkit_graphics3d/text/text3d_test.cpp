// 3D text: settings, pen positions and offsets, code mapping, underlines, integers, widths, the
// borrowed stroke font, and every glyph of the real 3D fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/toolkit_graphics3d/modelfixture.h"
#include "tests/toolkit_geometry/reportrecorder.h"
#include "toolkit/graphics/strokefonts/glyphdecoder.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/strokefonts/strokefonttables.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/opengl/wgltextwidth.h"
#include "toolkit/graphics3d/text/font3dtables.h"
#include "toolkit/graphics3d/text/w3dtext.h"
#include "toolkit/graphics3d/text/w3dtextfont.h"
#include "toolkit/graphics3d/text/w3dtextinteger.h"
#include "toolkit/graphics3d/text/w3dtextjustify.h"
#include "toolkit/graphics3d/text/w3dtextwidth.h"
#include "toolkit/graphics3d/text/yy3dstringwidth.h"

namespace {

// Font 301: cell 28.35 x 34.65 glyph units, design box 27 x 33.
constexpr float kSimplexCell = 28.35f, kSimplexHeight = 34.65f;
constexpr float kSimplexYOffset = (1.0f - 33.0f / 34.65f) / 2.0f - 0.2f;  // -0.17619

class Text3d : public ::testing::Test {
protected:
    void SetUp() override {
        W3dModelInit(20000, 20000, 10, 50000, 200, 1, 2000);
        W3dTextFont(301, 0, 0.1f, 0);
        W3dTextJustify(0, 2);
        W3dTextWidth(0);
    }
};

// The decoded points of a glyph of "simplexr.chr".
std::vector<vl::GlyphPolyline> simplexGlyph(int code) {
    YYFontSimplex();
    std::vector<vl::GlyphPolyline> lines;
    vl::GlyphReader reader(vl::strokeGlyph(StrokeFont, code));
    vl::GlyphPolyline line;
    while (reader.next(line)) lines.push_back(line);
    return lines;
}

// The polylines W3dText added, as point lists.
std::vector<std::vector<Point3>> addedLines() {
    std::vector<std::vector<Point3>> lines;
    for (int l = 1; l <= Model3D.LineCount; ++l) {
        std::vector<Point3> pts;
        for (int v : linePoints(l)) pts.push_back({Model3D.VertexX(v), Model3D.VertexY(v), Model3D.VertexZ(v)});
        lines.push_back(pts);
    }
    return lines;
}

// Checks that the polylines from `first` on are the glyph of `code` placed with its lower left
// glyph corner at (x, y) in text units, under the slant.
void expectGlyphAt(const std::vector<std::vector<Point3>>& lines, std::size_t first, int code, float x, float y,
                   float slant = 0.0f) {
    const auto glyph = simplexGlyph(code);
    ASSERT_LE(first + glyph.size(), lines.size());
    for (std::size_t l = 0; l < glyph.size(); ++l)
        for (int i = 0; i < glyph[l].count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const float gy = static_cast<float>(glyph[l].y[k]) / kSimplexHeight;
            const Point3& p = lines[first + l].at(k);
            EXPECT_NEAR(p.x, x + static_cast<float>(glyph[l].x[k]) / kSimplexCell + slant * gy, 1e-5);
            EXPECT_NEAR(p.y, y + gy, 1e-5);
            EXPECT_EQ(p.z, 0.0f);
        }
}

float minX() {
    float x = 1e9f;
    for (int v = 1; v <= Model3D.VertexCount; ++v) x = std::min(x, Model3D.VertexX(v));
    return x;
}

}  // namespace

TEST_F(Text3d, FontSelectionSetsLettersSpacingSlantAndDepth) {
    Model3DType& m = Model3D;
    W3dTextFont(101);
    EXPECT_EQ(m.TextFont, 1);
    EXPECT_EQ(m.TextAsLines, 0);
    EXPECT_EQ(m.TextProportional, 0);
    W3dTextFont(103);
    EXPECT_EQ(m.TextFont, 3);
    EXPECT_EQ(m.TextProportional, 1);
    W3dTextFont(999);  // unknown: the font stays, its own spacing comes back
    m.TextProportional = 0;
    W3dTextFont(999);
    EXPECT_EQ(m.TextFont, 3);
    EXPECT_EQ(m.TextProportional, 1);

    W3dTextFont(301, {}, {}, 1);
    EXPECT_EQ(m.TextAsLines, 1);
    EXPECT_EQ(m.TextProportional, 0);
    W3dTextFont(102);
    EXPECT_EQ(m.TextProportional, 1);
    W3dTextFont({}, {}, {}, 7);
    EXPECT_EQ(m.TextProportional, 1);

    W3dTextFont({}, 6, 0.0f);
    EXPECT_EQ(m.TextFlags, 6);
    EXPECT_FLOAT_EQ(m.TextSlant, 0.4663f);
    EXPECT_FLOAT_EQ(m.TextDepth, 0.1f);
    W3dTextFont({}, {}, -0.3f);
    EXPECT_FLOAT_EQ(m.TextDepth, -0.3f);
    m.TextFlags = 4;
    W3dTextFont();  // the slant follows the stored flags
    EXPECT_EQ(m.TextSlant, 0.0f);

    W3dTextJustify(3, -1);
    EXPECT_EQ(m.TextJustify, 0);
    EXPECT_EQ(m.TextNumberJustify, 2);
    W3dTextJustify(1, 0);
    EXPECT_EQ(m.TextJustify, 1);
    EXPECT_EQ(m.TextNumberJustify, 0);
}

TEST_F(Text3d, PenStartsByJustificationAndGlyphsSitInTheirCells) {
    // "X" centred, proportional: W = 1.20, the pen at -0.60, the glyph box shifted by
    // (1.20 - 27/28.35)/2 = 0.1238.
    W3dTextJustify(1);
    W3dText("X");
    expectGlyphAt(addedLines(), 0, 'X', -0.60f + 0.12381f, kSimplexYOffset);

    // Fixed pitch, right-justified: 11 characters end at 0, each glyph box at (1 - 27/28.35)/2.
    SetUp();
    W3dTextFont({}, {}, {}, 1);
    W3dTextJustify(2);
    W3dText("ABCDEFGHIJK");
    const auto lines = addedLines();
    expectGlyphAt(lines, 0, 'A', -11.0f + 0.02381f, kSimplexYOffset);
    std::size_t before = 0;
    for (char c = 'A'; c < 'K'; ++c) before += simplexGlyph(c).size();
    expectGlyphAt(lines, before, 'K', -1.0f + 0.02381f, kSimplexYOffset);

    // Proportional from the origin: "W" advances by its width 1.50 before "i".
    SetUp();
    W3dText("Wi");
    const float iOffset = (0.46f - 27.0f / 28.35f) / 2.0f;
    expectGlyphAt(addedLines(), simplexGlyph('W').size(), 'i', 1.50f + iOffset, kSimplexYOffset);
}

TEST_F(Text3d, Code128IsMeasuredAsABlankButAdvancedAsPosition127) {
    // Right-justified: W = 0.70 + 1.11, so the pen starts at -1.81; after code 128 (glyph 127,
    // advance 0.74) "A" stands at -1.07.
    W3dTextJustify(2);
    EXPECT_FLOAT_EQ(YY3dStringWidth("\x80" "A"), 1.81f);
    W3dText("\x80" "A");
    const std::size_t euroLines = simplexGlyph(128).size();
    ASSERT_GT(euroLines, 0u);
    expectGlyphAt(addedLines(), 0, 128, -1.81f + (0.74f - 27.0f / 28.35f) / 2.0f, kSimplexYOffset);
    expectGlyphAt(addedLines(), euroLines, 'A', -1.07f + (1.11f - 27.0f / 28.35f) / 2.0f, kSimplexYOffset);

    // Control codes, 127 and 129 to 160 advance like a blank and draw nothing; in the symbol font
    // code 128 is a blank too.
    SetUp();
    W3dText(std::string("\x01\x7f\x81\xa0", 4));
    EXPECT_EQ(Model3D.VertexCount, 0);
    W3dTextFont(104);
    W3dText("\x80");
    EXPECT_EQ(Model3D.FacetCount, 0);
    EXPECT_FLOAT_EQ(YY3dStringWidth(std::string("\x01\x7f\x81 ", 4)), 4 * 0.70f);
    W3dTextFont({}, {}, {}, 1);
    EXPECT_FLOAT_EQ(YY3dStringWidth(std::string("ab\0c", 4)), 4.0f);
    EXPECT_FLOAT_EQ(YY3dStringWidth(""), 0.0f);
}

TEST_F(Text3d, ItalicShearsAboutTheGlyphBaseAndUnderlinesFollowTheText) {
    W3dTextFont({}, 6);
    W3dText("H");
    auto lines = addedLines();
    expectGlyphAt(lines, 0, 'H', (1.05f - 27.0f / 28.35f) / 2.0f, kSimplexYOffset, 0.4663f);
    // The underline: a polyline at y = -0.04 from the start to the end of the text.
    const auto& under = lines.back();
    ASSERT_EQ(under.size(), 2u);
    EXPECT_FLOAT_EQ(under[0].x, 0.0f);
    EXPECT_FLOAT_EQ(under[1].x, 1.05f);
    EXPECT_FLOAT_EQ(under[0].y, -0.04f);

    // Solid letters: the underline is a prism from (x0, -0.01) to (x1, 0) and 0 to the depth.
    SetUp();
    W3dTextFont(101, 4, 0.5f);
    W3dTextJustify(1);
    W3dText("  ");
    ASSERT_EQ(Model3D.FacetCount, 6);
    std::vector<float> xs, ys, zs;
    for (int v = 1; v <= Model3D.VertexCount; ++v) {
        xs.push_back(Model3D.VertexX(v));
        ys.push_back(Model3D.VertexY(v));
        zs.push_back(Model3D.VertexZ(v));
    }
    EXPECT_FLOAT_EQ(*std::min_element(xs.begin(), xs.end()), -1.0f);
    EXPECT_FLOAT_EQ(*std::max_element(xs.begin(), xs.end()), 1.0f);
    EXPECT_FLOAT_EQ(*std::min_element(ys.begin(), ys.end()), -0.01f);
    EXPECT_FLOAT_EQ(*std::max_element(ys.begin(), ys.end()), 0.0f);
    EXPECT_FLOAT_EQ(*std::max_element(zs.begin(), zs.end()), 0.5f);

    // An empty text draws an underline of length 0: two equal points, which the line refuses.
    SetUp();
    ReportRecorder recorder;
    W3dTextFont({}, 4);
    W3dText("");
    EXPECT_EQ(recorder.reports, (std::vector<RecordedReport>{{1129, "W3dLine"}}));
}

TEST_F(Text3d, IntegerFieldsAlignTheirDigits) {
    // Fixed pitch from the origin: the column of the first digit is the floor of the leftmost x.
    struct Case {
        int value;
        std::optional<int> width;
        int numberJustify;
        int firstColumn;
        int reports;
    };
    const Case cases[] = {
        {12, {}, 2, 9, 0},  {12, {}, 1, 4, 0},  {12, {}, 0, 0, 0},  {12, 0, 2, 9, 0},
        {12, 250, 2, 98, 0}, {12345, 250, 2, 95, 0}, {12345, 3, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SetUp();
        ReportRecorder recorder;
        W3dTextFont({}, {}, {}, 1);
        W3dTextJustify(0, c.numberJustify);
        W3dTextInteger(c.value, c.width);
        EXPECT_EQ(static_cast<int>(std::floor(minX())), c.firstColumn);
        EXPECT_EQ(recorder.reports.size(), static_cast<std::size_t>(c.reports));
        if (c.reports) {
            EXPECT_EQ(recorder.reports[0], (RecordedReport{18, "IntegerToString"}));
            // Ten asterisks.
            EXPECT_EQ(static_cast<std::size_t>(Model3D.LineCount), 10 * simplexGlyph('*').size());
        }
    }
    // The whole field is placed: 12 in 11 columns, right-justified text, ends at 0 with the
    // digits in the last two columns.
    SetUp();
    W3dTextFont({}, {}, {}, 1);
    W3dTextJustify(2, 2);
    W3dTextInteger(12);
    EXPECT_EQ(static_cast<int>(std::floor(minX())), -2);
}

TEST_F(Text3d, WidthResetsTakeOnlyCodesWithAWidth) {
    ReportRecorder recorder;
    Model3D.TextWidth.fill(9.0f);
    GlTextWidth.fill(9.0f);
    for (int code : {1, 31, 127, 129, 160, -5, 256}) {
        W3dTextWidth(code);
        WglTextWidth(code);
    }
    EXPECT_EQ(recorder.reports.size(), 14u);
    EXPECT_EQ(recorder.reports[0], (RecordedReport{66, "W3dTextWidth"}));
    EXPECT_EQ(recorder.reports[1], (RecordedReport{66, "WglTextWidth"}));
    for (float w : Model3D.TextWidth) EXPECT_EQ(w, 9.0f);

    W3dTextWidth(128);
    WglTextWidth(128);
    EXPECT_FLOAT_EQ(Model3D.TextWidth[95], 0.74f);
    EXPECT_FLOAT_EQ(GlTextWidth[95], 0.49756f);
    W3dTextWidth('W');
    EXPECT_FLOAT_EQ(Model3D.TextWidth['W' - 32], 1.50f);
    EXPECT_EQ(Model3D.TextWidth['V' - 32], 9.0f);
    WglTextWidth(0);
    EXPECT_FLOAT_EQ(GlTextWidth[0], 0.24854f);
    EXPECT_FLOAT_EQ(GlTextWidth['5' - 32], 0.49756f);
    EXPECT_LT(GlTextWidth['W' - 32], 1.50f);
}

// The whole font, its installed weight too.
TEST_F(Text3d, TheTwoDimensionalStrokeFontComesBackOnEveryPath) {
    YYFontRoman();
    StrokeFont.installedWeight = 1;
    const StrokeFontType before = StrokeFont;
    W3dTextFont(102, 4);
    W3dText("Pile 12");
    EXPECT_EQ(std::memcmp(&before, &StrokeFont, sizeof before), 0);

    // Through failures of the model too: the vertex limit is reached midway.
    ReportRecorder recorder;
    W3dModelInit(30, 100, 10, 1000, 50, 1, 10);
    W3dTextFont(301);
    W3dText("XYZ XYZ XYZ");
    EXPECT_FALSE(recorder.reports.empty());
    EXPECT_EQ(std::memcmp(&before, &StrokeFont, sizeof before), 0);
}

TEST_F(Text3d, EverySolidGlyphExtrudesWithoutAFailedSplit) {
    ReportRecorder recorder;
    for (int font : {101, 102, 103, 104}) {
        for (int c = 33; c <= 255; ++c) {
            if (c == 127 || (c > 128 && c < 161)) continue;
            W3dModelInit(3000, 3000, 10, 50000, 200, 1, 10);
            W3dTextFont(font, 0, 0.1f, 0);
            W3dText(std::string(1, static_cast<char>(c)));
            ASSERT_TRUE(recorder.reports.empty()) << "font " << font << " code " << c << ": error "
                                                  << recorder.reports[0].number;
            if (font != 104 || c != 128) {
                ASSERT_GT(Model3D.FacetCount, 0) << font << " " << c;
            }
        }
    }
    // The letters stand on the baseline: "H" of the fixed font from about 0 up to cap height.
    W3dModelInit(20000, 20000, 10, 50000, 200, 1, 10);
    W3dTextFont(101, 0, 0.1f, 0);
    W3dText("H");
    float low = 1e9f, high = -1e9f;
    for (int v = 1; v <= Model3D.VertexCount; ++v) {
        low = std::min(low, Model3D.VertexY(v));
        high = std::max(high, Model3D.VertexY(v));
    }
    EXPECT_NEAR(low, 0.0f, 0.03f);
    EXPECT_GT(high, 0.5f);
    EXPECT_LT(high, 0.8f);
}
