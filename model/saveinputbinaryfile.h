#pragma once
// Writes the whole model, and its results when it holds them, to a project file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/base/filestatus.h"

// Stamps PROJECTDATE and PROJECTTIME with the moment of the save and replaces the named file as a
// whole (the old file stays as it was when anything fails). A model that the reader would refuse
// (a count beyond its capacity, a code outside its set, a number that is not finite) is not
// written: a file that cannot be opened again would lose the project. The caller shows the message.
FileStatus SAVEINPUTBINARYFILE(std::string_view INPUTFILENAME);

// The bytes of the project file for the model as it stands, without a new stamp. Fails only when
// a count lies outside its capacity.
FileStatus encodeProjectFile(std::string& bytes);

// The stamp of the input a project file written now would hold (projectfile::inputStamp); none
// when a count lies outside its capacity.
std::optional<std::uint64_t> modelInputStamp();
