/*
 * Turns drawing calls into the bytes of a Windows metafile, in the 32-bit enhanced form or the
 * older 16-bit one. Each call builds a Record with begin(), appends its parameters and passes it
 * to end(), which fills in the size and appends it to out_. Pens, brushes and fonts are numbered
 * objects: a setter creates one, selects it and deletes the one it displaces, while objects_
 * tracks the handles in use. Colours and text modes are held back and written by the next text
 * call. finish() adds the closing record and fills the header space reserved by the constructor;
 * records ended after that are dropped.
 */
#include "toolkit/output/metafiles/metafilewriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/drawing/surface.h"
#include "platform/letters/windows1252.h"
#include "toolkit/output/imagefiles/littleendian.h"
#include "toolkit/output/metafiles/metafilerecords.h"

namespace {

// The length of the fixed header that finish() builds field by field. The constructor reserves
// this many bytes, so a field added there must change this figure too.
constexpr int kEmfHeaderSize = 108;

// The end-cap bits of a pen style; round is zero, so it adds no bit. joinFlag() works the same
// way, and the two are combined with a bitwise or.
std::uint32_t capFlag(plat::LineCap c) { return c == plat::LineCap::Round ? 0 : c == plat::LineCap::Square ? 0x100 : 0x200; }
std::uint32_t joinFlag(plat::LineJoin j) {
    return j == plat::LineJoin::Round ? 0 : j == plat::LineJoin::Bevel ? 0x1000 : 0x2000;
}

// The system dash style a pattern stands for, by the count of its entries and its first dash.
std::uint32_t dashStyle(const std::vector<int>& dashes) {
    // The longest patterns are tested first, since six entries also satisfy the test for four.
    if (dashes.size() >= 6) return 4;  // dash-dot-dot
    if (dashes.size() >= 4) return 3;  // dash-dot
    // A pattern {1, 3} gives 2 and {4, 4} gives 1. An empty pattern falls to 1, a plain dash.
    return !dashes.empty() && dashes[0] <= 1 ? 2 : 1;  // dot, dash
}

// The family byte of the faces the drawing layer names.
std::uint8_t pitchAndFamily(const std::string& face) {
    // The low bits give the pitch (1 fixed, 2 variable) and the high half the family (1 serif, 2
    // sans serif, 3 typewriter). A player uses them to choose a substitute when the face is
    // absent; 0 states no preference.
    if (face == "Courier New") return 0x31;
    if (face == "Arial") return 0x22;
    if (face == "Times New Roman" || face == "Symbol") return 0x12;
    return 0;
}

// The codes are Windows' ternary raster operations for combining source and destination. An
// operation not listed is recorded as a plain copy.
std::uint32_t ropCode(plat::RasterOp op) {
    switch (op) {
        case plat::RasterOp::Or: return 0x00EE0086;
        case plat::RasterOp::And: return 0x008800C6;
        case plat::RasterOp::Xor: return 0x00660046;
        default: return 0x00CC0020;
    }
}

// Clamps instead of cutting off high bits: 40000 becomes 32767, where a bare cast would wrap it to
// -25536 on the far side of the picture.
std::int16_t short16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// Tells whether the compact 16-bit point records can hold the points exactly, without the clamping
// of short16().
bool fits16(const std::vector<plat::Point>& p) {
    return std::all_of(p.begin(), p.end(), [](plat::Point q) {
        return q.x >= -32768 && q.x <= 32767 && q.y >= -32768 && q.y <= 32767;
    });
}

}  // namespace

// One record being written: its bytes, the size filled in at the end.
struct MetafileWriter::Record {
    // Chooses the widths and orders used by coord(), rect() and point(); the other writers ignore
    // it.
    bool enhanced;
    std::vector<std::uint8_t> b;
    void u8(std::uint32_t v) { b.push_back(static_cast<std::uint8_t>(v)); }
    // The buffer grows first and the address is taken afterwards, because resize() may move the
    // bytes.
    void u16(std::uint32_t v) {
        b.resize(b.size() + 2);
        putLittleEndian16(b.data() + b.size() - 2, v);
    }
    void u32(std::uint32_t v) {
        b.resize(b.size() + 4);
        putLittleEndian32(b.data() + b.size() - 4, v);
    }
    void i16(int v) { u16(static_cast<std::uint16_t>(short16(v))); }
    void i32(int v) { u32(static_cast<std::uint32_t>(v)); }
    // Stores the bit pattern of the float; a numeric cast would turn 0.5 into 0.
    void f32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        u32(bits);
    }
    // A coordinate in the form's own width: 32 bits in an EMF, 16 in a WMF.
    void coord(int v) { enhanced ? i32(v) : i16(v); }
    // Red is in the lowest byte and blue in the third. The mask clears the top byte, which has a
    // meaning of its own in a Windows colour value.
    void colour(int c) { u32(static_cast<std::uint32_t>(c) & 0xFFFFFF); }
    // A rectangle as the EMF stores it (left, top, right, bottom) or the WMF (the reverse).
    void rect(int l, int t, int r, int bot) {
        if (enhanced) i32(l), i32(t), i32(r), i32(bot);
        else i16(bot), i16(r), i16(t), i16(l);
    }
    // A point: x, y in an EMF; y, x in the parameters of a WMF record.
    void point(plat::Point p) {
        if (enhanced) i32(p.x), i32(p.y);
        else i16(p.y), i16(p.x);
    }
    // Fills with zeros up to a multiple of `to`, counted from the start of this buffer, and adds
    // nothing when already aligned.
    void pad(std::size_t to) {
        while (b.size() % to != 0) b.push_back(0);
    }
};

MetafileWriter::MetafileWriter(const MetafileSetup& setup)
    : setup_(setup), enhanced_(setup.form == MetafileForm::Enhanced) {
    // The picture's own size as the canvas reports it, in the same units as the drawing
    // coordinates.
    ownWidth_ = setup.width;
    ownHeight_ = setup.height;
    if (enhanced_) {
        objects_.push_back(true);  // handle 0 is the metafile itself
        // Space for the header. Its totals are known when recording ends, so finish() writes over
        // these bytes.
        out_.resize(kEmfHeaderSize);
        Record d{true, {}};
        // The description follows the fixed header as 16-bit letters and is padded to four bytes,
        // so that the first real record starts aligned.
        for (char16_t c : setup.description) d.u16(c);
        d.pad(4);
        out_.insert(out_.end(), d.b.begin(), d.b.end());
        // The header counts as a record but does not pass through end(), so it is counted here.
        records_ = 1;
    } else {
        // The 18 bytes of the 16-bit header, also filled by finish().
        out_.resize(18);
        Record r = begin(MetaSetMapMode);  // SetMapMode anisotropic: the window extent gives the units
        r.u16(8);
        end(r);
        r = begin(MetaSetWindowOrg);  // SetWindowOrg 0, 0
        r.i16(0), r.i16(0);
        end(r);
        r = begin(MetaSetWindowExt);  // SetWindowExt
        // Parameters of this form are stored last first, hence the height before the width.
        r.i16(setup.height + 1), r.i16(setup.width + 1);
        end(r);
    }
    // Both forms start with a transparent text background. backMode_ is set to match, so
    // textState() writes the mode again just when it changes.
    Record r = begin(enhanced_ ? EmrSetBkMode : MetaSetBkMode);
    enhanced_ ? r.u32(1) : r.u16(1);
    end(r);
    backMode_ = 1;
}

// Made at the first measurement: a picture without text needs no fonts.
plat::Canvas& MetafileWriter::measurer() const {
    if (!measure_) {
        // The canvas is built on this surface, so the surface is made first and has to live as
        // long as the canvas.
        measureSurface_ = std::make_unique<plat::Surface>(1, 1);
        measure_ = std::make_unique<plat::Canvas>(*measureSurface_);
    }
    // Set at each call, since font_ may have changed since the last measurement.
    measure_->setFont(font_);
    return *measure_;
}

MetafileWriter::~MetafileWriter() = default;

// Writes the record's head with a zero where the size belongs. The enhanced form puts the type
// first and the size at byte 4; the 16-bit form puts the size at byte 0 and the type after it.
// end() relies on these positions.
MetafileWriter::Record MetafileWriter::begin(std::uint32_t type) {
    Record r{enhanced_, {}};
    if (enhanced_) r.u32(type), r.u32(0);
    else r.u32(0), r.u16(type);
    return r;
}

void MetafileWriter::end(Record& r) {
    // Once the picture is finished its bytes stay as they are: later drawing calls still run, but
    // their records go nowhere.
    if (finished_) return;
    if (enhanced_) {
        // Padding comes before the size is taken, because the stored size includes it. Here it is
        // counted in bytes.
        r.pad(4);
        putLittleEndian32(r.b.data() + 4, static_cast<std::uint32_t>(r.b.size()));
    } else {
        r.pad(2);
        // The 16-bit form counts in words: the map mode record has 4 + 2 + 2 = 8 bytes, so its
        // size is 4.
        const std::uint32_t words = static_cast<std::uint32_t>(r.b.size() / 2);
        putLittleEndian32(r.b.data(), words);
        // The header has to state the largest record, so that a player can set aside one buffer
        // for all of them.
        maxRecordWords_ = std::max(maxRecordWords_, words);
    }
    out_.insert(out_.end(), r.b.begin(), r.b.end());
    ++records_;
}

std::vector<std::uint8_t> MetafileWriter::finish() {
    // A second call returns the same bytes and adds no second closing record.
    if (finished_) return out_;
    Record r = begin(enhanced_ ? EmrEof : MetaEof);
    if (enhanced_) r.u32(0), r.u32(16), r.u32(20);  // no palette; the record's own size last
    end(r);
    // Set after the closing record has gone through end(), which would otherwise drop it.
    finished_ = true;
    // Taken after the last append, as growing out_ can move its bytes.
    std::uint8_t* h = out_.data();
    // The table does not shrink when objects are deleted, so its length is the largest number of
    // handles held at once, including handle 0 in the enhanced form.
    const auto objects = static_cast<std::uint32_t>(objects_.size());
    if (enhanced_) {
        const MetafileSetup& s = setup_;
        // Keeps the divisions below from dividing by zero.
        const int dpi = std::max(1, s.deviceDpi);
        Record head{true, {}};
        head.u32(EmrHeader), head.u32(0);  // the record's size below
        // The bounds include their last row and column, hence one less than the size.
        head.i32(0), head.i32(0), head.i32(s.width - 1), head.i32(s.height - 1);  // bounds, device units
        head.i32(0), head.i32(0), head.i32(s.frameWidth), head.i32(s.frameHeight);  // frame, 0.01 mm
        head.u32(0x464D4520), head.u32(0x10000);  // " EMF", version 1.0
        // The total covers the header and the closing record, because both are already in out_.
        head.u32(static_cast<std::uint32_t>(out_.size())), head.u32(records_);
        head.u16(objects), head.u16(0);
        // A letter count and an offset from the start of the record; the offset is 0 when there is
        // no description.
        head.u32(static_cast<std::uint32_t>(s.description.size())), head.u32(s.description.empty() ? 0 : kEmfHeaderSize);
        head.u32(0);  // no palette
        head.i32(s.deviceWidth), head.i32(s.deviceHeight);
        // Pixels to millimetres at 25.4 to the inch: 1920 pixels at 96 dpi give 1920 * 254 / 960 =
        // 508.
        head.i32(s.deviceWidth * 254 / (dpi * 10)), head.i32(s.deviceHeight * 254 / (dpi * 10));
        head.u32(0), head.u32(0), head.u32(0);  // no pixel format, no OpenGL
        // The same size in micrometres. The product is taken in 64 bits, since a width above 84546
        // times 25400 passes the range of int.
        head.i32(static_cast<int>(static_cast<long long>(s.deviceWidth) * 25400 / dpi));
        head.i32(static_cast<int>(static_cast<long long>(s.deviceHeight) * 25400 / dpi));
        // The header record runs to the end of the description.
        const std::size_t headerRecord = kEmfHeaderSize + (s.description.size() * 2 + 3) / 4 * 4;
        // A description of 5 letters takes 10 bytes, padded to 12, so the record is 108 + 12 = 120
        // bytes long.
        putLittleEndian32(head.b.data() + 4, static_cast<std::uint32_t>(headerRecord));
        std::copy(head.b.begin(), head.b.end(), h);
    } else {
        putLittleEndian16(h, 1);       // in memory: the form on the clipboard and in placeable files
        putLittleEndian16(h + 2, 9);   // header words
        putLittleEndian16(h + 4, 0x0300);
        // The file size in 16-bit words.
        putLittleEndian32(h + 6, static_cast<std::uint32_t>(out_.size() / 2));
        putLittleEndian16(h + 10, objects);
        putLittleEndian32(h + 12, maxRecordWords_);
        putLittleEndian16(h + 16, 0);
    }
    return out_;
}

// The lowest free handle; an EMF record names it, a WMF player finds it the same way.
int MetafileWriter::createObject(Record& r) {
    // With handles 0, 1 and 3 in use the result is 2. The enhanced form starts at 1, because 0 is
    // taken from the start; the 16-bit form starts at 0.
    const auto free = std::find(objects_.begin(), objects_.end(), false);
    const int index = static_cast<int>(free - objects_.begin());
    // The index was worked out above, since push_back() makes the iterator invalid.
    if (free == objects_.end()) objects_.push_back(true);
    else *free = true;
    // The handle is the first parameter of an enhanced create record, so callers of that form must
    // call this right after begin(). The 16-bit form writes nothing here, and its callers may do
    // so later.
    if (enhanced_) r.u32(static_cast<std::uint32_t>(index));
    return index;
}

// Stock objects have the top bit set, which 16 bits cannot hold; the callers pass them in the
// enhanced form alone.
void MetafileWriter::selectObject(std::uint32_t index) {
    Record r = begin(enhanced_ ? EmrSelectObject : MetaSelectObject);
    enhanced_ ? r.u32(index) : r.u16(index);
    end(r);
}

void MetafileWriter::deleteObject(int index) {
    Record r = begin(enhanced_ ? EmrDeleteObject : MetaDeleteObject);
    enhanced_ ? r.u32(static_cast<std::uint32_t>(index)) : r.u16(static_cast<std::uint32_t>(index));
    end(r);
    // Frees the handle for the next createObject(), just as a player frees it on reading the
    // record.
    objects_[static_cast<std::size_t>(index)] = false;
}

// Selects the new object and deletes the one it displaces (-1: a stock object, nothing to delete).
void MetafileWriter::replaceSelected(int& selected, int created) {
    // The new object is selected before the old one is deleted, because an object must not be
    // deleted while selected. So two handles are held for a moment: with a pen at 1, the next pen
    // takes 2 and the one after takes 1 again.
    if (created >= 0) selectObject(static_cast<std::uint32_t>(created));
    if (selected >= 0) deleteObject(selected);
    selected = created;
}

void MetafileWriter::setPen(const plat::Pen& pen) {
    // An unchanged pen costs no record. The value -2 forces one out even when the pen equals the
    // remembered pen.
    if (pen == pen_ && selectedPen_ != -2) return;
    pen_ = pen;
    penObject(pen);
}

void MetafileWriter::penObject(const plat::Pen& pen) {
    // A width of zero or less is recorded as 1.
    const int width = std::max(1, pen.width);
    if (enhanced_ && pen.style == plat::Pen::Style::Null) {
        // The stock pen is selected directly, so that the old pen is free to be deleted; -1 then
        // records that there is no handle to delete next time.
        selectObject(kStockObject | kNullPen);
        replaceSelected(selectedPen_, -1);
        return;
    }
    int created = 0;
    if (!enhanced_) {
        Record r = begin(MetaCreatePenIndirect);
        std::uint32_t style = 0;
        // The 16-bit form gets a real pen of the invisible style, with a handle like any other.
        // Its dashes are reduced to a system style, and caps and joins are written for solid pens
        // at least 2 wide.
        if (pen.style == plat::Pen::Style::Null) style = 5;
        else if (pen.style == plat::Pen::Style::Dashed) style = dashStyle(pen.dashes);
        else if (width >= 2) style = capFlag(pen.cap) | joinFlag(pen.join);
        // The width is stored as a point whose second figure is zero.
        r.u16(style), r.i16(width), r.i16(0), r.colour(pen.colour);
        created = createObject(r);
        end(r);
    } else if (pen.style == plat::Pen::Style::Solid && width <= 1) {
        // Thin solid lines take the simpler record, as ends and joins do not show at a width of 1.
        Record r = begin(EmrCreatePen);
        created = createObject(r);
        r.u32(0), r.i32(width), r.i32(0), r.colour(pen.colour);
        end(r);
    } else {
        // Wide and dashed lines: a geometric pen with its ends, joins and dash pattern.
        Record r = begin(EmrExtCreatePen);
        created = createObject(r);
        // A dashed pen without a pattern is drawn solid, since a user style needs at least one
        // entry.
        const bool dashed = pen.style == plat::Pen::Style::Dashed && !pen.dashes.empty();
        r.u32(0), r.u32(0), r.u32(0), r.u32(0);  // no pattern bitmap
        r.u32(kGeometric | (dashed ? kUserStyle : 0) | capFlag(pen.cap) | joinFlag(pen.join));
        r.u32(static_cast<std::uint32_t>(width)), r.u32(0), r.colour(pen.colour), r.u32(0);
        // The count must match the entries that follow; a solid pen writes 0 and no entries.
        r.u32(dashed ? static_cast<std::uint32_t>(pen.dashes.size()) : 0);
        if (dashed)
            for (int d : pen.dashes) r.u32(static_cast<std::uint32_t>(std::max(0, d)));
        end(r);
    }
    replaceSelected(selectedPen_, created);
}

void MetafileWriter::setBrush(const plat::Brush& brush) {
    // The same rule as for the pen: an equal brush is skipped unless -2 marks the selection as not
    // yet made.
    if (brush == brush_ && selectedBrush_ != -2) return;
    brush_ = brush;
    brushObject(brush);
}

void MetafileWriter::brushObject(const plat::Brush& brush) {
    const bool none = brush.style == plat::Brush::Style::Null;
    if (enhanced_ && none) {
        // As with the null pen, the stock brush is selected first and the displaced one deleted
        // after it.
        selectObject(kStockObject | kNullBrush);
        replaceSelected(selectedBrush_, -1);
        return;
    }
    // A pattern brush is recorded in its first colour: the drawing layer fills solidly.
    const int colour = brush.style == plat::Brush::Style::Pattern ? brush.pattern[0] : brush.colour;
    Record r = begin(enhanced_ ? EmrCreateBrushIndirect : MetaCreateBrushIndirect);
    int created = 0;
    if (enhanced_) {
        // The handle comes before the style here, while the 16-bit record below carries no handle
        // at all.
        created = createObject(r);
        r.u32(0), r.colour(colour), r.u32(0);
    } else {
        // Style 1 is the hollow brush and 0 the solid one.
        r.u16(none ? 1 : 0), r.colour(colour), r.u16(0);
        created = createObject(r);
    }
    end(r);
    replaceSelected(selectedBrush_, created);
}

void MetafileWriter::setClip(const plat::Rect& r) {
    // The record narrows the clip already in force, so the old one is lifted first; otherwise a
    // second clip could not reach outside the first. In the 16-bit form, successive clips do
    // narrow each other.
    if (enhanced_) clearClip();
    Record c = begin(enhanced_ ? EmrIntersectClipRect : MetaIntersectClipRect);
    c.rect(r.x, r.y, r.x + r.width, r.y + r.height);
    end(c);
    // Set after clearClip(), which resets the flag.
    clipped_ = true;
    clip_ = r;
}

void MetafileWriter::clearClip() {
    clipped_ = false;
    // A Windows metafile has no record that lifts a clip; the driver never clips one.
    if (!enhanced_) return;
    Record r = begin(EmrExtSelectClipRgn);
    r.u32(0), r.u32(5);  // no region, copy: the whole picture again
    end(r);
}

// Scales heights about the line y = cy, which stays in place. The enhanced form leaves this to the
// player and goes on writing unscaled coordinates; the 16-bit form has mappedY() apply it.
void MetafileWriter::setYScale(double scale, double cy) {
    yScale_ = scale;
    yScaleAbout_ = cy;
    // The 16-bit form has no transform: its figures are scaled as they are written.
    if (!enhanced_) return;
    Record r = begin(EmrSetWorldTransform);
    // The matrix gives y' = scale * y + (1 - scale) * cy. With scale 0.5 and cy 100, y = 200
    // becomes 100 + 50 = 150, the same as in mappedY().
    r.f32(1), r.f32(0), r.f32(0), r.f32(static_cast<float>(scale)), r.f32(0);
    r.f32(static_cast<float>((1 - scale) * cy));
    end(r);
}

int MetafileWriter::mappedY(double y) const {
    // In the enhanced form scaling here would apply the factor twice, as the recorded transform
    // already does it.
    if (enhanced_ || yScale_ == 1.0) return static_cast<int>(std::lround(y));
    return static_cast<int>(std::lround(yScaleAbout_ + yScale_ * (y - yScaleAbout_)));
}

plat::Point MetafileWriter::mapped(plat::Point p) const { return {p.x, mappedY(p.y)}; }

void MetafileWriter::moveTo(plat::Point p) {
    // The remembered position is the caller's unscaled point; only the record holds the mapped
    // one.
    position_ = p;
    Record r = begin(enhanced_ ? EmrMoveToEx : MetaMoveTo);
    r.point(mapped(p));
    end(r);
}

void MetafileWriter::lineTo(plat::Point p) {
    position_ = p;
    Record r = begin(enhanced_ ? EmrLineTo : MetaLineTo);
    r.point(mapped(p));
    end(r);
}

void MetafileWriter::pointsRecord(std::uint32_t emf16, std::uint32_t emf32, std::uint32_t wmf,
                                  const std::vector<plat::Point>& points) {
    // An empty list writes nothing, which also lets the smallest and largest points below be read
    // without a check.
    if (points.empty()) return;
    // A copy, so that the caller's points stay unscaled.
    std::vector<plat::Point> p(points);
    for (plat::Point& q : p) q = mapped(q);
    // The 16-bit form takes the small branch whatever the values, and i16() clamps those out of
    // range. The enhanced form changes to the 32-bit record as soon as one coordinate does not
    // fit.
    const bool small = !enhanced_ || fits16(p);
    Record r = begin(enhanced_ ? (small ? emf16 : emf32) : wmf);
    if (enhanced_) {
        const auto [minX, maxX] = std::minmax_element(p.begin(), p.end(), [](auto a, auto b) { return a.x < b.x; });
        const auto [minY, maxY] = std::minmax_element(p.begin(), p.end(), [](auto a, auto b) { return a.y < b.y; });
        // The enhanced record starts with the box around its points, taken after mapping.
        r.i32(minX->x), r.i32(minY->y), r.i32(maxX->x), r.i32(maxY->y);
        r.u32(static_cast<std::uint32_t>(p.size()));
    } else {
        // A WMF record counts at most 65535 points; the driver splits longer runs.
        p.resize(std::min<std::size_t>(p.size(), 65535));
        r.u16(static_cast<std::uint32_t>(p.size()));
    }
    // Point lists have x before y in both forms, so point(), which turns the pair round for the
    // 16-bit form, cannot be used here.
    for (plat::Point q : p) small ? (r.i16(q.x), r.i16(q.y)) : (r.i32(q.x), r.i32(q.y));
    end(r);
}

void MetafileWriter::polyline(const std::vector<plat::Point>& points) {
    pointsRecord(EmrPolyline16, EmrPolyline, MetaPolyline, points);
    // An empty list leaves the position where it was.
    if (!points.empty()) position_ = points.back();
}

void MetafileWriter::polygon(const std::vector<plat::Point>& points) {
    pointsRecord(EmrPolygon16, EmrPolygon, MetaPolygon, points);
}

void MetafileWriter::boxRecord(std::uint32_t emf, std::uint32_t wmf, const plat::Rect& box) {
    Record r = begin(enhanced_ ? emf : wmf);
    // Both edges are mapped, rather than the height, so that two boxes sharing an edge round it to
    // the same row.
    r.rect(box.x, mappedY(box.y), box.x + box.width, mappedY(box.y + box.height));
    end(r);
}

void MetafileWriter::rectangle(const plat::Rect& box) { boxRecord(EmrRectangle, MetaRectangle, box); }
void MetafileWriter::ellipse(const plat::Rect& box) { boxRecord(EmrEllipse, MetaEllipse, box); }

void MetafileWriter::arcRecord(std::uint32_t emf, std::uint32_t wmf, const plat::Rect& box, plat::Point from,
                               plat::Point to) {
    Record r = begin(enhanced_ ? emf : wmf);
    // The enhanced form stores the box, then the start and the end. The 16-bit form stores its
    // parameters backwards: end, start, then the box. Mapping is needed in that branch alone.
    if (enhanced_) {
        r.rect(box.x, box.y, box.x + box.width, box.y + box.height);
        r.point(from), r.point(to);
    } else {
        r.point(mapped(to)), r.point(mapped(from));
        r.rect(box.x, mappedY(box.y), box.x + box.width, mappedY(box.y + box.height));
    }
    end(r);
}

void MetafileWriter::chord(const plat::Rect& box, plat::Point from, plat::Point to) {
    arcRecord(EmrChord, MetaChord, box, from, to);
}

namespace {

// The sine is subtracted because y grows downwards: about (100, 100) with radius 50, 90 degrees
// gives (100, 50).
plat::Point onCircle(plat::Point c, int r, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {c.x + static_cast<int>(std::lround(r * std::cos(a))), c.y - static_cast<int>(std::lround(r * std::sin(a)))};
}

// The counter-clockwise ends of an arc of any direction; a whole turn starts where it ends.
std::pair<plat::Point, plat::Point> arcEnds(plat::Point c, int r, double start, double sweep) {
    // Equal ends make a player draw the whole ellipse.
    if (std::abs(sweep) >= 360) return {onCircle(c, r, start), onCircle(c, r, start)};
    const plat::Point s = onCircle(c, r, start), e = onCircle(c, r, start + sweep);
    // The 16-bit records run counter-clockwise from first to second point. A sweep of -90 from 90
    // covers 0 to 90 degrees, so its ends are swapped; unswapped they would draw the other three
    // quarters.
    return sweep >= 0 ? std::pair{s, e} : std::pair{e, s};
}

}  // namespace

void MetafileWriter::angleArc(plat::Point centre, int radius, double start, double sweep) {
    const plat::Point from = onCircle(centre, radius, start), to = onCircle(centre, radius, start + sweep);
    if (enhanced_) {
        Record r = begin(EmrAngleArc);
        // The radius is stored unsigned, so a negative one is recorded as 0. The record itself
        // draws the line from the current position to the start of the arc.
        r.point(centre), r.u32(static_cast<std::uint32_t>(std::max(0, radius)));
        r.f32(static_cast<float>(start)), r.f32(static_cast<float>(sweep));
        end(r);
        position_ = to;
        return;
    }
    // The 16-bit form has no angle arc: the line to its start, the arc, the position at its end.
    lineTo(from);
    const auto [s, e] = arcEnds(centre, radius, start, sweep);
    // The box is 2 * radius + 1 across because its far edges lie outside the figure: centre 50 and
    // radius 10 give 40 to 61.
    arcRecord(0, MetaArc, {centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1}, s, e);
    // An arc record does not move the player's position, so a line that follows needs this move to
    // start at the arc's end.
    moveTo(to);
}

void MetafileWriter::sector(plat::Point centre, int radius, double start, double sweep) {
    if (enhanced_) {
        // The slice is built as a path: from the centre, angleArc() adds the first radius and the
        // arc, and the final record closes the figure with the second radius before filling it.
        Record r = begin(EmrBeginPath);
        end(r);
        moveTo(centre);
        angleArc(centre, radius, start, sweep);
        r = begin(EmrEndPath);
        end(r);
        r = begin(EmrStrokeAndFillPath);
        r.i32(centre.x - radius), r.i32(centre.y - radius), r.i32(centre.x + radius), r.i32(centre.y + radius);
        end(r);
        return;
    }
    const plat::Rect box{centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1};
    // A whole turn is written as an ellipse, as a pie with equal ends would also show a radius
    // line.
    if (std::abs(sweep) >= 360) return ellipse(box);
    const auto [s, e] = arcEnds(centre, radius, start, sweep);
    arcRecord(0, MetaPie, box, s, e);
}

void MetafileWriter::setPixel(plat::Point p, int colour) {
    Record r = begin(enhanced_ ? EmrSetPixelV : MetaSetPixel);
    // The two forms store the point and the colour in opposite orders.
    if (enhanced_) r.point(p), r.colour(colour);
    else r.colour(colour), r.point(p);
    end(r);
}

// There are no pixels to read back from a recording, so the answer is -1 for any point.
int MetafileWriter::pixel(plat::Point) const { return -1; }

void MetafileWriter::fill(const plat::Rect& r, int colour) {
    // Copied by value, because setPen() and setBrush() below overwrite the members; the copies
    // restore the caller's tools at the end.
    const plat::Pen pen = pen_;
    const plat::Brush brush = brush_;
    plat::Brush solid;
    solid.colour = colour;
    setPen(plat::nullPen());
    setBrush(solid);
    rectangle({r.x, r.y, r.width + 1, r.height + 1});  // a figure without its pen leaves out one row and column
    setPen(pen);
    setBrush(brush);
}

void MetafileWriter::blit(const plat::Surface& source, const plat::Rect& from, plat::Point to, plat::RasterOp op) {
    // A blit is a stretch whose target has the source's size, so the mode makes no difference.
    stretchBlit(source, from, {to.x, to.y, from.width, from.height}, plat::StretchMode::Nearest, op);
}

// The pixels as a 24-bit device-independent bitmap, rows from the bottom.
void MetafileWriter::stretchBlit(const plat::Surface& source, const plat::Rect& from, const plat::Rect& to,
                                 plat::StretchMode, plat::RasterOp op) {
    // An empty source writes no record, and neither does one that cannot be read.
    if (from.width <= 0 || from.height <= 0) return;
    std::vector<int> pixels(static_cast<std::size_t>(from.width) * static_cast<std::size_t>(from.height), 0xFFFFFF);
    if (!source.readPixels(from, pixels)) return;
    // Bitmap rows take a multiple of four bytes: 5 pixels need 15 and occupy 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(from.width) * 3 + 3) / 4 * 4;
    Record dib{enhanced_, {}};
    // The 40-byte bitmap header with one plane and 24 bits a pixel. A positive height means that
    // the bottom row comes first, which the loop below must follow.
    dib.u32(40), dib.i32(from.width), dib.i32(from.height), dib.u16(1), dib.u16(24);
    dib.u32(0), dib.u32(static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(from.height)));
    dib.i32(0), dib.i32(0), dib.u32(0), dib.u32(0);
    for (int y = from.height - 1; y >= 0; --y) {
        for (int x = 0; x < from.width; ++x) {
            const int c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(from.width) + static_cast<std::size_t>(x)];
            // Bitmaps store blue, green, red. u8() keeps the low byte of each shifted value.
            dib.u8(static_cast<std::uint32_t>(c >> 16)), dib.u8(static_cast<std::uint32_t>(c >> 8)), dib.u8(static_cast<std::uint32_t>(c));
        }
        // Aligns each row, as the header before them is itself a multiple of four bytes long.
        dib.pad(4);
    }
    Record r = begin(enhanced_ ? EmrStretchDiBits : MetaStretchDib);
    if (enhanced_) {
        r.i32(to.x), r.i32(to.y), r.i32(to.x + to.width - 1), r.i32(to.y + to.height - 1);
        r.i32(to.x), r.i32(to.y), r.i32(0), r.i32(0), r.i32(from.width), r.i32(from.height);
        // Offsets from the start of the record: 80 bytes of fixed fields, then the 40-byte bitmap
        // header, then the pixels at 120. A field added before them shifts both offsets.
        r.u32(80), r.u32(40), r.u32(120), r.u32(static_cast<std::uint32_t>(dib.b.size() - 40));
        r.u32(0), r.u32(ropCode(op)), r.i32(to.width), r.i32(to.height);
    } else {
        // The same figures in the reverse order of this form, sizes before positions and heights
        // before widths.
        r.u32(ropCode(op)), r.u16(0);
        r.i16(from.height), r.i16(from.width), r.i16(0), r.i16(0);
        r.i16(to.height), r.i16(to.width), r.i16(to.y), r.i16(to.x);
    }
    r.b.insert(r.b.end(), dib.b.begin(), dib.b.end());
    end(r);
}

// A recorded picture cannot move what it holds.
void MetafileWriter::scroll(int, int, int) {}
// Nothing is recorded for a control's face.
void MetafileWriter::controlFace(const plat::Rect&, plat::ControlFace, std::string_view, int) {}

void MetafileWriter::setFont(const plat::CanvasFont& font) {
    // Skipped when the same font is already selected under a handle; otherwise a new font object
    // is made at once, not at the next text.
    if (font == font_ && selectedFont_ >= 0) return;
    font_ = font;
    fontObject();
}

void MetafileWriter::fontObject() {
    const plat::CanvasFont& f = font_;
    // Symbol needs its own character set, or a player may replace it with a face of ordinary
    // letters.
    const std::uint8_t charset = f.face == "Symbol" ? 2 : 0;
    Record r = begin(enhanced_ ? EmrExtCreateFontIndirectW : MetaCreateFontIndirect);
    int created = 0;
    if (enhanced_) created = createObject(r);
    // A negative height asks for the height of the letters themselves, without the space above
    // them. The angle is written twice, for the line of text and for its letters.
    r.coord(-f.height), r.coord(f.width), r.coord(f.escapement), r.coord(f.escapement), r.coord(f.weight);
    r.u8(f.italic ? 1 : 0), r.u8(f.underline ? 1 : 0), r.u8(0), r.u8(charset);
    r.u8(2), r.u8(1), r.u8(0), r.u8(pitchAndFamily(f.face));  // character precision, default quality
    // 31 letters leave room for the closing zero in the field of 32.
    const std::string face = f.face.substr(0, 31);
    if (enhanced_) {
        // The enhanced form has a fixed field filled up with zeros. The cast to an unsigned byte
        // keeps letters above 127 from being widened as negative numbers.
        for (std::size_t i = 0; i < 32; ++i) r.u16(i < face.size() ? static_cast<std::uint8_t>(face[i]) : 0);
        // The panose extension of the logical font, left empty: full name, style, version and the rest.
        r.b.resize(r.b.size() + 228, 0);
    } else {
        // The 16-bit form stores just the letters used and a zero; end() pads an odd length.
        for (char c : face) r.u8(static_cast<std::uint8_t>(c));
        r.u8(0);
        created = createObject(r);
    }
    end(r);
    replaceSelected(selectedFont_, created);
}

// The colours and the opaque flag are merely remembered here. textState() compares them with what
// was last written when the next text is drawn.
void MetafileWriter::setTextColour(int colour) { textColour_ = colour; }
void MetafileWriter::setBackColour(int colour) { backColour_ = colour; }
void MetafileWriter::setOpaqueText(bool opaque) { opaqueText_ = opaque; }

// The text attributes written only when they change.
void MetafileWriter::textState(plat::TextAlign align) {
    // Baseline alignment plus the horizontal one: 24 for left, 30 for centre, 26 for right.
    const int alignment = static_cast<int>(kTextBaseline) + (align == plat::TextAlign::Center ? 6 : align == plat::TextAlign::Right ? 2 : 0);
    // `written` refers to the member holding the value last recorded, so updating it here is what
    // suppresses the next equal record.
    const auto write = [this](int& written, int value, std::uint32_t emf, std::uint32_t wmf, bool colour) {
        if (written == value) return;
        written = value;
        Record r = begin(enhanced_ ? emf : wmf);
        if (colour) r.colour(value);
        else enhanced_ ? r.u32(static_cast<std::uint32_t>(value)) : r.u16(static_cast<std::uint32_t>(value));
        end(r);
    };
    write(textAlign_, alignment, EmrSetTextAlign, MetaSetTextAlign, false);
    write(writtenTextColour_, textColour_, EmrSetTextColor, MetaSetTextColor, true);
    write(writtenBackColour_, backColour_, EmrSetBkColor, MetaSetBkColor, true);
    write(backMode_, opaqueText_ ? 2 : 1, EmrSetBkMode, MetaSetBkMode, false);
}

void MetafileWriter::text(plat::Point at, std::string_view s, plat::TextAlign align) {
    // Returns before textState(), so empty text writes no attributes either.
    if (s.empty()) return;
    textState(align);
    // The text's letters by the program's one rule (UTF-8, else one-byte letters).
    const std::string letters = textLetters(s);
    if (!enhanced_) {
        // The older format's text is in the code page's bytes: a letter it lacks shows as "?".
        const std::string bytes = windows1252Letters(s).substr(0, 32767);
        // The 16-bit text record: a byte count, the letters, then the position. The count is a
        // signed 16-bit figure, hence the limit of 32767 above.
        Record r = begin(MetaTextOut);
        r.u16(static_cast<std::uint32_t>(bytes.size()));
        for (char c : bytes) r.u8(static_cast<std::uint8_t>(c));
        // The position must start on a whole word, so 5 letters are followed by one zero byte that
        // the count leaves out.
        r.pad(2);
        r.point(at);
        end(r);
        return;
    }
    // The letters as UTF-16 codes, each with its advance (a letter beyond 16 bits takes two codes,
    // the second advancing by nothing).
    std::vector<std::uint16_t> codes;
    // nextUtf8() has moved i past the letter when it is stored, so a real end is above 0 and 0 is
    // free to mark second codes.
    std::vector<std::size_t> ends;  // the byte after each code's letter; 0 for a second code
    for (std::size_t i = 0; i < letters.size();) {
        const char32_t c = nextUtf8(letters, i);
        if (c > 0xFFFF) {
            // A surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D and
            // lower ten bits 0xDE00.
            codes.push_back(static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
            ends.push_back(i);
            codes.push_back(static_cast<std::uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
            ends.push_back(0);
        } else {
            codes.push_back(static_cast<std::uint16_t>(c));
            ends.push_back(i);
        }
    }
    Record r = begin(EmrExtTextOutW);
    const std::size_t n = codes.size();
    r.i32(0), r.i32(0), r.i32(-1), r.i32(-1);  // bounds not computed
    r.u32(1), r.f32(0), r.f32(0);              // compatible mode, no scaling
    r.point(at), r.u32(static_cast<std::uint32_t>(n));
    // The fixed fields take 76 bytes and the letters follow, padded to four: 3 codes take 6 bytes,
    // padded to 8, so the advances start at 84. The pad(4) after the letters has to agree with
    // this.
    const std::size_t stringOffset = 76, dxOffset = stringOffset + (n * 2 + 3) / 4 * 4;
    r.u32(static_cast<std::uint32_t>(stringOffset)), r.u32(0), r.i32(0), r.i32(0), r.i32(0), r.i32(0);
    r.u32(static_cast<std::uint32_t>(dxOffset));
    for (const std::uint16_t code : codes) r.u16(code);
    r.pad(4);
    // Each advance is the difference between the widths of two growing pieces of the text, so the
    // advances add up to its full measured width. Widths of 7, 13 and 20 give advances of 7, 6 and
    // 7.
    int before = 0;
    const plat::Canvas& measure = measurer();
    for (const std::size_t upToLetter : ends) {
        if (upToLetter == 0) {
            r.i32(0);
            continue;
        }
        const int upTo = measure.textWidth(std::string_view(letters).substr(0, upToLetter));
        r.i32(upTo - before);
        before = upTo;
    }
    end(r);
}

// Measurements come from the private canvas set to the current font, so layout code gets real
// figures although nothing is drawn.
plat::TextMetrics MetafileWriter::textMetrics() const { return measurer().textMetrics(); }
int MetafileWriter::textWidth(std::string_view s) const { return measurer().textWidth(s); }

// Builds the 22-byte header that precedes a 16-bit metafile in a placeable file; finish() does not
// add it. The left and top edges stay 0.
std::vector<std::uint8_t> placeableHeader(int right, int bottom, int unitsPerInch) {
    std::vector<std::uint8_t> h(22, 0);
    putLittleEndian32(h.data(), 0x9AC6CDD7);
    putLittleEndian16(h.data() + 10, static_cast<std::uint32_t>(right));
    putLittleEndian16(h.data() + 12, static_cast<std::uint32_t>(bottom));
    putLittleEndian16(h.data() + 14, static_cast<std::uint32_t>(unitsPerInch));
    std::uint16_t sum = 0;
    // The checksum is the exclusive or of the ten words before it, so it must be computed after
    // the other fields are set.
    for (std::size_t i = 0; i < 20; i += 2) sum ^= static_cast<std::uint16_t>(h[i] | (h[i + 1] << 8));
    putLittleEndian16(h.data() + 20, sum);
    return h;
}
