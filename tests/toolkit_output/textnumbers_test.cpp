// Numbers one by one from a line, and the public buffer compression.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zlib.h>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/inextnumber.h"
#include "toolkit/output/imagefiles/wuncompress.h"

namespace {

TEST(TextNumbers, IntegersLeftToRightThenBlank) {
    WInfoError(1);
    std::string line = "-13 5";
    int value = 99;
    INextInteger(line, value);
    EXPECT_EQ(value, -13);
    EXPECT_EQ(line, "    5");
    EXPECT_EQ(WInfoError(1), 0);
    INextInteger(line, value);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(line, "     ");
    INextInteger(line, value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(WInfoError(1), 10);
    EXPECT_EQ(line, "     ");
}

TEST(TextNumbers, AWordThatIsNoNumber) {
    std::string line = "5; 7";
    int value = 99;
    INextInteger(line, value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(WInfoError(1), 12);
    EXPECT_EQ(line, "   7");  // blanked all the same: the next call goes on
    INextInteger(line, value);
    EXPECT_EQ(value, 7);
}

TEST(TextNumbers, RealsAndACommaInsideAWord) {
    std::string line = " 2.5e1  -0.125 1,2";
    float value = 0;
    INextReal(line, value);
    EXPECT_FLOAT_EQ(value, 25.0f);
    INextReal(line, value);
    EXPECT_FLOAT_EQ(value, -0.125f);
    INextReal(line, value);  // "1,2": the comma is a decimal point, not a separator
    EXPECT_FLOAT_EQ(value, 1.2f);
    INextReal(line, value);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(WInfoError(1), 10);
}

// The error codes as at start-up: the checks read what the compression set, not what a number
// read before left unread.
class BufferCompression : public ::testing::Test {
protected:
    void SetUp() override { vl::resetErrorState(); }
};

TEST_F(BufferCompression, RoundTripAndOneByteShort) {
    std::vector<std::uint8_t> source(5000);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>((i * i) % 251);
    std::vector<std::uint8_t> packed(6000);
    int packedLength = 6000;
    WCompress(source.data(), packed.data(), 5000, packedLength);
    ASSERT_EQ(WInfoError(1), 0);
    ASSERT_GT(packedLength, 0);

    std::vector<std::uint8_t> back(5000);
    int backLength = 5000;
    WUnCompress(packed.data(), back.data(), packedLength, backLength);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(backLength, 5000);
    EXPECT_EQ(back, source);

    backLength = 4999;
    WUnCompress(packed.data(), back.data(), packedLength, backLength);
    EXPECT_EQ(backLength, 0);
    EXPECT_EQ(WInfoError(3), Z_BUF_ERROR);
    EXPECT_EQ(WInfoError(1), 1044);
}

}  // namespace
