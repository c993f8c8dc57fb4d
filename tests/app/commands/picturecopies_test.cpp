// Picture copies: the "Copying" notice before the clipboard copies, and the bitmap viewer of
// Copy 3D Graph with its Save As BMP File, over a stand-in 3D view that makes its picture anew
// at every redraw as the real one does.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/commands/commanddispatch.h"
#include "app/commands/picturecopies.h"
#include "app/resid.h"
#include "app/ruderi.h"
#include "app/shellhooks.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "platform/desktop/clipboard.h"
#include "platform/windows/userinput.h"
#include "tests/app/shellfixture.h"
#include "tests/harness/errorreports.h"
#include "tests/harness/outsidereaders.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/bitmaps/wbitmapview.h"

namespace fs = std::filesystem;
using Kind = plat::ScriptedAnswers::Kind;

namespace {

constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

class PictureCopies : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        writeProject("small.grp");
        start({"small.grp"});
        // Each redraw releases the picture and makes a new one, in the next colour.
        shellHooks().VELLISONT3DVIEW = [this] {
            int& picture = VIEW3DSTATE.VIEW3DBITMAP;
            if (picture > 0) WBitmapDestroy(picture);
            WBitmapCreate(picture, 120, 80, colour);
        };
        redraw(kRed);
    }
    void redraw(int c) {
        colour = c;
        shellHooks().VELLISONT3DVIEW();
    }
    static void command(int id, int window = 0) {
        MessageRecordType r;
        r.value1 = id;
        r.win = window;
        COMMANDDISPATCH(r);
    }
    // The viewer windows open now, by number.
    static std::vector<int> viewers() {
        std::vector<int> open;
        for (int n = 1; n <= kMaxChildWindow; ++n)
            if (YYWindowIsOpen(n) && viewerBitmap(n) > 0) open.push_back(n);
        return open;
    }
    static int bitmapsInUse() {
        int n = 0;
        for (const MemoryBitmapRecord& r : MemoryBitmapTable.records) n += r.width != 0;
        return n;
    }
    // The packed colour at a pixel of a bitmap.
    static int pixelOf(int bitmap, int x, int y) {
        int p = 0;
        YYBitmapToPixels(bitmap - 1, {&p, 1}, x, y, x, y);
        return p;
    }
    // Runs the main loop over what `post` posts, ended by a key posted after it.
    static void runOver(const std::function<void()>& post) {
        shellHooks().key = [](MessageRecordType&) { requestProgramEnd(); };
        post();
        plat::postKey(*WindowTable.client(0), plat::key::F1);
        runMessageLoop();
    }
    int colour = kRed;
};

TEST_F(PictureCopies, ClipboardCopiesComeAfterTheNoticeIsGone) {
    plat::clipboardPutText("before");
    command(40087);
    const Dialog* notice = findDialogById(162);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->record.bigIcon, 2011);
    EXPECT_FALSE(notice->record.shown);
    EXPECT_TRUE(plat::clipboardHasImage());
}

TEST_F(PictureCopies, CopiesOfThe3DPaneHoldItsPictureNotItsBlankDrawable) {
    for (int id : {40087, 40044}) {
        SCOPED_TRACE(id);
        redraw(id == 40087 ? kGreen : kBlue);
        plat::clipboardPutText("before");
        WindowSelect(VIEW3DPANE);
        command(id);
        const auto image = plat::clipboardImage();
        ASSERT_NE(image, nullptr);
        // 0.01 to 0.99 of the 120 x 80 picture.
        EXPECT_NEAR(image->width(), 119, 1);
        EXPECT_NEAR(image->height(), 79, 1);
        EXPECT_EQ(image->pixel(image->width() / 2, image->height() / 2), colour);
    }
}

// Without a 3D picture: Copy Graph, where the current window shows no picture of its own, says so
// and leaves the clipboard alone (the main window's own drawable holds none of what it shows);
// Copy 3D Graph opens the viewer, which reports the bitmap it lacks.
TEST_F(PictureCopies, WithoutA3DPicture) {
    WBitmapDestroy(VIEW3DSTATE.VIEW3DBITMAP);
    VIEW3DSTATE.VIEW3DBITMAP = 0;
    plat::clipboardPutText("before");
    harness::answers().answerMessageBox(1);
    WindowSelect(0);
    command(40044);
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked()[0].title, "Copy Graph");
    EXPECT_EQ(harness::answers().asked()[0].text, "There is no picture to copy.");
    EXPECT_FALSE(plat::clipboardHasImage());

    ErrorReports reports;
    command(40134);
    const std::vector<std::pair<int, std::string>> reported = {{ToolkitError::BadBitmapHandle, "WBitmapView"}};
    EXPECT_EQ(reports.take(), reported);
    const int n = WindowTable.currentWindow;
    ASSERT_GT(n, VIEW3DPANE);
    EXPECT_EQ(WindowTable.frame(n)->title(), "Bitmap viewer");
    EXPECT_EQ(viewerBitmap(n), 0);
}

// Every child window taken: Copy 3D Graph shows its picture in none of them.
TEST_F(PictureCopies, WithNoWindowFreeThePictureGoesIntoNoOtherWindow) {
    const int before = bitmapsInUse();
    int last = 0;
    for (int n = 0; n >= 0;) {
        WindowOpenChild(n, {.flags = 1, .title = "other"});
        if (n > 0) last = n;
    }
    ASSERT_GT(last, 0);
    ErrorReports reports;
    command(40134);
    const std::vector<std::pair<int, std::string>> reported = {{ToolkitError::TooManyWindows, "WindowOpenChild"}};
    EXPECT_EQ(reports.take(), reported);
    EXPECT_EQ(bitmapViewerRecord(last), nullptr);
    EXPECT_TRUE(viewers().empty());
    EXPECT_EQ(bitmapsInUse(), before);
}

TEST_F(PictureCopies, AViewerKeepsItsOwnCopyThroughRedrawsAndReleasesItWhenClosed) {
    const int before = bitmapsInUse();
    command(40134);
    ASSERT_EQ(viewers().size(), 1u);
    const int n = viewers()[0];
    EXPECT_EQ(WindowTable.frame(n)->title(), "Bitmap viewer");
    const int copy = viewerBitmap(n);
    EXPECT_NE(copy, VIEW3DSTATE.VIEW3DBITMAP);
    redraw(kGreen);
    EXPECT_EQ(pixelOf(VIEW3DSTATE.VIEW3DBITMAP, 5, 5), kGreen);
    EXPECT_EQ(pixelOf(copy, 5, 5), kRed);
    EXPECT_EQ(bitmapsInUse(), before + 1);

    // The window manager's close request goes through the main loop.
    runOver([n] { plat::postCloseRequest(*WindowTable.frame(n)); });
    EXPECT_FALSE(YYWindowIsOpen(n));
    EXPECT_EQ(bitmapsInUse(), before);
}

TEST_F(PictureCopies, TwentyCopiesRedrawnAndClosedLeaveTheBitmapTableAsItWas) {
    const int before = bitmapsInUse();
    for (int round = 0; round < 20; ++round) {
        command(40134);
        redraw(round % 2 ? kRed : kGreen);
        ASSERT_EQ(viewers().size(), 1u) << round;
        closeChildWindow(viewers()[0]);
    }
    EXPECT_EQ(bitmapsInUse(), before);
    EXPECT_GT(VIEW3DSTATE.VIEW3DBITMAP, 0);
    // Viewers closed all at once: their copies go at the next copy.
    command(40134);
    command(40134);
    WindowCloseChild(viewers()[0]);
    WindowCloseChild(viewers()[0]);
    command(40134);
    EXPECT_EQ(bitmapsInUse(), before + 1);
}

TEST_F(PictureCopies, SaveAsBmpWritesThePictureOfTheViewerWhoseMenuWasUsed) {
    command(40134);
    redraw(kGreen);
    command(40134);
    redraw(kBlue);
    ASSERT_EQ(viewers().size(), 2u);
    const int first = viewers()[0];

    const std::string path = harness::testDirectory() + "/copy.bmp";
    harness::answers().answerFile(path);
    runOver([first] { ASSERT_TRUE(plat::postMenuChoice(*WindowTable.frame(first), 40079)); });
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked()[0].title, "Save BMP File for Analysis Results");
    EXPECT_EQ(harness::answers().asked()[0].text, "ResultCopy.bmp");
    EXPECT_EQ(harness::commandOutput("identify -format '%m %w %h' " + path), "BMP3 120 80");
    EXPECT_EQ(harness::commandOutput("convert " + path + " -format '%[fx:int(255*p{5,5}.r)],%[fx:int(255*p{5,5}.g)],"
                                           "%[fx:int(255*p{5,5}.b)]' info:"),
              "255,0,0");

    // Cancelled: nothing written.
    fs::remove(path);
    harness::answers().cancelNext(Kind::File);
    command(40079, viewers()[1]);
    EXPECT_FALSE(fs::exists(path));
}

// A file that cannot be written is told, not passed over.
TEST_F(PictureCopies, AFailedSaveIsTold) {
    command(40134);
    const std::string plain = harness::testDirectory() + "/plain";
    std::fclose(std::fopen(plain.c_str(), "w"));
    const std::string path = plain + "/copy.bmp";  // "plain" is a file, no folder
    harness::answers().answerFile(path);
    harness::answers().answerMessageBox(1);
    command(40079, viewers()[0]);
    ASSERT_EQ(harness::answers().asked().size(), 2u);
    const auto& told = harness::answers().asked()[1];
    EXPECT_EQ(told.kind, Kind::MessageBox);
    EXPECT_EQ(told.title, "Save BMP File for Analysis Results");
    EXPECT_EQ(told.text.rfind("The picture could not be saved as " + path + ".\n", 0), 0u) << told.text;
}

// A folder where the file would go: the file dialog says so and is offered again; nothing is
// written over it.
TEST_F(PictureCopies, ASaveOntoAFolderIsToldAndOfferedAgain) {
    command(40134);
    const std::string path = harness::testDirectory() + "/taken.bmp";
    fs::create_directory(path);
    harness::answers().answerFile(path);
    harness::answers().answerMessageBox(1);
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    command(40079, viewers()[0]);
    ASSERT_EQ(harness::answers().asked().size(), 3u);
    const auto& told = harness::answers().asked()[1];
    EXPECT_EQ(told.title, "Save BMP File for Analysis Results");
    EXPECT_EQ(told.text, path + "\nA folder has this name.\nChoose another name for the file.");
    EXPECT_EQ(harness::answers().asked()[2].kind, plat::ScriptedAnswers::Kind::File);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(fs::is_empty(path));
}

}  // namespace
