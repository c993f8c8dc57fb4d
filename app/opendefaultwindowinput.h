#pragma once
// Puts a project into the main window: builds the window (split into its panes while it is a
// plain window; menu, toolbars, status bar, greyed commands, dialogs and picture bitmaps every
// time), creates a new project or reads a project file, refreshes the lists, the input tree and
// the 3D view with a newly framed camera, and locks the input when the project holds results.
#include <string>
#include <string_view>


// NEWPROJECT 1: a new project from the defaults, saved at once in the current directory under the
// first free name of "NewFile.grp", "NewFile2.grp", ... (with its ".DAT" companion). Any other
// value: the project file FNAME, checked before anything changes. INPUTFILENAME becomes the
// project's absolute path, DISPLAYFILENAME the name it was opened by (a new project's file
// name). Returns false, having said why and changed nothing, when the file cannot be opened or
// the project cannot be named; so it does when a new project's files cannot both be written,
// leaving neither on the disk, though the model in memory is then a new project's. Window 1 is
// current on a successful return.
bool OPENDEFAULTWINDOWINPUT(int NEWPROJECT, std::string_view FNAME = {});

// Whether a project is in the main window: the root window split into its panes. New takes the
// window back to a plain one and keeps the project's name, which the start dialog's Open proposes.
bool projectInMainWindow();

// The absolute form of a project file's name (the working directory before a relative one);
// empty, having told the user, when it is longer than the system takes.
std::string absoluteProjectPath(std::string_view name);

// The title of the root window for a project file: "Vellisont 2  -  [name]", the name without
// leading and trailing blanks.
std::string projectWindowTitle(std::string_view fileName);
