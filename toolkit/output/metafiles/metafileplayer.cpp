/*
 * Plays the records of an enhanced or a 16-bit Windows metafile onto a canvas, inside the box,
 * turn and shift of a placement. The play method checks the header, sets the window and starts,
 * then walks the records by their own sizes, reading each through a bounds-checked body.
 * Coordinates pass through one mapping to the target, while pens, brushes and fonts wait in a
 * handle table until a record selects them. A refused header leaves the target's state alone;
 * after a start the destructor puts back pen and brush and sets the placement's clip.
 */
#include "toolkit/output/metafiles/metafileplayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/output/metafiles/metafilerecords.h"

namespace {

// The most objects a picture may hold: handles beyond it are refused, not allocated.
constexpr std::size_t kMaxObjects = 65535;
// The widest pen, longest dash and largest font a picture gets, whatever its records say.
constexpr int kMaxLength = 32767;
// Coordinates on the target stay within this, so that sums of them cannot overflow.
constexpr double kMaxCoordinate = 1 << 24;

// Clamped before rounding, because lround has no usable result for a double beyond the range of
// long.
int coordinate(double v) { return static_cast<int>(std::lround(std::clamp(v, -kMaxCoordinate, kMaxCoordinate))); }

// A record's parameters; a read past their end gives 0 and marks the record bad.
struct Body {
    std::span<const std::uint8_t> b;
    bool ok = true;
    std::uint32_t u(std::size_t at, std::size_t n) {
        // The room left is found by subtraction, since adding n to a huge offset from the file
        // could wrap. Four bytes at offset 6 of an 8-byte body fail because 4 > 2.
        if (at > b.size() || n > b.size() - at) {
            ok = false;
            return 0;
        }
        std::uint32_t v = 0;
        // The low byte comes first whatever the host's byte order: bytes 34 12 (hex) read as
        // 0x1234.
        for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
        return v;
    }
    std::uint32_t u32(std::size_t at) { return u(at, 4); }
    int i32(std::size_t at) { return static_cast<std::int32_t>(u(at, 4)); }
    int u16(std::size_t at) { return static_cast<int>(u(at, 2)); }
    // The narrowing cast brings the sign back: 0xFFFE is -2 here but 65534 through u16.
    int i16(std::size_t at) { return static_cast<std::int16_t>(u(at, 2)); }
    float f32(std::size_t at) {
        const std::uint32_t bits = u(at, 4);
        float f = 0;
        std::memcpy(&f, &bits, 4);
        // An infinity or NaN becomes 0 so that it cannot spread through the transform; the record
        // still counts as good.
        return std::isfinite(f) ? f : 0.0f;
    }
    // Whether n items of a given size fit from at on.
    bool fits(std::size_t at, std::size_t n, std::size_t size) const {
        // Dividing the room left avoids an overflow in n * size, so size must not be 0. With 20
        // bytes left, 5 items of 4 fit and 6 do not.
        return at <= b.size() && n <= (b.size() - at) / size;
    }
};

plat::LineCap capOf(std::uint32_t style) {
    const std::uint32_t c = style & 0xF00;
    // Bits that match neither value, 0 included, give a round cap; joinOf treats its bits the same
    // way.
    return c == 0x100 ? plat::LineCap::Square : c == 0x200 ? plat::LineCap::Flat : plat::LineCap::Round;
}

plat::LineJoin joinOf(std::uint32_t style) {
    const std::uint32_t j = style & 0xF000;
    return j == 0x1000 ? plat::LineJoin::Bevel : j == 0x2000 ? plat::LineJoin::Miter : plat::LineJoin::Round;
}

// The system's dash styles at their screen lengths.
std::vector<int> systemDashes(std::uint32_t style) {
    switch (style & 0xF) {
        case 1: return {8, 6};
        case 2: return {1, 4};
        case 3: return {8, 4, 1, 4};
        case 4: return {8, 4, 1, 4, 1, 4};
        // An empty list tells penOf to leave the pen undashed. A style with its own dash list also
        // ends here and gets its dashes from the pen record.
        default: return {};
    }
}

// A pen of a style word: null, solid or one of the system's dashes.
plat::Pen penOf(std::uint32_t style, int width, int colour) {
    if ((style & 0xF) == 5) return plat::nullPen();
    plat::Pen p;
    // Still in logical units: scaledPen converts the width when the pen is selected. A negative
    // width becomes 0.
    p.width = std::clamp(width, 0, kMaxLength);
    p.colour = colour;
    p.cap = capOf(style);
    p.join = joinOf(style);
    if (const std::vector<int> d = systemDashes(style); !d.empty()) p.style = plat::Pen::Style::Dashed, p.dashes = d;
    return p;
}

using Object = std::variant<std::monostate, plat::Pen, plat::Brush, plat::CanvasFont>;

// Holds the state of one playing: transform, objects, clip and text alignment carry over from
// record to record. The window must be set and start called before the first record is played, and
// an object is used for one picture only.
class Player {
public:
    Player(plat::Canvas& c, const MetafilePlacement& at, bool enhanced)
        : c_(c), at_(at), enhanced_(enhanced), pen_(c.pen()), brush_(c.brush()) {
        // The turn as a matrix: at 90 a point (x, y) goes to (y, -x), which is counter-clockwise
        // with y pointing down. An angle other than 90, 180 or 270 leaves the picture unturned.
        if (at.rotation == 90) a_ = 0, b_ = -1, cc_ = 1, d_ = 0;
        else if (at.rotation == 180) a_ = -1, b_ = 0, cc_ = 0, d_ = -1;
        else if (at.rotation == 270) a_ = 0, b_ = 1, cc_ = -1, d_ = 0;
    }
    // The target keeps its own pen, brush and clip.
    ~Player() {
        // Without a start nothing on the target was changed, so there is nothing to put back.
        if (!started_) return;
        c_.setPen(pen_);
        c_.setBrush(brush_);
        if (at_.clip) c_.setClip(*at_.clip);
        else c_.clearClip();
    }

    // The picture's own space, logical units from orgX, orgY over extX, extY.
    void window(double orgX, double orgY, double extX, double extY) {
        orgX_ = orgX, orgY_ = orgY;
        // An extent of 0 keeps the former one, because scaleX and scaleY divide by it. A negative
        // extent is accepted and mirrors that axis.
        if (extX != 0) extX_ = extX;
        if (extY != 0) extY_ = extY;
    }
    void start() {
        started_ = true;
        // The picture begins with default tools, so what the caller had selected does not show in
        // figures drawn before the first select record.
        c_.setPen(plat::Pen{});
        c_.setBrush(plat::Brush{});
        restoreClip();
    }
    bool playEmf(std::span<const std::uint8_t> bytes);
    bool playWmf(std::span<const std::uint8_t> bytes);

private:
    // Logical units to the target: the world transform, the box, the turn and the shift.
    plat::Point map(double x, double y) const {
        const double wx = w11_ * x + w21_ * y + wdx_, wy = w12_ * x + w22_ * y + wdy_;
        // For a box from 0 to 199 and a window of 100 units from 0, the scale is 200 / 100 = 2, so
        // x = 30 lands on 60 before the turn.
        const double bx = at_.left + (wx - orgX_) * scaleX(), by = at_.top + (wy - orgY_) * scaleY();
        return {coordinate(a_ * bx + cc_ * by + at_.dx), coordinate(b_ * bx + d_ * by + at_.dy)};
    }
    // The right and bottom edges belong to the box, hence the + 1: 0 to 199 is 200 pixels wide.
    double scaleX() const { return (at_.right - at_.left + 1) / extX_; }
    double scaleY() const { return (at_.bottom - at_.top + 1) / extY_; }
    // A length has no direction, so it takes the geometric mean of both scales: with 2 across and
    // 8 down, 3 becomes 3 * sqrt(16) = 12. The world transform does not enter.
    int length(double v) const { return coordinate(std::abs(v) * std::sqrt(std::abs(scaleX() * scaleY()))); }
    // A GDI box (right and bottom outside) on the target, its corners turned and ordered.
    plat::Rect box(int l, int t, int r, int b) const {
        const plat::Point p = map(l, t), q = map(r, b);
        return {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
    }
    void restoreClip() {
        if (at_.clip) c_.setClip(*at_.clip);
        else c_.clearClip();
        // clip_ repeats what the canvas was given and must change along with it, because
        // intersectClip works from this copy.
        clip_ = at_.clip;
    }
    void intersectClip(const plat::Rect& r) {
        plat::Rect n = r;
        if (clip_) {
            const int x1 = std::max(r.x, clip_->x), y1 = std::max(r.y, clip_->y);
            const int x2 = std::min(r.x + r.width, clip_->x + clip_->width), y2 = std::min(r.y + r.height, clip_->y + clip_->height);
            // Rectangles that do not meet get a size of 0, not a negative one: x from 0 to 10
            // against 20 to 30 gives max(0, 10 - 20) = 0.
            n = {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
        }
        clip_ = n;
        c_.setClip(n);
    }
    // Font angles count in tenths of a degree: 270 gives 2700.
    int rotationTenths() const { return at_.rotation % 360 * 10; }

    // Objects by handle; a WMF takes the lowest free one.
    bool store(std::size_t index, Object o) {
        // The handle can come straight from the file, so it is tested before the table grows to
        // it. Handles skipped by the growth stay empty, and an occupied one is overwritten.
        if (index >= kMaxObjects) return false;
        if (objects_.size() <= index) objects_.resize(index + 1);
        objects_[index] = std::move(o);
        return true;
    }
    void storeLowest(Object o) {
        // A WMF record names no handle, and later records rely on this order: with 0, 1 and 2
        // taken and 1 deleted, the next object becomes 1. Each create record must therefore store
        // something, even a null pen or brush.
        std::size_t i = 0;
        while (i < objects_.size() && !std::holds_alternative<std::monostate>(objects_[i])) ++i;
        store(i, std::move(o));
    }
    void select(std::uint32_t index);
    void remove(std::uint32_t index) {
        // The entry is emptied, not erased, since erasing would renumber the handles after it.
        if (index < objects_.size()) objects_[index] = std::monostate{};
    }
    plat::Pen scaledPen(plat::Pen p) const {
        if (p.style == plat::Pen::Style::Null) return p;
        // Widths 0 and 1 are not scaled, so a thin line stays thin at any size. A wider pen
        // shrinks to 1 at the least.
        p.width = p.width <= 1 ? p.width : std::clamp(length(p.width), 1, kMaxLength);
        for (int& d : p.dashes) d = std::clamp(length(d), 1, kMaxLength);
        return p;
    }
    plat::CanvasFont scaledFont(plat::CanvasFont f) const {
        // Height follows the vertical scale and width the horizontal one, each with its diagonal
        // term of the world transform. A height never falls below 1, while a width of 0 stays 0.
        f.height = static_cast<int>(std::clamp(std::abs(f.height * scaleY() * w22_), 1.0, double{kMaxLength}));
        f.width = static_cast<int>(std::clamp(std::abs(f.width * scaleX() * w11_), 0.0, double{kMaxLength}));
        // The turn is added to the font's own angle so that text turns with the picture.
        f.escapement += rotationTenths();
        return f;
    }
    plat::CanvasFont fontOf(Body& b, std::size_t at, bool wide);
    void text(plat::Point p, const std::string& s);
    std::vector<plat::Point> points(Body& b, std::size_t at, std::size_t n, bool wide);
    void pointsFigure(Body& b, std::size_t countAt, bool wide32, bool polygon);

    plat::Canvas& c_;
    MetafilePlacement at_;
    // Decides how point counts are read and whether stock handles are recognised.
    bool enhanced_;
    bool started_ = false;  // the header was accepted and the target's state taken over
    // The target's own tools, read at construction and put back by the destructor.
    plat::Pen pen_;
    plat::Brush brush_;
    double a_ = 1, b_ = 0, cc_ = 0, d_ = 1;  // the turn
    double orgX_ = 0, orgY_ = 0, extX_ = 1, extY_ = 1;
    double w11_ = 1, w12_ = 0, w21_ = 0, w22_ = 1, wdx_ = 0, wdy_ = 0;  // the picture's own transform
    // The index is the handle; an entry holding monostate is free.
    std::vector<Object> objects_;
    // The clip in force on the target, empty when there is none.
    std::optional<plat::Rect> clip_;
    int textAlign_ = 0;
    plat::Point position_{};
    bool inPath_ = false;
    // An arc met inside a path is only noted in these fields, in logical units. It is mapped and
    // drawn when the path is filled.
    bool pathSector_ = false;
    plat::Point sectorCentre_{};
    int sectorRadius_ = 0;
    double sectorStart_ = 0, sectorSweep_ = 0;
};

void Player::select(std::uint32_t index) {
    // A stock object has no entry in the table: a flag bit marks it and the low byte picks it. A
    // WMF handle goes straight to the table.
    if (enhanced_ && (index & kStockObject)) {
        const std::uint32_t stock = index & 0xFF;
        if (stock == kNullPen) c_.setPen(plat::nullPen());
        else if (stock == kNullBrush) c_.setBrush(plat::nullBrush());
        else if (stock <= 4) {  // white, light grey, grey, dark grey and black brushes
            static constexpr int kGreys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0};
            plat::Brush br;
            br.colour = kGreys[stock];
            c_.setBrush(br);
        } else if (stock == 6 || stock == 7) {
            plat::Pen p;
            p.colour = stock == 6 ? 0xFFFFFF : 0;
            c_.setPen(p);
        }
        return;
    }
    if (index >= objects_.size()) return;
    const Object& o = objects_[index];
    // Pens and fonts are scaled here, by the window and transform in force at selection and not at
    // creation, so the table keeps them in logical units. A deleted handle matches none of the
    // three kinds, and the earlier tool stays.
    if (const auto* p = std::get_if<plat::Pen>(&o)) c_.setPen(scaledPen(*p));
    else if (const auto* br = std::get_if<plat::Brush>(&o)) c_.setBrush(*br);
    else if (const auto* f = std::get_if<plat::CanvasFont>(&o)) c_.setFont(scaledFont(*f));
}

// The logical font of EMF (32-bit sizes, 16-bit face characters) or WMF (16-bit sizes, bytes).
plat::CanvasFont Player::fontOf(Body& b, std::size_t at, bool wide) {
    plat::CanvasFont f;
    // The offsets below count in this unit. The field at 3 * n, the orientation, is passed over,
    // and the flag bytes start at 5 * n: byte 20 for EMF, 10 for WMF.
    const std::size_t n = wide ? 4 : 2;
    // The sign of a height or width is dropped. The absolute value is taken in long long because
    // that of the lowest int does not fit an int.
    const auto size = [](long long v) { return static_cast<int>(std::min<long long>(std::llabs(v), kMaxLength)); };
    f.height = size(wide ? b.i32(at) : b.i16(at));
    f.width = size(wide ? b.i32(at + n) : b.i16(at + n));
    f.escapement = wide ? b.i32(at + 2 * n) : b.i16(at + 2 * n);
    f.weight = wide ? b.i32(at + 4 * n) : b.i16(at + 4 * n);
    const std::size_t flags = at + 5 * n;
    f.italic = b.u(flags, 1) != 0;
    f.underline = b.u(flags + 1, 1) != 0;
    std::string face;
    for (std::size_t i = 0; i < 32; ++i) {
        // The face comes after eight one-byte fields, at byte 28 of an EMF font and 18 of a WMF
        // one.
        const std::size_t pos = flags + 8 + i * (wide ? 2 : 1);
        // A name cut short by the end of the record is kept as far as it goes. The test stands
        // before the read, which would otherwise mark the record bad and lose the font.
        if (pos + (wide ? 2 : 1) > b.b.size()) break;
        const std::uint32_t ch = b.u(pos, wide ? 2 : 1);
        if (ch == 0) break;
        face += static_cast<char>(ch < 256 ? ch : '?');
    }
    if (!face.empty()) f.face = face;
    return f;
}

std::vector<plat::Point> Player::points(Body& b, std::size_t at, std::size_t n, bool wide) {
    std::vector<plat::Point> p;
    const std::size_t size = wide ? 8 : 4;
    // The whole array is checked before the reserve, so a false count cannot ask for a huge
    // allocation.
    if (!b.fits(at, n, size)) {
        b.ok = false;
        return p;
    }
    p.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t q = at + i * size;
        p.push_back(wide ? map(b.i32(q), b.i32(q + 4)) : map(b.i16(q), b.i16(q + 2)));
    }
    return p;
}

// A polyline or polygon: EMF after its bounds and 32-bit count, WMF after its 16-bit count.
void Player::pointsFigure(Body& b, std::size_t countAt, bool wide32, bool polygon) {
    const std::size_t n = enhanced_ ? b.u32(countAt) : static_cast<std::size_t>(b.u16(countAt));
    const std::vector<plat::Point> p = points(b, countAt + (enhanced_ ? 4 : 2), n, wide32);
    // Covers a count of 0 and one that does not fit the record; p.back() below needs at least one
    // point.
    if (p.empty()) return;
    if (polygon) c_.polygon(p);
    else c_.polyline(p), position_ = p.back();
}

void Player::text(plat::Point p, const std::string& s) {
    // The word holds other flags too, so only these two bits are compared: 30 & 6 = 6 centres the
    // text.
    const int h = textAlign_ & 6;
    c_.text(p, s, h == 6 ? plat::TextAlign::Center : h == 2 ? plat::TextAlign::Right : plat::TextAlign::Left);
}

bool Player::playEmf(std::span<const std::uint8_t> bytes) {
    Body head{bytes};
    // head.ok is tested last so that it covers the two reads before it.
    if (head.u32(0) != EmrHeader || head.u32(40) != 0x464D4520u || !head.ok) return false;
    const std::uint32_t headerSize = head.u32(4);
    // The last device field read below ends at byte 88, so a shorter header cannot hold them all.
    if (headerSize < 88 || headerSize > bytes.size()) return false;
    // The frame (0.01 mm) in reference pixels by the device's size in pixels and millimetres.
    const int devW = head.i32(72), devH = head.i32(76), mmW = head.i32(80), mmH = head.i32(84);
    // These sizes are divisors or scale the frame, so the picture is refused while the target is
    // still unchanged.
    if (devW <= 0 || devH <= 0 || mmW <= 0 || mmH <= 0) return false;
    // The micrometres, where the header has them, are the exact size.
    const int umW = headerSize >= 108 ? head.i32(100) : 0, umH = headerSize >= 108 ? head.i32(104) : 0;
    // Pixels for each 0.01 mm: 1000 pixels over 500 mm give 1000 / 50000 = 0.02, and 500000
    // micrometres give the same as 10000 / 500000.
    const double px = umW > 0 ? devW * 10.0 / umW : devW / (mmW * 100.0), py = umH > 0 ? devH * 10.0 / umH : devH / (mmH * 100.0);
    const double fl = head.i32(24) * px, ft = head.i32(28) * py, fr = head.i32(32) * px, fb = head.i32(36) * py;
    window(fl, ft, fr - fl, fb - ft);
    start();
    for (std::size_t at = headerSize; at + 8 <= bytes.size();) {
        Body rec{bytes.subspan(at, 8)};
        const std::uint32_t type = rec.u32(0), size = rec.u32(4);
        // A size below 8 would make the subtraction below wrap, and a size of 0 would never move
        // on. A bad size ends the playing, but what was drawn stays and the result is still true.
        if (size < 8 || size % 4 != 0 || size > bytes.size() - at) break;
        // Offsets in the cases count from behind the type and size words, 8 less than in the whole
        // record.
        Body b{bytes.subspan(at + 8, size - 8)};
        // Moved on before the switch, so a case may break at any point without stalling the loop.
        at += size;
        switch (type) {
            case EmrEof: return true;
            case EmrSetPixelV: c_.setPixel(map(b.i32(0), b.i32(4)), static_cast<int>(b.u32(8) & 0xFFFFFF)); break;
            case EmrSetBkMode: c_.setOpaqueText(b.u32(0) == 2); break;
            case EmrSetTextAlign: textAlign_ = static_cast<int>(b.u32(0)); break;
            case EmrSetTextColor: c_.setTextColour(static_cast<int>(b.u32(0) & 0xFFFFFF)); break;
            case EmrSetBkColor: c_.setBackColour(static_cast<int>(b.u32(0) & 0xFFFFFF)); break;
            case EmrMoveToEx: position_ = {b.i32(0), b.i32(4)}, c_.moveTo(map(position_.x, position_.y)); break;
            case EmrLineTo: position_ = {b.i32(0), b.i32(4)}, c_.lineTo(map(position_.x, position_.y)); break;
            case EmrIntersectClipRect: intersectClip(box(b.i32(0), b.i32(4), b.i32(8), b.i32(12))); break;
            // Region data in the record is not read; the clip goes back to the placement's own.
            case EmrExtSelectClipRgn: restoreClip(); break;
            case EmrSetWorldTransform:
                // The six values replace the transform instead of multiplying it. A font selected
                // earlier keeps its size until it is selected again.
                w11_ = b.f32(0), w12_ = b.f32(4), w21_ = b.f32(8), w22_ = b.f32(12), wdx_ = b.f32(16), wdy_ = b.f32(20);
                break;
            case EmrSelectObject: select(b.u32(0)); break;
            case EmrDeleteObject: remove(b.u32(0)); break;
            case EmrCreatePen: {
                const std::uint32_t style = b.u32(4);
                if (b.ok) store(b.u32(0), penOf(style, b.i32(8), static_cast<int>(b.u32(16) & 0xFFFFFF)));
                break;
            }
            case EmrExtCreatePen: {
                const std::uint32_t style = b.u32(20), entries = b.u32(40);
                plat::Pen p = penOf(style, b.i32(24), static_cast<int>(b.u32(32) & 0xFFFFFF));
                // The dash list is taken only if it lies wholly in the record and has at most 16
                // entries. Otherwise the pen keeps what penOf gave it.
                if ((style & 0xF) == kUserStyle && b.fits(44, entries, 4) && entries <= 16) {
                    p.style = plat::Pen::Style::Dashed;
                    p.dashes.clear();
                    for (std::uint32_t i = 0; i < entries; ++i) p.dashes.push_back(std::clamp(b.i32(44 + 4 * i), 1, kMaxLength));
                }
                if (b.ok) store(b.u32(0), p);
                break;
            }
            case EmrCreateBrushIndirect: {
                plat::Brush br = b.u32(4) == 1 ? plat::nullBrush() : plat::Brush{};
                br.colour = static_cast<int>(b.u32(8) & 0xFFFFFF);
                if (b.ok) store(b.u32(0), br);
                break;
            }
            case EmrExtCreateFontIndirectW: {
                plat::CanvasFont f = fontOf(b, 4, true);
                if (b.ok) store(b.u32(0), f);
                break;
            }
            case EmrAngleArc: {
                const plat::Point centre{b.i32(0), b.i32(4)};
                // The radius is unsigned in the record; the limit keeps a large one from turning
                // negative as an int.
                const int r = static_cast<int>(std::min<std::uint32_t>(b.u32(8), 1u << 24));
                const double start = b.f32(12), sweep = b.f32(16);
                if (inPath_) {
                    pathSector_ = true, sectorCentre_ = centre, sectorRadius_ = r, sectorStart_ = start, sectorSweep_ = sweep;
                    break;
                }
                // The turn is added to the start angle only: an arc from 30 in a picture turned by
                // 90 starts at 120 and keeps its sweep.
                c_.angleArc(map(centre.x, centre.y), length(r), start + at_.rotation, sweep);
                break;
            }
            case EmrEllipse: c_.ellipse(box(b.i32(0), b.i32(4), b.i32(8), b.i32(12))); break;
            case EmrRectangle: c_.rectangle(box(b.i32(0), b.i32(4), b.i32(8), b.i32(12))); break;
            case EmrChord:
                c_.chord(box(b.i32(0), b.i32(4), b.i32(8), b.i32(12)), map(b.i32(16), b.i32(20)), map(b.i32(24), b.i32(28)));
                break;
            case EmrBeginPath: inPath_ = true, pathSector_ = false; break;
            // The noted sector outlives the end of the path, because the record that fills it
            // comes afterwards.
            case EmrEndPath: inPath_ = false; break;
            case EmrStrokeAndFillPath:
                // The one path the writer records: a sector from its centre.
                if (pathSector_)
                    c_.sector(map(sectorCentre_.x, sectorCentre_.y), length(sectorRadius_), sectorStart_ + at_.rotation, sectorSweep_);
                // Cleared so that a second fill record without a new path draws nothing.
                pathSector_ = false;
                break;
            case EmrPolyline16: pointsFigure(b, 16, false, false); break;
            case EmrPolygon16: pointsFigure(b, 16, false, true); break;
            case EmrPolyline: pointsFigure(b, 16, true, false); break;
            case EmrPolygon: pointsFigure(b, 16, true, true); break;
            case EmrExtTextOutW: {
                // The text record's reference point, its characters at their offset from the record's start.
                const plat::Point p = map(b.i32(28), b.i32(32));
                const std::uint32_t n = b.u32(36), offset = b.u32(40);
                // The offset counts from the record's start and b begins 8 bytes later: offset 76
                // is byte 68 of b. An offset below 8 would wrap to a huge index.
                if (offset < 8 || !b.fits(offset - 8, n, 2)) break;
                std::string s;
                for (std::uint32_t i = 0; i < n; ++i) {
                    const std::uint32_t ch = b.u(offset - 8 + 2 * i, 2);
                    s += static_cast<char>(ch < 256 ? ch : '?');
                }
                if (b.ok) text(p, s);
                break;
            }
            default: break;  // records the toolkit does not write are left out
        }
    }
    return true;
}

bool Player::playWmf(std::span<const std::uint8_t> bytes) {
    Body head{bytes};
    const int kind = head.u16(0), words = head.u16(2), version = head.u16(4);
    // The header size is given in 16-bit words: 9 words are the 18 bytes after which the first
    // record starts.
    if (!head.ok || bytes.size() < 18 || (kind != 1 && kind != 2) || words != 9 || (version != 0x0100 && version != 0x0300))
        return false;
    // Without a window of its own the picture's units are the box's.
    window(0, 0, at_.right - at_.left + 1, at_.bottom - at_.top + 1);
    start();
    for (std::size_t at = 18; at + 6 <= bytes.size();) {
        Body rec{bytes.subspan(at, 6)};
        // The size counts 16-bit words and is doubled in 64 bits, so that 0x80000000 words cannot
        // wrap to 0.
        const std::uint64_t size = 2ull * rec.u32(0);
        const std::uint32_t function = static_cast<std::uint32_t>(rec.u16(4));
        if (size < 6 || size > bytes.size() - at) break;
        Body b{bytes.subspan(at + 6, static_cast<std::size_t>(size) - 6)};
        at += static_cast<std::size_t>(size);
        switch (function) {
            case MetaEof: return true;
            // Parameters are stored last first, so y stands at 0 and x at 2, and a box reads
            // bottom, right, top, left. The extent is passed back in, so only the origin changes.
            case MetaSetWindowOrg: window(b.i16(2), b.i16(0), extX_, extY_); break;
            case MetaSetWindowExt: window(orgX_, orgY_, b.i16(2), b.i16(0)); break;
            case MetaSetBkMode: c_.setOpaqueText(b.u16(0) == 2); break;
            case MetaSetTextAlign: textAlign_ = b.u16(0); break;
            case MetaSetTextColor: c_.setTextColour(static_cast<int>(b.u32(0) & 0xFFFFFF)); break;
            case MetaSetBkColor: c_.setBackColour(static_cast<int>(b.u32(0) & 0xFFFFFF)); break;
            case MetaMoveTo: position_ = {b.i16(2), b.i16(0)}, c_.moveTo(map(position_.x, position_.y)); break;
            case MetaLineTo: position_ = {b.i16(2), b.i16(0)}, c_.lineTo(map(position_.x, position_.y)); break;
            case MetaSelectObject: select(static_cast<std::uint32_t>(b.u16(0))); break;
            case MetaDeleteObject: remove(static_cast<std::uint32_t>(b.u16(0))); break;
            // The width is stored as a point of which only x is used, so the colour starts at byte
            // 6 and not at 4.
            case MetaCreatePenIndirect: storeLowest(penOf(static_cast<std::uint32_t>(b.u16(0)), b.i16(2), static_cast<int>(b.u32(6) & 0xFFFFFF))); break;
            case MetaCreateBrushIndirect: {
                plat::Brush br = b.u16(0) == 1 ? plat::nullBrush() : plat::Brush{};
                br.colour = static_cast<int>(b.u32(2) & 0xFFFFFF);
                storeLowest(br);
                break;
            }
            case MetaCreateFontIndirect: storeLowest(fontOf(b, 0, false)); break;
            case MetaPolyline: pointsFigure(b, 0, false, false); break;
            case MetaPolygon: pointsFigure(b, 0, false, true); break;
            case MetaIntersectClipRect: intersectClip(box(b.i16(6), b.i16(4), b.i16(2), b.i16(0))); break;
            case MetaEllipse: c_.ellipse(box(b.i16(6), b.i16(4), b.i16(2), b.i16(0))); break;
            case MetaRectangle: c_.rectangle(box(b.i16(6), b.i16(4), b.i16(2), b.i16(0))); break;
            case MetaSetPixel: c_.setPixel(map(b.i16(6), b.i16(4)), static_cast<int>(b.u32(0) & 0xFFFFFF)); break;
            case MetaTextOut: {
                const int n = std::max(0, b.i16(0));
                // The text is padded to an even length before its position: 5 characters take 6
                // bytes, so y is at 2 + 6 = 8 and x at 10.
                const std::size_t after = 2 + (static_cast<std::size_t>(n) + 1) / 2 * 2;
                if (!b.fits(2, static_cast<std::size_t>(n), 1)) break;
                const std::string s(reinterpret_cast<const char*>(b.b.data()) + 2, static_cast<std::size_t>(n));
                const plat::Point p = map(b.i16(after + 2), b.i16(after));
                if (b.ok) text(p, s);
                break;
            }
            case MetaArc: case MetaPie: case MetaChord: {
                const plat::Rect r = box(b.i16(14), b.i16(12), b.i16(10), b.i16(8));
                const plat::Point from = map(b.i16(6), b.i16(4)), to = map(b.i16(2), b.i16(0));
                if (!b.ok) break;
                if (function == MetaChord) {
                    c_.chord(r, from, to);
                    break;
                }
                // An arc or pie by its box and the radials through its ends, counter-clockwise.
                const double cx = r.x + r.width / 2.0, cy = r.y + r.height / 2.0;
                // The y differences are reversed because y grows downward, so a point straight
                // above the centre gives 90. The ends are already mapped and contain the turn, so
                // no rotation is added as it is for the EMF arc.
                const double s = std::atan2(cy - from.y, from.x - cx) * 180 / 3.14159265358979, e = std::atan2(cy - to.y, to.x - cx) * 180 / 3.14159265358979;
                double sweep = e - s;
                // Keeps the sweep positive across the jump at 180: from 170 to -170 is -340, which
                // becomes 20. Equal ends give a full circle.
                if (sweep <= 0) sweep += 360;
                const plat::Point centre{static_cast<int>(std::lround(cx)), static_cast<int>(std::lround(cy))};
                const int radius = std::max(r.width, r.height) / 2;
                if (function == MetaPie) {
                    c_.sector(centre, radius, s, sweep);
                } else {
                    c_.moveTo(from);
                    c_.angleArc(centre, radius, s, sweep);
                }
                break;
            }
            default: break;
        }
    }
    return true;
}

}  // namespace

bool playMetafile(std::span<const std::uint8_t> bytes, MetafileForm form, plat::Canvas& target,
                  const MetafilePlacement& at) {
    // The player lives for this call only, so its destructor hands the target back whether the
    // picture was played or refused.
    Player p(target, at, form == MetafileForm::Enhanced);
    return form == MetafileForm::Enhanced ? p.playEmf(bytes) : p.playWmf(bytes);
}
