#pragma once
// The binary CGM encoding (16-bit words high byte first, direct colours of three bytes, counted
// strings). One encoder gathers one element at a time and hands it whole to its sink when the
// next element starts or the caller ends it: the recorder's sink appends to the current memory
// picture, the file's sink writes to the hardcopy file (unit 2). The two differ also in how a
// drawable point becomes a VDC point: the file scales it by the device scale, the recorder
// only truncates (its drawable units are VDC units).
#include <cstdint>
#include <string_view>
#include <vector>

class CgmEncoder {
public:
    // True when the bytes were taken whole.
    using Sink = bool (*)(const std::uint8_t* bytes, int count);
    // whole: an element goes to the sink in one piece (the recorder); otherwise a long element
    // may go partition by partition (the file).
    CgmEncoder(Sink sink, bool scaled, bool whole) : sink_(sink), scaled_(scaled), whole_(whole) {}

    // Ends the element in progress and starts one: class, id and parameter length (31 when a
    // long-form length word follows).
    void header(int elementClass, int id, int length);
    // The short form up to 30 bytes, else the long form with its length word.
    void element(int elementClass, int id, int length);
    void word(int value);
    void byte(int value);
    void int32(std::int32_t value);
    void point(int x, int y);
    // Drawable units to VDC: times the device scale (file) or as they are (recorder), truncated.
    void realPoint(float x, float y);
    void rgb(int red, int green, int blue);
    // The colour element: header (class, id, 4), red, green, blue (low bytes) and a zero.
    void colour(int elementClass, int id, int red, int green, int blue);
    // A count byte and the characters; the padded form adds a zero when count + 1 is odd.
    void string(std::string_view text);
    void stringPart(std::string_view text);
    // An IEEE single, high byte first.
    void real(float value);
    // A long-form POLYLINE of PointsX/PointsY from point first to point last (at most 8191).
    void polyline(int first, int last);
    // The shaded triangles of the current vertices, each FILL REFERENCE POINT, INTERPOLATED
    // INTERIOR, INTERIOR STYLE interpolated and POLYGON; done := 0.
    void triangles(const std::vector<int>& list, int triangleCount, int& done);

    // Hands the gathered element to the sink; false when it was refused or failed.
    bool commit();
    // The bytes so far of a long element: to the sink at once unless elements go whole.
    bool commitPart() { return whole_ || commit(); }
    // Device units per drawable unit, and the pair as text sizes see it (1 for the recorder).
    float scaleX() const;
    float scaleY() const;
    float rotatedScaleX() const;
    float rotatedScaleY() const;

private:
    Sink sink_;
    bool scaled_;
    bool whole_;
    std::vector<std::uint8_t> pending_;
};

// A real truncated toward zero; values past the integers are held at their ends, NaN is 0.
int cgmTruncated(float value);

// The recorder's encoder (into the current memory picture) and the file's (unit 2).
CgmEncoder& cgmRecorder();
CgmEncoder& cgmFile();

// The two families by role.
inline void YYCgmRecHeader(int c, int id, int length) { cgmRecorder().header(c, id, length); }
inline void YYCgmRecWord(int value) { cgmRecorder().word(value); }
inline void YYCgmRecPoint(int x, int y) { cgmRecorder().point(x, y); }
inline void YYCgmRecPolyline(int first, int last) { cgmRecorder().polyline(first, last); }
inline void YYCgmRecColour(int c, int id, int r, int g, int b) { cgmRecorder().colour(c, id, r, g, b); }
inline void YYCgmRecTriangles(const std::vector<int>& list, int, int count, int& done) {
    cgmRecorder().triangles(list, count, done);
}
inline void YYCgmInt32(std::int32_t value) { cgmRecorder().int32(value); }
inline void YYCgmString(std::string_view text) { cgmRecorder().string(text); }
inline void YYCgmFontName(std::string_view text) { cgmRecorder().stringPart(text); }

inline void YYCgmFileHeader(int c, int id, int length) { cgmFile().header(c, id, length); }
inline void YYCgmFileWord(int value) { cgmFile().word(value); }
inline void YYCgmFilePoint(int x, int y) { cgmFile().point(x, y); }
inline void YYCgmFileRealPoint(float x, float y) { cgmFile().realPoint(x, y); }
inline void YYCgmFilePolyline(int first, int last) { cgmFile().polyline(first, last); }
inline void YYCgmFileColour(int c, int id, int r, int g, int b) { cgmFile().colour(c, id, r, g, b); }
inline void YYCgmFileTriangles(const std::vector<int>& list, int, int count, int& done) {
    cgmFile().triangles(list, count, done);
}
inline void YYCgmFileString(std::string_view text) { cgmFile().string(text); }
inline void YYCgmFileStringPart(std::string_view text) { cgmFile().stringPart(text); }
inline void YYCgmFileReal(float value) { cgmFile().real(value); }
