// Putting a project into the main window: a new project's files, files that cannot be opened,
// and the view of the built model that a project opens at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/opendefaultwindowinput.h"
#include "app/recentfiles.h"
#include "app/resid.h"
#include "app/ruderi.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "platform/windows/frame.h"
#include "tests/app/shellfixture.h"
#include "tests/harness/testfiles.h"
#include "tests/harness/windowreads.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "toolkit/graphics3d/model/w3dvertices.h"

namespace fs = std::filesystem;

namespace {

class OpenProject : public Shell {};

struct Rotation {
    double m[3][3] = {};
    Rotation operator*(const Rotation& b) const {
        Rotation p;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                for (int k = 0; k < 3; ++k) p.m[r][c] += m[r][k] * b.m[k][c];
        return p;
    }
};

// The right-handed rotation by degrees about axis 1 (x), 2 (y) or 3 (z).
Rotation rotation(int axis, double degrees) {
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    const int i = axis % 3, j = (axis + 1) % 3, k = axis - 1;  // the plane turned, and the axis
    Rotation r;
    r.m[k][k] = 1;
    r.m[i][i] = r.m[j][j] = c;
    r.m[j][i] = s;
    r.m[i][j] = -s;
    return r;
}

TEST_F(OpenProject, ANewProjectWritesBothFilesAndTakesTheFullPath) {
    start();
    ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(1));
    const std::string dir = fs::current_path().string();
    EXPECT_EQ(INPUTFILENAME.trimmed(), dir + "/NewFile.grp");
    EXPECT_EQ(DISPLAYFILENAME.trimmed(), "NewFile.grp");
    EXPECT_TRUE(fs::is_regular_file("NewFile.grp"));
    EXPECT_TRUE(fs::is_regular_file("NewFile.DAT"));
    EXPECT_EQ(WindowTable.frame(0)->title(), "Vellisont 2  -  [" + dir + "/NewFile.grp]");
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(enabledOn(0, 40029), 1);
    EXPECT_EQ(enabledOn(0, 40040), 1);
    // Every dialog the opening loads has its template: no load error reaches the debug file.
    for (const std::string& line : debugLines()) EXPECT_EQ(line.find("WDialogLoad"), std::string::npos) << line;
    // The program's 18 dialogs are loaded and hidden, "Section Input" among them.
    for (int id : {119, 120, 110, 104, 103, 143, 105, 101, 131, 127, 136, 137, 126, 133, 144, 130, 156, 158}) {
        const Dialog* d = findDialogById(id);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_FALSE(d->record.shown) << id;
    }
    EXPECT_STREQ(findDialogById(136)->templ->caption, "Section Input");
}

// Part 1 tells what a run found (its warnings): of the project left, it would stand under the next.
TEST_F(OpenProject, TheStatusBarForgetsTheProjectLeft) {
    start();
    ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(1));
    WindowSelect(ROOTWINDOW);
    WindowOutStatusBar(1, "Layer 2 resisted nothing");
    ASSERT_EQ(harness::statusText(0, 1), "Layer 2 resisted nothing");
    ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(1));
    EXPECT_EQ(harness::statusText(0, 1), "");
    EXPECT_EQ(harness::statusText(0, 2), "Vellisont 2.3");
}

// The recent-file list is put into the reloaded menu before the picture bitmaps are made: what
// its registry reported stands before the opening's own mark in the debug file.
TEST_F(OpenProject, TheRecentFilesAreReadBeforeThePicturesAreMade) {
    // A settings store that cannot be written: its folder's name is taken by a file.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    std::ofstream(fs::path(config) / "vellisont") << "not a folder";
    start();
    ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(1));
    const std::vector<std::string> lines = debugLines();
    const auto has = [](const char* what) { return [what](const std::string& l) { return l.find(what) != std::string::npos; }; };
    const auto registry = std::find_if(lines.begin(), lines.end(), has("IOsRegistryPut"));
    const auto mark = std::find_if(lines.begin(), lines.end(), has("--run to here 1---"));
    ASSERT_NE(registry, lines.end());
    ASSERT_NE(mark, lines.end());
    EXPECT_LT(registry, mark);
}

TEST_F(OpenProject, ANewProjectTakesTheFirstFreeNameAndLeavesOldFilesAlone) {
    {
        std::ofstream("NewFile.grp") << "an older project";
        std::ofstream("NewFile2.DAT") << "an older companion";
    }
    // A folder takes a name too: no companion could be written over it.
    fs::create_directory("NewFile3.DAT");
    start();
    ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(1));
    EXPECT_EQ(INPUTFILENAME.trimmed(), fs::current_path().string() + "/NewFile4.grp");
    EXPECT_TRUE(fs::is_regular_file("NewFile4.DAT"));
    EXPECT_TRUE(harness::answers().asked().empty());
    EXPECT_FALSE(fs::exists("NewFile.DAT"));
    EXPECT_EQ(harness::fileBytes("NewFile.grp"), "an older project");
    EXPECT_EQ(harness::fileBytes("NewFile2.DAT"), "an older companion");
}

TEST_F(OpenProject, ANewProjectInAFolderOfMoreThan256CharactersIsMadeThere) {
    start();
    fs::path deep = fs::current_path();
    while (deep.string().size() < 300) deep /= std::string(60, 'd');
    fs::create_directories(deep);
    const fs::path back = fs::current_path();
    fs::current_path(deep);
    const bool made = OPENDEFAULTWINDOWINPUT(1);
    fs::current_path(back);
    EXPECT_TRUE(made);
    EXPECT_EQ(INPUTFILENAME.trimmed(), deep.string() + "/NewFile.grp");
    EXPECT_TRUE(fs::is_regular_file(deep / "NewFile.grp"));
    EXPECT_TRUE(fs::is_regular_file(deep / "NewFile.DAT"));
}

// A file that cannot be opened changes nothing: model, results, names, title, recent list.
TEST_F(OpenProject, AFileThatCannotBeOpenedChangesNothing) {
    writeProject("good.grp", true);
    start({"good.grp"});
    PUTRECENTFILETOREGISTRY("good.grp");
    GETRECENTFILETOREGISTRY();
    const std::string bytes = harness::fileBytes("good.grp");
    std::ofstream("truncated.grp", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream("refused.grp", std::ios::binary) << "not a project at all";
    const std::string title = WindowTable.frame(0)->title();
    const int piles = PILEN;
    for (const char* file : {"missing.grp", "truncated.grp", "refused.grp"}) {
        PILEN = piles + 1;  // a change in memory that must survive
        harness::answers().answerMessageBox(plat::ButtonOk);
        EXPECT_FALSE(OPENDEFAULTWINDOWINPUT(0, file)) << file;
        EXPECT_EQ(harness::answers().asked().back().title, "Vellisont") << file;
        EXPECT_NE(harness::answers().asked().back().text.find(file), std::string::npos) << file;
        EXPECT_EQ(PILEN, piles + 1) << file;
        EXPECT_EQ(RESULTSFLAG, 1) << file;
        EXPECT_EQ(INPUTFILENAME.trimmed(), fs::current_path().string() + "/good.grp") << file;
        EXPECT_EQ(DISPLAYFILENAME.trimmed(), "good.grp") << file;
        EXPECT_EQ(WindowTable.frame(0)->title(), title) << file;
        EXPECT_EQ(RECENTFILES(1).trimmed(), "good.grp") << file;
        EXPECT_EQ(enabledOn(0, 40016), 1) << file;  // still locked on its results
    }
}

// The stand-in scene is a box of 10 x 4 x 2 (largest extent 10), left moved by (1, 2, 3): the
// view looks at the scene's origin from D = 5.95 x 10 = 59.5, shifted 0.012 D = 0.714 down its
// own y axis.
TEST_F(OpenProject, AProjectOpensAtItsOwnViewOfTheBuiltModel) {
    writeProject("small.grp");
    int builds = 0;
    shellHooks().BUILDVELLISONT3DVIEW = [&] {
        ++builds;
        W3dModelInit();
        const float x[] = {-5, 5}, y[] = {0, -4}, z[] = {1, -1};
        W3dVertices(x, y, z, 2);
        W3dTranslate(1, 2, 3);
    };
    VIEW3DSTATE.View3DPreset = 1;  // the top view of the project before
    start({"small.grp"});
    EXPECT_EQ(builds, 1);
    const float D = 59.5f;
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, D);
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCEMIN, D / 21.0f);
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCEMAX, 2.0f * D);
    EXPECT_FLOAT_EQ(VIEW3DSTATE.ZOOMSTEP, D / 60.0f);
    EXPECT_EQ(VIEW3DSTATE.View3DPreset, 1);  // an opened project keeps the preset
    // The builder's transformation is kept and is the model's again.
    Matrix4 now{};
    W3dTransformGet(now);
    EXPECT_EQ(VIEW3DSTATE.MODELTRANSFORMSAVE, now);
    EXPECT_FLOAT_EQ(now[12], 1.0f);
    EXPECT_FLOAT_EQ(now[13], 2.0f);
    EXPECT_FLOAT_EQ(now[14], 3.0f);
    // The view matrix is the fixed slant Ry(-10) Rx(80) Rz(-5) Ry(15) Rx(-5), and the point looked
    // at 0.714 along the slant's -y axis from the origin.
    const Rotation slant = rotation(2, -10) * rotation(1, 80) * rotation(3, -5) * rotation(2, 15) * rotation(1, -5);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[4 * c + r], slant.m[r][c], 1e-5) << r << c;
        EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[12 + r], -0.714 * slant.m[r][1], 1e-5) << r;
    }
    // Reset View then looks from its own distance, 7 x 10, at the middle of the scene.
    shellHooks().RESETVELLISONT3DVIEW();
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, 70.0f);

    // A new project starts in the free view.
    VIEW3DSTATE.View3DPreset = 2;
    ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(1));
    EXPECT_EQ(VIEW3DSTATE.View3DPreset, 0);
}

TEST_F(OpenProject, EveryOpeningForcesTheDisplaySettings) {
    writeProject("done.grp", true);
    int deformed = 0;
    shellHooks().BUILDDEFORMEDVELLISONT3DVIEW = [&] { ++deformed; };
    VIEW3DSTATE.options.SHOWLOCALAXES = 1;
    PILE3DSELECT(500) = 0;
    start({"done.grp"});
    EXPECT_EQ(deformed, 1);
    EXPECT_EQ(VIEW3DQUANTITY, 10);
    EXPECT_EQ(VIEW3DSTATE.options.SHOWLOCALAXES, 0);
    EXPECT_EQ(VIEW3DSTATE.options.SHOWGLOBALAXES, 1);
    EXPECT_EQ(VIEW3DSTATE.options.SHOWPILECAP, 1);
    EXPECT_EQ(VIEW3DSTATE.options.CONTOUROPTION, 2);
    EXPECT_EQ(PILE3DSELECT(500), 1);
    EXPECT_EQ(SELECTEDLAYER, 1);
    EXPECT_EQ(RESULTSPILENUM, 0);

    // Opened again, a file or a new project, the current item is pile 1 once more.
    for (const bool file : {true, false}) {
        CURRENTITEMNUM = 4;
        ASSERT_TRUE(file ? OPENDEFAULTWINDOWINPUT(0, "done.grp") : OPENDEFAULTWINDOWINPUT(1)) << file;
        EXPECT_EQ(CURRENTITEMNUM, 1) << file;
    }
}

}  // namespace
