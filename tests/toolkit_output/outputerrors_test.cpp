// The refusals of the output routines that no other test provokes: drivers whose file cannot be
// made, writers that run out of room half-way (a file-size limit stands for a full disk), print
// commands whose end cannot be waited for, option dialogs without their resource, and the
// number and text services of the output layer.
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <jerror.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include "resources/resources.h"
#include "tests/toolkit_geometry/reportrecorder.h"
#include "tests/toolkit_output/imagefixture.h"
#include "tests/toolkit_output/pagesetup/optiondialogfixture.h"
#include "tests/toolkit_output/raster/rasterfixture.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/inextnumber.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/grid/window/gridprintsettings.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"
#include "toolkit/output/imagefiles/igrloadimagedata.h"
#include "toolkit/output/imagefiles/igrsaveimage.h"
#include "toolkit/output/imagefiles/jpegcodec.h"
#include "toolkit/output/imagefiles/wuncompress.h"
#include "toolkit/output/imageprint/igrprintimage.h"
#include "toolkit/output/imageprint/yyimageprintdefaults.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupdialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"
#include "toolkit/output/raster/rasterimagewriters.h"

namespace {

// Writes beyond `bytes` fail (EFBIG) while it is in force, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = bytes;
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit old_{};
    void (*signal_)(int) = nullptr;
};

// With SIGCHLD ignored the system reaps every child itself: a command still runs, but waiting
// for its end finds no child.
class ChildrenReapedBySystem {
public:
    ChildrenReapedBySystem() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGCHLD, &ignore, &kept_);
    }
    ~ChildrenReapedBySystem() { ::sigaction(SIGCHLD, &kept_, nullptr); }

private:
    struct sigaction kept_ {};
};

}  // namespace

// Every file driver gives up its picture when its file cannot be made: error 1 under the routine
// that opened the hard copy, and no further element reaches it.
TEST_F(Output, EveryFileDriverRefusesAFileThatCannotBeMade) {
    struct Case {
        const char* driver;
        int device;
        const char* file;
    };
    const Case cases[] = {
        {"HP-GL", HardcopyDevice::Hpgl, "plot.plt"},       {"HP-GL/2", HardcopyDevice::Hpgl2, "plot.plt"},
        {"PostScript", HardcopyDevice::PostScript, "plot.ps"}, {"CGM", HardcopyDevice::Cgm, "plot.cgm"},
        {"DXF", HardcopyDevice::Dxf, "plot.dxf"},         {"bit image", HardcopyDevice::BitImage, "plot.png"},
        {"raster printer", HardcopyDevice::RasterPrinter, "plot.prn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        YYDriverSelect(1, c.device);
        pictureDrawable(400, 300);
        beginPicture(std::string("missing/dir/") + c.file);
        const Reported r = reported();
        EXPECT_EQ(r.number, 1);
        EXPECT_EQ(r.fileCode, ENOENT);
        EXPECT_EQ(HardcopyState.DriverError & 1, 1);
        EXPECT_EQ(GraphicsState.hardcopy, 0);
        endPicture();
        EXPECT_FALSE(std::filesystem::exists("missing"));
    }
}

// The system printer printing into a file that cannot be made cannot start its document.
TEST_F(Output, ThePrinterCannotStartADocumentIntoAFileThatCannotBeMade) {
    standInPrinter(true);
    YYDriverSelect(1, HardcopyDevice::Printer);
    HardcopyState.HardcopyOption(HardcopyOptionCode::PrintToFile) = 1;
    pictureDrawable(400, 300);
    beginPicture("missing/dir/print.pdf");
    EXPECT_EQ(reported().number, 1);
    EXPECT_EQ(GraphicsState.hardcopy, 0);
    standInPrinter(false);
}

// The raster printer's dump stops at the first write that fails: error 2, the driver's error
// flag set, and no end sequence after it.
TEST_F(Output, TheRasterPrinterDumpStopsAtAFailedWrite) {
    YYDriverSelect(1, HardcopyDevice::RasterPrinter);
    pictureDrawable(400, 300);
    beginPicture("dump.prn");
    ASSERT_EQ(reported().number, 0);
    line(0, 0, 399, 299);
    {
        const FileSizeLimit full(64);
        endPicture();
    }
    EXPECT_EQ(reported().number, 2);
    EXPECT_EQ(HardcopyState.DriverError, -1);
    EXPECT_LE(harness::fileBytes("dump.prn").size(), 64u);
}

using RasterErrors = RasterOutput;

// Each image writer of the bit-image driver on a disk that fills: PCX, BMP and PNG through the
// byte writer (error 2), JPEG through the library (1120 with its message code); a JPEG whose
// file cannot be made is error 1.
TEST_F(RasterErrors, ImageWritersReportAFullDiskOrAFileThatCannotBeMade) {
    struct Case {
        const char* file;
        int format;
        rlim_t limit;  // 0: none
        int error, code;
    };
    const Case cases[] = {
        {"full.pcx", 0, 200, 2, EFBIG},
        {"full.bmp", 1, 200, 2, EFBIG},
        {"full.png", 3, 200, 2, EFBIG},
        {"full.jpg", 4, 200, 1120, JERR_FILE_WRITE},
        {"missing/dir/none.jpg", 4, 0, 1, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        HardcopyState.DriverError = 0;
        CurrentRoutineName = "IGrHardcopy";
        begin(c.file, 300, 200, 24, c.format);
        ASSERT_EQ(reported().number, 0);
        line(0, 0, 299, 199);
        Reported r;
        {
            const FileSizeLimit full(c.limit > 0 ? c.limit : RLIM_INFINITY);
            endPicture();
            r = reported();
        }
        EXPECT_EQ(r.number, c.error);
        EXPECT_EQ(c.error == 1120 ? r.systemCode : r.fileCode, c.code);
        EXPECT_EQ(HardcopyState.DriverError, -1);
    }
}

// The sizes of a run-length BMP are patched into the closed file; a patch that cannot be
// written is error 2 under the running routine.
TEST_F(RasterErrors, ABmpSizePatchThatCannotBeWrittenIsReported) {
    harness::writeFileBytes("patched.bmp", std::string(1200, '\0'));
    CurrentRoutineName = "IGrHardcopy";
    {
        const ReportRecorder recorder;
        const FileSizeLimit full(1);
        YYBmpSizesPatch("patched.bmp", 8);
        ASSERT_FALSE(recorder.reports.empty());
        EXPECT_EQ(recorder.reports.back(), (RecordedReport{2, "IGrHardcopy"}));
    }
    YYBmpSizesPatch("patched.bmp", 8);
    EXPECT_EQ(reported().number, 0);
    EXPECT_EQ(harness::fileByteValues("patched.bmp")[2], 1200 % 256);
}

// A print command runs on its file, but when its end cannot be waited for that is error 13 with
// the system's code, and the scratch file goes all the same.
TEST_F(Output, APrintCommandWhoseEndCannotBeAwaitedIsAnOperatingSystemError) {
    CurrentRoutineName = "IGrHardcopy";
    {
        const ChildrenReapedBySystem reaped;
        YYPrintCommand("true", 4);
    }
    const Reported r = reported();
    EXPECT_EQ(r.number, 13);
    EXPECT_EQ(r.systemCode, ECHILD);
}

using PrintImageErrors = Images;

TEST_F(PrintImageErrors, APrintCommandWhoseEndCannotBeAwaitedIsReportedByIGrPrintImage) {
    selectPicture();
    YYImagePrintDefaults(2);
    const std::string scratch = StartupSettings.dumpScratch.trimmed();
    std::string routine;
    vl::setErrorReportHooks({nullptr, [&](int, std::string_view name, std::string_view) { routine = name; }});
    WErrorReportMode(5);
    {
        const ChildrenReapedBySystem reaped;
        IGrPrintImage("cp @ printed.ps", std::nullopt);
    }
    WErrorReportMode(0);
    vl::setErrorReportHooks({});
    const Reported r = reported();
    EXPECT_EQ(r.number, 13);
    EXPECT_EQ(r.systemCode, ECHILD);
    EXPECT_EQ(routine, "IGrPrintImage");
    EXPECT_FALSE(std::filesystem::exists(scratch));
}

// The printer cannot start a document into a file that cannot be made: error 1, nothing printed.
TEST_F(PrintImageErrors, ThePrinterCannotStartADocumentIntoAFileThatCannotBeMade) {
    selectPicture();
    YYImagePrintDefaults(10);
    HardcopyState.ImagePrinterAvailable = 1;
    HardcopyState.ImagePrintOption(HardcopyOptionCode::PrintToFile) = 1;
    IGrPrintImage("missing/dir/print.pdf", std::nullopt);
    EXPECT_EQ(WInfoError(1), 1);
    EXPECT_FALSE(std::filesystem::exists("missing"));
}

// A JPEG cut short loads what the library could read and reports 1120 with its warning.
TEST_F(PrintImageErrors, AJpegCutShortIsReportedByTheLoader) {
    selectPicture();
    IGrSaveImage("whole.jpg");
    ASSERT_EQ(WInfoError(1), 0);
    ASSERT_TRUE(harness::writeJpegCutInItsScan("whole.jpg", "cut.jpg"));
    std::vector<int> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    IGrLoadImageData("cut.jpg", std::span<int>(pixels));
    const Reported r = reported();
    EXPECT_EQ(r.number, 1120);
    EXPECT_EQ(r.systemCode, JWRN_JPEG_EOF);
}

// The codec's own operations give status 1 with the system's code for a file they cannot open.
TEST(JpegCodecErrors, FilesThatCannotBeOpened) {
    int status = -1, secondary = -1;
    YYJpegWriteStart("missing/dir/x.jpg", 2, 2, 80, 72, status, secondary);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(secondary, ENOENT);
    YYJpegWriteFinish(status, secondary);
    int width = 0, height = 0, components = 0;
    YYJpegReadStart("missing.jpg", width, height, components, status, secondary);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(secondary, ENOENT);
    YYJpegReadFinish(status, secondary);
}

// A name that exists but is no file the identification can open (a named pipe): kind -1, and
// the open's own report.
TEST_F(Output, APipeIsNoGraphicsFile) {
    ASSERT_EQ(::mkfifo("pipe.png", 0600), 0);
    std::array<int, 3> info{};
    IGrFileInfo("pipe.png", info, 3);
    EXPECT_EQ(info[0], -1);
    EXPECT_EQ(WInfoError(1), 1);
}

// A device name longer than the caller's 500 characters is cut and reported.
TEST_F(Output, ADeviceNameLongerThanItsTextIsCutAndReported) {
    YYPrintSettingsInit();
    const std::string longName = "/tmp/" + std::string(600, 'p') + ".pdf";
    gridPrintSettings(1).page.names.device = longName;
    vl::FixedText<500> name;
    WInfoDeviceName(10, name);
    EXPECT_EQ(WInfoError(1), 1023);
    EXPECT_EQ(std::string(name.view()), longName.substr(0, 500));
    gridPrintSettings(1).page.names.device = "/tmp/short.pdf";
    WInfoDeviceName(10, name);
    EXPECT_EQ(WInfoError(1), 0);
    // The caller's own text decides: 14 characters fit 20, not 10.
    vl::FixedText<20> wide;
    WInfoDeviceName(10, wide);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(std::string(wide.view()), "/tmp/short.pdf      ");
    vl::FixedText<10> narrow;
    WInfoDeviceName(10, narrow);
    EXPECT_EQ(WInfoError(1), 1023);
    EXPECT_EQ(std::string(narrow.view()), "/tmp/short");
}

TEST(OutputTextAndBytes, NumbersTooLargeAndDestinationsTooSmall) {
    vl::resetErrorState();
    std::string line = "99999999999 7";
    int value = 5;
    INextInteger(line, value);
    EXPECT_EQ(WInfoError(1), 4);
    EXPECT_EQ(value, 0);
    INextInteger(line, value);
    EXPECT_EQ(value, 7);

    std::vector<std::uint8_t> source(1000, 7), packed(4);
    int packedLength = 4;
    WCompress(source.data(), packed.data(), 1000, packedLength);
    EXPECT_EQ(packedLength, 0);
    EXPECT_EQ(WInfoError(3), Z_BUF_ERROR);
    EXPECT_EQ(WInfoError(1), 1044);
}

namespace {

// The program's catalogue without one dialog, for as long as it lives.
class CatalogueWithout {
public:
    explicit CatalogueWithout(int dialog) {
        const res::Catalogue& program = res::programCatalogue();
        for (const res::Dialog& d : program.dialogs)
            if (d.id != dialog) dialogs_.push_back(d);
        catalogue_ = program;
        catalogue_.dialogs = dialogs_;
        res::useCatalogue(&catalogue_);
    }
    ~CatalogueWithout() { res::useCatalogue(nullptr); }

private:
    std::vector<res::Dialog> dialogs_;
    res::Catalogue catalogue_;
};

}  // namespace

// A print-option dialog whose resource is missing: the load reports 1007, the dialog shows
// nothing and changes nothing, and the current dialog stays the one that was.
TEST_F(OptionDialogs, PageSetUpDialogsWithoutTheirResource) {
    using namespace pagesetup;
    WDialogLoad(32003);
    HardcopyOptionSet options = HardcopyState.ImagePrintOption;
    const HardcopyOptionSet before = options;
    vl::FixedText<260> destination("kept.ps");
    struct Case {
        const char* routine;
        int dialog;
        const char* reportedBy;
        std::function<void()> call;
    };
    int status = 7;
    PostScriptPageSetup setup;
    const Case cases[] = {
        {"YYPrintOptionsEps", EpsPageSetup, "WDialogLoad", [&] { YYPrintOptionsEps(1, destination, EpsPageSetup, options); }},
        {"YYPrintOptionsPlotter", PlotterPageSetup, "WDialogLoad",
         [&] { YYPrintOptionsPlotter(1, destination, HardcopyDevice::Hpgl, options, 0, 0); }},
        {"YYPrintOptionsPostScript", PostScriptDialog, "WHardcopyOptions", [&] {
             CurrentRoutineName = "WHardcopyOptions";
             YYPrintOptionsPostScript(setup, 0, 1, 1, 0, 0, status, &destination);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        const CatalogueWithout missing(c.dialog);
        vl::setLastAnswer(9);
        {
            const ReportRecorder recorder;
            c.call();
            ASSERT_FALSE(recorder.reports.empty());
            EXPECT_EQ(recorder.reports.back(), (RecordedReport{1007, c.reportedBy}));
        }
        EXPECT_EQ(vl::lastAnswer(), 9);
        EXPECT_EQ(destination.trimmed(), "kept.ps");
        EXPECT_EQ(DialogTable.currentDialogId, 32003);
        for (int k = 1; k <= 41; ++k) EXPECT_EQ(options(k), before(k)) << k;
        EXPECT_TRUE(shown.empty());
    }
    EXPECT_EQ(status, 0);

    // The printer's page set-up answers -1 and leaves the caller's values.
    const CatalogueWithout missing(PrinterDialog);
    int width = 8500, height = 11000, left = 500, top = 500, right = 500, bottom = 500, orientation = 0, copies = 2;
    std::string printer = "kept";
    YYPageSetupDialog(width, height, left, top, right, bottom, orientation, copies, 0, status, printer);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(left, 500);
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(printer, "kept");
    EXPECT_TRUE(shown.empty());
}
