// The p-y curves plot's vertical axis as the engineer reads it: its title and each of its tick
// labels drawn whole, the title standing apart from the labels.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "input/load/pycurveoutput.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/base/stringutils.h"

namespace {

constexpr int kPyDialog = 103, kPyPicture = 1200;

bool ink(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }

// The runs [first, last] of the rows (or columns) for which `has` holds, runs parted by `gap` or
// fewer blank ones joined.
template <class Has>
std::vector<std::pair<int, int>> runs(int from, int to, int gap, Has has) {
    std::vector<std::pair<int, int>> found;
    for (int i = from; i <= to; ++i) {
        if (!has(i)) continue;
        if (!found.empty() && i - found.back().second <= gap + 1) found.back().second = i;
        else found.push_back({i, i});
    }
    return found;
}

}  // namespace

FLOW(PyPlot, TheVerticalTitleStandsApartFromItsWholeLabels) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "P-Y Curve Plot"});
    ASSERT_TRUE(p.dialogShown(kPyDialog));
    // The plot is drawn inside the field's sunken edge, a pixel wide.
    const QImage field = p.grab(flows::Target::dialogField(kPyDialog, kPyPicture));
    const QImage picture = field.copy(1, 1, field.width() - 2, field.height() - 2);
    ASSERT_GT(picture.width(), 200);
    // The plot box starts at 7.5 % of the width; the large ticks reach a quarter of the margin
    // into it, the medium ones 0.15, so that only the large ones cross a fifth of it.
    const double margin = 0.075 * picture.width();
    const int top = 1, bottom = picture.height() - 2;  // inside the border
    const int largeOnly = static_cast<int>(margin - 0.2 * margin);
    const std::vector<std::pair<int, int>> largeTicks =
        runs(top, bottom, 0, [&](int y) { return ink(picture, largeOnly, y); });
    ASSERT_GE(largeTicks.size(), 2u);

    // Left of the tick tips only the title and the labels: two bands of columns, a blank between.
    const int strip = static_cast<int>(margin - 0.25 * margin) - 2;
    const auto columnInk = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (ink(picture, x, y)) return true;
        return false;
    };
    const std::vector<std::pair<int, int>> bands = runs(1, strip, 0, columnInk);
    ASSERT_EQ(bands.size(), 2u) << "the title and the labels run together";
    const auto [titleLeft, titleRight] = bands[0];
    const auto [labelsLeft, labelsRight] = bands[1];
    EXPECT_GE(titleLeft, 2) << "the title touches the border";
    EXPECT_GE(labelsLeft - titleRight, 2);

    // The title whole: one text about half the box high, centred on the box.
    const auto rowsIn = [&](int left, int right, int gap) {
        return runs(top, bottom, gap, [&](int y) {
            for (int x = left; x <= right; ++x)
                if (ink(picture, x, y)) return true;
            return false;
        });
    };
    const std::vector<std::pair<int, int>> title = rowsIn(titleLeft, titleRight, 8);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_GT(title[0].second - title[0].first, picture.height() / 4);
    const double boxMiddle = (0.1 + 0.825 / 2) * picture.height();
    EXPECT_NEAR((title[0].first + title[0].second) / 2.0, boxMiddle, 10);

    // Every label drawn whole, centred on its large tick: at least "0.0", three characters.
    const std::vector<std::pair<int, int>> labels = rowsIn(labelsLeft, labelsRight, 6);
    ASSERT_EQ(labels.size(), largeTicks.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR((labels[i].first + labels[i].second) / 2.0, (largeTicks[i].first + largeTicks[i].second) / 2.0, 4);
        EXPECT_GE(labels[i].second - labels[i].first, 10);
    }

    // Drawn as texts, whole: the title upward, left of every label.
    const std::vector<flows::DrawnText> texts = flows::textsDrawn(p, redrawPyCurvePlot);
    const auto drawn = [&texts](const std::string& text) {
        return std::find_if(texts.begin(), texts.end(),
                            [&text](const flows::DrawnText& t) { return vl::stripped(t.text) == text; });
    };
    const auto titleText = drawn("Pile Lateral Resistance (kN/m)");
    ASSERT_NE(titleText, texts.end());
    EXPECT_GT(titleText->endY - titleText->y, std::abs(titleText->endX - titleText->x)) << "not upward";
    for (const char* label : {"0.0", "7.5", "15.0", "22.5", "30.0"}) {
        const auto at = drawn(label);
        ASSERT_NE(at, texts.end()) << label;
        EXPECT_LT(titleText->x, at->x) << label;
    }
}
