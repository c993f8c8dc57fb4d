#pragma once
// The text companion of the project file: the model input line by line, for people to read, and
// what the project file cannot hold (see keptitems.h), which an open reads back from it.
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/base/filestatus.h"

// Writes the companion file under the given name (used as it is), replacing an old one as a whole
// (the old file stays when anything fails). The reals an open reads back (the distributed loads,
// the layer p-multipliers) read back as the very numbers written; the others are written in
// "(ES24.14)". A count beyond its capacity is not written, nor anything an open of the companion
// would refuse.
// A failed companion must not keep the caller from writing the project file. The companion ends
// with the load case names and the stamp of the project file's input (model/projectfile.h) it
// was written with.
FileStatus SAVEINPUTTXTFILE(std::string_view INPUTFILENAME);

// The companion's text for the model as it stands. Fails only when a count lies outside its
// capacity.
FileStatus encodeCompanionFile(std::string& text);

// The stamp as its line holds it: 16 hexadecimal digits.
std::string stampText(std::uint64_t stamp);

// The name of a file written beside a project file: its ".grp" replaced by the extension (".DAT"
// for the text companion); a name that does not end in ".grp" (or is shorter than four
// characters) keeps all its characters and gets the extension added.
std::string companionFileName(std::string_view projectFileName, std::string_view extension = ".DAT");
