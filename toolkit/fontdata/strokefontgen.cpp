// Build tool: turns the public-domain Hershey vector fonts (.jhf, one glyph per character code
// 32 to 127) into the toolkit's built-in stroke fonts, written as one C++ source of constant
// tables (see fonttables.h for the coding).
//
// Usage: strokefontgen <folder of .jhf files> <output .cpp>
//
// Every font gets the 94 or 95 printable ASCII glyphs of its source and the Latin-1 glyphs 161 to
// 255, which are composed here from the source's letters and a few accent and sign strokes. Line
// fonts keep the strokes; outline fonts thicken every stroke into small simple polygons, piece by
// piece, so that each polygon can be filled or extruded on its own. Strokes are simplified just
// enough for a font to fit the installer's store of 17000 characters.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kStoreCapacity = 17000;
constexpr int kMaxPolylinePoints = 150;
const std::string kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrst";

// Hershey units: x to the right, y downwards, 0 at the glyph's centre; baseline at y = 9, capitals
// reach y = -12.
struct Pt {
    double x, y;
};
using Line = std::vector<Pt>;
struct Shape {
    std::vector<Line> lines;
};

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "strokefontgen: " << message << "\n";
    std::exit(1);
}

// The 96 glyphs of a .jhf file, codes 32 to 127. A record may run over several lines.
std::vector<Shape> readJhf(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail("cannot read " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Shape> glyphs;
    std::size_t p = 0;
    while (glyphs.size() < 96) {
        while (p < text.size() && (text[p] == '\n' || text[p] == '\r')) ++p;
        if (p + 8 > text.size()) fail(path + ": fewer than 96 glyphs");
        const int count = std::atoi(text.substr(p + 5, 3).c_str());
        p += 8;
        std::string data;
        while (static_cast<int>(data.size()) < 2 * count && p < text.size()) {
            if (text[p] != '\n' && text[p] != '\r') data += text[p];
            ++p;
        }
        if (static_cast<int>(data.size()) != 2 * count) fail(path + ": truncated glyph");
        Shape s;
        Line current;
        for (int i = 1; i < count; ++i) {
            const char cx = data[2 * i], cy = data[2 * i + 1];
            if (cx == ' ' && cy == 'R') {
                if (current.size() >= 2) s.lines.push_back(current);
                current.clear();
                continue;
            }
            current.push_back({double(cx - 'R'), double(cy - 'R')});
        }
        if (current.size() >= 2) s.lines.push_back(current);
        glyphs.push_back(s);
    }
    return glyphs;
}

struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    double cx() const { return (left + right) / 2; }
};

Box bounds(const Shape& s) {
    Box b;
    for (const Line& l : s.lines)
        for (const Pt& p : l) {
            b.left = std::min(b.left, p.x);
            b.right = std::max(b.right, p.x);
            b.top = std::min(b.top, p.y);
            b.bottom = std::max(b.bottom, p.y);
        }
    return b;
}

Shape transformed(const Shape& s, const std::function<Pt(Pt)>& f) {
    Shape r;
    for (const Line& l : s.lines) {
        Line m;
        for (const Pt& p : l) m.push_back(f(p));
        r.lines.push_back(m);
    }
    return r;
}

Shape moved(const Shape& s, double dx, double dy) {
    return transformed(s, [&](Pt p) { return Pt{p.x + dx, p.y + dy}; });
}

// Scaled about (ox, oy).
Shape scaled(const Shape& s, double sx, double sy, double ox, double oy) {
    return transformed(s, [&](Pt p) { return Pt{ox + (p.x - ox) * sx, oy + (p.y - oy) * sy}; });
}

void add(Shape& to, const Shape& from) { to.lines.insert(to.lines.end(), from.lines.begin(), from.lines.end()); }
void add(Shape& to, Line line) { to.lines.push_back(std::move(line)); }

Line circle(double cx, double cy, double r, int n = 12) {
    Line l;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * i / n;
        l.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
    }
    return l;
}

Line dot(double x, double y) { return {{x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}}; }

enum class Accent { grave, acute, circumflex, tilde, diaeresis, ring, macron };

// An accent above a base whose top is at y = top, centred on x = cx.
Shape accent(Accent kind, double cx, double top, bool capital) {
    const double y = top - (capital ? 1.5 : 2.0);  // the accent's lowest line
    Shape s;
    switch (kind) {
        case Accent::grave: add(s, Line{{cx - 1.5, y - 3.5}, {cx + 1.5, y}}); break;
        case Accent::acute: add(s, Line{{cx + 1.5, y - 3.5}, {cx - 1.5, y}}); break;
        case Accent::circumflex: add(s, Line{{cx - 3, y}, {cx, y - 3}, {cx + 3, y}}); break;
        case Accent::tilde:
            add(s, Line{{cx - 4, y - 0.5}, {cx - 3, y - 2}, {cx - 1.5, y - 2.5}, {cx + 1.5, y - 1}, {cx + 3, y - 1.5},
                        {cx + 4, y - 3}});
            break;
        case Accent::diaeresis:
            add(s, Line{{cx - 3, y - 2}, {cx - 3, y}});
            add(s, Line{{cx + 3, y - 2}, {cx + 3, y}});
            break;
        case Accent::ring: add(s, circle(cx, y - 1.75, 1.75, 8)); break;
        case Accent::macron: add(s, Line{{cx - 4, y - 1}, {cx + 4, y - 1}}); break;
    }
    return s;
}

Shape cedilla(double cx, double bottom) {
    Shape s;
    add(s, Line{{cx, bottom}, {cx + 1.5, bottom + 2}, {cx + 0.5, bottom + 4}, {cx - 2, bottom + 4}});
    return s;
}

// The x of the longest upright stroke segment of a glyph (a stem), within the x range given.
double stemX(const Shape& s, double fromX, double toX) {
    double best = 0, x = fromX;
    for (const Line& l : s.lines)
        for (std::size_t i = 1; i < l.size(); ++i) {
            const double len = std::abs(l[i].y - l[i - 1].y);
            if (std::abs(l[i].x - l[i - 1].x) < 0.6 && l[i].x >= fromX && l[i].x <= toX && len > best) {
                best = len;
                x = l[i].x;
            }
        }
    return x;
}

// Glyphs of one source font, codes 32 to 127 by their code.
struct Source {
    std::vector<Shape> glyphs;
    const Shape& operator[](int code) const { return glyphs.at(static_cast<std::size_t>(code - 32)); }
};

Shape withAccent(const Source& f, char base, Accent a) {
    Shape s = f[base];
    const Box b = bounds(s);
    add(s, accent(a, b.cx(), b.top, base >= 'A' && base <= 'Z'));
    return s;
}

// 'i' without its dot.
Shape dotlessI(const Source& f) {
    Shape s;
    for (const Line& l : f['i'].lines) {
        double lowest = -1e9;
        for (const Pt& p : l) lowest = std::max(lowest, p.y);
        if (lowest > -7) add(s, l);
    }
    return s;
}

Shape small(const Source& f, char c, double scale, double topY, double dx) {
    const Shape& g = f[c];
    const Box b = bounds(g);
    return moved(scaled(g, scale, scale, b.cx(), b.top), dx - b.cx(), topY - b.top);
}

Shape upsideDown(const Shape& s) {
    return moved(transformed(s, [](Pt p) { return Pt{-p.x, -3 - p.y}; }), 0, 5);
}

// Two copies of a glyph made small, side by side (guillemets).
Shape pairOf(const Source& f, char c) {
    const Shape g = scaled(f[c], 0.45, 0.45, bounds(f[c]).cx(), -1.5);
    Shape s = moved(g, -2.5, 0);
    add(s, moved(g, 2.5, 0));
    return s;
}

Shape fraction(const Source& f, char top, char bottom) {
    Shape s = small(f, top, 0.45, -12, -4.5);
    add(s, Line{{4, -12}, {-4, 9}});
    const Shape lower = small(f, bottom, 0.45, 0, 4.5);
    add(s, lower);
    return s;
}

Shape squeezedPair(const Source& f, char a, char b) {
    const Shape ga = f[a], gb = f[b];
    Shape s = moved(scaled(ga, 0.6, 1, bounds(ga).cx(), 0), -3.5 - bounds(ga).cx(), 0);
    add(s, moved(scaled(gb, 0.6, 1, bounds(gb).cx(), 0), 3.5 - bounds(gb).cx(), 0));
    return s;
}

Shape slashed(const Source& f, char c) {
    Shape s = f[c];
    const Box b = bounds(s);
    add(s, Line{{b.left - 0.5, b.bottom + 1}, {b.right + 0.5, b.top - 1}});
    return s;
}

Shape withCedilla(const Source& f, char base) {
    Shape s = f[base];
    const Box b = bounds(s);
    add(s, cedilla(b.cx(), b.bottom));
    return s;
}

// Signs that both the Latin-1 and the Symbol character sets have.
Shape degreeSign() { return Shape{{circle(0, -9, 2.5, 10)}}; }
Shape plusMinusSign() { return Shape{{{{0, -10}, {0, 2}}, {{-6, -4}, {6, -4}}, {{-6, 7}, {6, 7}}}}; }
Shape timesSign() { return Shape{{{{-5, -6.5}, {5, 3.5}}, {{5, -6.5}, {-5, 3.5}}}}; }
Shape divideSign() { return Shape{{{{-6, -1.5}, {6, -1.5}}, dot(0, -6.5), dot(0, 3.5)}}; }

// A blank box: a glyph for a code whose sign no source has.
Shape missingGlyph() {
    Shape s;
    add(s, Line{{-5, -12}, {5, -12}, {5, 9}, {-5, 9}, {-5, -12}});
    return s;
}

// Latin-1 characters 161 to 255 composed from a text font's ASCII glyphs.
Shape latin1(const Source& f, int code) {
    using A = Accent;
    Shape s;
    switch (code) {
        case 161: return upsideDown(f['!']);
        case 162: {
            s = f['c'];
            const Box b = bounds(s);
            add(s, Line{{b.cx() + 0.5, b.top - 3}, {b.cx() - 0.5, b.bottom + 3}});
            return s;
        }
        case 163:
            add(s, Line{{5, -10}, {3, -12}, {0, -12}, {-2, -10}, {-2, 9}});
            add(s, Line{{-6, 9}, {6, 9}});
            add(s, Line{{-5, -2}, {3, -2}});
            return s;
        case 164:
            add(s, circle(0, -1.5, 4));
            add(s, Line{{-3, -4.5}, {-6, -7.5}});
            add(s, Line{{3, -4.5}, {6, -7.5}});
            add(s, Line{{-3, 1.5}, {-6, 4.5}});
            add(s, Line{{3, 1.5}, {6, 4.5}});
            return s;
        case 165:
            s = f['Y'];
            add(s, Line{{-5, 0}, {5, 0}});
            add(s, Line{{-5, 4}, {5, 4}});
            return s;
        case 166:
            add(s, Line{{0, -12}, {0, -3}});
            add(s, Line{{0, 0}, {0, 9}});
            return s;
        case 167:
            s = small(f, 'S', 0.55, -12, 0);
            add(s, small(f, 'S', 0.55, -2, 0));
            return s;
        case 168: return accent(A::diaeresis, 0, -12, true);
        case 169:
        case 174:
            add(s, circle(0, -1.5, 9, 16));
            add(s, small(f, code == 169 ? 'C' : 'R', 0.45, -6.5, 0));
            return s;
        case 170:
        case 186:
            s = small(f, code == 170 ? 'a' : 'o', 0.6, -12, 0);
            add(s, Line{{-3, -2}, {3, -2}});
            return s;
        case 171: return pairOf(f, '<');
        case 172: add(s, Line{{-6, -3}, {6, -3}, {6, 2}}); return s;
        case 173: return f['-'];
        case 175: return accent(A::macron, 0, -12, true);
        case 176: return degreeSign();
        case 177: return plusMinusSign();
        case 178: return small(f, '2', 0.5, -12, 0);
        case 179: return small(f, '3', 0.5, -12, 0);
        case 180: return accent(A::acute, 0, -12, true);
        case 181: {
            s = f['u'];
            const Box b = bounds(s);
            const double x = stemX(s, b.left, b.cx());
            add(s, Line{{x, -5}, {x, 16}});
            return s;
        }
        case 182:
            add(s, Line{{2, -12}, {-1, -12}, {-3, -11}, {-4, -9}, {-4, -5}, {-3, -3}, {-1, -2}, {2, -2}});
            add(s, Line{{2, -12}, {2, 9}});
            add(s, Line{{5, -12}, {5, 9}});
            add(s, Line{{2, -12}, {5, -12}});
            return s;
        case 183: add(s, dot(0, -2)); return s;
        case 184: return cedilla(0, 9);
        case 185: return small(f, '1', 0.5, -12, 0);
        case 187: return pairOf(f, '>');
        case 188: return fraction(f, '1', '4');
        case 189: return fraction(f, '1', '2');
        case 190: return fraction(f, '3', '4');
        case 191: return upsideDown(f['?']);
        case 198: return squeezedPair(f, 'A', 'E');
        case 199: return withCedilla(f, 'C');
        case 208: {
            s = f['D'];
            const Box b = bounds(s);
            const double x = stemX(s, b.left, b.cx());
            add(s, Line{{x - 3, -1.5}, {x + 4, -1.5}});
            return s;
        }
        case 215: return timesSign();
        case 216: return slashed(f, 'O');
        case 222:
            add(s, Line{{-5, -12}, {-5, 9}});
            add(s, Line{{-5, -7}, {2, -7}, {4, -6}, {5, -4}, {5, -2}, {4, 0}, {2, 1}, {-5, 1}});
            return s;
        case 223:
            add(s, Line{{-4, 9}, {-4, -8}, {-3, -11}, {-1, -12}, {2, -12}, {4, -11}, {5, -9}, {4, -6}, {1, -4}, {4, -3},
                        {6, -1}, {6, 5}, {4, 8}, {1, 9}});
            return s;
        case 230: return squeezedPair(f, 'a', 'e');
        case 231: return withCedilla(f, 'c');
        case 240: {
            s = f['o'];
            const Box b = bounds(s);
            add(s, Line{{b.right - 1, b.top + 2}, {b.cx() + 1, -12}});
            add(s, Line{{b.cx() - 2, -11}, {b.right, -8}});
            return s;
        }
        case 247: return divideSign();
        case 248: return slashed(f, 'o');
        case 254: {
            s = f['p'];
            const Box b = bounds(s);
            const double x = stemX(s, b.left, b.cx());
            add(s, Line{{x, -12}, {x, -5}});
            return s;
        }
        default: break;
    }
    // The accented letters.
    struct Letter {
        int code;
        char base;
        Accent accent;
    };
    static const Letter letters[] = {
        {192, 'A', A::grave},      {193, 'A', A::acute},     {194, 'A', A::circumflex}, {195, 'A', A::tilde},
        {196, 'A', A::diaeresis},  {197, 'A', A::ring},      {200, 'E', A::grave},      {201, 'E', A::acute},
        {202, 'E', A::circumflex}, {203, 'E', A::diaeresis}, {204, 'I', A::grave},      {205, 'I', A::acute},
        {206, 'I', A::circumflex}, {207, 'I', A::diaeresis}, {209, 'N', A::tilde},      {210, 'O', A::grave},
        {211, 'O', A::acute},      {212, 'O', A::circumflex}, {213, 'O', A::tilde},     {214, 'O', A::diaeresis},
        {217, 'U', A::grave},      {218, 'U', A::acute},     {219, 'U', A::circumflex}, {220, 'U', A::diaeresis},
        {221, 'Y', A::acute},      {224, 'a', A::grave},     {225, 'a', A::acute},      {226, 'a', A::circumflex},
        {227, 'a', A::tilde},      {228, 'a', A::diaeresis}, {229, 'a', A::ring},       {232, 'e', A::grave},
        {233, 'e', A::acute},      {234, 'e', A::circumflex}, {235, 'e', A::diaeresis}, {236, 'i', A::grave},
        {237, 'i', A::acute},      {238, 'i', A::circumflex}, {239, 'i', A::diaeresis}, {241, 'n', A::tilde},
        {242, 'o', A::grave},      {243, 'o', A::acute},     {244, 'o', A::circumflex}, {245, 'o', A::tilde},
        {246, 'o', A::diaeresis},  {249, 'u', A::grave},     {250, 'u', A::acute},      {251, 'u', A::circumflex},
        {252, 'u', A::diaeresis},  {253, 'y', A::acute},     {255, 'y', A::diaeresis},
    };
    for (const Letter& l : letters) {
        if (l.code != code) continue;
        if (l.base != 'i') return withAccent(f, l.base, l.accent);
        s = dotlessI(f);
        const Box b = bounds(s);
        add(s, accent(l.accent, b.cx(), -5, false));
        return s;
    }
    fail("no Latin-1 glyph for code " + std::to_string(code));
}

// The euro sign, drawn for code 128.
Shape euro(const Source& f) {
    Shape s = f['C'];
    const Box b = bounds(s);
    add(s, Line{{b.left - 2.5, -4}, {b.cx() + 2, -4}});
    add(s, Line{{b.left - 2.5, 0}, {b.cx() + 1, 0}});
    return s;
}

// Signs of the Symbol character set above 160, as far as they are drawn; the others get a box.
Shape symbolHigh(const Source& greek, int code) {
    Shape s;
    switch (code) {
        case 161: return greek['U'];
        case 162: add(s, Line{{1, -12}, {-1, -7}}); return s;
        case 163:
            add(s, Line{{6, -10}, {-6, -4}, {6, 2}});
            add(s, Line{{-6, 6}, {6, 6}});
            return s;
        case 164: add(s, Line{{5, -12}, {-5, 9}}); return s;
        case 165:
            add(s, Line{{0, -1.5}, {-2, -4}, {-5, -4.5}, {-7, -3}, {-7, 0}, {-5, 1.5}, {-2, 1}, {0, -1.5}, {2, -4},
                        {5, -4.5}, {7, -3}, {7, 0}, {5, 1.5}, {2, 1}, {0, -1.5}});
            return s;
        case 166:
            add(s, Line{{6, -11}, {4, -12}, {2, -11}, {1, -8}, {-1, 8}, {-2, 11}, {-4, 12}, {-6, 11}});
            add(s, Line{{-3, -4}, {4, -4}});
            return s;
        case 168: add(s, Line{{0, -11}, {-6, -1.5}, {0, 8}, {6, -1.5}, {0, -11}}); return s;
        case 171:
            add(s, Line{{-8, -1.5}, {8, -1.5}});
            add(s, Line{{-5, -4.5}, {-8, -1.5}, {-5, 1.5}});
            add(s, Line{{5, -4.5}, {8, -1.5}, {5, 1.5}});
            return s;
        case 172:
        case 174:
            add(s, Line{{-8, -1.5}, {8, -1.5}});
            if (code == 172) add(s, Line{{-5, -4.5}, {-8, -1.5}, {-5, 1.5}});
            else add(s, Line{{5, -4.5}, {8, -1.5}, {5, 1.5}});
            return s;
        case 173:
        case 175:
            add(s, Line{{0, -12}, {0, 9}});
            if (code == 173) add(s, Line{{-3, -9}, {0, -12}, {3, -9}});
            else add(s, Line{{-3, 6}, {0, 9}, {3, 6}});
            return s;
        case 176: return degreeSign();
        case 177: return plusMinusSign();
        case 178:
            add(s, Line{{-1, -12}, {-3, -7}});
            add(s, Line{{3, -12}, {1, -7}});
            return s;
        case 179:
            add(s, Line{{-6, -10}, {6, -4}, {-6, 2}});
            add(s, Line{{-6, 6}, {6, 6}});
            return s;
        case 180: return timesSign();
        case 183: add(s, circle(0, -1.5, 2, 8)); add(s, circle(0, -1.5, 1, 6)); return s;
        case 184: return divideSign();
        case 185:
            add(s, Line{{-6, -4}, {6, -4}});
            add(s, Line{{-6, 1}, {6, 1}});
            add(s, Line{{3, -9}, {-3, 6}});
            return s;
        case 186:
            add(s, Line{{-6, -6}, {6, -6}});
            add(s, Line{{-6, -1.5}, {6, -1.5}});
            add(s, Line{{-6, 3}, {6, 3}});
            return s;
        case 187:
            add(s, Line{{-6, -3}, {-4, -5}, {-2, -5}, {2, -3}, {4, -3}, {6, -5}});
            add(s, Line{{-6, 2}, {-4, 0}, {-2, 0}, {2, 2}, {4, 2}, {6, 0}});
            return s;
        case 188:
            add(s, dot(-6, 8));
            add(s, dot(0, 8));
            add(s, dot(6, 8));
            return s;
        case 189: add(s, Line{{0, -16}, {0, 16}}); return s;
        case 190: add(s, Line{{-9, -1.5}, {9, -1.5}}); return s;
        default: return missingGlyph();
    }
}

// How a font's Hershey glyphs are placed on its design grid.
struct Layout {
    double width, height;  // the design box
    double baseline;       // grid y of Hershey y = 9 (text) or of Hershey y = 0 (centred signs)
    double scale;
    bool centred = false;  // signs: Hershey y = 0 on the box's middle
    bool lineFont = false;
    double halfWidth = 0;  // outline fonts: half the stroke width in grid units
    double minTolerance = 0.3;
};

using GPt = std::array<double, 2>;  // grid units, y up
using IPt = std::array<int, 2>;

// The glyph on the grid, shrunk where it would leave the box.
std::vector<std::vector<GPt>> place(const Shape& s, const Layout& lay) {
    const Box b = bounds(s);
    const double cx = b.left <= b.right ? b.cx() : 0;
    const double refY = lay.centred ? 0 : 9;
    std::vector<std::vector<GPt>> out;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Line& l : s.lines) {
        std::vector<GPt> g;
        for (const Pt& p : l) {
            const GPt q{lay.width / 2 + lay.scale * (p.x - cx), lay.baseline + lay.scale * (refY - p.y)};
            minX = std::min(minX, q[0]);
            maxX = std::max(maxX, q[0]);
            minY = std::min(minY, q[1]);
            maxY = std::max(maxY, q[1]);
            g.push_back(q);
        }
        out.push_back(g);
    }
    const double m = lay.halfWidth;
    const double halfRoom = lay.width / 2 - m;
    const double sx = std::min({1.0, halfRoom / std::max(1e-9, lay.width / 2 - minX), halfRoom / std::max(1e-9, maxX - lay.width / 2)});
    const double above = lay.height - m - lay.baseline, below = lay.baseline - m;
    double sy = 1.0;
    if (maxY > lay.baseline) sy = std::min(sy, above / (maxY - lay.baseline));
    if (minY < lay.baseline) sy = std::min(sy, below / (lay.baseline - minY));
    for (auto& g : out)
        for (GPt& q : g) {
            q[0] = lay.width / 2 + (q[0] - lay.width / 2) * sx;
            q[1] = lay.baseline + (q[1] - lay.baseline) * sy;
        }
    return out;
}

double segmentDistance(const GPt& p, const GPt& a, const GPt& b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

void douglasPeucker(const std::vector<GPt>& in, std::size_t i, std::size_t j, double tol, std::vector<bool>& keep) {
    if (j <= i + 1) return;
    double worst = -1;
    std::size_t k = i;
    for (std::size_t m = i + 1; m < j; ++m) {
        const double d = segmentDistance(in[m], in[i], in[j]);
        if (d > worst) worst = d, k = m;
    }
    if (worst > tol) {
        keep[k] = true;
        douglasPeucker(in, i, k, tol, keep);
        douglasPeucker(in, k, j, tol, keep);
    }
}

std::vector<GPt> simplify(const std::vector<GPt>& in, double tol) {
    if (in.size() <= 2) return in;
    const bool closed = std::hypot(in.front()[0] - in.back()[0], in.front()[1] - in.back()[1]) < 1e-6;
    std::vector<bool> keep(in.size(), false);
    keep.front() = keep.back() = true;
    if (closed) {
        // Keep the point farthest from the start too, so a loop keeps both halves.
        std::size_t far = 0;
        double best = -1;
        for (std::size_t m = 0; m < in.size(); ++m) {
            const double d = std::hypot(in[m][0] - in[0][0], in[m][1] - in[0][1]);
            if (d > best) best = d, far = m;
        }
        keep[far] = true;
        douglasPeucker(in, 0, far, tol, keep);
        douglasPeucker(in, far, in.size() - 1, tol, keep);
    } else {
        douglasPeucker(in, 0, in.size() - 1, tol, keep);
    }
    std::vector<GPt> out;
    for (std::size_t m = 0; m < in.size(); ++m)
        if (keep[m]) out.push_back(in[m]);
    return out;
}

IPt quantise(const GPt& p, const Layout& lay) {
    return {std::clamp(static_cast<int>(std::lround(p[0])), 0, static_cast<int>(lay.width)),
            std::clamp(static_cast<int>(std::lround(p[1])), 0, static_cast<int>(lay.height))};
}

long long cross(const IPt& o, const IPt& a, const IPt& b) {
    return static_cast<long long>(a[0] - o[0]) * (b[1] - o[1]) - static_cast<long long>(a[1] - o[1]) * (b[0] - o[0]);
}

// Drops repeated points and points on the line through their neighbours, around the ring.
std::vector<IPt> cleanRing(std::vector<IPt> r) {
    bool changed = true;
    while (changed && r.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < r.size() && r.size() >= 3; ++i) {
            const IPt& prev = r[(i + r.size() - 1) % r.size()];
            const IPt& next = r[(i + 1) % r.size()];
            if (r[i] == next || cross(prev, r[i], next) == 0) {
                r.erase(r.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    return r;
}

bool onSegment(const IPt& p, const IPt& a, const IPt& b) {
    return std::min(a[0], b[0]) <= p[0] && p[0] <= std::max(a[0], b[0]) && std::min(a[1], b[1]) <= p[1] &&
           p[1] <= std::max(a[1], b[1]);
}

bool segmentsMeet(const IPt& a, const IPt& b, const IPt& c, const IPt& d) {
    const long long d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && onSegment(a, c, d)) || (d2 == 0 && onSegment(b, c, d)) || (d3 == 0 && onSegment(c, a, b)) ||
           (d4 == 0 && onSegment(d, a, b));
}

long long twiceArea(const std::vector<IPt>& r) {
    long long a = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const IPt& p = r[i];
        const IPt& q = r[(i + 1) % r.size()];
        a += static_cast<long long>(p[0]) * q[1] - static_cast<long long>(q[0]) * p[1];
    }
    return a;
}

bool simple(const std::vector<IPt>& r) {
    const std::size_t n = r.size();
    if (n < 3 || twiceArea(r) == 0) return false;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (segmentsMeet(r[i], r[(i + 1) % n], r[j], r[(j + 1) % n])) return false;
        }
    return true;
}

// The outline of a stroke piece thickened to 2 x w, its ends carried on by w; counter-clockwise.
std::vector<IPt> thicken(const std::vector<GPt>& q, double w, const Layout& lay) {
    const std::size_t m = q.size();
    std::vector<GPt> dir(m - 1), normal(m - 1);
    for (std::size_t i = 0; i + 1 < m; ++i) {
        double dx = q[i + 1][0] - q[i][0], dy = q[i + 1][1] - q[i][1];
        const double len = std::max(1e-9, std::hypot(dx, dy));
        dx /= len, dy /= len;
        dir[i] = {dx, dy};
        normal[i] = {-dy, dx};
    }
    std::vector<GPt> left, right;
    for (std::size_t i = 0; i < m; ++i) {
        GPt p = q[i], n;
        double len = w;
        if (i == 0) {
            n = normal[0];
            p = {p[0] - dir[0][0] * w, p[1] - dir[0][1] * w};
        } else if (i == m - 1) {
            n = normal[m - 2];
            p = {p[0] + dir[m - 2][0] * w, p[1] + dir[m - 2][1] * w};
        } else {
            n = {normal[i - 1][0] + normal[i][0], normal[i - 1][1] + normal[i][1]};
            const double nl = std::max(1e-9, std::hypot(n[0], n[1]));
            n = {n[0] / nl, n[1] / nl};
            len = std::min(2 * w, w / std::max(0.2, n[0] * normal[i][0] + n[1] * normal[i][1]));
        }
        left.push_back({p[0] + n[0] * len, p[1] + n[1] * len});
        right.push_back({p[0] - n[0] * len, p[1] - n[1] * len});
    }
    std::vector<IPt> ring;
    for (const GPt& p : left) ring.push_back(quantise(p, lay));
    for (auto it = right.rbegin(); it != right.rend(); ++it) ring.push_back(quantise(*it, lay));
    ring = cleanRing(ring);
    if (twiceArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    return ring;
}

// A closed convex quadrilateral around one segment: the bounding box of its thickened outline.
std::vector<IPt> segmentBox(const GPt& a, const GPt& b, double w, const Layout& lay) {
    IPt lo = quantise({std::min(a[0], b[0]) - w, std::min(a[1], b[1]) - w}, lay);
    IPt hi = quantise({std::max(a[0], b[0]) + w, std::max(a[1], b[1]) + w}, lay);
    if (hi[0] == lo[0]) (hi[0] < lay.width ? hi[0] : lo[0]) += (hi[0] < lay.width ? 1 : -1);
    if (hi[1] == lo[1]) (hi[1] < lay.height ? hi[1] : lo[1]) += (hi[1] < lay.height ? 1 : -1);
    return {{lo[0], lo[1]}, {hi[0], lo[1]}, {hi[0], hi[1]}, {lo[0], hi[1]}};
}

void outlinePiece(const std::vector<GPt>& q, double w, const Layout& lay, std::vector<std::vector<IPt>>& out) {
    if (q.size() > 40) {
        const std::size_t mid = q.size() / 2;
        outlinePiece(std::vector<GPt>(q.begin(), q.begin() + static_cast<long>(mid) + 1), w, lay, out);
        outlinePiece(std::vector<GPt>(q.begin() + static_cast<long>(mid), q.end()), w, lay, out);
        return;
    }
    std::vector<IPt> ring = thicken(q, w, lay);
    if (simple(ring) && static_cast<int>(ring.size()) <= kMaxPolylinePoints) {
        out.push_back(ring);
        return;
    }
    if (q.size() >= 3) {
        const std::size_t mid = q.size() / 2;
        outlinePiece(std::vector<GPt>(q.begin(), q.begin() + static_cast<long>(mid) + 1), w, lay, out);
        outlinePiece(std::vector<GPt>(q.begin() + static_cast<long>(mid), q.end()), w, lay, out);
        return;
    }
    out.push_back(segmentBox(q.front(), q.back(), w, lay));
}

// A stroke cut where it turns sharply, and a closed loop cut in two, so that no piece's
// outline folds over itself.
std::vector<std::vector<GPt>> pieces(const std::vector<GPt>& line) {
    std::vector<std::vector<GPt>> out;
    std::vector<GPt> cur{line.front()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        cur.push_back(line[i]);
        if (i + 1 < line.size()) {
            const double ax = line[i][0] - line[i - 1][0], ay = line[i][1] - line[i - 1][1];
            const double bx = line[i + 1][0] - line[i][0], by = line[i + 1][1] - line[i][1];
            const double cosTurn = (ax * bx + ay * by) / std::max(1e-9, std::hypot(ax, ay) * std::hypot(bx, by));
            if (cosTurn < 0.45) {
                out.push_back(cur);
                cur = {line[i]};
            }
        }
    }
    out.push_back(cur);
    std::vector<std::vector<GPt>> result;
    for (auto& p : out) {
        const bool closed = p.size() >= 4 && std::hypot(p.front()[0] - p.back()[0], p.front()[1] - p.back()[1]) < 1e-6;
        if (closed) {
            const std::size_t mid = p.size() / 2;
            result.emplace_back(p.begin(), p.begin() + static_cast<long>(mid) + 1);
            result.emplace_back(p.begin() + static_cast<long>(mid), p.end());
        } else {
            result.push_back(p);
        }
    }
    return result;
}

double distanceToLine(const GPt& p, const std::vector<GPt>& line) {
    double best = 1e9;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) best = std::min(best, segmentDistance(p, line[i], line[i + 1]));
    return best;
}

// Bold sources build a thick stem from several parallel strokes; where a stroke lies wholly
// within `reach` of the others, the thickened neighbours already cover it, so it is left out.
std::vector<std::vector<GPt>> dropCoveredStrokes(std::vector<std::vector<GPt>> lines, double reach) {
    auto length = [](const std::vector<GPt>& l) {
        double s = 0;
        for (std::size_t i = 0; i + 1 < l.size(); ++i) s += std::hypot(l[i + 1][0] - l[i][0], l[i + 1][1] - l[i][1]);
        return s;
    };
    std::stable_sort(lines.begin(), lines.end(), [&](const auto& a, const auto& b) { return length(a) < length(b); });
    std::vector<bool> kept(lines.size(), true);
    for (std::size_t a = 0; a < lines.size(); ++a) {
        bool covered = true;
        for (std::size_t i = 0; covered && i + 1 < lines[a].size(); ++i) {
            const GPt& p = lines[a][i];
            const GPt& q = lines[a][i + 1];
            const int steps = 1 + static_cast<int>(std::hypot(q[0] - p[0], q[1] - p[1]) / 0.5);
            for (int k = 0; covered && k <= steps; ++k) {
                const double t = double(k) / steps;
                const GPt s{p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])};
                double best = 1e9;
                for (std::size_t b = 0; b < lines.size(); ++b)
                    if (b != a && kept[b]) best = std::min(best, distanceToLine(s, lines[b]));
                covered = best <= reach;
            }
        }
        if (covered) kept[a] = false;
    }
    std::vector<std::vector<GPt>> out;
    for (std::size_t a = 0; a < lines.size(); ++a)
        if (kept[a]) out.push_back(lines[a]);
    return out;
}

std::string encodePoint(const IPt& p) {
    return std::string(1, kAlphabet[static_cast<std::size_t>(p[0])]) + kAlphabet[static_cast<std::size_t>(p[1])];
}

// The coded glyph: its polylines (line fonts) or outlines, one blank before each but the first.
std::string encodeGlyph(const Shape& s, const Layout& lay, double tol) {
    std::string out;
    auto append = [&](const std::vector<IPt>& pts) {
        if (!out.empty()) out += ' ';
        for (const IPt& p : pts) out += encodePoint(p);
    };
    std::vector<std::vector<GPt>> lines = place(s, lay);
    if (!lay.lineFont) lines = dropCoveredStrokes(lines, lay.halfWidth);
    for (const std::vector<GPt>& line : lines) {
        const std::vector<GPt> simpler = simplify(line, tol);
        if (lay.lineFont) {
            std::vector<IPt> pts;
            for (const GPt& g : simpler) {
                const IPt q = quantise(g, lay);
                if (pts.empty() || pts.back() != q) pts.push_back(q);
            }
            if (pts.size() == 1) pts.push_back({pts[0][0] < lay.width ? pts[0][0] + 1 : pts[0][0] - 1, pts[0][1]});
            for (std::size_t from = 0; from + 1 < pts.size(); from += kMaxPolylinePoints - 1) {
                const std::size_t to = std::min(pts.size(), from + kMaxPolylinePoints);
                append(std::vector<IPt>(pts.begin() + static_cast<long>(from), pts.begin() + static_cast<long>(to)));
            }
        } else {
            std::vector<std::vector<IPt>> rings;
            for (const auto& piece : pieces(simpler)) outlinePiece(piece, lay.halfWidth, lay, rings);
            for (const auto& r : rings) append(r);
        }
    }
    if (out.empty()) fail("an empty glyph");
    return out;
}

struct Font {
    std::string symbol;  // the C++ name of its table
    Layout layout;
    std::vector<Shape> low;   // codes 33 to 126, and 127 when present
    std::vector<Shape> high;  // codes 161 to 255
};

// Encodes the font, simplifying its strokes a little more each time until it fits the store.
std::string emit(const Font& f) {
    for (double tol = f.layout.minTolerance; tol < 4.0; tol += 0.1) {
        std::vector<std::string> glyphs;
        std::size_t total = 0;
        for (const Shape& s : f.low) glyphs.push_back(encodeGlyph(s, f.layout, tol)), total += glyphs.back().size();
        for (const Shape& s : f.high) glyphs.push_back(encodeGlyph(s, f.layout, tol)), total += glyphs.back().size();
        if (total > kStoreCapacity) continue;
        std::string all;
        std::array<int, 96> low{}, high{};
        std::size_t g = 0;
        for (std::size_t k = 0; k < f.low.size(); ++k) {
            low[k] = static_cast<int>(all.size()) + 1;
            all += glyphs[g++];
        }
        low[f.low.size()] = static_cast<int>(all.size()) + 1;  // closes the last low glyph
        for (std::size_t k = 0; k < f.high.size(); ++k) {
            high[k] = static_cast<int>(all.size()) + 1;
            all += glyphs[g++];
        }
        high[95] = static_cast<int>(all.size()) + 1;
        std::ostringstream o;
        o << "// " << all.size() << " characters, strokes simplified to within " << tol << " grid units.\n";
        o << "const StrokeFontTable " << f.symbol << " = {\n    ";
        for (std::size_t p = 0; p < all.size(); p += 100) o << "\"" << all.substr(p, 100) << "\"\n    ";
        o << "\"\"sv,\n    {";
        for (int k = 0; k < 96; ++k) o << low[static_cast<std::size_t>(k)] << (k < 95 ? "," : "");
        o << "},\n    {";
        for (int k = 0; k < 96; ++k) o << high[static_cast<std::size_t>(k)] << (k < 95 ? "," : "");
        o << "},\n};\n\n";
        return o.str();
    }
    fail(f.symbol + " does not fit the glyph store");
}

// A text font: ASCII from its source (the euro sign in position 127 when asked), Latin-1 composed.
Font textFont(const std::string& symbol, const Source& src, const Layout& lay, bool withEuro) {
    Font f{symbol, lay, {}, {}};
    for (int c = 33; c <= 126; ++c) f.low.push_back(src[c]);
    if (withEuro) f.low.push_back(euro(src));
    for (int c = 161; c <= 255; ++c) f.high.push_back(latin1(src, c));
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) fail("usage: strokefontgen <hershey font folder> <output .cpp>");
    const std::string dir = argv[1];
    auto load = [&](const char* name) { return Source{readJhf(dir + "/" + name + ".jhf")}; };
    const Source timesr = load("timesr"), timesrb = load("timesrb"), futural = load("futural"),
                 futuram = load("futuram"), rowmans = load("rowmans"), rowmand = load("rowmand"),
                 greek = load("greek"), markers = load("markers"), symbolic = load("symbolic");

    // Outline fonts: baseline at 11, a fifth of the box, so that capitals with accents and
    // descenders fit the 55 x 55 box.
    const Layout outline{55, 55, 11, 1.5, false, false, 1.25, 0.3};
    const Layout outlineBold{55, 55, 11, 1.5, false, false, 1.45, 0.3};
    const Layout simplex{27, 33, 7, 1.0, false, true, 0, 0.2};
    const Layout standard{6, 11, 2, 1.0 / 3.0, false, true, 0, 0.2};
    const Layout signs{35, 35, 17.5, 1.2, true, true, 0, 0.2};

    std::vector<Font> fonts;
    fonts.push_back(textFont("romanFontTable", timesr, outline, true));
    fonts.push_back(textFont("romanBoldFontTable", timesrb, outlineBold, true));
    fonts.push_back(textFont("swissFontTable", futural, outline, true));
    fonts.push_back(textFont("swissBoldFontTable", futuram, outlineBold, true));
    fonts.push_back(textFont("fixedFontTable", rowmans, outline, true));
    fonts.push_back(textFont("fixedBoldFontTable", rowmand, outlineBold, true));
    fonts.push_back(textFont("simplexFontTable", rowmans, simplex, true));
    fonts.push_back(textFont("standardFontTable", rowmans, standard, true));

    Font symbol{"symbolFontTable", outline, {}, {}};
    for (int c = 33; c <= 126; ++c) symbol.low.push_back(greek[c]);
    for (int c = 161; c <= 255; ++c) symbol.high.push_back(symbolHigh(greek, c));
    fonts.push_back(symbol);

    // The marker shapes of the markers font (each once) and further signs, at 202 to 227; the
    // other high codes repeat the signs of 33 to 127.
    Font symbols{"symbolsFontTable", signs, {}, {}};
    for (int c = 33; c <= 126; ++c) symbols.low.push_back(symbolic[c]);
    std::vector<Shape> markerShapes;
    for (int c = 33; c <= 127; ++c)
        if (!markers[c].lines.empty() && markerShapes.size() < 16) markerShapes.push_back(markers[c]);
    for (int c : {86, 87, 93, 94, 96, 65, 55, 56, 57, 58})
        if (markerShapes.size() < 26) markerShapes.push_back(symbolic[c]);
    if (markerShapes.size() != 26) fail("markers: expected 26 marker shapes");
    for (int c = 161; c <= 255; ++c) {
        if (c >= 202 && c <= 227) symbols.high.push_back(markerShapes[static_cast<std::size_t>(c - 202)]);
        else symbols.high.push_back(symbolic[33 + (c - 161) % 94]);
    }
    fonts.push_back(symbols);

    std::ofstream out(argv[2]);
    if (!out) fail(std::string("cannot write ") + argv[2]);
    out << "// Generated by strokefontgen from the Hershey fonts. Do not edit.\n"
           "// The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the U. S.\n"
           "// National Bureau of Standards. The format of the Font data in this distribution was originally\n"
           "// created by James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821.\n"
           "#include \"toolkit/fontdata/fonttables.h\"\n\nusing namespace std::string_view_literals;\n\n"
           "namespace vl {\n\n";
    for (const Font& f : fonts) out << emit(f);
    out << "}  // namespace vl\n";
    if (!out) fail(std::string("cannot write ") + argv[2]);
    return 0;
}
