// Start-up: the settings file, the environment, scratch names and the device models.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>
#include <stdexcept>

#include "tests/harness/guiharness.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"

namespace {

// SetUp unsets each of these names and TearDown puts it back, so a test sees only what it sets
// itself. A test that sets a name outside this list leaks it into the tests after it in the same
// process.
constexpr const char* kVariables[] = {"DORVINIT", "DORVDEBUG", "DORVAS", "DIDE", "TEMP", "TMP", "TMPDIR"};

// Gives each test a start-up that has not run yet, with the listed variables unset. Tests first
// write their settings file and set variables, then call WInitialise, which reads both.
class Startup : public harness::GuiTest {
protected:
    // Name and former value. The empty optional marks a variable that was not set, which TearDown
    // must unset, since setting it to "" would leave it defined.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;

    void SetUp() override {
        // Throwing turns a program exit into something a test can catch: exit code 0 arrives as
        // the text "exit 0", and the test process lives on.
        vl::setProcessExitHandler([](int code) { throw std::runtime_error("exit " + std::to_string(code)); });
        for (const char* v : kVariables) {
            const char* value = std::getenv(v);
            // The value is copied before unsetenv, because the pointer from getenv need not stay
            // valid once the environment changes.
            saved.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(v);
        }
        // Without this a WInitialise from an earlier test would make the next one a call that
        // changes nothing.
        resetToolkitStart();
        WErrorReportMode(0);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        vl::setProcessExitHandler(nullptr);
        WErrorReportMode(0);
        harness::GuiTest::TearDown();
    }
    // Replaces a file of the same name. The stream is a temporary, so it is closed at the end of
    // the statement and the text is on disk before WInitialise looks for it.
    static void write(const std::string& name, const std::string& text) { std::ofstream(name) << text; }
};

TEST_F(Startup, SettingsLinesByTheirKeys) {
    write("dorvas.ini",
          "debug = 3\n"
          "  LFNGEN=42\n"       // equal to the plot-input channel: ignored
          "PL=7\n"              // a two-letter key
          "=5\n"
          "no equals sign here\n"
          "PRINTER\t=\t27\n"
          "CHARSET = my.chr\n"
          "PLOTTER = seven\n"   // not an integer: ignored quietly
          "UNKNOWN = 1\n");
    WInitialise();
    EXPECT_EQ(WInfoError(4), 3);
    // The lines that are ignored, malformed or unknown leave no error behind.
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(StartupSettings.settingsFile.trimmed(), "dorvas.ini");
    EXPECT_EQ(StartupSettings.generalChannel, 40);
    EXPECT_EQ(StartupSettings.plotInputChannel, 42);
    EXPECT_EQ(StartupSettings.charsetFile.trimmed(), "my.chr");
    // The tabs around the equals sign are dropped, and the 27 that is read selects model 29.
    EXPECT_EQ(RasterPrinterModel.code, 29);
    EXPECT_EQ(PlotterModel, 2);
    EXPECT_EQ(MonitorTable.entries[0].width, 1366);
    EXPECT_EQ(MonitorTable.count, 1);
}

TEST_F(Startup, ChannelsAreTakenOnlyWhenTheyDiffer) {
    // The order of the lines matters: plot input leaves 42 for 43 first, so 42 is free when LFNGEN
    // asks for it. With plot input still on 42 the same LFNGEN line is ignored and the general
    // channel stays 40.
    write("dorvas.ini", "LFNPLOTI=43\nLFNGEN=42\nDEBUG=9\n");
    WInitialise();
    EXPECT_EQ(StartupSettings.plotInputChannel, 43);
    EXPECT_EQ(StartupSettings.generalChannel, 42);
    EXPECT_EQ(WInfoError(4), 0);  // 9 is no report mode
}

TEST_F(Startup, PrinterModelsAndTheirHpglDefaults) {
    // The settings text, then the expected model code, Hpgl2Device and family. An HPGL2 line beats
    // the model's default: 32 alone gives 2, with HPGL2=4 it gives 4.
    struct Case {
        const char* ini;
        int printer, hpgl2, family;
    };
    const Case cases[] = {
        {"PRINTER=27\n", 29, 3, 7},         // 27 selects 29 (family 11, then treated as 7)
        {"PRINTER=28\n", 28, 3, 7},         // carries the HP-GL/2 mark: its default 3
        {"PRINTER=32\n", 32, 2, 8},
        {"PRINTER=32\nHPGL2=4\n", 32, 4, 8},
        {"PRINTER=38\n", 38, 5, 7},
        {"PRINTER=5\n", 5, 3, 2},
    };
    for (const auto& c : cases) {
        // Needed in every pass, since a second WInitialise without it would keep the first case's
        // printer.
        resetToolkitStart();
        write("dorvas.ini", c.ini);
        WInitialise();
        EXPECT_EQ(RasterPrinterModel.code, c.printer) << c.ini;
        EXPECT_EQ(Hpgl2Device, c.hpgl2) << c.ini;
        EXPECT_EQ(RasterPrinterModel.family, c.family) << c.ini;
    }
    // The model of the last case, 5, is still selected here. Its name is padded with blanks to 27
    // characters: 17 of text and 10 blanks.
    EXPECT_EQ(RasterPrinterModel.name, "Epson EX/FX/LX/RX          ");
    EXPECT_EQ(RasterPrinterModel.resolutions, (std::array<int, 4>{240, 120, 90, 80}));
    resetToolkitStart();
    write("dorvas.ini", "PRINTER=6\n");
    WInitialise();
    EXPECT_EQ(RasterPrinterModel.name.size(), 27u);
    EXPECT_EQ(RasterPrinterModel.name.substr(0, 20), "Epson EX/FX/LX/RX   ");
}

// The version text, and the hardcopy device name the output drivers ask for: code 4 the
// system printer's, any other code leaves the text.
TEST_F(Startup, TheVersionAndTheDeviceNameOfTheSystemPrinter) {
    WInitialise();
    std::string text = "kept";
    YYToolkitVersion(text);
    EXPECT_EQ(text, "14.10c");
    HardcopyDefaults.printerName = "Office";
    for (const auto& [code, name] : {std::pair{4, "Office"}, {1, "left"}, {9, "left"}}) {
        // Set afresh in each pass, so that "Office" from code 4 cannot carry over into the codes
        // that leave the text alone.
        text = "left";
        YYHardcopyDeviceName(code, text);
        EXPECT_EQ(text, name) << code;
    }
}

TEST_F(Startup, AVersionKeyEndsTheProgramAfterTheWholeFile) {
    write("dorvas.ini", "VERSION =\nPRINTER = 30\n");
    // The answer is queued beforehand because the box is asked inside WInitialise, which does not
    // return here.
    harness::answers().answerMessageBox(1);
    try {
        WInitialise();
        FAIL() << "the program went on";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "exit 0");
    }
    EXPECT_EQ(RasterPrinterModel.code, 30);  // read before ending
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_NE(harness::answers().asked()[0].text.find("Dorvaskelle version 14.10c"), std::string::npos);
}

TEST_F(Startup, EnvironmentVariables) {
    std::filesystem::create_directories("home/sub");
    write("home/dorvas.ini", "PRINTER=11\n");
    setenv("DORVAS", "home", 1);
    setenv("DORVDEBUG", "24", 1);
    setenv("TEMP", "/nowhere", 1);  // the temporary folder is TMPDIR
    setenv("TMPDIR", harness::testDirectory().c_str(), 1);
    // Numbers 00 and 01 are taken for .plt, so the plot scratch name becomes 02. The .dmp names
    // are numbered on their own and still start at 00.
    write("kzv$$00.plt", "");
    write("kzv$$01.plt", "");
    WInitialise();
    EXPECT_EQ(StartupSettings.homeDirectory.trimmed(), "home/");
    EXPECT_EQ(StartupSettings.settingsFile.trimmed(), "home/dorvas.ini");
    EXPECT_EQ(StartupSettings.charsetDirectory.trimmed(), "home/charsets/");
    EXPECT_EQ(RasterPrinterModel.code, 11);
    EXPECT_EQ(WInfoError(4), 2);  // only the first character counts
    EXPECT_EQ(StartupSettings.plotScratch.trimmed(), harness::testDirectory() + "/kzv$$02.plt");
    EXPECT_EQ(StartupSettings.dumpScratch.trimmed(), harness::testDirectory() + "/kzv$$00.dmp");
}

TEST_F(Startup, DideAndTheTemporaryDirectoryFallBack) {
    setenv("DIDE", "/opt/dide/bin", 1);
    vl::setDecimalCharacter(true, ',');  // a start-up switches the decimal character off again
    WInitialise();
    EXPECT_FALSE(vl::decimalCharacterOn());
    EXPECT_EQ(vl::decimalCharacter(), ' ');
    // The last two parts of DIDE are cut off: /opt/dide/bin gives /opt/.
    EXPECT_EQ(StartupSettings.homeDirectory.trimmed(), "/opt/");
    // Only the 10 characters before the number are compared, as the number depends on what already
    // lies in /tmp.
    EXPECT_EQ(StartupSettings.plotScratch.trimmed().substr(0, 10), "/tmp/kzv$$");
    EXPECT_EQ(StartupSettings.settingsFile.trimmed(), "");
}

TEST_F(Startup, ASecondCallChangesNothingAndANamedFileIsPreferred) {
    write("mine.ini", "PRINTER=13\n");
    write("dorvas.ini", "PRINTER=14\n");
    // The trailing blanks are not part of the file name. Both files exist, and 13 rather than 14
    // shows which was read.
    WInitialise("mine.ini  ");
    EXPECT_EQ(RasterPrinterModel.code, 13);
    write("mine.ini", "PRINTER=15\n");
    WInitialise("mine.ini");
    EXPECT_EQ(RasterPrinterModel.code, 13);
    WUndefinedValues(0, 0.0f, 0.0);
    EXPECT_EQ(UndefinedValues.integer, 0);
    // An empty or omitted argument leaves its value alone: the double keeps the 0.0 of the call
    // before.
    WUndefinedValues(std::nullopt, 5.0f);
    EXPECT_EQ(UndefinedValues.real, 5.0f);
    EXPECT_EQ(UndefinedValues.dbl, 0.0);
}

}  // namespace
