/*
 * Turns the toolkit's font descriptions into Qt fonts and dialog units into pixels. Face names are
 * replaced from one table, used both for Qt's own substitutions and for the fonts built here.
 * Point sizes and dialog units are scaled by the same rounding division, mulDiv.
 */
#include "platform/fonts.h"

#include <cstdlib>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qtfonts.h"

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
    {"Symbol", "DejaVu Sans"}, {"Wingdings", "DejaVu Sans"},
};
}  // namespace

void installFaceSubstitutions() {
    for (const auto& f : kFaces) QFont::insertSubstitution(QString::fromLatin1(f.face), QString::fromLatin1(f.installed));
}

// Compares without regard to case; a face not in the table comes back unchanged.
std::string mappedFace(std::string_view face) {
    const QString f = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    for (const auto& m : kFaces)
        if (f.compare(QLatin1String(m.face), Qt::CaseInsensitive) == 0) return m.installed;
    return std::string(face);
}

// Computes a * b / c with halves rounded away from zero, the product in 64 bits; -1 when c is 0.
// For 8 points at 96 dpi, 8 * 96 / 72 becomes (1536 + 72) / 144 = 11.
int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    const long long magnitude = (2 * std::llabs(p) + std::llabs(c)) / (2 * std::llabs(c));
    return static_cast<int>((p < 0) != (c < 0) ? -magnitude : magnitude);
}

int fontPixelSize(int pointSize) {
    int dpi = 96;
    if (auto* screen = QGuiApplication::primaryScreen()) dpi = qRound(screen->logicalDotsPerInchY());
    return mulDiv(pointSize, dpi, 72);
}

QFont qtFont(const FontSpec& spec) {
    QFont f(QString::fromStdString(mappedFace(spec.face)));
    // Qt takes pixel sizes above zero only, so tiny or negative sizes become 1.
    f.setPixelSize(std::max(1, fontPixelSize(spec.pointSize)));
    f.setWeight(spec.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(spec.italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

DialogBaseUnits dialogBaseUnits(const FontSpec& spec) {
    const QFontMetrics m(qtFont(spec));
    const int letters = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average letter width, rounded: 52 letters 312 pixels wide give 312 / 26 = 12, then 13 / 2 =
    // 6.
    return {(letters / 26 + 1) / 2, m.height()};
}

PixelRect dialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height) {
    // Horizontal units are quarters of the base width, vertical ones eighths of the base height:
    // with a base of 6 x 13, 50 x 14 units are 75 x 23 pixels.
    return {mulDiv(x, base.x, 4), mulDiv(y, base.y, 8), mulDiv(width, base.x, 4), mulDiv(height, base.y, 8)};
}

}  // namespace plat
