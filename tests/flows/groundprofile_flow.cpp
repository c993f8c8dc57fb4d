// The ground profile as the engineer sees and prints it: the dimension beside the layers splits
// the piles' length by the layers they pass, ending at the toes, on screen as in print.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "input/soil/groundprofilegeometry.h"
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kProfile = 130, kProfilePicture = 1369;

// A word pdftotext found, with its box in points (y down the page).
struct Word {
    double x = 0, y = 0;
    std::string text;
};

std::vector<Word> wordsOf(const std::string& pdf) {
    const std::string xml = flows::commandOutput("pdftotext -bbox '" + pdf + "' -");
    // <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>
    const auto attribute = [&xml](std::size_t from, const std::string& name) {
        const std::size_t at = xml.find(name + "=\"", from) + name.size() + 2;
        return std::stod(xml.substr(at, xml.find('"', at) - at));
    };
    std::vector<Word> words;
    for (std::size_t at = xml.find("<word "); at != std::string::npos; at = xml.find("<word ", at + 1)) {
        const std::size_t text = xml.find('>', at) + 1;
        words.push_back({attribute(at, "xMin"), attribute(at, "yMin"), xml.substr(text, xml.find('<', text) - text)});
    }
    return words;
}

// The numbers written upward in the column of words at x, read bottom to top: pieces of one
// number lie close above each other.
std::vector<std::string> columnNumbers(std::vector<Word> words, double x) {
    std::erase_if(words, [x](const Word& w) { return std::abs(w.x - x) > 1.0; });
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.y > b.y; });
    std::vector<std::string> numbers;
    double last = 1e9;
    for (const Word& w : words) {
        if (numbers.empty() || last - w.y > 12.0) numbers.emplace_back();
        numbers.back() += w.text;
        last = w.y;
    }
    std::reverse(numbers.begin(), numbers.end());  // top down
    return numbers;
}

}  // namespace

FLOW(GroundProfile, TheDimensionBesideTheLayersEndsAtTheToesOnScreenAndInPrint) {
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

    // Printed: the numbers of the dimension, the pile length's column left of them.
    const std::string pdf = p.path("profile.pdf");
    p.answers().answerFile(pdf);
    p.menu({"File", "Print"});
    flows::confirmPageSetUp(p);
    const std::vector<Word> words = wordsOf(pdf);
    const auto named = [&words](const std::string& text) {
        return std::find_if(words.begin(), words.end(), [&text](const Word& w) { return w.text == text; });
    };
    const auto length = named("Length"), scaleTop = named("(m)");
    ASSERT_NE(length, words.end());
    ASSERT_NE(scaleTop, words.end());
    // Below the loads' texts and right of the pile length: the nearest column of numbers.
    double column = 0;
    for (const Word& w : words)
        if (w.x > length->x + 5 && w.y > scaleTop->y && w.text.find_first_not_of("0123456789.") == std::string::npos &&
            (column == 0 || w.x < column))
            column = w.x;
    ASSERT_GT(column, 0.0);
    // Of that column, what stands below the loads' texts (a unit of theirs may share its x): the
    // sand's 5 m, then the 20 m of pile in the clay down to the toes.
    std::vector<Word> below;
    std::copy_if(words.begin(), words.end(), std::back_inserter(below), [&](const Word& w) { return w.y > scaleTop->y; });
    EXPECT_EQ(columnNumbers(below, column), (std::vector<std::string>{"5.0", "20.0"}));
}
