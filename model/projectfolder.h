#pragma once
// Where the program writes the files of a project (the project file and its companions, a new
// project, the report): in the project's own folder, whatever folder the file dialogs left the
// program in.
#include <string>
#include <string_view>

// The folder of the open project (INPUTFILENAME). With none open: after File > New the folder of
// the project closed, before any project the working folder (where the program was started).
std::string projectFolder();

// `name` in the project's folder.
std::string fileInProjectFolder(std::string_view name);

// No project is open any more (File > New): INPUTFILENAME and DISPLAYFILENAME are blank, and
// the project's folder stays the one a new project goes to.
void closeProjectName();
