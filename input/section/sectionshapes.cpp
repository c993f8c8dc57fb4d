#include "input/section/sectionshapes.h"

#include <algorithm>
#include <array>

namespace section {

namespace {

constexpr std::array<SectionShape, 8> Shapes = {{
    {1, {0.6, 0, 0, 0, 0}, {"Diameter,D", nullptr, nullptr, nullptr}, 1, 0, 1, 1},
    {2, {0.5, 0.6, 0, 0, 0}, {"Width,B", "Height,H", nullptr, nullptr}, 2, 1, 2, 1},
    {3, {0.6, 0, 0, 0, 0}, {"Diameter,D", nullptr, nullptr, nullptr}, 1, 0, 1, 1},
    {4, {0.5, 0.6, 0.05, 0.05, 0}, {"Width", "Height", "Web Thickness", "Flange Thickness"}, 4, 1, 2, 1},
    {5, {0.6, 0.52, 0, 0, 0}, {"Outside Diameter,D1", "Inside Diameter,D2", nullptr, nullptr}, 2, 0, 1, 1},
    // A new user-defined section starts as a 0.6 m circle; its properties are filled in then.
    {6, {0.6, 0, 0, 0, 0}, {"Width,D", nullptr, nullptr, nullptr}, 1, 0, 1, 1},
    {7, {0.5, 0.6, 0, 0, 0}, {"Width,B", "Height,H", nullptr, nullptr}, 2, 2, 1, 2},
    {8, {0.5, 0.6, 0.05, 0.05, 0}, {"Width", "Height", "Web Thickness", "Flange Thickness"}, 4, 2, 1, 2},
}};

// Menu entries of each installation type by shape code (0: not in that menu).
constexpr int DrivenEntry[9] = {0, 1, 2, 3, 4, 5, 6, 2, 4};
constexpr int BoredEntry[9] = {0, 1, 2, 0, 0, 0, 3, 2, 0};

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

const SectionShape* findSectionShape(int code) {
    return code >= 1 && code <= 8 ? &Shapes[static_cast<std::size_t>(code - 1)] : nullptr;
}

int shownShapeCode(int installationType, int code) {
    if (code < 1 || code > 8) return UserDefined;
    return installationType == Driven || BoredEntry[code] != 0 ? code : UserDefined;
}

int shapeMenuEntry(int installationType, int code) {
    const int shown = shownShapeCode(installationType, code);
    return installationType == Driven ? DrivenEntry[shown] : BoredEntry[shown];
}

int sectionShapeCode(int installationType, int entry, int direction) {
    if (installationType == Driven)
        return entry >= 1 && entry <= 6 ? codeOfName(DrivenShapes[entry - 1], direction) : 0;
    return entry >= 1 && entry <= 3 ? codeOfName(BoredShapes[entry - 1], direction) : 0;
}

int sectionShapeCodeOfText(const std::string& text, int direction) {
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

void sectionWidths(int code, std::span<const double, 5> d, double& dx, double& dz) {
    const SectionShape* s = findSectionShape(code);
    const int x = s ? s->dxDimension : 1, z = s ? s->dzDimension : 1;
    dx = d[static_cast<std::size_t>(x - 1)];
    dz = d[static_cast<std::size_t>(z - 1)];
}

}  // namespace section
