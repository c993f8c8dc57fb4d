/*
 * Checks the lines that the debug and error routines write to a file, compared byte by byte with
 * their line ends. The file is created by the first line written, not by choosing a name or a
 * report mode, and the names are tried in order until one can be created. Application lines and
 * error reports share the file.
 */
#include "toolkit/base/debugfile.h"

#include "sandbox.h"

namespace {

class DebugFile : public Sandbox {};

TEST_F(DebugFile, LinesOfTheApplicationAndOfTheReporterInCallOrder) {
    {
        // The inner block closes the stream, so the old line is on disk before the first debug
        // call replaces it.
        std::ofstream old("debug");
        old << "a line of an earlier run\r\n";
    }
    WDebugInteger("PMOption = ", 2);
    // The routine adds its own equals sign after the trimmed name, hence two signs in the line
    // above and one here.
    WDebugInteger("Num", -42);
    WDebugReal("Win Width=", 1.5f);
    WDebugDouble("Tol", 0.001234, "(ES10.3)");
    WDebugDouble("Big", 1.0e6, "  ");
    WErrorReportMode(2);
    YYErrorReport(1005, "WDialogShow");
    WDebugText("abc       ");
    WDebugText(std::string_view("ab\0cd", 5));
    // The value needs eight characters and F5.1 allows five, so the conversion reports error 18
    // first, and that line comes before the one with the asterisks.
    WDebugDouble("Wide", 123456.0, "(F5.1)");
    YYDebugNameValue("PileTypeG", 7);
    EXPECT_EQ(harness::fileBytes("debug"),
              "PMOption ==2\r\n"
              "Num=-42\r\n"
              "Win Width==1.5000\r\n"
              "Tol=1.234E-03\r\n"
              "Big=0.10000E+07\r\n"
              "Routine:WDialogShow Error=1005:No dialog currently selected\r\n"
              "abc       \r\n"
              "ab\r\n"
              "Routine:IDoubleToString Error=  18:Numeric to string conversion error\r\n"
              "Wide=**********\r\n"
              "PileTypeG=7\r\n");
}

TEST_F(DebugFile, FallsBackToTheNextNameThatCanBeCreated) {
    std::filesystem::create_directory("debug");
    WDebugText("first");
    EXPECT_EQ(harness::fileBytes("debug.txt"), "first\r\n");

    // A configured name comes first; setting it starts a new file.
    YYDebugFileName("mine.log");
    WDebugText("second");
    EXPECT_EQ(harness::fileBytes("mine.log"), "second\r\n");
}

TEST_F(DebugFile, LinesAreLostSilentlyWhenNoNameCanBeCreated) {
    for (const char* name : {"debug", "debug.txt", "debug.dat"}) std::filesystem::create_directory(name);
    WErrorReportMode(2);
    WDebugText("lost");
    YYErrorReport(1003, "WindowSelect");
    // The number is kept although its line could not be written.
    EXPECT_EQ(WInfoError(1), 1003);
    EXPECT_TRUE(std::filesystem::is_directory("debug.dat"));
}

TEST_F(DebugFile, ARunWithoutLinesLeavesAnOlderFileAlone) {
    {
        std::ofstream old("debug");
        old << "old";
    }
    WErrorReportMode(2);
    YYDebugFileName("");
    EXPECT_EQ(harness::fileBytes("debug"), "old");
}

}  // namespace
