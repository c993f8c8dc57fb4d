/*
 * Translates between shape codes 1 to 8 and the entries of the shape menu, whose list differs
 * between driven and bored piles. Codes go to entries through two tables; entries and texts come
 * back through the shape's name and the direction, since the two rectangle codes share one entry
 * and so do the two H section codes.
 */
#include "input/section/sectionshapes.h"

#include <string_view>

namespace section {

namespace {

// Menu entries of each installation type by shape code (0: not in that menu).
constexpr int DrivenEntry[9] = {0, 1, 2, 3, 4, 5, 6, 2, 4};
constexpr int BoredEntry[9] = {0, 1, 2, 0, 0, 0, 3, 2, 0};

// The order must match DrivenEntry and the spelling codeOfName, or a menu choice gives another
// code or 0.
constexpr const char* DrivenShapes[] = {"Circular", "Rectangular", "Octagonal", "H Section", "Pipe Section",
                                        "User Defined"};
constexpr const char* BoredShapes[] = {"Circular", "Rectangular", "User Defined"};

std::string padded(const char* text) {
    std::string s(text);
    s.resize(25, ' ');
    return s;
}

// The code of a menu's shape name with the direction: rectangles and H sections turn.
int codeOfName(std::string_view name, int direction) {
    const bool turned = direction != 1;
    if (name == "Circular") return 1;
    if (name == "Rectangular") return turned ? 7 : 2;
    if (name == "Octagonal") return 3;
    if (name == "H Section") return turned ? 8 : 4;
    if (name == "Pipe Section") return 5;
    if (name == "User Defined") return UserDefined;
    return 0;
}

}  // namespace

int shapeMenuEntry(int installationType, int code) {
    const int shown = shownShapeCode(installationType, code);
    return installationType == Driven ? DrivenEntry[shown] : BoredEntry[shown];
}

// Entries count from 1 and mean different shapes by type: entry 3 is Octagonal, code 3, for a
// driven pile and User Defined for a bored one.
int sectionShapeCode(int installationType, int entry, int direction) {
    if (installationType == Driven)
        return entry >= 1 && entry <= 6 ? codeOfName(DrivenShapes[entry - 1], direction) : 0;
    return entry >= 1 && entry <= 3 ? codeOfName(BoredShapes[entry - 1], direction) : 0;
}

int sectionShapeCodeOfText(const std::string& text, int direction) {
    // The length 2 puts the NUL character in the set beside the blank; a text of nothing else
    // gives an empty name, hence 0.
    const std::size_t end = text.find_last_not_of(" \0", std::string::npos, 2);
    return codeOfName(end == std::string::npos ? std::string_view() : std::string_view(text).substr(0, end + 1),
                      direction);
}

std::vector<std::string> installationTypeOptions() {
    return {padded("Driven Pile"), padded("Bored Pile/Drilled Shaft")};
}

std::vector<std::string> shapeMenuOptions(int installationType) {
    std::vector<std::string> options;
    if (installationType == Driven)
        for (const char* s : DrivenShapes) options.push_back(padded(s));
    else
        for (const char* s : BoredShapes) options.push_back(padded(s));
    return options;
}

}  // namespace section
