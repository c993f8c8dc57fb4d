#pragma once
// The names the program's file dialogs propose for the files they write: each dialog its own,
// beside the project and after its name ("pier3 Ground Profile.pdf"), so that no dialog offers
// a file another one wrote, or another project's, to be replaced.
#include <string>
#include <string_view>

// "<project folder>/<project name> <what><suffix>"; without a project, "<what><suffix>" in the
// folder a new project would go to.
std::string proposedFileName(std::string_view what, std::string_view suffix);
