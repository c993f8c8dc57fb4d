// The drivers' output files, print commands and deletion by pattern, on real files of the
// test's directory.
#include <cerrno>
#include <filesystem>

#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/iosdeletefile.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"

namespace fs = std::filesystem;

namespace {


}  // namespace

TEST_F(Output, OpenFailuresSetTheErrorFlagAndReportUnderTheRunningRoutine) {
    harness::writeFileBytes("plainfile", "x");
    struct Case {
        const char* name;
        int systemCode;  // 0: none
    } cases[] = {{"   ", 0}, {"plainfile/plot.ps", ENOTDIR}, {"missing/plot.ps", ENOENT}};
    CurrentRoutineName = "IGrHardcopy";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HardcopyState.DriverError = 0;
        OutputName() = c.name;
        YYDriverFileOpen(2);
        const Reported r = reported();
        EXPECT_EQ(HardcopyState.DriverError, -1);
        EXPECT_EQ(r.number, 1);
        EXPECT_EQ(r.fileCode, c.systemCode);
        EXPECT_EQ(r.fileKind, c.systemCode ? 2 : 0);
    }
}

TEST_F(Output, BytesAndLinesGoToTheUnitsFile) {
    OutputName() = "out.plt";
    HardcopyState.DriverError = -1;
    YYDriverFileOpen(2);
    EXPECT_EQ(HardcopyState.DriverError, 0);
    YYDriverWrite(2, "IN;", 3);
    YYDriverWrite(2, "", 0);  // nothing to write is no failure
    YYDriverWriteLine(2, "PD10 0 and more", 6);
    YYDriverFileClose(2);
    EXPECT_EQ(harness::fileBytes("out.plt"), "IN;PD10 0\r\n");
    EXPECT_EQ(reported().number, 0);
    EXPECT_EQ(HardcopyState.DriverError, 0);

    // A write after the close is a short write: flag and error 2, and later writes still try.
    YYDriverWrite(2, "x", 1);
    EXPECT_EQ(HardcopyState.DriverError, -1);
    EXPECT_EQ(reported().number, 2);
}

// Opening a unit again closes its earlier file (else its handle would be lost, the file left
// open); a unit other than 1 and 2 has no handle to hold and opens nothing.
TEST_F(Output, AUnitOpenedAgainLetsGoOfItsFileAndOtherUnitsOpenNothing) {
    const auto openFiles = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}); };
    const auto before = openFiles();
    OutputName() = "first.plt";
    YYDriverFileOpen(2);
    YYDriverWrite(2, "A", 1);
    OutputName() = "second.plt";
    YYDriverFileOpen(2);
    YYDriverWrite(2, "B", 1);
    YYDriverFileClose(2);
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(harness::fileBytes("first.plt"), "A");
    EXPECT_EQ(harness::fileBytes("second.plt"), "B");

    OutputName() = "third.plt";
    YYDriverFileOpen(3);
    EXPECT_EQ(reported().number, 1);
    EXPECT_EQ(HardcopyState.DriverError, -1);
    EXPECT_FALSE(fs::exists("third.plt"));
}

// The search of a pattern has its own buffer: the output name of a picture under way stays, so
// that its drivers still write where it was going.
TEST_F(Output, PatternDeletesFilesButNotDirectories) {
    fs::create_directory("plot2.ps");
    harness::writeFileBytes("plot1.ps", "a");
    harness::writeFileBytes("plot3.ps", "b");
    harness::writeFileBytes("keep.txt", "c");
    OutputName() = "picture.wmf";
    IOsDeleteFile(harness::testDirectory() + "/plot*.ps");
    EXPECT_EQ(reported().number, 0);
    EXPECT_EQ(OutputName().trimmed(), "picture.wmf");
    EXPECT_FALSE(fs::exists("plot1.ps"));
    EXPECT_FALSE(fs::exists("plot3.ps"));
    EXPECT_TRUE(fs::is_directory("plot2.ps"));
    EXPECT_TRUE(fs::exists("keep.txt"));
}

TEST_F(Output, DeletingWhatIsNotThereReportsOperatingSystemError) {
    IOsDeleteFile("nothing*.ps");
    Reported r = reported();
    EXPECT_EQ(r.number, 13);
    EXPECT_EQ(r.systemCode, ENOENT);

    IOsDeleteFile("nothing.ps", 1);
    r = reported();
    EXPECT_EQ(r.number, 13);
    EXPECT_EQ(r.systemCode, ENOENT);

    IOsDeleteFile("    ");
    EXPECT_EQ(reported().number, 0);
}

TEST_F(Output, OnlyABlankAtSignBlankMakesACommand) {
    EXPECT_TRUE(isPrintCommand("cp @ out.ps"));
    EXPECT_TRUE(isPrintCommand("lpr @      "));  // the blank after the sign may be padding
    EXPECT_FALSE(isPrintCommand("plot@site.ps"));
    EXPECT_FALSE(isPrintCommand("cp @out.ps"));
    EXPECT_EQ(printCommandLine("cp @ out.ps", "/tmp/a b/kzv$$00.plt  "), "cp '/tmp/a b/kzv$$00.plt' out.ps ");
}

TEST_F(Output, PrintCommandRunsOnTheScratchFileAndRemovesIt) {
    // A scratch folder with a blank and a scratch name with "$$" reach the command whole.
    fs::create_directory("scratch dir");
    const std::string scratch = harness::testDirectory() + "/scratch dir/kzv$$00.plt";
    TempPlotName() = scratch;
    HardcopyState.DriverFlags = DriverFlagBits::PrintCommand;
    setHardcopyDestination("cp @ " + harness::testDirectory() + "/out.ps");
    EXPECT_EQ(OutputName().trimmed(), scratch);
    YYDriverFileOpen(2);
    YYDriverWriteLine(2, "%!PS", 4);
    YYDriverFileClose(2);
    runPendingPrintCommand();
    EXPECT_EQ(reported().number, 0);
    EXPECT_EQ(harness::fileBytes("out.ps"), "%!PS\r\n");
    EXPECT_FALSE(fs::exists(scratch));
    EXPECT_EQ(PrintCommand().trimmed(), "");
}

TEST_F(Output, AFileNameWithAnAtSignIsWrittenAndRunsNothing) {
    TempPlotName() = harness::testDirectory() + "/kzv$$00.plt";
    HardcopyState.DriverFlags = DriverFlagBits::PrintCommand;
    setHardcopyDestination("plot@site.ps");
    YYDriverFileOpen(2);
    YYDriverWriteLine(2, "%!PS", 4);
    YYDriverFileClose(2);
    runPendingPrintCommand();
    EXPECT_EQ(harness::fileBytes("plot@site.ps"), "%!PS\r\n");
    EXPECT_FALSE(fs::exists("kzv$$00.plt"));
    EXPECT_EQ(reported().number, 0);

    // A driver that takes no commands writes even " @ " as a name.
    HardcopyState.DriverFlags = 0;
    setHardcopyDestination("cp @ x");
    EXPECT_EQ(OutputName().trimmed(), "cp @ x");
}

TEST_F(Output, ACommandThatFailsInTheShellIsNoErrorOfOurs) {
    YYPrintCommand("no-such-program-here @", 22);
    EXPECT_EQ(reported().number, 0);
}
