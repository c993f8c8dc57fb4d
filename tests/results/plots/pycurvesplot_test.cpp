// The p-y curves plot as drawn: each curve's node number written by "(I3)" with its leading
// blanks, and each curve's markers of its own type, read from the elements the plot emits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "input/inputstate.h"
#include "model/capacities.h"
#include "results/plots/pycurvesplot.h"
#include "tests/results/resultcurvesfixture.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/textstylebit.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics/text/textstate.h"

namespace {


class PyCurvesDrawn : public ResultCurves {};

// The shape of a marker from its outline in device units: a square of four lines, a triangle of
// three pointing up or down, else what it has.
std::string shapeOf(const std::vector<RecordedElement>& lines, bool yUp) {
    if (lines.size() == 4) return "square";
    if (lines.size() != 3) return std::to_string(lines.size()) + " lines";
    // The apex is the corner whose x lies between the others'.
    std::vector<std::pair<float, float>> corners;
    for (const RecordedElement& e : lines) corners.push_back({e.cells.fx[0], e.cells.fy[0]});
    std::sort(corners.begin(), corners.end());
    const float apexY = corners[1].second, baseY = corners[0].second;
    return (apexY > baseY) == yUp ? "triangle up" : "triangle down";
}

// Curves whose 25 points each stand within a pixel or two, far apart from the other curves:
// curve i's markers lie one over the other, a shape alone, and its label follows them.
TEST_F(PyCurvesDrawn, NodeLabelsKeepTheirLeadingBlanksAndEachCurveHasItsMarker) {
    const int n = 39;
    std::vector<double> disp, pu;
    std::vector<int> nodes;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= PYCURVEPOINTS; ++j) {
            disp.push_back(0.001 * i + 0.00001 * j);  // about i mm
            pu.push_back(100.0 * (i % 5 + 1) + j);
        }
        nodes.push_back(i == n ? 123 : 5 * i);
    }
    ElementRecorder::start();
    PYCURVESPLOT(disp, pu, n, nodes);
    const std::vector<RecordedElement> all = ElementRecorder::elements();
    ElementRecorder::stop();

    // After the curves' polylines: each curve's marker lines, then its label.
    std::size_t at = 0;
    for (std::size_t k = 0; k < all.size(); ++k)
        if (all[k].code == GraphicsElementCode::Polyline) at = k + 1;
    std::vector<std::string> labels;
    std::vector<float> labelY;
    std::vector<std::vector<RecordedElement>> markerLines(1);
    for (; at < all.size(); ++at) {
        const RecordedElement& e = all[at];
        if (e.channel != ElementRecorder::Screen) continue;
        if (e.code == GraphicsElementCode::Line) markerLines.back().push_back(e);
        if (e.code == GraphicsElementCode::Text) {
            labels.push_back(e.text.text);
            labelY.push_back(e.text.y);
            markerLines.emplace_back();
        }
    }
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(labels[0], "  5");
    EXPECT_EQ(labels[1], " 10");
    EXPECT_EQ(labels[19], "100");
    EXPECT_EQ(labels[38], "123");

    // Curve 4 stands higher than curve 1: which way the device's y runs.
    const bool yUp = labelY[3] > labelY[0];
    // Types i + 2 up to curve 38 (square 3, triangles up 4 and down 5), then (i + 2) / 20 + 1:
    // curve 39 a square again.
    const struct {
        int curve;
        const char* shape;
    } markers[] = {{1, "square"}, {2, "triangle up"}, {3, "triangle down"}, {39, "square"}};
    for (const auto& m : markers) {
        const std::vector<RecordedElement>& lines = markerLines[static_cast<std::size_t>(m.curve - 1)];
        const std::size_t perMarker = lines.size() / PYCURVEPOINTS;
        ASSERT_EQ(lines.size(), perMarker * PYCURVEPOINTS) << m.curve;
        EXPECT_EQ(shapeOf({lines.begin(), lines.begin() + static_cast<long>(perMarker)}, yUp), m.shape) << m.curve;
    }
}

// A text or a line as the plot sent it, with the settings in force: device coordinates.
struct Sent {
    int code = 0;
    std::string text;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0, lineType = 0, style = 0;
    float width = 0, height = 0;
};

std::vector<Sent> sentWhile(const std::function<void()>& draw) {
    std::vector<Sent> sent;
    ElementRecorder::start();
    ElementRecorder::answer([&](int channel, int element) {
        if (channel != ElementRecorder::Screen) return;
        Sent e;
        e.code = element;
        e.colour = GrState.colours.current.slot;
        if (element == GraphicsElementCode::Text) {
            e.text = TextElement.text;
            e.x1 = TextElement.x, e.y1 = TextElement.y;
            e.style = TextState.style;
            e.width = TextState.requestedWidth, e.height = TextState.requestedHeight;
            sent.push_back(e);
        } else if (element == GraphicsElementCode::Line) {
            e.x1 = ElementCells.fx[0], e.y1 = ElementCells.fy[0], e.x2 = ElementCells.fx[1], e.y2 = ElementCells.fy[1];
            e.lineType = GrState.lines.type;
            sent.push_back(e);
        }
    });
    draw();
    ElementRecorder::stop();
    return sent;
}

// A curve from 0 to 25 mm and 0 to 600 kN/m: the box spans 0..25 mm and 0..660 kN/m, whose
// edges no tick's grid line meets (large steps 7.5 mm and 250 kN/m). A second curve ends short
// of both, at 10 mm and 300 kN/m: each label follows its own curve's last point.
TEST_F(PyCurvesDrawn, TheTitleTheBoxsTopAndRightSidesAndTheNodeLabelsPlace) {
    std::vector<double> disp, pu;
    for (int j = 0; j < PYCURVEPOINTS; ++j) {
        disp.push_back(0.025 * j / (PYCURVEPOINTS - 1));
        pu.push_back(600.0 * j / (PYCURVEPOINTS - 1));
    }
    for (int j = 0; j < PYCURVEPOINTS; ++j) {
        disp.push_back(0.010 * j / (PYCURVEPOINTS - 1));
        pu.push_back(300.0 * j / (PYCURVEPOINTS - 1));
    }
    const std::vector<int> nodes = {7, 12};
    const std::vector<Sent> sent = sentWhile([&] { PYCURVESPLOT(disp, pu, 2, nodes); });
    const float XMIN = 0, XMAX = 25, YMIN = 0, YMAX = 660;
    const float XRIGHTEDGE = (XMAX - XMIN) * 0.05f / (1 - 0.075f - 0.05f);
    const float base = 1.3f;

    const auto title = std::find_if(sent.begin(), sent.end(),
                                    [](const Sent& e) { return e.text == "P-Y curve plots for the selected nodes"; });
    ASSERT_NE(title, sent.end());
    EXPECT_EQ(title->colour, 160);
    EXPECT_EQ(title->style, TextStyleBit::Bold);
    EXPECT_FLOAT_EQ(title->width, 1.125f * base * 0.0136f);
    EXPECT_FLOAT_EQ(title->height, 1.25f * base * 0.02267f);

    // The plot's units are still in force on its bitmap: the box's corners and the label's
    // place in device units, and the label drawn there by hand for its place on the line.
    IGrSelect(DrawableBitmap, PICTUREBITMAPS.PYCURVEBITMAP);
    float left = 0, bottom = 0, right = 0, top = 0;
    YYGrToDevice(XMIN, YMIN, left, bottom);
    YYGrToDevice(XMAX, YMAX, right, top);
    const auto sideDrawn = [&](float x1, float y1, float x2, float y2) {
        return std::any_of(sent.begin(), sent.end(), [&](const Sent& e) {
            return e.code == GraphicsElementCode::Line && e.colour == 208 && e.lineType == 0 &&
                   std::abs(e.x1 - x1) < 0.01f && std::abs(e.y1 - y1) < 0.01f && std::abs(e.x2 - x2) < 0.01f &&
                   std::abs(e.y2 - y2) < 0.01f;
        });
    };
    EXPECT_TRUE(sideDrawn(left, top, right, top));
    EXPECT_TRUE(sideDrawn(right, top, right, bottom));

    const struct {
        const char* text;
        int colour;
        float x, y;  // the curve's last point
    } labels[] = {{"  7", 16, XMAX, 600.0f}, {" 12", 32, 10.0f, 300.0f}};
    for (const auto& l : labels) {
        const auto label = std::find_if(sent.begin(), sent.end(), [&](const Sent& e) { return e.text == l.text; });
        ASSERT_NE(label, sent.end()) << l.text;
        EXPECT_EQ(label->colour, l.colour) << l.text;
        const std::vector<Sent> byHand = sentWhile([&] { IGrTextOut(l.x + 0.15f * XRIGHTEDGE, l.y, l.text); });
        ASSERT_EQ(byHand.size(), 1u);
        EXPECT_NEAR(label->x1, byHand[0].x1, 0.01f) << l.text;
        EXPECT_NEAR(label->y1, byHand[0].y1, 0.01f) << l.text;
    }
}

}  // namespace
