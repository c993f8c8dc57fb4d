#pragma once
// The text companion of the project file: the model input line by line, for people to read.
#include <string>
#include <string_view>

#include "toolkit/base/filestatus.h"

// Writes the companion file under the given name (used as it is), replacing an old one as a whole
// (the old file stays when anything fails). A count beyond its capacity is not written. A failed
// companion must not keep the caller from writing the project file.
FileStatus SAVEINPUTTXTFILE(std::string_view INPUTFILENAME);

// The name of a file written beside a project file: its ".grp" replaced by the extension (".DAT"
// for the text companion); a name that does not end in ".grp" (or is shorter than four
// characters) keeps all its characters and gets the extension added.
std::string companionFileName(std::string_view projectFileName, std::string_view extension = ".DAT");
