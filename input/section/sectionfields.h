#pragma once
// What the "Define Section" dialog 183 and the section property panel 124 share: the shape's
// dimension rows and direction buttons with its sketch, the property fields, the section chosen
// in a list, and the section table's entries copied, cleared and brought into the model's
// single-pile values.
#include <span>
#include <string>

namespace section {

// Whether the dialog is loaded.
bool isLoaded(int dialog);
// Selects `dialog` and gives the section chosen in its list 1260: 0 when the dialog is not
// loaded or nothing in use (1 to PILESECNUM) is chosen.
int chosenSection(int dialog);

// On the current dialog: the dimension rows of shape `code` with their labels and the values,
// the other rows hidden; the direction buttons shown with the shape's direction on, or hidden;
// then the shape's sketch. A code outside 1 to 8 changes nothing.
void showShapeRows(int code, std::span<const double, 4> values);
// On the current dialog: the fields' ranges, the installation type menu with section n's type
// chosen (none for a type that is neither), the shape menu of that type (the bored shapes for
// every type but driven) with its entry chosen, and the property states of its shape. Gives the
// code the section shows as.
int showSectionMenus(int n);
// The section's perimeter, area and Ixx as lines of the debug file.
void debugSectionProperties(int n);
// On the current dialog: the four property fields editable for a user-defined section and
// read-only for a computed one; the modulus always editable.
void setPropertyStates(bool userDefined);
// On the current dialog: the four properties, and the modulus, in their fields' formats.
void showProperties(double perimeter, double area, double Ixx, double Izz);
void showProperties(double perimeter, double area, double Ixx, double Izz, double modulus);
// On the current dialog: the four properties of section n, the modulus field left as it is.
void showComputedProperties(int n);
// On the current dialog: the properties and modulus of section n.
void showSectionProperties(int n);
// Section n's five shape values, P1SECTION to P5SECTION.
void sectionDimensions(int n, double d[5]);

// A user-defined section's properties as its shape values 2 to 5: d[1] perimeter, d[2] area,
// d[3] Ixx, d[4] Izz, from section n's stored properties.
void userDefinedValues(int n, double d[5]);

// From the current dialog, the dimensions shape `code` uses (a blank field keeps section n's
// stored value), 0 for the others; a pipe's inside diameter that leaves no wall becomes 95 % of
// the outside one. False for a code outside 1 to 8.
bool readSectionDimensions(int n, int code, double d[5]);

// Whether dimensions d make a section of shape `code`. Those that make none are refused whole:
// a message titled `title` says why, and section n stays as it was stored.
bool sectionDimensionsAccepted(int n, int code, const double d[5], const std::string& title);

// Section n's dimensions, widths and computed properties stored from shape `code` and the
// dimensions d (the properties of a user-defined section are its d[1] to d[4]).
void storeSectionShape(int n, int code, std::span<const double, 5> d);
// While the pile is one elastic segment, that segment's EI becomes `EI`.
void singleElasticSegmentTakes(double EI);

void copySection(int from, int to);
void clearSection(int n);

}  // namespace section
