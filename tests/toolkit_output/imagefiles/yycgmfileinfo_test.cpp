// The CGM extent scan: pictures, extents of each VDC type and precision, the defaults
// replacement, long elements, and metafiles that lie about their lengths.
#include <gtest/gtest.h>

#include "tests/toolkit_output/graphicsfixtures.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/output/imagefiles/yycgmfileinfo.h"

namespace {

using namespace fixtures;

struct Scan {
    int pictures = -7, width = -7, height = -7, mode = -7;
    float scale = -7;
};

Scan scan(const Cgm& cgm) {
    Scan s;
    YYCgmFileInfo("", cgm.bytes(), s.pictures, s.width, s.height, s.mode, s.scale);
    return s;
}

// BEGIN METAFILE "m" and its descriptor elements before the body.
Cgm begin() { return std::move(Cgm().element(0, 1, {1, 'm'})); }
Cgm& endMetafile(Cgm& c) { return c.element(0, 2, {}); }
Cgm& picture(Cgm& c) { return c.element(0, 3, {1, 'p'}).element(0, 4, {}).element(0, 5, {}); }

TEST(CgmScan, PicturesAndDefaults) {
    Cgm two = begin();
    picture(two);
    picture(two);
    endMetafile(two);
    WInfoError(1);
    const Scan s = scan(two);
    EXPECT_EQ(s.pictures, 2);
    EXPECT_EQ(s.width, 1000);
    EXPECT_EQ(s.height, 1000);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.scale, -7.0f);  // written only for metric scaling
    EXPECT_EQ(WInfoError(1), 0);

    Cgm none = begin();
    endMetafile(none);
    EXPECT_EQ(scan(none).pictures, 1);  // no END PICTURE still counts one
}

TEST(CgmScan, ExtentsOfEachKind) {
    struct Case {
        const char* what;
        Cgm cgm;
        int width, height;
    };
    Cgm maximumWins = begin();
    maximumWins.element(1, 17, be16({0, 0, 3000, 2000})).element(2, 6, be16({0, 0, 100, 50}));
    Cgm integerReversed = begin();
    integerReversed.element(2, 6, be16({100, 0, 0, 40}));
    Cgm realReversed = begin();
    realReversed.element(1, 3, be16({1})).element(3, 2, be16({0})).element(2, 6, realsBe({10, 0, 2, 5}));
    Cgm realFloat = begin();
    realFloat.element(1, 3, be16({1})).element(3, 2, be16({0})).element(2, 6, realsBe({-1.5f, 0, 250.75f, 120.9f}));
    // Fixed point: -1.5 is the whole part -2 and the fraction 0.5.
    Cgm realFixed = begin();
    realFixed.element(1, 3, be16({1})).element(2, 6, be16({0xFFFE, 0x8000, 0, 0, 98, 0x8000, 20, 0}));
    Cgm wide = begin();
    wide.element(3, 1, be16({32})).element(2, 6, be32({-70000, 0, 130000, 90000}));
    Cgm wideIntegers = begin();  // INTEGER PRECISION 32, then a 32-bit VDC INTEGER PRECISION
    wideIntegers.element(1, 4, be16({32})).element(3, 1, be32({32})).element(2, 6, be32({0, 0, 80000, 5}));
    // A hostile extent whose width no integer holds: the largest, not a wrapped negative one.
    Cgm tooWide = begin();
    tooWide.element(3, 1, be16({32})).element(2, 6, be32({-2000000000, 0, 2000000000, 5}));
    Cgm inDefaults = begin();
    inDefaults.element(1, 12, Bytes(0)).element(2, 6, be16({0, 0, 640, 480}));
    // METAFILE DEFAULTS REPLACEMENT whose length covers the VDC EXTENT inside it.
    Cgm inDefaultsLong = begin();
    inDefaultsLong.raw(be16({1 << 12 | 12 << 5 | 10})).element(2, 6, be16({0, 0, 640, 480}));
    Cgm longSkipped = begin();
    longSkipped.element(7, 2, Bytes(300, 0x22)).element(2, 6, be16({0, 0, 70, 30}));
    const Case cases[] = {
        {"maximum extent wins", maximumWins, 3000, 2000},
        {"integer x1 > x2 gives a negative width", integerReversed, -100, 40},
        {"a real extent with x1 > x2 is ignored", realReversed, 1000, 1000},
        {"IEEE reals, truncated", realFloat, 252, 120},
        {"fixed point reals", realFixed, 100, 20},
        {"32-bit VDC integers", wide, 200000, 90000},
        {"32-bit integer precision", wideIntegers, 80000, 5},
        {"a width past the integers", tooWide, 2147483647, 5},
        {"an extent inside the defaults replacement", inDefaults, 640, 480},
        {"the defaults replacement is not skipped", inDefaultsLong, 640, 480},
        {"a long element skipped", longSkipped, 70, 30},
    };
    for (Case c : cases) {
        endMetafile(c.cgm);
        const Scan s = scan(c.cgm);
        EXPECT_EQ(s.width, c.width) << c.what;
        EXPECT_EQ(s.height, c.height) << c.what;
    }
}

TEST(CgmScan, NumbersAtPositions) {
    const Bytes b = {0xFF, 0xFE, 0x80, 0x00, 0x00, 0x01};
    EXPECT_FLOAT_EQ(YYCgmReal(b, 1, 1), -1.5f);
    EXPECT_EQ(YYCgmInteger(b, 1, 16), -2);
    EXPECT_EQ(YYCgmInteger(b, 3, 32), static_cast<int>(0x80000001u));
    EXPECT_EQ(YYCgmInteger(b, 5, 32), 0x00010000);  // the bytes past the end count as 0
    EXPECT_EQ(YYCgmInteger(b, 7, 16), 0);
    EXPECT_FLOAT_EQ(YYCgmReal(realsBe({0.25f}), 1, 0), 0.25f);
}

TEST(CgmScan, MetricScaling) {
    Cgm c = begin();
    c.element(2, 1, be16({1}) + realsBe({0.1f})).element(2, 6, be16({0, 0, 200, 100}));
    endMetafile(c);
    const Scan s = scan(c);
    EXPECT_EQ(s.mode, 1);
    EXPECT_FLOAT_EQ(s.scale, 0.1f);
}

TEST(CgmScan, ShortAndLyingMetafiles) {
    // No END METAFILE: error 2 and the values found so far.
    Cgm open = begin();
    open.element(2, 6, be16({0, 0, 300, 200}));
    picture(open);
    WInfoError(1);
    Scan s = scan(open);
    EXPECT_EQ(WInfoError(1), 2);
    EXPECT_EQ(s.width, 300);
    EXPECT_EQ(s.pictures, 1);

    // A length past the end, of a skipped and of a read element.
    for (int cls : {7, 2}) {
        Cgm past = begin();
        past.element(2, 6, be16({0, 0, 30, 20})).rawLongHeader(cls, 6, 20000).raw(Bytes(10));
        s = scan(past);
        EXPECT_EQ(WInfoError(1), 2);
        EXPECT_EQ(s.width, 30);
    }

    // 32767 bytes padded to even: one byte more than the parameter buffer, and all read.
    Cgm longest = begin();
    longest.rawLongHeader(2, 6, 32767).raw(be16({0, 0, 44, 33}) + Bytes(32768 - 8));
    endMetafile(longest);
    s = scan(longest);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(s.width, 44);
    EXPECT_EQ(s.height, 33);

    // A partitioned element: the further partition has a length word only.
    Cgm parts = begin();
    parts.rawLongHeader(7, 2, 0x8000 | 4).raw(Bytes(4, 0x11)).raw(be16({6})).raw(Bytes(6, 0x11));
    parts.element(2, 6, be16({0, 0, 12, 13}));
    endMetafile(parts);
    s = scan(parts);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(s.width, 12);

    // A file that is missing: error 1, nothing written.
    s = Scan();
    YYCgmFileInfo("missing.cgm", {}, s.pictures, s.width, s.height, s.mode, s.scale);
    EXPECT_EQ(WInfoError(1), 1);
    EXPECT_EQ(s.pictures, -7);
    EXPECT_EQ(s.width, -7);
}

TEST(CgmScan, FromAFile) {
    Cgm c = begin();
    c.element(1, 17, be16({0, 0, 500, 250}));
    picture(c);
    picture(c);
    picture(c);
    endMetafile(c);
    writeFile("three.cgm", c.bytes());
    Scan s;
    YYCgmFileInfo("three.cgm", {}, s.pictures, s.width, s.height, s.mode, s.scale);
    EXPECT_EQ(s.pictures, 3);
    EXPECT_EQ(s.width, 500);
    EXPECT_EQ(s.height, 250);
}

}  // namespace
