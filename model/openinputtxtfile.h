#pragma once
// Reads a text model file of the earlier companion layout into the model. The file is checked
// whole first (every line there, every field a number, every count and index within its range;
// codes are taken as they stand, keyword lines passed over by their place, and what follows the
// layout is not read); a file that fails is refused with a message naming the line and the item,
// and the model keeps every value it had. A file that passes overwrites the members the layout
// holds.
#include <string_view>

#include "toolkit/base/filestatus.h"

// A file that cannot be opened changes nothing and shows nothing; a refused file shows its
// message in a box. Either way the status says what happened.
FileStatus OPENINPUTTXTFILE(std::string_view INPUTFILENAME);

// The same for the bytes of such a file, without a box: the model takes them when they pass,
// else the status names the line and the item and the model is as it was.
FileStatus decodeTextModel(std::string_view bytes);
