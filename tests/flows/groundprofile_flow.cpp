// The ground profile as the engineer sees and prints it: the dimension beside the layers splits
// the piles' length by the layers they pass, ending at the toes; a print shows it as shown.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/refreshsteps.h"
#include "input/soil/groundprofilegeometry.h"
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/base/stringutils.h"

namespace {

constexpr int kProfile = 130, kProfilePicture = 1369;

}  // namespace

FLOW(GroundProfile, TheDimensionBesideTheLayersEndsAtTheToesInItsLineAndItsNumbers) {
    flows::newProject(p);
    // A new project: 5 m of sand and 25 m of clay from the pile tops at 10 m down to -20 m, the
    // piles 25 m long (toes at -15 m, in the clay).
    p.toolbar("Display Soil Layers");
    ASSERT_TRUE(p.dialogShown(kProfile));
    const QImage shown = p.grab(flows::Target::dialogField(kProfile, kProfilePicture));
    const groundprofile::ColumnFrame frame = p.read([] {
        double total = 0;
        for (int i = 1; i <= LAYERNO; ++i) total += LAYERTHK(i);
        return groundprofile::columnFrame(PILETOPRL, total, PL);
    });
    ASSERT_FLOAT_EQ(frame.bottom, -20.0f);
    const auto pixel = [&](float x, float y) {
        using groundprofile::XMax, groundprofile::XMin;
        const int px = static_cast<int>((x - XMin) / (XMax - XMin) * shown.width());
        const int py = static_cast<int>((frame.ymax - y) / frame.height() * shown.height());
        return shown.pixel(px, py) & 0xFFFFFF;
    };
    // The dimension line beside the layers runs from the pile tops down to the toes, not on to
    // the clay's foot.
    const float line = 0.5f * groundprofile::HalfWidth;
    const auto greyAt = [&](float y) {
        bool grey = false;
        for (float dx = -0.3f; dx <= 0.3f; dx += 0.1f) grey |= pixel(line + dx, y) == (qRgb(60, 60, 60) & 0xFFFFFF);
        return grey;
    };
    for (float y = -14.5f; y < 9.5f; y += 0.5f) EXPECT_TRUE(greyAt(y)) << "no dimension line at " << y;
    for (float y = -19.5f; y < -15.5f; y += 0.5f) EXPECT_FALSE(greyAt(y)) << "a dimension line below the toes at " << y;

    // The numbers of the dimension, as the picture draws them: the column of numbers nearest
    // right of the pile length's, top down (y runs up), the sand's 5 m, then the 20 m of pile in
    // the clay down to the toes. A print shows what the screen shows.
    const std::vector<flows::DrawnText> texts = flows::textsDrawn(p, refreshGroundProfile);
    const auto length = std::find_if(texts.begin(), texts.end(),
                                     [](const flows::DrawnText& t) { return t.text.starts_with("Pile Length"); });
    ASSERT_NE(length, texts.end());
    std::vector<flows::DrawnText> numbers;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(numbers), [&](const flows::DrawnText& t) {
        const std::string_view number = vl::stripped(t.text);
        return t.x > length->x + 5 && !number.empty() && number.find_first_not_of("0123456789.") == std::string::npos;
    });
    ASSERT_FALSE(numbers.empty());
    const float column = std::min_element(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) {
                             return a.x < b.x;
                         })->x;
    std::erase_if(numbers, [column](const flows::DrawnText& t) { return std::abs(t.x - column) > 1.0f; });
    std::sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) { return a.y > b.y; });
    std::vector<std::string> dimension;
    for (const flows::DrawnText& t : numbers) dimension.emplace_back(vl::stripped(t.text));
    EXPECT_EQ(dimension, (std::vector<std::string>{"5.0", "20.0"}));
}
