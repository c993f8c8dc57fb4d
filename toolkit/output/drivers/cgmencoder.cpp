/*
 * Encodes binary CGM elements into a pending buffer and hands them to a sink, one element at a
 * time. Starting an element with header commits the one before, so the last one stays pending
 * until commit is called. The higher-level methods are built on word and byte, and coordinates
 * pass through the device scales if the encoder is scaled. Two shared encoders exist, one feeding
 * YYGCGM1 and one the driver's file.
 */
#include "toolkit/output/drivers/cgmencoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/metafiles/memorypictures.h"

void CgmEncoder::header(int elementClass, int id, int length) {
    commit();
    // Class in the top 4 bits, id in the next 7, length in the low 5: class 4, id 1, length 31
    // gives 16384 + 32 + 31 = 16447.
    word(elementClass * 4096 + id * 32 + length);
}

void CgmEncoder::element(int elementClass, int id, int length) {
    if (length <= 30) {
        header(elementClass, id, length);
        return;
    }
    // Length 31 marks the long form, whose real length follows in a word of its own; hence the
    // short form ends at 30.
    header(elementClass, id, 31);
    word(length);
}

void CgmEncoder::word(int value) {
    // Keeps the low 16 bits, high byte first, so negative values come out in two's complement: -2
    // becomes FF FE.
    const unsigned v = static_cast<unsigned>(value) & 0xFFFFu;
    pending_.push_back(static_cast<std::uint8_t>(v >> 8));
    pending_.push_back(static_cast<std::uint8_t>(v & 255u));
}

void CgmEncoder::byte(int value) { pending_.push_back(static_cast<std::uint8_t>(value & 255)); }

void CgmEncoder::int32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) byte(static_cast<int>((v >> shift) & 255u));
}

void CgmEncoder::point(int x, int y) {
    word(x);
    word(y);
}

float CgmEncoder::scaleX() const { return scaled_ ? HardcopyState.DeviceScaleX : 1.0f; }
float CgmEncoder::scaleY() const { return scaled_ ? HardcopyState.DeviceScaleY : 1.0f; }
float CgmEncoder::rotatedScaleX() const { return scaled_ ? HardcopyState.RotatedScaleX : 1.0f; }
float CgmEncoder::rotatedScaleY() const { return scaled_ ? HardcopyState.RotatedScaleY : 1.0f; }

int cgmTruncated(float value) {
    // NaN alone differs from itself. The limits are the largest float magnitudes that fit an int,
    // since converting anything beyond is undefined; the cast drops the fraction, so -2.7 gives
    // -2.
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, -2147483520.0f, 2147483520.0f));
}

void CgmEncoder::realPoint(float x, float y) { point(cgmTruncated(x * scaleX()), cgmTruncated(y * scaleY())); }

void CgmEncoder::rgb(int red, int green, int blue) {
    byte(red);
    byte(green);
    byte(blue);
}

void CgmEncoder::colour(int elementClass, int id, int red, int green, int blue) {
    // The length of 4 includes the zero byte that fills the second word.
    header(elementClass, id, 4);
    rgb(red, green, blue);
    byte(0);
}

void CgmEncoder::string(std::string_view text) {
    stringPart(text);
    // The count byte is part of the total: "ab" takes 3 bytes and gets a zero, "abc" takes 4 and
    // gets none.
    if ((text.size() + 1) % 2 != 0) byte(0);
}

void CgmEncoder::stringPart(std::string_view text) {
    byte(static_cast<int>(text.size()));
    pending_.insert(pending_.end(), text.begin(), text.end());
}

// Writes the float's bit pattern unchanged, most significant byte first.
void CgmEncoder::real(float value) { int32(std::bit_cast<std::int32_t>(value)); }

void CgmEncoder::polyline(int first, int last) {
    header(4, 1, 31);
    // Both ends are included, at 4 bytes a point: points 1 to 3 make 12 bytes.
    word(4 * (last - first + 1));
    for (int i = first; i <= last; ++i) realPoint(PointsX(i), PointsY(i));
}

void CgmEncoder::triangles(const std::vector<int>& list, int triangleCount, int& done) {
    const float sx = scaleX(), sy = scaleY();
    for (int t = 0; t < triangleCount; ++t) {
        // The list holds three point numbers per triangle, counted from 1.
        const int p = list[static_cast<std::size_t>(3 * t)], q = list[static_cast<std::size_t>(3 * t + 1)],
                  r = list[static_cast<std::size_t>(3 * t + 2)];
        header(5, 31, 4);  // FILL REFERENCE POINT
        realPoint(PointsX(p), PointsY(p));
        // The 22 bytes are 2 for the type, 8 for the vectors, 2 for the zero word, 9 for the
        // colours and 1 of padding.
        header(5, 43, 22);  // INTERPOLATED INTERIOR: triangular, two vectors, three colours
        word(3);
        // The vectors are relative to p, the reference point; the difference is scaled first and
        // truncated once.
        point(cgmTruncated((PointsX(q) - PointsX(p)) * sx), cgmTruncated((PointsY(q) - PointsY(p)) * sy));
        point(cgmTruncated((PointsX(r) - PointsX(p)) * sx), cgmTruncated((PointsY(r) - PointsY(p)) * sy));
        word(0);
        for (const int v : {p, q, r}) {
            const int c = ShadedPolygon.PointsColour[static_cast<std::size_t>(v - 1)];
            // Red is in the lowest byte of the packed colour.
            rgb(c & 255, (c >> 8) & 255, (c >> 16) & 255);
        }
        byte(0);
        header(5, 22, 2);  // INTERIOR STYLE interpolated
        word(6);
        header(4, 7, 12);  // POLYGON
        for (const int v : {p, q, r}) realPoint(PointsX(v), PointsY(v));
    }
    done = 0;
}

bool CgmEncoder::commit() {
    if (pending_.empty()) return true;
    const bool taken = sink_(pending_.data(), static_cast<int>(pending_.size()));
    // Cleared even when the sink refuses the bytes, so a refused element is not sent again; the
    // caller learns of it from the result.
    pending_.clear();
    return taken;
}

CgmEncoder& cgmRecorder() {
    // Built on the first call and kept, so pending bytes carry over between calls.
    static CgmEncoder encoder(YYGCGM1, false, true);
    return encoder;
}

CgmEncoder& cgmFile() {
    static CgmEncoder encoder([](const std::uint8_t* bytes, int count) { return YYDriverWrite(2, bytes, count); }, true, false);
    return encoder;
}
