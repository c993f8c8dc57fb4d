#include "model/sectionshapes.h"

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

// Whether a bored pile's menu offers the shape: circular, rectangular (turned or not), user defined.
constexpr bool BoredShape[9] = {false, true, true, false, false, false, true, true, false};

}  // namespace

const SectionShape* findSectionShape(int code) {
    return code >= 1 && code <= 8 ? &Shapes[static_cast<std::size_t>(code - 1)] : nullptr;
}

int shownShapeCode(int installationType, int code) {
    if (code < 1 || code > 8) return UserDefined;
    return installationType == Driven || BoredShape[code] ? code : UserDefined;
}

void sectionWidths(int code, std::span<const double, 5> d, double& dx, double& dz) {
    const SectionShape* s = findSectionShape(code);
    const int x = s ? s->dxDimension : 1, z = s ? s->dzDimension : 1;
    dx = d[static_cast<std::size_t>(x - 1)];
    dz = d[static_cast<std::size_t>(z - 1)];
}

}  // namespace section
