#pragma once
// The names proposed by the PDF printer that stands in for a missing system printer: each
// picture its own, beside the project and after its name ("pier3 Ground Profile.pdf").
#include <string>
#include <string_view>

// "<project folder>/<project name> <what><suffix>"; without a project, "<what><suffix>", which
// the file dialog takes in the current directory.
std::string proposedFileName(std::string_view what, std::string_view suffix);
