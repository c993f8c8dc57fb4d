// The p-y curves plot as drawn: each curve's node number written by "(I3)" with its leading
// blanks, and each curve's markers of its own type, read from the elements the plot emits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/capacities.h"
#include "results/plots/pycurvesplot.h"
#include "tests/results/resultcurvesfixture.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/graphics/screen/elementrecorder.h"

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

}  // namespace
