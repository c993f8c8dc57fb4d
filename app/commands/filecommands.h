#pragma once
// The File menu: New, Open, Save, Save As, the four recent files and Exit. INPUTFILENAME changes
// only once a project is open or written under the new name; every failed write is told.
#include <string_view>

#include "toolkit/base/fixedtext.h"

// Writes the project, takes the main window down to a plain window and shows the start dialog.
// A project that cannot be written stops it, with the message, and keeps everything.
void newProjectCommand();
// Asks for a project file and opens it; Cancel, a typed name of a missing file and a refused file
// change nothing.
void openProjectCommand();
// Writes the companion text file and the project file under INPUTFILENAME.
void saveProjectCommand();
// Asks for a name and writes the project under it, which becomes the project's name. Cancel
// changes nothing but the order of the recent list.
void saveProjectAsCommand();
// Opens recent file k (1 to 4); a blank entry does nothing.
void openRecentFileCommand(int k);
// Exit and the root window's close request: ends the loop unless the user chose to go on.
void exitCommand();

// The project file dialog ("Vellisont File|*.grp|") for opening or saving, starting from
// INPUTFILENAME; the chosen folder becomes the working directory. False when cancelled.
bool askProjectName(bool save, std::string_view title, vl::FixedText<256>& name);
// The project file (a name chosen in a file dialog or the recent list) opened into the main
// window; INPUTFILENAME, the title and the recent list follow only when it opened.
bool openProjectFile(vl::FixedText<256>& name);
// Whether the model in memory differs from its project file (a missing file counts as a
// difference). Neither RESULTSFLAG nor any file changes.
bool projectDiffersFromFile();
// The root window's title for INPUTFILENAME.
void setProjectTitle();
// INPUTFILENAME to the top of the recent list, and the list into the File menu.
void updateRecentFiles();
