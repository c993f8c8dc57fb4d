#pragma once
// The one table of section shapes: per SECTIONSHAPE code its default dimensions, its dimension
// rows with the labels the section dialogs give them, its direction buttons and how its widths in
// x and z follow from its dimensions. The section dialogs lay their rows out by it, and the check
// before a run holds each row to its field's range by it.
#include <span>

namespace section {

inline constexpr int Driven = 1, Bored = 2;
inline constexpr int UserDefined = 6;

struct SectionShape {
    int code;
    double defaults[5];         // P1SECTION..P5SECTION of a new section of this shape
    const char* labels[4];      // labels of the dimension rows it uses; nullptr: row hidden
    int rows;                   // dimension rows used, 1 to 4
    int direction;              // 0 no direction buttons, 1 "Dir 1", 2 "Dir 2"
    int dxDimension, dzDimension;  // the dimension (1 or 2) giving the width in x and in z
};

// The row of shape `code`, or nullptr outside 1 to 8.
const SectionShape* findSectionShape(int code);
// The code a section shows as: a bored pile knows only circular, rectangular (turned or not)
// and user-defined sections, and a code outside 1 to 8 shows as user defined.
int shownShapeCode(int installationType, int code);

// The widths in x and z of a section of shape `code` with these dimensions.
void sectionWidths(int code, std::span<const double, 5> d, double& dx, double& dz);

}  // namespace section
