#pragma once
// The File menu: New, Open, Save, Save As, the four recent files and Exit. INPUTFILENAME, the
// project's one absolute path, changes only once a project is open or written under the new
// name; every failed write is told. Whatever would drop unsaved changes (New, Open, a recent
// file, the start dialog's Open, Exit and the close box) asks first.
#include <string_view>

#include "model/vellisontunit.h"

// Asks whether to write the changed project, takes the main window down to a plain window and
// shows the start dialog. Cancel, or a save that fails, stops it and keeps everything.
void newProjectCommand();
// Asks for a project file and opens it; Cancel, and a name that cannot be opened or is refused
// (which is told why), change nothing.
void openProjectCommand();
// Writes the project file and then its companion under INPUTFILENAME.
void saveProjectCommand();
// Asks for a name and writes the project under it, which becomes the project's path once its
// project file is written. Cancel changes nothing but the order of the recent list.
void saveProjectAsCommand();
// Opens recent file k (1 to 4); a blank entry does nothing.
void openRecentFileCommand(int k);
// Exit and the root window's close request: ends the loop unless the user chose to go on.
void exitCommand();

// When the model differs from its project files: "Save changes to <file>?" with Yes, No and
// Cancel. True when the caller may go on (no changes, No, or Yes and both files written); a save
// that fails is told, naming the file and why, and the question comes back at the next step.
bool saveChangesFirst();

// The project file dialog ("Vellisont File|*.grp|") for opening or saving, starting from
// INPUTFILENAME; the chosen folder becomes the working directory. False when cancelled (or when
// the name could not be taken, which is told).
bool askProjectName(bool save, std::string_view title, PathText& name);
// The project file (a name chosen in a file dialog or the recent list) opened into the main
// window; the title and the recent list follow only when it opened.
bool openProjectFile(std::string_view name, bool listFirst = false);
// Whether the model in memory differs from its project file (a missing file counts as a
// difference). Neither RESULTSFLAG nor any file changes.
bool projectDiffersFromFile();
// The titles that name the project, for INPUTFILENAME: the root window's and the bitmap viewers'.
// The root window is current afterwards.
void setProjectTitle();
// INPUTFILENAME to the top of the recent list, and the list into the File menu.
void updateRecentFiles();
