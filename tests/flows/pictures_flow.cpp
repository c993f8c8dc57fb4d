// Pictures, prints and the report as they leave the program: the 3D pane's clipboard copies hold
// what it shows, a printed picture is one image of the picture as it shows, the printed report
// holds every line once (a table's headers again on each page it runs onto), a report saved under
// a bare name is rich text, a click on a plan picks the pile under it (and the dialog's picture
// buttons stay pictures), a pan drag moves the model with the pointer, the pile numbers of the
// deformed views stand in the plane of their quantity's diagrams, the context menu's plain
// commands carry no check box, and a cap that only translates shows its one displacement.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/tovekguipara.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "results/plots/drawpilelayoutresultsdisplay.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "view3d/view3dids.h"

namespace {

constexpr int kView3D = 181, kCopyScreen = 40087;
constexpr int kCapResults = 156, kCapPlan = 1276, kCapPileMenu = 1264, kCapPileGraph = 1443;
constexpr int kContour = 158, kContourPicture = 1317, kContourPrint = 1468;
constexpr int kProfile = 130, kProfilePicture = 1369;
constexpr int kResults = 140, kResultsPicture = 1169, kResultsPrint = 1184;
constexpr int kPyCurves = 103, kPyPicture = 1200, kPyPrint = 1197;
constexpr int kHeadCurves = 143, kHeadPicture = 1221, kHeadPrint = 1229;

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> all;
    for (std::string w; in >> w;) all.push_back(w);
    return all;
}

// Prints into a PDF file by the step given, the page set-up confirmed; the file's name.
std::string printed(flows::Program& p, const std::string& name, const std::function<void()>& print) {
    const std::string pdf = p.path(name);
    p.answers().answerFile(pdf);
    print();
    flows::confirmPageSetUp(p);
    EXPECT_TRUE(std::filesystem::exists(pdf)) << name;
    return pdf;
}

// The centre of the pixels of a colour in an image, (-1, -1) when there are none.
std::pair<double, double> centreOf(const QImage& image, QRgb colour) {
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) sx += x, sy += y, ++n;
    return n > 0 ? std::pair{sx / n, sy / n} : std::pair{-1.0, -1.0};
}

// The digits of the pile numbers: the box around each set of touching pixels that are black
// with the numbers shown and otherwise without them (solids have black edges too).
struct Mark {
    int left, top, right, bottom;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
std::vector<Mark> numberMarks(const QImage& with, const QImage& without) {
    const int W = with.width(), H = with.height();
    const auto digit = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < W && y < H && (with.pixel(x, y) & 0xFFFFFF) == 0 &&
               with.pixel(x, y) != without.pixel(x, y);
    };
    std::vector<char> seen(static_cast<std::size_t>(W * H), 0);
    const auto visit = [&](int x, int y) {
        char& s = seen[static_cast<std::size_t>(y * W + x)];
        return !std::exchange(s, 1);
    };
    std::vector<Mark> marks;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!digit(x, y) || !visit(x, y)) continue;
            Mark m{x, y, x, y};
            std::vector<std::pair<int, int>> todo = {{x, y}};
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                m = {std::min(m.left, px), std::min(m.top, py), std::max(m.right, px), std::max(m.bottom, py)};
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (digit(px + dx, py + dy) && visit(px + dx, py + dy)) todo.push_back({px + dx, py + dy});
            }
            marks.push_back(m);
        }
    return marks;
}

// Ticks or clears "Display Pile Number" in the display options and confirms them.
void showPileNumbers(flows::Program& p, bool shown) {
    p.menu({"View", "Settings"});
    if ((p.fieldText(view3d::DisplayOptionsDialog, view3d::PileNumbersBox) == "1") != shown)
        p.click(view3d::DisplayOptionsDialog, view3d::PileNumbersBox);
    p.click(view3d::DisplayOptionsDialog, view3d::OkButton);
}

}  // namespace

FLOW(Pictures, TheThreeDPanesCopiesHoldWhatItShows) {
    flows::newProjectAndRun(p);
    const QImage pane = p.grab(flows::Target::dialogArea(kView3D));
    const auto sameAsPane = [&pane](const QImage& copy) {
        // The copy is the area 0.01 to 0.99 of the pane: its pixels are the pane's beyond the margin.
        const int dx = static_cast<int>(0.01 * pane.width()), dy = static_cast<int>(0.01 * pane.height());
        int differ = 0, sampled = 0;
        for (int y = 4; y < copy.height() - 4; y += 7)
            for (int x = 4; x < copy.width() - 4; x += 7, ++sampled) {
                bool near = false;
                for (int oy = -1; oy <= 1 && !near; ++oy)
                    for (int ox = -1; ox <= 1 && !near; ++ox)
                        near = copy.pixel(x, y) == pane.pixel(x + dx + ox, y + dy + oy);
                differ += !near;
            }
        return sampled > 1000 && differ < sampled / 100;
    };
    p.answers().answerMenu(kCopyScreen);
    p.click(flows::Target::dialogArea(kView3D), pane.width() / 2, pane.height() / 2, 3);
    const QImage screen = p.clipboardImage();
    ASSERT_FALSE(screen.isNull());
    EXPECT_NEAR(screen.width(), 0.98 * pane.width(), 2);
    EXPECT_TRUE(sameAsPane(screen));

    p.menu({"File", "Copy Graph"});
    const QImage graph = p.clipboardImage();
    ASSERT_FALSE(graph.isNull());
    EXPECT_TRUE(sameAsPane(graph));
}

// Every picture print prints the picture as it shows: a one-page PDF holding one bit image of the
// picture's area, 0.01 to 0.99 of its field, that gs renders without error.
FLOW(Pictures, EveryPicturePrintIsOneImageOfThePictureAsShown) {
    flows::newProjectAndRun(p);
    struct Print {
        std::string pdf;
        std::function<void()> open;
        int dialog, field;
        int button;  // 0: File > Print
    };
    const Print prints[] = {
        {"profile.pdf", [&] { p.toolbar("Display Soil Layers"); }, kProfile, kProfilePicture, 0},
        {"results.pdf", [&] { p.menu({"Result Graph", "Displacement Ux vs. Depth"}); }, kResults, kResultsPicture,
         kResultsPrint},
        {"pycurves.pdf", [&] { p.menu({"Result Graph", "P-Y Curve Plot"}); }, kPyCurves, kPyPicture, kPyPrint},
        {"headcurves.pdf", [&] { p.menu({"Result Graph", "Pile Settlement and Torque Rotation Plot"}); }, kHeadCurves,
         kHeadPicture, kHeadPrint},
        {"contour.pdf", [&] { p.toolbar("Pile Cap Deformations"); }, kContour, kContourPicture, kContourPrint},
    };
    for (const Print& c : prints) {
        SCOPED_TRACE(c.pdf);
        c.open();
        ASSERT_TRUE(p.dialogShown(c.dialog));
        const QImage shown = p.grab(flows::Target::dialogField(c.dialog, c.field));
        const std::string pdf = printed(p, c.pdf, [&] {
            if (c.button != 0) p.click(c.dialog, c.button);
            else p.menu({"File", "Print"});
        });
        EXPECT_EQ(harness::pdfInfoField(pdf, "Pages"), "1");
        const std::vector<std::pair<int, int>> images = flows::pdfImageSizes(pdf);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_NEAR(images[0].first, 0.98 * shown.width(), 2) << "of " << shown.width();
        EXPECT_NEAR(images[0].second, 0.98 * shown.height(), 2) << "of " << shown.height();
        EXPECT_EQ(flows::commandOutput("gs -q -dNOPAUSE -dBATCH -sDEVICE=nullpage '" + pdf + "'"), "");
        p.closeDialog(c.dialog);
    }
}

FLOW(Pictures, TheReportPrintsEveryLineOnceInOrder) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    const std::string txt = p.path("report.txt");
    p.answers().answerFile(plat::FileAnswer{true, {txt}, 2});
    p.menu({"File", "Save As"});
    const std::vector<std::string> written = words(flows::commandOutput("cat '" + txt + "'"));
    ASSERT_GT(written.size(), 500u);

    const std::string pdf = p.path("report.pdf");
    p.answers().answerFile(pdf);
    p.menu({"File", "Print"});
    if (!std::filesystem::exists(pdf)) flows::confirmPageSetUp(p);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::stoi(flows::commandOutput("pdfinfo '" + pdf + "' | awk '/^Pages/ {print $2}'")), 3);
    // Word for word the text saved, none twice at a page break, none lost: a table running onto a
    // page goes on with its rows.
    std::vector<std::string> printed;
    std::istringstream pages(flows::commandOutput("pdftotext -layout '" + pdf + "' -"));
    for (std::string line; std::getline(pages, line);) {
        const std::vector<std::string> w = words(line);
        printed.insert(printed.end(), w.begin(), w.end());
    }
    EXPECT_EQ(printed, written);
}

FLOW(Pictures, TheReportSavedUnderABareNameIsRichTextAndItsKeysWork) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    const int report = p.openWindows().back();
    p.click(flows::Target::windowClient(report), 200, 100);
    // F12 with the text focused: Save As, "Rich Text Files (*.RTF)" chosen, a name without suffix.
    p.answers().answerFile(plat::FileAnswer{true, {p.path("report")}, 1});
    p.key(flows::F12);
    const std::string rtf = p.path("report.rtf");  // the type's suffix, in lower case
    ASSERT_TRUE(std::filesystem::exists(rtf));
    EXPECT_FALSE(std::filesystem::exists(p.path("report")));
    const std::string plain = flows::commandOutput("unrtf --text '" + rtf + "'");
    EXPECT_NE(plain.find("Soil Layers"), std::string::npos) << plain.substr(0, 400);

    // Ctrl+O with the text focused asks for a file to open; cancelled, the report stays.
    const std::size_t asked = p.answers().asked().size();
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    p.key('O', flows::Control);
    EXPECT_EQ(p.answers().asked().size(), asked + 1);
}

FLOW(Pictures, AClickOnAPileOfThePlansPicksIt) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(kCapResults));
    // Pile 3 stands at x 1.8, z -1.8: right and up on the plan.
    const auto [x, y] = p.read([] {
        const PlanPicture& plan = resultsPlanPicture();
        return std::pair{static_cast<int>((PILEXG(3) - plan.left) / (plan.right - plan.left) * plan.width),
                         static_cast<int>((plan.top + PILEZG(3)) / (plan.top - plan.bottom) * plan.height)};
    });
    const QImage before = p.grab(flows::Target::dialogField(kCapResults, kCapPlan));
    EXPECT_EQ(before.pixel(x, y) & 0xFFFFFF, qRgb(212, 212, 212) & 0xFFFFFF);
    p.click(flows::Target::dialogField(kCapResults, kCapPlan), x + 5, y + 5);
    EXPECT_EQ(p.fieldText(kCapResults, kCapPileMenu), "  3");
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 3);
    const QImage after = p.grab(flows::Target::dialogField(kCapResults, kCapPlan));
    EXPECT_NE(after.pixel(x, y), before.pixel(x, y));

    // The picture buttons keep showing their pictures alone after a use.
    p.click(kCapResults, kCapPileGraph);
    p.closeDialog(kResults);
    EXPECT_EQ(p.fieldText(kCapResults, kCapPileGraph), "");
}

FLOW(Pictures, APanDragMovesTheModelWithThePointer) {
    flows::newProjectAndRun(p);
    p.toolbar("Pan");
    const flows::Target pane = flows::Target::dialogArea(kView3D);
    const QRgb pile = p.read([] {
        const int c = PILECOLOR;
        return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    });
    const auto [x0, y0] = centreOf(p.grab(pane), pile);
    ASSERT_GE(x0, 0);
    p.drag(pane, 300, 200, 340, 260);
    const auto [x1, y1] = centreOf(p.grab(pane), pile);
    EXPECT_NEAR(x1 - x0, 40, 6);
    EXPECT_NEAR(y1 - y0, 60, 8);
}

// The pile numbers stand below the toes in the plane of the quantity's diagrams: Ux's along x,
// read from the left and edge-on from the front; Mx's along z, read from the front and edge-on
// from the left.
FLOW(Pictures, PileNumbersStandInThePlaneOfTheirQuantity) {
    flows::newProjectAndRun(p);
    struct Case {
        std::vector<std::string> quantity;
        std::string facing, edgeOn;
    };
    const Case cases[] = {{{"Deformations 3D", "Displacement Ux"}, "Left View", "Front View"},
                          {{"Forces 3D", "Bending Moment, Mx"}, "Front View", "Left View"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity[1]);
        p.menu(c.quantity);
        const auto marks = [&p](const std::string& view) {
            std::vector<QImage> pictures;
            for (const bool numbers : {true, false}) {
                showPileNumbers(p, numbers);
                p.toolbar(view);
                pictures.push_back(p.grab(flows::Target::dialogArea(kView3D)));
            }
            return numberMarks(pictures[0], pictures[1]);
        };
        // Two numbers before those of the piles behind them, each digit wider than a sliver.
        const std::vector<Mark> read = marks(c.facing);
        EXPECT_GE(read.size(), 2u) << c.facing;
        for (const Mark& m : read) {
            EXPECT_GE(m.width(), 3) << c.facing << " " << m.left << "," << m.top;
            EXPECT_GE(m.height(), 5) << c.facing << " " << m.left << "," << m.top;
        }
        // Seen edge-on each number is a sliver one or two pixels thin.
        const std::vector<Mark> edge = marks(c.edgeOn);
        EXPECT_FALSE(edge.empty()) << c.edgeOn;
        for (const Mark& m : edge) EXPECT_LE(m.width(), 2) << c.edgeOn << " " << m.left << "," << m.top;
    }
}

// The 3D pane's context menu offers plain commands: nothing beside them reads as a toggle, while
// the menu bar's toggles keep their check marks.
FLOW(Pictures, TheContextMenuShowsNoCheckBoxBesideItsCommands) {
    flows::newProjectAndRun(p);
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
    const QImage pane = p.grab(flows::Target::dialogArea(kView3D));
    p.click(flows::Target::dialogArea(kView3D), pane.width() / 2, pane.height() / 2, 3);
    const auto& items = p.answers().asked().back().items;
    ASSERT_EQ(items.size(), 10u);
    for (const auto& item : items) EXPECT_FALSE(item.checkIndicator) << item.text;
    EXPECT_TRUE(p.menuChecked({"Deformations 3D", "Deformed Shape"}));
    EXPECT_FALSE(p.menuChecked({"Deformations 3D", "Displacement Ux"}));
}

// A cap that only moves along x has one Ux everywhere: the contour's key still runs the whole
// ramp, from 0.001 below that value to 0.001 above it, with both ends written beside it.
FLOW(Pictures, AConstantCapDisplacementKeepsTheWholeRampOnTheKey) {
    flows::newProjectAndRun(p);
    // The new project's load turns the cap about no vertical axis: Ux = UX + z RY is constant.
    ASSERT_LT(p.read([] { return std::fabs(DISPTPILECAPGC(5)); }), 1e-10);
    p.toolbar("Pile Cap Deformations");
    ASSERT_TRUE(p.dialogShown(kContour));
    const QImage plot = p.grab(flows::Target::dialogField(kContour, kContourPicture));
    // The key stands in the middle of the right margin: its column from the middle up and down.
    const int x = static_cast<int>(0.942 * plot.width());
    const auto white = [&](int y) { return qGray(plot.pixel(x, y)) > 250; };
    int top = plot.height() / 2, bottom = top;
    while (top > 0 && !white(top - 1)) --top;
    while (bottom + 1 < plot.height() && !white(bottom + 1)) ++bottom;
    ASSERT_GT(bottom - top, plot.height() / 2);
    // Blue at the bottom, red at the top.
    EXPECT_GT(qBlue(plot.pixel(x, bottom - 2)), 200);
    EXPECT_GT(qRed(plot.pixel(x, top + 2)), 200);
    // Text beside both ends.
    const auto dark = [&](int from, int to) {
        int n = 0;
        for (int y = std::max(from, 0); y < std::min(to, plot.height()); ++y)
            for (int k = static_cast<int>(0.9 * plot.width()); k < plot.width() - 2; ++k)
                n += qGray(plot.pixel(k, y)) < 100;
        return n;
    };
    EXPECT_GT(dark(top - 16, top - 1), 0);
    EXPECT_GT(dark(bottom + 2, bottom + 16), 0) << "no value below the key";
}
