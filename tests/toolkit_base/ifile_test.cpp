/*
 * Drives the file routines through a handle and compares the results with the raw bytes on disk.
 * Mode 1 creates a missing file, while modes 0 and 2 need it to exist. Transfers count bytes and
 * hand the count back through a reference argument, where -1 stands for a failure whose details
 * WInfoError then gives. A seek uses one variable both for the offset going in and for the
 * absolute position coming out. Relative names are used throughout, so the tests rely on the
 * fixture's working directory.
 */
#include "toolkit/base/ifile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <string>

#include "sandbox.h"

namespace {

class IFile : public Sandbox {};

TEST_F(IFile, WritesAndReadsBackIntegersRealsAndText) {
    int handle = -1;
    // The blanks on both sides are not part of the name: the file is found below as "data.bin".
    IFileOpen("  data.bin  ", 1, handle);
    ASSERT_GE(handle, 0);
    const int integers[2] = {1, -2};
    const double real = 2.5;
    int written = 0;
    // The length is in bytes, not items: 8 covers the two 4-byte integers.
    IFileWriteIntegers(handle, integers, 8, written);
    EXPECT_EQ(written, 8);
    IFileWriteDoubles(handle, &real, 8, written);
    IFileWriteText(handle, "abc", 3, written);
    EXPECT_EQ(written, 3);
    IFileClose(handle);

    // Integers as 4-byte little-endian two's complement, reals as 8-byte IEEE doubles.
    const std::string bytes = harness::fileBytes("data.bin");
    // 8 + 8 + 3 = 19: the items lie back to back, with no record marks or padding between them.
    ASSERT_EQ(bytes.size(), 19u);
    // -2 is 0xfffffffe, stored low byte first as fe ff ff ff. The explicit length of 8 is needed
    // because the literal holds zero bytes, which would otherwise end the string after its first
    // character.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x01\0\0\0\xfe\xff\xff\xff", 8));
    EXPECT_EQ(bytes.substr(16), "abc");

    IFileOpen("data.bin", 0, handle);
    ASSERT_GE(handle, 0);
    int back[2] = {};
    double realBack = 0;
    char text[8] = {};
    int read = 0;
    IFileReadIntegers(handle, back, 8, read);
    EXPECT_EQ(read, 8);
    EXPECT_EQ(back[1], -2);
    IFileReadDoubles(handle, &realBack, 8, read);
    EXPECT_EQ(realBack, 2.5);
    // Reading 8 bytes where 3 remain gives 3; the next read gives 0, and neither is an error.
    IFileReadText(handle, text, 8, read);
    EXPECT_EQ(read, 3);
    EXPECT_EQ(std::string(text, 3), "abc");
    IFileReadText(handle, text, 8, read);
    EXPECT_EQ(read, 0);
    EXPECT_EQ(WInfoError(1), 0);

    int position = 0;
    // Origin 1 counts from the current position, so an offset of 0 only asks where the file
    // stands. Origin 0 counts from the start and origin 2 from the end, where -3 gives 19 - 3 =
    // 16.
    IFileSeek(handle, position, 1);
    EXPECT_EQ(position, 19);
    position = 8;
    IFileSeek(handle, position, 0);
    EXPECT_EQ(position, 8);
    position = -3;
    IFileSeek(handle, position, 2);
    EXPECT_EQ(position, 16);
    position = 4;
    IFileSeek(handle, position, 5);  // no such origin: nothing happens
    EXPECT_EQ(position, 4);
    // The variable still holds 4, but the file itself must still be at 16, where the text begins.
    // Reading "abc" proves that the unknown origin did not move it.
    IFileReadText(handle, text, 3, read);
    EXPECT_EQ(std::string(text, 3), "abc");
    IFileClose(handle);
}

TEST_F(IFile, SwappedItemsAreReversedInTheFileOnly) {
    int handle = -1;
    IFileOpen("big.bin", 1, handle);
    const double value = 1.0;
    const int integers[2] = {0x01020304, 0x0A0B0C0D};
    int written = 0;
    // The last argument is the size of the item to reverse. With 8 the double turns round as a
    // whole, so 1.0 starts with 3f f0; with 4 each integer turns round by itself and the two keep
    // their order.
    IFileWriteDoubles(handle, &value, 8, written, 8);
    IFileWriteIntegers(handle, integers, 8, written, 4);
    IFileClose(handle);
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(integers[0], 0x01020304);
    EXPECT_EQ(harness::fileBytes("big.bin"), std::string("\x3f\xf0\0\0\0\0\0\0\x01\x02\x03\x04\x0a\x0b\x0c\x0d", 16));

    IFileOpen("big.bin", 2, handle);
    double back = 0;
    int intsBack[2] = {};
    int read = 0;
    IFileReadDoubles(handle, &back, 8, read, 8);
    IFileReadIntegers(handle, intsBack, 8, read, 4);
    IFileClose(handle);
    EXPECT_EQ(back, 1.0);
    EXPECT_EQ(intsBack[1], 0x0A0B0C0D);
}

TEST_F(IFile, FailedOpensReportErrorOneWithTheSystemCode) {
    struct Case {
        const char* name;
        int mode;
        int code;
    };
    std::filesystem::create_directory("folder");
    // A named pipe without a writer: a plain open would wait for one for ever. It is refused by
    // its type, as a device is.
    ASSERT_EQ(::mkfifo("pipe.grp", 0644), 0);
    // A code of 0 marks refusals that carry no system error: the unknown mode 3 and names that are
    // empty or all blanks.
    const Case cases[] = {
        {"missing.bin", 0, ENOENT}, {"missing.bin", 2, ENOENT}, {"nodir/new.bin", 1, ENOENT},
        {"folder", 0, EISDIR},     {"x.bin", 3, 0},             {"    ", 1, 0},
        {"", 0, 0},                {"pipe.grp", 0, NOTAREGULARFILE}, {"pipe.grp", 2, NOTAREGULARFILE},
        {"/dev/null", 0, NOTAREGULARFILE}, {"/dev/null", 1, NOTAREGULARFILE},
    };
    for (const Case& c : cases) {
        // Starts at a value no failed open returns, so the -1 below must come from this call.
        int handle = 99;
        IFileOpen(c.name, c.mode, handle);
        EXPECT_EQ(handle, -1) << c.name;
        EXPECT_EQ(WInfoError(1), 1) << c.name;
        EXPECT_EQ(WInfoError(5), 2) << c.name;
        EXPECT_EQ(WInfoError(2), c.code) << c.name;
    }
    int handle = -1;
    IFileOpen("missing.bin", 1, handle);  // writing creates it
    EXPECT_GE(handle, 0);
    IFileClose(handle);
    EXPECT_TRUE(std::filesystem::exists("missing.bin"));
}

TEST_F(IFile, FailedReadsWritesAndSeeksGiveMinusOneAndErrorTwo) {
    // Must come before the failures, whose messages are read back from the file "debug" at the
    // end.
    WErrorReportMode(2);
    int handle = -1;
    IFileOpen("out.bin", 1, handle);
    char buffer[4] = {};
    int count = 0;
    // Mode 1 opens for writing only, so the system refuses the read with EBADF.
    IFileReadText(handle, buffer, 4, count);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(WInfoError(2), EBADF);
    IFileClose(handle);

    IFileOpen("out.bin", 0, handle);
    const int value = 5;
    IFileWriteIntegers(handle, &value, 4, count);
    EXPECT_EQ(count, -1);
    IFileClose(handle);

    int position = 0;
    IFileSeek(-1, position, 0);
    EXPECT_EQ(position, -1);
    double real = 0;
    IFileReadDoubles(-1, &real, 8, count);
    EXPECT_EQ(count, -1);
    IFileWriteText(-1, "x", 1, count);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(WInfoError(1), 2);

    const std::string log = harness::fileBytes("debug");
    // The log uses shared routine names, not those called here: text goes by the Char names, while
    // integers and doubles share IFileRead and IFileWrite. The blank before "Error=" keeps
    // IFileRead from being satisfied by an IFileReadChar entry.
    for (const char* routine : {"IFileReadChar", "IFileWrite", "IFileSeek", "IFileRead", "IFileWriteChar"})
        EXPECT_NE(log.find(std::string("Routine:") + routine + " Error=   2:Error reading/writing file or device: "),
                  std::string::npos)
            << routine;
}

// Positions are 32-bit: a position past 2^31 - 1 is refused rather than handed back wrapped
// round to a negative or small number that names another place in the file. The refused seek
// leaves the position where it was, so the next read or write does not land out there.
TEST_F(IFile, APositionBeyondThirtyTwoBitsIsAnErrorAndMovesNothing) {
    int handle = -1;
    IFileOpen("big.bin", 1, handle);
    ASSERT_GE(handle, 0);
    // The handle is passed straight to the system call, so it has to be a real file descriptor.
    // The size becomes 2147483664, 17 more than the largest 32-bit position.
    ASSERT_EQ(::ftruncate(handle, (1LL << 31) + 16), 0);  // sparse: takes no room
    int position = 100;
    IFileSeek(handle, position, 0);
    ASSERT_EQ(position, 100);
    // From position 100 in a file of 2^31 + 16 bytes, the targets are 2^31 + 16, 2^31 + 8 and 2^31
    // + 99, each above the limit of 2^31 - 1.
    struct Case {
        int offset, mode;
    } cases[] = {{0, 2}, {-8, 2}, {std::numeric_limits<int>::max(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " mode " << c.mode);
        position = c.offset;
        IFileSeek(handle, position, c.mode);
        EXPECT_EQ(position, -1);
        EXPECT_EQ(WInfoError(1), 2);
        EXPECT_EQ(WInfoError(2), EOVERFLOW);
        // An offset of 0 from the current position reads the place back without changing it, ready
        // for the next case.
        position = 0;
        IFileSeek(handle, position, 1);
        EXPECT_EQ(position, 100);
    }
    int written = 0;
    IFileWriteText(handle, "ab", 2, written);
    ASSERT_EQ(written, 2);
    IFileClose(handle);
    char at100[2] = {};
    // Reads just the two bytes at offset 100, so that more than 2 GiB need not be loaded to check
    // them.
    const int reader = ::open("big.bin", O_RDONLY);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(::pread(reader, at100, 2, 100), 2);
    ::close(reader);
    EXPECT_EQ(std::string(at100, 2), "ab");
}

}  // namespace
