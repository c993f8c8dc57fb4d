// The shutdown of the toolkit with output in progress: a hard copy still open is finished, so that
// its file is whole, and the memory pictures are released.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/metafiles/memorypictures.h"

namespace {

class Shutdown : public Output {};

TEST_F(Shutdown, EndsAPendingHardCopyAndReleasesTheMemoryPictures) {
    pictureDrawable(640, 480);
    YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Svg);
    beginPicture("pending.svg");
    line(10, 10, 300, 200);
    ASSERT_EQ(GraphicsState.hardcopyOpenCount, 1);
    ASSERT_TRUE(recordedPictureCreate(1, 100, 50, 64));
    ASSERT_TRUE(enhancedPictureCreate(3, 20, 10));
    ASSERT_EQ(GraphicsState.pictureCount, 3);

    WindowCloseAll();

    EXPECT_EQ(GraphicsState.hardcopyOpenCount, 0);
    EXPECT_EQ(GraphicsState.hardcopy, 0);
    // The document is closed: an XML parser reads it whole, with the line drawn before.
    EXPECT_EQ(std::system("xmllint --noout pending.svg"), 0);
    const std::vector<std::string> lines = fileLines("pending.svg");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "</g></svg>");
    int drawn = 0;
    for (const std::string& l : lines) drawn += l.rfind("<line", 0) == 0;
    EXPECT_EQ(drawn, 1);

    EXPECT_EQ(GraphicsState.pictureCount, 0);
    for (int slot : {1, 2, 3}) {
        EXPECT_EQ(memoryMetafile(slot), nullptr) << slot;
        EXPECT_EQ(outputHooks().pictureKind(slot), 0) << slot;
    }
}

}  // namespace
