/*
 * Identifies the kind of a graphics file and gathers its size, colours, resolution and similar
 * facts as a row of integers. IGrFileInfo reads the first 128 bytes into a Header, has
 * signatureKind choose the kind, and hands over to that kind's function. Binary kinds are decoded
 * from the Header or passed by name to their own readers; text kinds are read again from the start
 * as records through a GeneralUnit. The functions share the array v, numbered from 1 and filled
 * with -1 beforehand, so one that returns early leaves its remaining items unknown.
 */
#include "toolkit/output/imagefiles/igrfileinfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"
#include "toolkit/base/inextnumber.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/output/imagefiles/generalunit.h"
#include "toolkit/output/imagefiles/jpegcodec.h"
#include "toolkit/output/imagefiles/yycgmfileinfo.h"
#include "toolkit/output/imagefiles/yyplotmarkercount.h"
#include "toolkit/output/imagefiles/yypngfileinfo.h"

namespace {

constexpr int HeaderSize = 128;
constexpr std::uint8_t Esc = 27;
constexpr std::uint8_t PngSignature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};

// The range is symmetric, so a held value can be negated or passed to abs without overflow;
// 4294967295 becomes 2147483647.
int clamped(long long value) { return static_cast<int>(std::clamp<long long>(value, -2147483647, 2147483647)); }

// A real value cut toward zero, held to the integer range.
int truncated(double value) {
    if (std::isnan(value)) return 0;
    return clamped(static_cast<long long>(std::clamp(value, -2147483647.0, 2147483647.0)));
}

// 2 to the power of the bits, 32 bits counted as 24; -1 where that is no integer.
int colourCount(int bits) {
    if (bits == 32) bits = 24;
    // 24 bits give 16777216; 31 or more would not fit a signed int, so such depths count as
    // unknown.
    return bits >= 0 && bits <= 30 ? 1 << bits : -1;
}

// 3780 dots per metre is 96.012 an inch, rounded to 96.
int dotsPerInch(std::int32_t perMetre) { return static_cast<int>(perMetre * 0.0254 + 0.5); }

// The first bytes of the file; past the bytes read they are 0, and values are taken only from
// bytes that were read.
struct Header {
    std::array<std::uint8_t, HeaderSize> bytes{};
    int size = 0;

    bool has(int offset, int length) const { return offset >= 0 && offset + length <= size; }
    // No range check is made here, so offsets must lie within the 128 bytes; callers test has()
    // before taking a value that may not have been read.
    std::uint32_t u16(int at) const { return bytes[at] | bytes[at + 1] << 8; }
    std::int16_t s16(int at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(int at) const { return u16(at) | u16(at + 2) << 16; }
    std::int32_t s32(int at) const { return static_cast<std::int32_t>(u32(at)); }
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(size)}; }
    bool startsWith(std::string_view prefix, int at = 0) const {
        return has(at, static_cast<int>(prefix.size())) && text().substr(at).starts_with(prefix);
    }
    bool contains(std::string_view part) const { return text().find(part) != std::string_view::npos; }
};

std::string_view recordText(const TextRecord& record) { return {record.data(), record.size()}; }

// The report mode held at 0 while text is scanned, so that numbers that fail to convert stay
// silent, and restored however the scan ends.
class QuietReports {
public:
    QuietReports() : mode_(WInfoError(InfoError::ReportMode)) { WErrorReportMode(0); }
    ~QuietReports() { WErrorReportMode(mode_); }
    QuietReports(const QuietReports&) = delete;
    QuietReports& operator=(const QuietReports&) = delete;

private:
    int mode_;
};

// A text starting with "999" comment pairs is a DXF file when its first other pair opens a
// section. Group codes and values are taken in 20 characters.
bool dxfAfterComments(std::string_view name) {
    QuietReports quiet;
    GeneralUnit unit;
    if (!unit.open(name)) return false;
    TextRecord code, value;
    while (unit.read(code) == 1 && unit.read(value) == 1) {
        int group = 0;
        INextInteger(std::span<char>(code.data(), 20), group);
        if (group == 999) continue;
        const std::string_view v(value.data(), 20);
        const int first = IStringFirstNonBlank(v);
        return group == 0 && first != 0 && vl::trimmed(v.substr(first - 1)) == "SECTION";
    }
    return false;
}

// Tests run in order and the first match wins. The marks up to DXF are looked for after leading
// blanks, SVG's anywhere in the header, the later ones at fixed offsets of the raw bytes. A mark
// beyond the first 128 bytes goes unseen, except behind DXF comments, where the file is opened
// again.
int signatureKind(std::string_view name, const Header& h) {
    const std::string_view all = h.text();
    const int first = IStringFirstNonBlank(all);
    const std::string_view t = first == 0 ? std::string_view() : all.substr(first - 1);
    if (t.starts_with("IN")) return GraphicsFileHpgl;
    if (t.starts_with("\x1b%0B")) return GraphicsFileHpgl2;
    if (t.starts_with("%!PS")) return GraphicsFilePostScript;
    if ((t.starts_with("0\r") || t.starts_with("0\n")) && all.substr(0, 20).find("SECTION") != std::string_view::npos)
        return GraphicsFileDxf;
    if (t.starts_with("999\r") || t.starts_with("999\n"))
        return dxfAfterComments(name) ? GraphicsFileDxf : GraphicsFileUnknown;
    if ((h.contains("<?xml ") || h.contains("<?XML ")) && (h.contains("<!doctype svg") || h.contains("<!DOCTYPE svg")))
        return GraphicsFileSvg;
    const auto& b = h.bytes;
    if (b[0] == 10 && b[2] == 1) return GraphicsFilePcx;
    if (b[0] == 'B' && b[1] == 'M' && h.u32(6) == 0 && (h.u32(14) >= 40 || h.u32(14) == 12)) return GraphicsFileBmp;
    // The length is given because the pattern holds zero bytes, at which a plain literal would
    // end.
    if (h.startsWith(std::string_view("\x01\x00\x09\x00\x00\x03", 6)) || h.u32(0) == 0x9AC6CDD7u ||
        h.u32(40) == 0x464D4520u)
        return GraphicsFileMetafile;
    // An icon's or cursor's second byte is 0, below 16, so this loose test leaves them for the
    // lines further down.
    if (b[0] == 0 && b[1] >= 16 && b[2] < 32) return GraphicsFileCgm;
    // The literal is split because E is a hexadecimal digit and would be taken into the escape
    // before it.
    if (h.startsWith("\x1b" "E") || h.startsWith("\x1b&a")) return GraphicsFilePcl;
    if (b[0] == Esc && b[1] == 64) return GraphicsFileEscp;
    if (b[0] == Esc && b[1] == 'U' && b[2] == 1) return GraphicsFileEscpRemote;
    if (std::equal(std::begin(PngSignature), std::end(PngSignature), b.begin())) return GraphicsFilePng;
    if (h.u32(0) == 0x00010000u) return GraphicsFileIcon;
    if (h.u32(0) == 0x00020000u) return GraphicsFileCursor;
    if ((h.startsWith("JFIF", 6) || h.startsWith("Exif", 6)) && h.has(10, 1) && b[10] == 0) return GraphicsFileJpeg;
    if (h.startsWith("W3D")) return GraphicsFileW3d;
    return GraphicsFileUnknown;
}

// Fields are taken in file order, and the first one past the bytes read ends the scan with the
// rest unknown.
void bmpValues(const Header& h, ImageInfoValues& v) {
    if (!h.has(10, 8)) return;
    v[13] = clamped(h.u32(14));
    v[14] = clamped(h.u32(10));
    long long height = 0;
    int bits = 0;
    // A 12-byte core header has unsigned 16-bit sizes and neither compression nor resolution
    // fields.
    if (v[13] == 12) {
        if (!h.has(18, 8)) return;
        v[2] = static_cast<int>(h.u16(18));
        height = h.u16(20);
        bits = static_cast<int>(h.u16(24));
        v[7] = 0;
        v[5] = 0;
    } else {
        if (!h.has(18, 12)) return;
        v[2] = h.s32(18);
        height = h.s32(22);
        bits = static_cast<int>(h.u16(28));
        if (!h.has(30, 4)) return;
        const std::uint32_t compression = h.u32(30);
        v[7] = clamped(compression);
        v[5] = compression != 0 && compression != 3 ? 1 : 0;
    }
    // Minus 1 marks rows stored top-down; a compressed picture counts as bottom-up whatever its
    // height's sign.
    v[15] = v[5] == 1 || height >= 0 ? 1 : -1;
    // height is 64 bits wide so that the absolute value exists for -2147483648 too, which is then
    // held to 2147483647.
    v[3] = clamped(std::llabs(height));
    v[6] = bits;
    v[4] = colourCount(bits);
    if (v[13] != 12 && h.has(38, 8)) {
        v[10] = dotsPerInch(h.s32(38));
        v[11] = dotsPerInch(h.s32(42));
    }
}

void pcxValues(const Header& h, ImageInfoValues& v) {
    v[5] = h.bytes[1];
    if (!h.has(4, 12)) return;
    // The corners are inclusive: 0 to 639 is 640 columns.
    v[2] = static_cast<int>(h.u16(8)) - static_cast<int>(h.u16(4)) + 1;
    v[3] = static_cast<int>(h.u16(10)) - static_cast<int>(h.u16(6)) + 1;
    v[10] = static_cast<int>(h.u16(12));
    v[11] = static_cast<int>(h.u16(14));
    if (!h.has(65, 1)) return;
    // Bits per plane times planes: 8 x 3 gives 24 bits and 16777216 colours. Two bytes can
    // multiply to 65025, hence the limit before the shift.
    v[6] = h.bytes[3] * h.bytes[65];
    v[4] = v[6] <= 30 ? 1 << v[6] : 0;
}

void metafileValues(const Header& h, ImageInfoValues& v) {
    if (h.u32(0) == 0x9AC6CDD7u) {
        v[4] = 1;
        // The units per inch divide below, so a zero ends here with the size unknown.
        if (!h.has(6, 10) || h.u16(14) == 0) return;
        const int inch = static_cast<int>(h.u16(14));
        v[2] = (h.s16(10) - h.s16(6) + 1) * 72 / inch;
        v[3] = (h.s16(12) - h.s16(8) + 1) * 72 / inch;
    } else if (h.has(40, 4) && h.u32(40) == 0x464D4520u) {
        v[4] = 2;
        // Hundredths of a millimetre, 2540 to the inch, become points: 0 to 2539 gives 72. The
        // product is taken in 64 bits since extreme bounds would overflow an int.
        v[2] = clamped((static_cast<long long>(h.s32(32)) - h.s32(24) + 1) * 72 / 2540);
        v[3] = clamped((static_cast<long long>(h.s32(36)) - h.s32(28) + 1) * 72 / 2540);
    } else {
        v[4] = 0;
    }
}

// The HP-GL and HP-GL/2 scan: instructions by their two-letter mnemonics, several to a line
// when separated by ";", until the size and the device are known.
void plotterValues(GeneralUnit& unit, TextRecord line, ImageInfoValues& v, bool hpgl2, int wanted) {
    static constexpr int unitsPerInch[] = {1016, 1021, 1021, 1016, 1016, 1016, 1016, 1016};
    static constexpr int hpglColours[] = {4, 6, 6, 4, 6, 8, 8, 8};
    static constexpr int hpgl2Colours[] = {2, 256, 2, 256, 256};
    long long sizeX = 0, sizeY = 0;
    int device = 0;
    bool deviceSeen = false;
    const std::span<char> text(line.data(), line.size());
    // HP-GL/2 has its size in v at once, as its scale is fixed; HP-GL waits for the device, which
    // picks the units per inch.
    auto known = [&] { return hpgl2 ? v[2] != -1 && v[3] != -1 && deviceSeen : sizeX != 0 && sizeY != 0 && deviceSeen; };
    do {
        for (;;) {
            const int first = IStringFirstNonBlank(recordText(line));
            if (first == 0) break;
            const std::string mnemonic(recordText(line).substr(first - 1, 2));
            // A mnemonic starting in column 128 would put this at 129, hence the limit.
            const std::size_t after = std::min<std::size_t>(first + 1, line.size());
            std::fill(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(after), ' ');
            if (mnemonic == "SC") {
                int a = 0, b = 0;
                INextInteger(text, a);
                INextInteger(text, b);
                // The device number follows the mark -13: a second number of 12 gives device 2 in
                // HP-GL/2. After SC, IP or CO the rest of the line is not looked at.
                if (a == -13) {
                    device = hpgl2 ? b - 10 : b;
                    deviceSeen = true;
                }
                break;
            }
            if (mnemonic == "IP") {
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                INextInteger(text, x1);
                INextInteger(text, y1);
                INextInteger(text, x2);
                INextInteger(text, y2);
                sizeX = static_cast<long long>(x2) - x1 + 1;
                sizeY = static_cast<long long>(y2) - y1 + 1;
                if (hpgl2) {
                    // Corners 0 and 1015 give 1016 units, one inch, so 72 points.
                    v[2] = clamped(sizeX * 72 / 1016);
                    v[3] = clamped(sizeY * 72 / 1016);
                }
                break;
            }
            if (hpgl2 && mnemonic == "CO") {
                const std::string_view rest = recordText(line);
                const std::size_t open = rest.find('"');
                const std::size_t shut = open == std::string_view::npos ? open : rest.find('"', open + 1);
                if ((after >= line.size() || line[after] != ':') && shut != std::string_view::npos) {
                    std::string quoted(rest.substr(open + 1, shut - open - 1));
                    if (!quoted.empty()) {
                        int code = 0, value = 0;
                        INextInteger(std::span<char>(quoted), code);
                        // The first quoted number has to be 13; the second call then takes the
                        // number after it as the device.
                        if (code == 13) {
                            INextInteger(std::span<char>(quoted), value);
                            device = value;
                            deviceSeen = true;
                        }
                    }
                }
                break;
            }
            // An instruction of no interest is blanked through its semicolon; without one, the
            // rest of the record is given up.
            const std::size_t semicolon = recordText(line).find(';');
            if (semicolon == std::string_view::npos) break;
            std::fill(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(semicolon + 1), ' ');
        }
    } while (!known() && unit.read(line) == 1);

    if (!hpgl2 && device >= 1 && device <= 8) {
        v[4] = hpglColours[device - 1];
        v[2] = clamped(sizeX * 72 / unitsPerInch[device - 1]);
        v[3] = clamped(sizeY * 72 / unitsPerInch[device - 1]);
    }
    if (hpgl2 && device >= 1 && device <= 5) v[4] = hpgl2Colours[device - 1];
    // This result lands in item 6, so it is skipped when the caller asks for fewer.
    if (wanted >= 6) YYPlotMarkerCount(unit, v[6]);
}

void postScriptValues(GeneralUnit& unit, ImageInfoValues& v) {
    TextRecord line;
    v[4] = 0;
    // The caller took the first record, so the bounding box is looked for on the second line and
    // nowhere else.
    if (unit.read(line) != 1) return;
    const int first = IStringFirstNonBlank(recordText(line));
    constexpr std::string_view box = "%%BoundingBox:";
    if (first == 0 || !recordText(line).substr(first - 1).starts_with(box)) return;
    v[4] = 1;
    // Blanking up to the colon leaves the four numbers for INextInteger to take one after another;
    // 0 0 612 792 gives a size of 612 x 792.
    std::fill_n(line.begin(), first - 1 + box.size(), ' ');
    int corner[4] = {};
    for (int& c : corner) INextInteger(std::span<char>(line.data(), line.size()), c);
    v[2] = corner[2];
    v[3] = corner[3];
}

// The size from the $EXTMAX group of the header: its x (10) and y (20) values in inches.
void dxfValues(GeneralUnit& unit, TextRecord code, ImageInfoValues& v) {
    bool inExtmax = false;
    TextRecord value;
    do {
        // code already holds a group code, from the caller or the loop's end, so each pass starts
        // with its value.
        if (unit.read(value) != 1) return;
        const std::string_view text = recordText(value);
        const int first = IStringFirstNonBlank(text);
        const std::string_view word = first == 0 ? std::string_view() : vl::trimmed(text.substr(first - 1));
        int group = 0;
        INextInteger(std::span<char>(code.data(), code.size()), group);
        if (group == 0 && word == "ENDSEC") return;
        // Group 9 names the next variable, so the flag drops again once another name follows
        // $EXTMAX.
        if (group == 9) inExtmax = word == "$EXTMAX";
        if (inExtmax && (group == 10 || group == 20)) {
            float number = 0;
            INextReal(std::span<char>(value.data(), value.size()), number);
            v[group == 10 ? 2 : 3] = truncated(static_cast<double>(number) * 72);
        }
    } while (unit.read(code) == 1);
}

// The text between attribute=" and the next double quote, read as a real and truncated.
void svgAttribute(std::string_view line, std::string_view attribute, int& into) {
    const std::size_t at = line.find(attribute);
    if (at == std::string_view::npos) return;
    const std::size_t from = at + attribute.size();
    const std::size_t to = line.find('"', from);
    if (to == std::string_view::npos) return;
    float number = 0;
    IStringToReal(line.substr(from, to - from), number);
    into = truncated(number);
}

void svgValues(GeneralUnit& unit, ImageInfoValues& v) {
    TextRecord line;
    while (unit.read(line) == 1) {
        IStringLowerCase(std::span<char>(line.data(), line.size()));
        const std::string_view text = recordText(line);
        if (text.find("<svg ") == std::string_view::npos) continue;
        svgAttribute(text, "width=\"", v[2]);
        svgAttribute(text, "height=\"", v[3]);
        // The first record with the tag decides, even if it holds neither attribute.
        return;
    }
}

void pclValues(const Header& h, ImageInfoValues& v) {
    v[4] = h.contains("s3u1A") || h.contains("s-3u1A") ? 8 : 2;
    const std::size_t at = h.text().find("\x1b*t");
    if (at == std::string_view::npos || !h.has(static_cast<int>(at) + 3, 3)) return;
    int resolution = 0;
    IStringToInteger(h.text().substr(at + 3, 3), resolution);
    if (resolution >= 1) v[5] = resolution;
}

void escpValues(const Header& h, ImageInfoValues& v, int kind) {
    v[4] = h.contains(std::string_view("\x1br\x04", 3)) ? 8 : 0;
    if (kind != GraphicsFileEscp) return;
    const std::size_t at = h.text().find(std::string_view("\x1b(U\x01\x00", 5));
    if (at == std::string_view::npos || !h.has(static_cast<int>(at) + 5, 1)) return;
    const int m = h.bytes[at + 5];
    // A stored unit of 10 gives 3600 / 10 = 360; 0 would divide by zero and leaves the item
    // unknown.
    if (m != 0) v[5] = 3600 / m;
}

void cgmValues(std::string_view name, ImageInfoValues& v) {
    int pictures = -1, width = -1, height = -1, mode = -1;
    float scale = 0;
    YYCgmFileInfo(name, {}, pictures, width, height, mode, scale);
    v[4] = pictures;
    v[2] = std::abs(width);
    v[3] = std::abs(height);
    v[5] = mode;
    if (mode == 1) {
        // Rounded before the cut toward zero, so a product of 99.9999 gives 100.
        v[6] = truncated(std::round(static_cast<double>(v[2]) * scale));
        v[7] = truncated(std::round(static_cast<double>(v[3]) * scale));
    }
}

// Reads count bytes at the offset; false unless all of them came.
bool readAt(int handle, long long offset, std::uint8_t* into, int count) {
    int position = static_cast<int>(offset);
    IFileSeek(handle, position, 0);
    // An offset too large for int, or a seek that stops elsewhere, shows here as a mismatch.
    if (position != offset) return false;
    int got = 0;
    IFileReadChar(handle, reinterpret_cast<char*>(into), count, got);
    return got == count;
}

// The chosen image of an icon or cursor file: its size from the directory, hot spot, offset and
// then its own header, a PNG or a bitmap info header.
void iconValues(std::string_view name, const Header& h, ImageInfoValues& v, int kind, IconSelection selection,
                int wanted) {
    if (!h.has(4, 2)) return;
    const int count = static_cast<int>(h.u16(4));
    v[7] = count;
    int handle = -1;
    IFileOpen(name, 0, handle);
    if (handle < 0) return;
    int size = 0;
    IFileSeek(handle, size, 2);
    // Only the directory entries the file holds are looked at.
    const int entries = std::min(count, std::max(size - 6, 0) / 16);
    std::vector<std::uint8_t> directory(static_cast<std::size_t>(entries) * 16);
    if (entries == 0 || !readAt(handle, 6, directory.data(), static_cast<int>(directory.size()))) {
        IFileClose(handle);
        return;
    }
    // Images are numbered from 1, and a size byte of 0 stands for 256.
    auto width = [&](int i) { return directory[(i - 1) * 16] == 0 ? 256 : directory[(i - 1) * 16]; };
    auto height = [&](int i) { return directory[(i - 1) * 16 + 1] == 0 ? 256 : directory[(i - 1) * 16 + 1]; };
    int chosen = 1;
    // With b at 0, a is an image number, and one out of range falls back to the first image;
    // otherwise a x b is the size wanted.
    if (selection.b == 0) {
        if (selection.a >= 1 && selection.a <= count) chosen = selection.a;
    } else {
        for (int i = 2; i <= entries; ++i) {
            // An image replaces the choice when it is nearer in both width and height: for 40 x
            // 40, a 48 x 48 after a 32 x 32 is 8 away as well and loses.
            if (std::abs(width(i) - selection.a) < std::abs(width(chosen) - selection.a) &&
                std::abs(height(i) - selection.b) < std::abs(height(chosen) - selection.b))
                chosen = i;
        }
    }
    // The number was checked against the header's count, which can exceed the entries present.
    if (chosen > entries) {
        IFileClose(handle);
        return;
    }
    v[2] = width(chosen);
    v[3] = height(chosen);
    const std::uint8_t* entry = directory.data() + (chosen - 1) * 16;
    auto u16 = [](const std::uint8_t* at) { return static_cast<int>(at[0] | at[1] << 8); };
    if (kind == GraphicsFileCursor) {
        // The file counts the hot spot from 0, the result from 1.
        v[8] = u16(entry + 4) + 1;
        v[9] = u16(entry + 6) + 1;
    }
    const std::uint32_t offset = static_cast<std::uint32_t>(u16(entry + 12)) | static_cast<std::uint32_t>(u16(entry + 14)) << 16;
    v[14] = clamped(offset);
    Header image;
    const bool read = offset <= static_cast<std::uint32_t>(std::max(size - 40, -1)) &&
                      readAt(handle, offset, image.bytes.data(), 40);
    IFileClose(handle);
    if (!read) return;
    image.size = 40;
    if (std::equal(std::begin(PngSignature), std::end(PngSignature), image.bytes.begin())) {
        YYPngFileInfo(name, std::span<const std::uint8_t>(image.bytes.data(), 40), static_cast<int>(offset), v, wanted,
                      nullptr, nullptr);
        // These overwrite what YYPngFileInfo put into v, so they must follow the call.
        v[5] = 1;
        v[12] = 5;
        v[13] = 0;
        if (v[6] == 24) v[6] = 32;
        return;
    }
    v[13] = clamped(image.u32(0));
    // No 14-byte file header precedes this one, so the offsets are 14 less than in bmpValues: the
    // bit count is at 14, not 28.
    v[6] = static_cast<int>(image.u16(14));
    v[4] = colourCount(v[6]);
    const std::uint32_t compression = image.u32(16);
    v[12] = clamped(compression);
    v[5] = compression != 0 && compression != 3 ? 1 : 0;
    v[10] = dotsPerInch(image.s32(24));
    v[11] = dotsPerInch(image.s32(28));
}

void jpegValues(std::string_view name, const Header& h, ImageInfoValues& v) {
    v[5] = h.startsWith("JFIF", 6) ? 1 : 2;
    const std::string file(vl::trimmed(name));
    int width = -1, height = -1, components = -1, xResolution = -1, yResolution = -1, status = 0, secondary = 0;
    YYJpegFileInfo(width, height, components, xResolution, yResolution, status, secondary, file.c_str());
    // Status 1 leaves the size unknown; any other failure keeps size and resolution and gives the
    // bare component count in item 6, with the colours unknown.
    if (status == 1) return;
    v[2] = width;
    v[3] = height;
    v[10] = xResolution;
    v[11] = yResolution;
    if (status != 0) {
        v[6] = components;
        return;
    }
    v[6] = 8 * components;
    v[4] = components >= 1 && components <= 3 ? 1 << (8 * components) : -1;
}

}  // namespace

void IGrFileInfo(std::string_view name, std::span<int> info, int count, std::optional<IconSelection> selection) {
    if (info.empty()) return;
    // Stays in place on the early returns below, where the other items of info are left unwritten;
    // a file under 4 bytes counts as missing too.
    info[0] = GraphicsFileMissing;
    if (!IOsFileExists(name)) return;
    int handle = -1;
    IFileOpen(name, 0, handle);
    if (handle < 0) return;
    int size = 0;
    IFileSeek(handle, size, 2);
    if (size < 4) {
        IFileClose(handle);
        return;
    }
    // Measuring the size moved the position to the end, so the header read needs it back at 0.
    int start = 0;
    IFileSeek(handle, start, 0);
    Header h;
    IFileReadChar(handle, reinterpret_cast<char*>(h.bytes.data()), HeaderSize, h.size);
    h.size = std::max(h.size, 0);
    IFileClose(handle);

    ImageInfoValues v;
    v.fill(-1);
    const int kind = signatureKind(name, h);
    v[1] = kind;
    info[0] = kind;
    // info is not empty here, so the upper bound is at least 1 as clamp requires; a count of 0 or
    // less asks for the kind alone.
    const int wanted = std::clamp(count, 1, std::min<int>(ImageInfoCount, static_cast<int>(info.size())));
    if (wanted == 1) return;

    const bool textKind = kind == GraphicsFileHpgl || kind == GraphicsFileHpgl2 || kind == GraphicsFilePostScript ||
                          kind == GraphicsFileDxf || kind == GraphicsFileSvg;
    if (textKind) {
        QuietReports quiet;
        GeneralUnit unit;
        TextRecord first;
        if (!unit.open(name) || unit.read(first) != 1) return;
        switch (kind) {
            case GraphicsFileHpgl: plotterValues(unit, first, v, false, wanted); break;
            case GraphicsFileHpgl2: plotterValues(unit, first, v, true, wanted); break;
            case GraphicsFilePostScript: postScriptValues(unit, v); break;
            case GraphicsFileDxf: dxfValues(unit, first, v); break;
            default: svgValues(unit, v); break;
        }
    } else {
        switch (kind) {
            case GraphicsFileBmp: bmpValues(h, v); break;
            case GraphicsFilePcx: pcxValues(h, v); break;
            case GraphicsFileMetafile: metafileValues(h, v); break;
            case GraphicsFileCgm: cgmValues(name, v); break;
            case GraphicsFilePcl: pclValues(h, v); break;
            case GraphicsFileEscp:
            case GraphicsFileEscpRemote: escpValues(h, v, kind); break;
            case GraphicsFilePng: {
                int interlace = -1, alpha = -1;
                YYPngFileInfo(name, std::span<const std::uint8_t>(h.bytes.data(), static_cast<std::size_t>(h.size)), 0,
                              v, wanted, &interlace, &alpha);
                v[5] = interlace;
                v[7] = alpha;
                break;
            }
            case GraphicsFileIcon:
            case GraphicsFileCursor: iconValues(name, h, v, kind, selection.value_or(IconSelection{}), wanted); break;
            case GraphicsFileJpeg: jpegValues(name, h, v); break;
            case GraphicsFileW3d: v[4] = h.bytes[3]; break;
            default: break;
        }
    }
    // Item n of v goes to info[n - 1]; with wanted at 4, items 2 to 4 land in info[1] to info[3].
    std::copy(v.begin() + 2, v.begin() + 1 + wanted, info.begin() + 1);
}
