// The engineer at the 3D view: a project opens at the home view that Reset View gives; Page Up
// and Page Down step in and out from wherever the view is, within the wheel's limits; a drag up
// with the Rotate tool turns the view as the Up key does; the pile picked on the pile-top
// results plan is marked in a colour no diagram uses until the project is left; and Front View
// writes the number of each pile seen, once.
#include <QImage>

#include <algorithm>
#include <array>
#include <utility>

#include "app/resid.h"
#include "app/tovekguipara.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "results/plots/drawpilelayoutresultsdisplay.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kView3D = 181, kPicture = 1518;
constexpr int kCapResults = 156, kCapPlan = 1276;
const flows::Target picture = flows::Target::dialogField(kView3D, kPicture);

float eyeDistance(flows::Program& p) {
    return p.read([] { return VIEW3DSTATE.EYEDISTANCE; });
}

int pixelsOf(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// The height in pixels that the piles (their own colour) take in the picture.
int pilesHeight(const QImage& image) {
    const QRgb pile = qRgb(0, 0, 160);  // a new project's pile colour
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (pile & 0xFFFFFF))
                top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top;
}

// The share of pixels of two pictures of one size that differ.
double differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1.0;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return static_cast<double>(n) / (a.width() * a.height());
}

std::array<float, 16> viewMatrix(flows::Program& p) {
    return p.read([] { return VIEW3DSTATE.VIEWMATRIX; });
}

void expectSameView(const std::array<float, 16>& a, const std::array<float, 16>& b, const char* what) {
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(a[k], b[k], 1e-4) << what << " at " << k;
}

// Clicks pile k on the plan of "Pile Cap and Pile Top Results".
void pickOnThePlan(flows::Program& p, int k) {
    const auto [x, y] = p.read([k] {
        const PlanPicture& plan = resultsPlanPicture();
        return std::pair{static_cast<int>((PILEXG(k) - plan.left) / (plan.right - plan.left) * plan.width),
                         static_cast<int>((plan.top + PILEZG(k)) / (plan.top - plan.bottom) * plan.height)};
    });
    p.click(flows::Target::dialogField(kCapResults, kCapPlan), x + 5, y + 5);
}

}  // namespace

FLOW(View3DKeys, PageKeysStepInAndOutFromWhereverTheViewIs) {
    flows::newProject(p);
    p.click(picture, 20, 20);
    const float home = eyeDistance(p), step = p.read([] { return VIEW3DSTATE.ZOOMSTEP; });
    ASSERT_GT(step, 0.0f);
    // The new project's 25 m piles put the home view past 200: Page Down still zooms out.
    ASSERT_GT(home, 200.0f);
    const int atHome = pilesHeight(p.grab(picture));
    p.key(flows::PageDown);
    EXPECT_FLOAT_EQ(eyeDistance(p), home + step);
    EXPECT_LT(pilesHeight(p.grab(picture)), atHome);
    p.key(flows::PageUp);
    EXPECT_FLOAT_EQ(eyeDistance(p), home);
    EXPECT_EQ(pilesHeight(p.grab(picture)), atHome);

    // Zoomed out with the wheel, one Page Up steps in from there and keeps the zoom-out.
    for (int k = 0; k < 4; ++k) p.wheel(picture, 20, 20, -120);
    const float wheeled = eyeDistance(p);
    EXPECT_FLOAT_EQ(wheeled, home + 10 * step);
    p.key(flows::PageUp);
    EXPECT_FLOAT_EQ(eyeDistance(p), wheeled - step);
    p.key(flows::PageDown);
    EXPECT_FLOAT_EQ(eyeDistance(p), wheeled);
}

FLOW(View3DKeys, AProjectOpensAtTheHomeViewResetViewGives) {
    flows::newProject(p);
    p.answers().answerFile(p.path("kept.grp"));
    p.menu({"File", "Save As"});
    // A view far from home, then the file opened again.
    p.click(picture, 20, 20);
    p.key(flows::Up);
    p.key(flows::PageUp);
    p.answers().answerFile(p.path("kept.grp"));
    p.menu({"File", "Open"});
    const QImage opened = p.grab(picture);
    const float eye = eyeDistance(p);
    const std::array<float, 16> view = viewMatrix(p);

    p.toolbar("Reset View");
    EXPECT_FLOAT_EQ(eyeDistance(p), eye);
    expectSameView(viewMatrix(p), view, "Reset View after Open");
    EXPECT_EQ(differing(p.grab(picture), opened), 0.0);
}

FLOW(View3DKeys, ADragUpTurnsTheViewAsTheUpKeyDoes) {
    flows::newProject(p);
    p.toolbar("Rotate");
    // Five pixels a drag, a degree a pixel; the keys turn 2.5 degrees a press.
    const std::pair<int, int> keys[] = {{-5, flows::Up}, {5, flows::Down}};
    for (const auto& [dy, key] : keys) {
        SCOPED_TRACE(dy < 0 ? "up" : "down");
        p.toolbar("Reset View");
        p.drag(picture, 300, 300, 300, 300 + dy);
        const std::array<float, 16> dragged = viewMatrix(p);
        const QImage afterDrag = p.grab(picture);

        p.toolbar("Reset View");
        p.click(picture, 20, 20);
        p.key(key);
        p.key(key);
        expectSameView(viewMatrix(p), dragged, "two key presses against the drag");
        EXPECT_LT(differing(p.grab(picture), afterDrag), 0.002);
    }
}

FLOW(View3DKeys, APickedPileIsMarkedInAColourOfItsOwnUntilTheProjectIsLeft) {
    const QRgb picked = qRgb(255, 140, 0);
    flows::newProjectAndRun(p);
    // A diagram of both signs: blue and light red, and nothing in the pick's colour.
    p.menu({"Forces 3D", "Bending Moment, Mx"});
    ASSERT_EQ(pixelsOf(p.grab(picture), picked), 0);
    p.menu({"Result Graph", "Pile Top Results"});
    pickOnThePlan(p, 3);
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 3);
    EXPECT_GT(pixelsOf(p.grab(picture), picked), 100);

    p.answers().answerFile(p.path("other.grp"));
    p.menu({"File", "Save As"});
    EXPECT_EQ(pixelsOf(p.grab(picture), picked), 0) << "after Save As";

    pickOnThePlan(p, 3);
    ASSERT_GT(pixelsOf(p.grab(picture), picked), 100);
    p.answers().answerFile(p.path("other.grp"));
    p.menu({"File", "Open"});
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 0);
    EXPECT_EQ(pixelsOf(p.grab(picture), picked), 0) << "after Open";

    // The results dialog of the project left went with it.
    ASSERT_FALSE(p.dialogShown(156));
    p.menu({"Result Graph", "Pile Top Results"});
    pickOnThePlan(p, 3);
    ASSERT_GT(pixelsOf(p.grab(picture), picked), 100);
    p.menu({"File", "New"});
    flows::newProject(p);
    EXPECT_EQ(pixelsOf(p.grab(picture), picked), 0) << "after New";
}

FLOW(View3DKeys, FrontViewWritesTheNumberOfEachPileItShows) {
    flows::newProjectAndRun(p);
    // Mx's numbers face the front; there piles 1 and 2 stand behind 3 and 4.
    p.menu({"Forces 3D", "Bending Moment, Mx"});
    const auto numbers = [&p] {
        p.toolbar("Front View");
        const QImage image = p.grab(flows::Target::dialogArea(kView3D));
        // The numbers are the black pixels below the toes, above the file name.
        QImage black(image.width(), image.height(), QImage::Format_Mono);
        black.fill(0);
        int n = 0;
        for (int y = image.height() / 2; y < image.height() * 9 / 10; ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0) black.setPixel(x, y, 1), ++n;
        EXPECT_GT(n, 10);
        return black;
    };
    const QImage all = numbers();
    // The picture of the front piles' numbers alone.
    p.read([] { PILE3DSELECT(1) = PILE3DSELECT(2) = 0; });
    const QImage front = numbers();
    EXPECT_EQ(differing(all, front), 0.0) << "a number behind prints over a nearer one";
}
