// The built-in stroke fonts as installed, the code mapping, the installer's refusals, and the
// save and symbol switches around a borrowed font.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "toolkit/graphics/strokefonts/glyphdecoder.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/strokefonts/strokefonttables.h"
#include "toolkit/graphics/strokefonts/yyfontinstall.h"
#include "toolkit/graphics/strokefonts/yygrfontsave.h"
#include "toolkit/graphics/strokefonts/yygrsymbolfont.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

struct Catalogue {
    const char* name;
    std::function<void()> install;
    float cellWidth, cellHeight, designWidth, designHeight;
    bool lineFont, code128Glyph;
    int defaultSpacing;
};

const Catalogue catalogue[] = {
    {"roman.chr", YYFontRoman, 36.3f, 55, 55, 55, false, true, 1},
    {"romanbld.chr", YYFontRomanBold, 36.3f, 55, 55, 55, false, true, 1},
    {"swiss.chr", YYFontSwiss, 36.3f, 55, 55, 55, false, true, 1},
    {"swissbld.chr", YYFontSwissBold, 36.3f, 55, 55, 55, false, true, 1},
    {"fixed.chr", YYFontFixed, 36.3f, 55, 55, 55, false, true, 0},
    {"fixedbld.chr", YYFontFixedBold, 36.3f, 55, 55, 55, false, true, 0},
    {"symbols.chr", YYFontSymbols, 36.75f, 36.75f, 35, 35, true, false, 0},
    {"symbol.chr", YYFontSymbol, 30.25f, 55, 55, 55, false, false, 0},
    {"standard.chr", [] { YYFontStandard(); }, 7.68f, 11.88f, 6, 11, true, true, 0},
};

long long twiceArea(const vl::GlyphPolyline& p) {
    long long a = 0;
    for (int i = 0; i < p.count; ++i) {
        const int j = (i + 1) % p.count;
        a += static_cast<long long>(p.x[i]) * p.y[j] - static_cast<long long>(p.x[j]) * p.y[i];
    }
    return a;
}

std::string drawnCodes(const StrokeFontType& font) {
    std::string codes;
    for (int c = 0; c <= 255; ++c)
        if (!vl::strokeGlyph(font, c).empty()) codes += static_cast<char>(c);
    return codes;
}

std::string expectedCodes(bool code128Glyph) {
    std::string codes;
    for (int c = 33; c <= 126; ++c) codes += static_cast<char>(c);
    if (code128Glyph) codes += static_cast<char>(128);
    for (int c = 161; c <= 255; ++c) codes += static_cast<char>(c);
    return codes;
}

}  // namespace

TEST(StrokeFonts, EveryBuiltInFontInstallsWithItsMetricsAndDecodableGlyphs) {
    for (const Catalogue& f : catalogue) {
        SCOPED_TRACE(f.name);
        f.install();
        const StrokeFontType& s = StrokeFont;
        EXPECT_EQ(s.name.trimmed(), f.name);
        EXPECT_FLOAT_EQ(s.cellWidth, f.cellWidth);
        EXPECT_FLOAT_EQ(s.cellHeight, f.cellHeight);
        EXPECT_FLOAT_EQ(s.designWidth, f.designWidth);
        EXPECT_FLOAT_EQ(s.designHeight, f.designHeight);
        EXPECT_EQ(s.characterBits, 8);
        EXPECT_EQ(s.lineFont, f.lineFont);
        EXPECT_EQ(s.code128Glyph, f.code128Glyph);
        EXPECT_EQ(s.defaultSpacing, f.defaultSpacing);
        EXPECT_EQ(s.installedWeight, 0);
        EXPECT_EQ(s.lowOffsets(1), 1);
        EXPECT_EQ(s.highOffsets(96), s.glyphLength + 1);
        EXPECT_LE(s.glyphLength, kGlyphStoreCapacity);

        // Every printable code has a non-empty glyph, and every glyph decodes into polylines of
        // two or more points inside the design box; outlines are counter-clockwise polygons.
        EXPECT_EQ(drawnCodes(s), expectedCodes(f.code128Glyph));
        for (unsigned char c : expectedCodes(f.code128Glyph)) {
            SCOPED_TRACE(static_cast<int>(c));
            vl::GlyphReader reader(vl::strokeGlyph(s, c));
            vl::GlyphPolyline line;
            int lines = 0;
            while (reader.next(line)) {
                ++lines;
                ASSERT_GE(line.count, f.lineFont ? 2 : 3);
                for (int i = 0; i < line.count; ++i) {
                    ASSERT_GE(line.x[i], 0);
                    ASSERT_LE(line.x[i], f.designWidth);
                    ASSERT_GE(line.y[i], 0);
                    ASSERT_LE(line.y[i], f.designHeight);
                }
                if (!f.lineFont) {
                    ASSERT_GT(twiceArea(line), 0);
                }
            }
            EXPECT_GE(lines, 1);
        }
    }
}

TEST(StrokeFonts, CodeMappingLeavesControlAndUnassignedCodesBlank) {
    YYFontStandard();
    for (int c : {0, 10, 31, 32, 127, 129, 150, 160}) EXPECT_TRUE(vl::strokeGlyph(StrokeFont, c).empty()) << c;
    // Code 128 draws the glyph in position 127, which ends where the low table ends.
    const std::string_view euro = vl::strokeGlyph(StrokeFont, 128);
    EXPECT_EQ(euro.data(), StrokeFont.glyphs.data() + StrokeFont.lowOffsets(95) - 1);
    EXPECT_EQ(static_cast<int>(euro.size()), StrokeFont.lowOffsets(96) - StrokeFont.lowOffsets(95));

    // A 95-entry font over a 96-entry one: code 128 is blank, although entry 96 keeps its value.
    const int oldEntry96 = StrokeFont.lowOffsets(96);
    YYFontSymbols();
    EXPECT_EQ(StrokeFont.lowOffsets(96), oldEntry96);
    EXPECT_TRUE(vl::strokeGlyph(StrokeFont, 128).empty());
    YYFontSymbol();
    EXPECT_TRUE(vl::strokeGlyph(StrokeFont, 128).empty());

    // A 7-bit font has no high glyphs.
    StrokeFont.characterBits = 7;
    EXPECT_TRUE(vl::strokeGlyph(StrokeFont, 200).empty());
    EXPECT_FALSE(vl::strokeGlyph(StrokeFont, 65).empty());
}

TEST(StrokeFonts, InstallerRefusesWhatWouldReachPastTheGlyphsAndCutsTheName) {
    std::array<int, 96> low{}, high{};
    for (int k = 0; k < 96; ++k) low[static_cast<std::size_t>(k)] = high[static_cast<std::size_t>(k)] = 1 + k;
    high[95] = 97;  // a glyph string of 96 characters, one per code
    const std::string glyphs(96, 'A');

    YYFontStandard();
    StrokeFont.installedWeight = 1;
    const StrokeFontType before = StrokeFont;
    auto unchanged = [&] { return std::memcmp(&before, &StrokeFont, sizeof before) == 0; };

    YYFontInstall(1, 1, 1, 1, 8, 2, 0, "toolong", std::string(kGlyphStoreCapacity + 1, 'A'), low, high);
    EXPECT_TRUE(unchanged());
    std::array<int, 96> pastEnd = high;
    pastEnd[40] = 98;
    YYFontInstall(1, 1, 1, 1, 8, 2, 0, "outside", glyphs, low, pastEnd);
    EXPECT_TRUE(unchanged());
    std::array<int, 96> zero = low;
    zero[3] = 0;
    YYFontInstall(1, 1, 1, 1, 8, 2, 0, "zero", glyphs, zero, high);
    EXPECT_TRUE(unchanged());
    // Entry 96 of the low table is not read for a 95-entry font.
    std::array<int, 96> unused = low;
    unused[95] = 100000;
    YYFontInstall(2, 3, 4, 5, 7, 0, 1, std::string(300, 'n'), glyphs, unused, high);
    EXPECT_EQ(StrokeFont.glyphLength, 96);
    EXPECT_EQ(StrokeFont.name.view(), std::string(260, 'n'));
    EXPECT_EQ(StrokeFont.installedWeight, 0);
    EXPECT_EQ(StrokeFont.lowOffsets(96), before.lowOffsets(96));

    // Target 1 fills the OpenGL text font and leaves the current stroke font alone.
    const StrokeFontType current = StrokeFont;
    YYFontStandard(1);
    EXPECT_EQ(std::memcmp(&current, &StrokeFont, sizeof current), 0);
    EXPECT_TRUE(GlTextFont.lineFont);
    EXPECT_FLOAT_EQ(GlTextFont.cellHeight, 11.88f);
    EXPECT_EQ(vl::strokeGlyph(GlTextFont, 'A'), [] {
        YYFontStandard();
        return std::string(vl::strokeGlyph(StrokeFont, 'A'));
    }());
}

TEST(StrokeFonts, SymbolFontPairLeavesFontAndTextStateAsTheyWere) {
    YYFontStandard();
    TextState = TextStateType{};
    TextState.pitchState = 1;
    const StrokeFontType font = StrokeFont;

    YYGrSymbolFont(1);
    EXPECT_EQ(StrokeFont.name.trimmed(), "symbols.chr");
    EXPECT_EQ(TextState.strokeOn, 1);
    EXPECT_EQ(TextState.pitchState, 0);
    YYGrSymbolFont(0);
    EXPECT_EQ(std::memcmp(&font, &StrokeFont, sizeof font), 0);
    EXPECT_EQ(TextState.strokeOn, 0);
    EXPECT_EQ(TextState.pitchState, 1);

    // With the symbols current as stroke text, nothing is saved or installed: the pair changes
    // the pitch only, and the font left in the save area does not come back.
    YYGrFontSave(1);  // "standard.chr" in the save area
    YYFontSymbols();
    TextState.strokeOn = 1;
    TextState.pitchState = 1;
    YYGrSymbolFont(1);
    EXPECT_EQ(TextState.pitchState, 0);
    YYGrSymbolFont(0);
    EXPECT_EQ(StrokeFont.name.trimmed(), "symbols.chr");
    EXPECT_EQ(TextState.pitchState, 1);
    EXPECT_EQ(TextState.strokeOn, 1);
}

// The save holds the font and the font kind, not the weight it was installed in: that stays
// the weight of the font installed last (0 for every installation but a family's). The font of
// 96 glyphs comes back over one of 95 with its flag for code 128, which its tables hold.
TEST(StrokeFonts, FontSaveKeepsOneCopyWithTheFontKindAndTheWeight) {
    YYFontRomanBold();
    ASSERT_TRUE(StrokeFont.code128Glyph);
    StrokeFont.installedWeight = 1;
    TextState.strokeOn = 1;
    YYGrFontSave(3);
    const StrokeFontType saved = StrokeFont;
    YYFontSymbol();
    ASSERT_FALSE(StrokeFont.code128Glyph);
    TextState.strokeOn = 0;
    YYGrFontSave(0);
    EXPECT_EQ(StrokeFont.installedWeight, 1);
    EXPECT_FALSE(vl::strokeGlyph(StrokeFont, 128).empty()) << "the euro sign draws its glyph";
    EXPECT_EQ(std::memcmp(&saved, &StrokeFont, sizeof saved), 0);
    EXPECT_EQ(TextState.strokeOn, 1);
}

// A font put back over one borrowed in bold is again in its own weight: bold asked for after it
// brings in the bold font of its family.
TEST(StrokeFonts, ARestoredFontTakesTheBoldAskedForAfterIt) {
    const TextStateType before = TextState;
    TextState.strokeOn = 1;
    TextState.style = 0;
    YYGrFontRomanLoad();
    YYGrFontSave(1);
    TextState.style = TextStyleBit::Bold;
    YYGrFontSwissLoad();
    YYGrFontSave(0);
    ASSERT_EQ(StrokeFont.name.trimmed(), "roman.chr");
    WGrTextFont(std::nullopt, TextStyleBit::Bold);
    EXPECT_EQ(StrokeFont.name.trimmed(), "romanbld.chr");
    EXPECT_EQ(StrokeFont.installedWeight, 1);
    TextState = before;
    YYFontStandard();
}

TEST(GlyphDecoder, ReadsPolylinesBetweenMarkers) {
    struct Case {
        std::string glyph;
        std::vector<std::vector<std::pair<int, int>>> lines;
    };
    const Case cases[] = {
        {"0055", {{{0, 0}, {5, 5}}}},
        {"A0t1b2 3456", {{{10, 0}, {55, 1}, {37, 2}}, {{3, 4}, {5, 6}}}},
        {"0011Z", {{{0, 0}, {1, 1}}}},         // a single character left over is ignored
        {"0011 22", {{{0, 0}, {1, 1}}}},       // too little left for a polyline after the marker
        {"0011|2233|4455", {{{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}, {{4, 4}, {5, 5}}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glyph);
        vl::GlyphReader reader(c.glyph);
        vl::GlyphPolyline line;
        std::vector<std::vector<std::pair<int, int>>> got;
        while (reader.next(line)) {
            got.emplace_back();
            for (int i = 0; i < line.count; ++i) got.back().emplace_back(line.x[i], line.y[i]);
        }
        EXPECT_EQ(got, c.lines);
    }
    EXPECT_EQ(vl::glyphValue('t'), 55);
    EXPECT_EQ(vl::glyphValue('u'), -1);

    // A polyline longer than the buffer keeps its first 150 points.
    std::string longGlyph;
    for (int i = 0; i < 160; ++i) longGlyph += "12";
    vl::GlyphReader reader(longGlyph);
    vl::GlyphPolyline line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line.count, vl::kGlyphPolylineCapacity);
    EXPECT_FALSE(reader.next(line));
}
