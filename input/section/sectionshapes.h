#pragma once
// The section shapes as the section dialogs' two menus show them (installation type, shape):
// the mapping between the shape codes and the menus' entries. The shapes themselves are
// model/sectionshapes.h.
#include <string>
#include <vector>

#include "model/sectionshapes.h"

namespace section {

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

}  // namespace section
