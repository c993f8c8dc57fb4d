// The engineer at the 3D view: a project opens at its own view, from 5.95 times the scene's
// largest length, which Reset View then changes; Page Up and Page Down zoom between 10 and 200,
// and a view the wheel took farther comes back to 200 at Page Down; a drag up with the Rotate tool turns the view as
// the Up key does; the pile picked on the pile-top results plan is drawn red until the project
// is left; Front View writes the number of every pile, those behind included; Top View of a
// group shorter than a metre stands off twice its own length; and the display options dialog
// names its boxes as the engineer knows them.
#include <QImage>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "app/resid.h"
#include "app/tovekguipara.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "results/plots/drawpilelayoutresultsdisplay.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "view3d/view3dids.h"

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

// The largest length of the scene built, from its extents.
float largestLength(flows::Program& p) {
    return p.read([] {
        return std::max({W3dInfoReal(4) - W3dInfoReal(1), W3dInfoReal(5) - W3dInfoReal(2), W3dInfoReal(6) - W3dInfoReal(3)});
    });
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
    p.click(flows::Target::dialogField(kCapResults, kCapPlan), x, y);
}

}  // namespace

FLOW(View3DKeys, PageKeysZoomBetween10And200) {
    flows::newProject(p);
    p.click(picture, 20, 20);
    const float opened = eyeDistance(p), step = p.read([] { return VIEW3DSTATE.ZOOMSTEP; });
    ASSERT_GT(step, 0.0f);
    // The new project's scene is 35 m long: the view opens at 5.95 x 35 = 208.25, past 200.
    ASSERT_NEAR(opened, 208.25f, 0.01f);
    const int atOpening = pilesHeight(p.grab(picture));
    // Page Down brings it in to 200, the page keys' farthest; Page Up steps in from there.
    p.key(flows::PageDown);
    EXPECT_FLOAT_EQ(eyeDistance(p), 200.0f);
    EXPECT_GT(pilesHeight(p.grab(picture)), atOpening);
    p.key(flows::PageUp);
    EXPECT_FLOAT_EQ(eyeDistance(p), 200.0f - step);
    p.key(flows::PageDown);
    EXPECT_FLOAT_EQ(eyeDistance(p), 200.0f);

    // In to 10 and no nearer, out to 200 and no farther.
    const int steps = static_cast<int>((opened - 10.0f) / step) + 2;
    for (int k = 0; k < steps; ++k) p.key(flows::PageUp);
    EXPECT_FLOAT_EQ(eyeDistance(p), 10.0f);
    for (int k = 0; k < steps; ++k) p.key(flows::PageDown);
    EXPECT_FLOAT_EQ(eyeDistance(p), 200.0f);
    // The wheel goes on to 1000; Page Up steps in from where the wheel left the view, Page Down
    // brings it back to 200.
    for (int k = 0; k < 4; ++k) p.wheel(picture, 20, 20, -120);
    const float wheeled = eyeDistance(p);
    EXPECT_FLOAT_EQ(wheeled, 200.0f + 10 * step);
    p.key(flows::PageUp);
    EXPECT_FLOAT_EQ(eyeDistance(p), wheeled - step);
    p.key(flows::PageDown);
    EXPECT_FLOAT_EQ(eyeDistance(p), 200.0f);
    // Zoom In takes the view nearer than 10 (to the opening's nearest, 208.25 / 21); Page Up
    // then brings it to 10.
    for (int k = 0; k < 80; ++k) p.toolbar("Zoom In");
    EXPECT_NEAR(eyeDistance(p), opened / 21.0f, 1e-3f);
    p.key(flows::PageUp);
    EXPECT_FLOAT_EQ(eyeDistance(p), 10.0f);
}

FLOW(View3DKeys, AProjectOpensAtItsOwnViewWhichResetViewChanges) {
    flows::newProject(p);
    p.answers().answerFile(p.path("kept.grp"));
    p.menu({"File", "Save As"});
    // A view far from the opening one, then the file opened again.
    p.click(picture, 20, 20);
    p.key(flows::Up);
    p.key(flows::PageUp);
    p.answers().answerFile(p.path("kept.grp"));
    p.menu({"File", "Open"});
    const QImage opened = p.grab(picture);
    const float L = largestLength(p), eye = eyeDistance(p);
    EXPECT_NEAR(eye, 5.95f * L, 1e-3f * L);
    // The oblique view's turns, looking 0.012 D below the origin along the view's own y axis.
    const std::array<float, 16> view = viewMatrix(p);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(view[12 + k], -0.012f * eye * view[4 + k], 1e-3f) << k;

    // Reset View looks at the middle of the scene from 7 lengths: another picture.
    p.toolbar("Reset View");
    EXPECT_NEAR(eyeDistance(p), 7.0f * L, 1e-3f * L);
    EXPECT_GT(differing(p.grab(picture), opened), 0.01);

    // The view preset the engineer chose stays for the project opened next.
    p.toolbar("Top View");
    p.answers().answerFile(p.path("kept.grp"));
    p.menu({"File", "Open"});
    EXPECT_EQ(p.read([] { return VIEW3DSTATE.View3DPreset; }), 1);
    EXPECT_NEAR(eyeDistance(p), 5.95f * largestLength(p), 1e-3f * L);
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

// The picked pile is drawn red (as the x axis and the extreme markers are) until the project is
// left: the red of the picture grows by the pile's line; Save As keeps the project and with it the
// pick; Open drops it, and so does New.
FLOW(View3DKeys, APickedPileIsDrawnRedUntilTheProjectIsLeftAndKeptBySaveAs) {
    const QRgb red = qRgb(255, 0, 0);
    const auto redPixels = [&p] { return pixelsOf(p.grab(picture), red); };
    flows::newProjectAndRun(p);
    p.menu({"Forces 3D", "Bending Moment, Mx"});
    const int unpicked = redPixels();
    p.menu({"Result Graph", "Pile Top Results"});
    pickOnThePlan(p, 3);
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 3);
    EXPECT_GT(redPixels(), unpicked + 100);

    // Save As keeps the project, and with it the pick.
    p.answers().answerFile(p.path("other.grp"));
    p.menu({"File", "Save As"});
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 3);
    EXPECT_GT(redPixels(), unpicked + 100) << "after Save As";

    p.answers().answerFile(p.path("other.grp"));
    p.menu({"File", "Open"});
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 0);
    const int opened = redPixels();

    // The results dialog of the project left went with it.
    ASSERT_FALSE(p.dialogShown(156));
    p.menu({"Result Graph", "Pile Top Results"});
    pickOnThePlan(p, 3);
    EXPECT_GT(redPixels(), opened + 100) << "after Open the pick was gone";
    p.menu({"File", "New"});
    flows::newProject(p);
    EXPECT_EQ(p.read([] { return PICKEDPILE; }), 0) << "after New";
}

FLOW(View3DKeys, FrontViewWritesTheNumberOfEveryPile) {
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
    // The picture of the front piles' numbers alone lacks those of the piles behind.
    p.read([] { PILE3DSELECT(1) = PILE3DSELECT(2) = 0; });
    const QImage front = numbers();
    EXPECT_GT(differing(all, front), 0.0) << "the numbers of the piles behind are left out";
}

// Four half-metre piles 0.2 m apart, and the display options leaving nothing else but the head
// boxes: a scene shorter than a metre, which Top View looks at from twice its largest length.
FLOW_ARGS(View3DKeys, TopViewOfASceneShorterThanAMetreStandsOffTwiceItsLength,
          flows::projectsBeforeStart({{"short.grp", [] {
              const double heads[4][2] = {{-0.1, -0.1}, {0.1, -0.1}, {-0.1, 0.1}, {0.1, 0.1}};
              for (int i = 1; i <= PILEN; ++i) {
                  PILELG(i) = 0.5;
                  PILEXG(i) = heads[i - 1][0];
                  PILEZG(i) = heads[i - 1][1];
              }
          }}})) {
    using namespace view3d;
    p.menu({"View", "Settings"});
    ASSERT_TRUE(p.dialogShown(DisplayOptionsDialog));
    p.click(DisplayOptionsDialog, ContourRadios[2]);
    for (const int box : {GlobalAxesBox, PileCapBox, PileNumbersBox, PileLoadsBox})
        if (p.fieldText(DisplayOptionsDialog, box) == "1") p.click(DisplayOptionsDialog, box);
    p.click(DisplayOptionsDialog, OkButton);
    p.toolbar("Top View");
    const float L = largestLength(p);
    ASSERT_GT(L, 0.2f);
    ASSERT_LT(L, 1.0f);
    EXPECT_NEAR(eyeDistance(p), 2.0f * L, 1e-5f);
    // The piles stand in the picture.
    EXPECT_GT(pixelsOf(p.grab(picture), qRgb(0, 0, 160)), 0);
}

// The boxes of "Vellisont 3D Display Options": the box of the thickness and the scaling factor
// bears the caption of the colour box beside it.
FLOW(View3DKeys, TheDisplayOptionsNameTheirBoxes) {
    flows::newProject(p);
    p.menu({"View", "Settings"});
    ASSERT_TRUE(p.dialogShown(view3d::DisplayOptionsDialog));
    const std::pair<int, std::string> boxes[] = {{1389, "3D Display Option"},
                                                 {1404, "General Display Option"},
                                                 {1407, "Color Display Option"},
                                                 {1408, "Color Display Option"},
                                                 {1057, "Pile Display Selection"}};
    for (const auto& [id, caption] : boxes) {
        const std::string shown = p.read([id] {
            Dialog* d = findDialogById(view3d::DisplayOptionsDialog);
            const Field* box = d ? d->field(id) : nullptr;
            return box ? box->text : std::string("(no field)");
        });
        EXPECT_EQ(shown, caption) << "box " << id;
    }
    EXPECT_EQ(p.fieldText(view3d::DisplayOptionsDialog, 1447), "Pile Thickness");
    EXPECT_EQ(p.fieldText(view3d::DisplayOptionsDialog, 1448), "Scaling Factor");
}

// Escape in the 3D view closes nothing: the view stays, and no toolkit error is made of hiding
// the dialog that fills its pane.
FLOW(View3DKeys, EscapeInTheViewClosesNothing) {
    flows::newProject(p);
    const flows::Target view = flows::Target::dialogArea(kView3D);
    p.click(view, 50, 50);
    p.read([] { return WInfoError(InfoError::LastError); });
    p.key(flows::Escape);
    EXPECT_EQ(p.read([] { return WInfoError(InfoError::LastError); }), 0);
    EXPECT_TRUE(p.dialogShown(kView3D));
}
