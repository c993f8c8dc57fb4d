#pragma once
// The one table of section shapes that every section routine reads: per SECTIONSHAPE code its
// default dimensions, its dimension rows with their labels, its direction buttons, how its
// widths in x and z follow from its dimensions, and its sketch; and the mapping between the
// shape codes and the two menus of the section dialogs (installation type, shape).
#include <span>
#include <string>
#include <vector>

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
// The shape menu's entry of a shown code, in the menu of that installation type.
int shapeMenuEntry(int installationType, int code);
// The shape code of a menu entry and direction (1 "Dir 1", else "Dir 2"); 0 for an entry the
// installation type's menu does not have.
int sectionShapeCode(int installationType, int entry, int direction);
// The shape code of a menu entry by its text ("Octagonal", ...; trailing blanks ignored), for
// a menu that may hold the other installation type's list; 0 for an unknown text.
int sectionShapeCodeOfText(const std::string& text, int direction);

// The menus' entries, each 25 characters blank-padded.
std::vector<std::string> installationTypeOptions();
std::vector<std::string> shapeMenuOptions(int installationType);

// The widths in x and z of a section of shape `code` with these dimensions.
void sectionWidths(int code, std::span<const double, 5> d, double& dx, double& dz);

}  // namespace section
