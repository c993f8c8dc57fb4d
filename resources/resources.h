#pragma once
// The resource loader: the toolkit asks for a resource by kind and id. Resources are compiled
// into the program, so a lookup never fails for a malformed resource, only for a missing one
// (nullptr or an empty answer).
#include <string_view>

#include "resources/resourcedata.h"

namespace res {

// The catalogue the lookups search: the program's own, unless a test has put another in place.
const Catalogue& catalogue();
const Catalogue& programCatalogue();
void useCatalogue(const Catalogue* c);  // nullptr goes back to the program's catalogue

const Dialog* findDialog(int id);
const Menu* findMenu(int id);
const AcceleratorTable* findAccelerators(int id);
const char* findString(int id);  // nullptr when the string table has no such id
const Toolbar* findToolbar(int id);
const Image* findBitmap(int id);
const Icon* findIcon(int id);
const Icon* findIcon(std::string_view name);  // named icons, such as the program icon "icon1"
const Image* findCursor(int id);
const DataResource* findData(std::string_view kind, int id);  // kinds compare as they stand

// The image of an icon closest to the wanted size (the smallest one not below it, else the
// largest).
const Image& iconImage(const Icon& icon, int wantedSize);

}  // namespace res
