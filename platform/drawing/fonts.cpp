#include "platform/drawing/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>

#include "platform/qt/qtfonts.h"
#include "platform/letters/windows1252.h"

namespace plat {

namespace {
// Metric-compatible stand-ins for the faces the resources and the toolkit name. Symbol and
// Wingdings characters are translated to Unicode; the stand-in face has those glyphs.
struct FaceMap {
    const char* face;
    const char* installed;
};
constexpr FaceMap kFaces[] = {
    {"MS Shell Dlg", "Liberation Sans"}, {"MS Shell Dlg 2", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"}, {"System", "Liberation Sans"}, {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}, {"Fixedsys", "Liberation Mono"},
    {"Lucida Console", "Liberation Mono"},
    {"Symbol", "DejaVu Sans"}, {"Wingdings", "DejaVu Sans"},
};
}  // namespace

// Registers the same table with Qt, which consults substitutions when a named family is not
// available; this serves fonts built without mappedFace.
void installFaceSubstitutions() {
    for (const auto& f : kFaces) QFont::insertSubstitution(QString::fromLatin1(f.face), QString::fromLatin1(f.installed));
}

// Compares the whole name without regard to case, so "ARIAL" gives "Liberation Sans" while "Arial
// Black" comes back unchanged, as does an empty name. A listed face is replaced even where the
// real one is installed.
std::string mappedFace(std::string_view face) {
    const QString f = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    for (const auto& m : kFaces)
        if (f.compare(QLatin1String(m.face), Qt::CaseInsensitive) == 0) return m.installed;
    return std::string(face);
}

namespace {

// The Symbol encoding's letters and signs, codes 32..255 (0: as Latin-1).
constexpr char16_t kSymbolLow[96] = {
    // 32..63
    0, 0, 0x2200, 0, 0x2203, 0, 0, 0x220B, 0, 0, 0x2217, 0, 0, 0x2212, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 64..95
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0,
    0x2234, 0, 0x22A5, 0,
    // 96..127
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0, 0, 0,
    0x223C, 0,
};
// Codes 160..255.
constexpr char16_t kSymbolHigh[96] = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191,
    0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283,
    0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211,
    0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, 0, 0x232A, 0x222B, 0x2320,
    0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0,
};

// A zero in either table, and codes outside both ranges, fall through to the code itself: 'a' (97)
// reads entry 65 and gives U+03B1, while the digit '1' stays U+0031.
char16_t symbolGlyph(unsigned char b) {
    if (b >= 32 && b < 128 && kSymbolLow[b - 32]) return kSymbolLow[b - 32];
    if (b >= 160 && kSymbolHigh[b - 160]) return kSymbolHigh[b - 160];
    return b;
}

char16_t wingdingsGlyph(unsigned char b) {
    switch (b) {
        case 251: return 0x2717;  // ballot x
        case 252: return 0x2713;  // check mark
        case 253: return 0x2612;  // ballot box with x
        case 254: return 0x2611;  // ballot box with check
        default: return b;
    }
}

}  // namespace

// Tests the face as requested, so pass the original name: after mappedFace both symbol faces read
// "DejaVu Sans" and their letters would no longer be translated. The result is UTF-8 and can hold
// more bytes than the input.
std::string unicodeText(std::string_view face, std::string_view text) {
    const QString f = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    const bool symbol = f.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
    const bool wingdings = f.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0;
    if (!symbol && !wingdings) return textLetters(text);
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char ch : text) {
        // Plain char may be signed; without the cast, codes from 128 up could turn negative and
        // miss their glyphs.
        const auto b = static_cast<unsigned char>(ch);
        out.append(QChar(symbol ? symbolGlyph(b) : wingdingsGlyph(b)));
    }
    return out.toStdString();
}

// Computes a * b / c rounded to nearest, halves away from zero; a zero divisor gives -1. For 8 *
// 96 / 72 the magnitude is (1536 + 72) / 144 = 11, and with -8 it is -11.
int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // Widened before multiplying, since the product of two ints can exceed int.
    const long long p = static_cast<long long>(a) * b;
    const long long magnitude = (2 * std::llabs(p) + std::llabs(c)) / (2 * std::llabs(c));
    return static_cast<int>((p < 0) != (c < 0) ? -magnitude : magnitude);
}

int fontPixelSize(int pointSize) {
    // Stays in force when there is no primary screen; 8 points then give 11 pixels.
    int dpi = 96;
    if (auto* screen = QGuiApplication::primaryScreen()) dpi = qRound(screen->logicalDotsPerInchY());
    return mulDiv(pointSize, dpi, 72);
}

QFont qtFont(const FontSpec& spec) {
    QFont f(QString::fromStdString(mappedFace(spec.face)));
    // Qt refuses pixel sizes of zero or less, so a zero or negative point size ends as 1 pixel.
    f.setPixelSize(std::max(1, fontPixelSize(spec.pointSize)));
    // Only two weights come out: 600 and up is bold, and 500 is drawn as normal.
    f.setWeight(spec.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(spec.italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

DialogBaseUnits dialogBaseUnits(const FontSpec& spec) {
    // Measured once for each font: a field's tab stops ask at every write into it.
    struct Measured {
        FontSpec font;
        // Part of the key because the same point size gives other pixels once the screen's
        // resolution changes.
        int pixelSize;
        DialogBaseUnits units;
    };
    static std::vector<Measured> measured;
    const int pixelSize = fontPixelSize(spec.pointSize);
    for (const Measured& m : measured)
        if (m.pixelSize == pixelSize && m.font.face == spec.face && m.font.pointSize == spec.pointSize &&
            m.font.weight == spec.weight && m.font.italic == spec.italic)
            return m.units;
    const QFontMetrics m(qtFont(spec));
    const int letters = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Halves the two-letter average with rounding: 52 letters 338 pixels wide give (13 + 1) / 2 =
    // 7.
    const DialogBaseUnits units{(letters / 26 + 1) / 2, m.height()};
    measured.push_back({spec, pixelSize, units});
    return units;
}

// Horizontal units are quarters of the base width and vertical ones eighths of the base height:
// with a base of 6 x 13, a 50 x 14 size becomes 75 x 23 pixels.
PixelRect dialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height) {
    return {mulDiv(x, base.x, 4), mulDiv(y, base.y, 8), mulDiv(width, base.x, 4), mulDiv(height, base.y, 8)};
}

// Averages the advances weighted by letter frequency; the weights add up to 1000, hence the final
// division. The result is at least 1.
int averageCharWidth(const FontSpec& spec) {
    // Per thousand characters of English text: a to z, then the space.
    static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                         56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2, 166};
    const QRawFont raw = QRawFont::fromFont(qtFont(spec));
    const QString sample = QStringLiteral("abcdefghijklmnopqrstuvwxyz ");
    const QList<quint32> glyphs = raw.glyphIndexesForString(sample);
    // Design advances, so that hinting at one size does not tip the rounding.
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    // Without one advance for each of the 27 characters the weights would not line up, so the
    // plain letter average stands in.
    if (advances.size() != 27) return dialogBaseUnits(spec).x;
    double sum = 0;
    for (int i = 0; i < 27; ++i) sum += kWeights[i] * advances[i].x();
    return std::max(1, static_cast<int>(std::lround(sum / 1000)));
}

}  // namespace plat
