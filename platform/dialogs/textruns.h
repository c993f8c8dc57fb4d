#pragma once
// The content of an editor control exchanged with the toolkit's file code: paragraphs of runs
// with one character format each. Plain data, so the file code can be built and fuzzed apart.
#include <string>
#include <vector>

namespace plat {

enum class Alignment { Left, Centre, Right, Justify };

struct TextRun {
    std::string text;  // UTF-8, no line breaks; tabs as "\t"
    std::string face;  // empty: the control's default face
    double points = 10;  // 0 or less: the control's default size
    bool bold = false, italic = false, underline = false, protect = false;
    int colour = -1, background = -1;  // -1 automatic, else red + 256 green + 65536 blue
    bool operator==(const TextRun&) const = default;
};
struct Paragraph {
    std::vector<TextRun> runs;
    Alignment alignment = Alignment::Left;
    bool bullet = false;
    bool operator==(const Paragraph&) const = default;
};

}  // namespace plat
