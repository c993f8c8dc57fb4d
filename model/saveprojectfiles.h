#pragma once
// The project file and its ".DAT" companion written together: the companion only once the
// project file is written. Written first, a companion whose project file then failed would
// replace what the project on the disk keeps (its long title, load case names, distributed
// loads) with items its file does not match, which an open then refuses: they would be lost.
// Every write of the project file writes both, so that the companion an open reads back (for
// what the project file cannot hold) is the one written with the file.
#include <string>
#include <string_view>

#include "toolkit/base/filestatus.h"

struct ProjectFilesSaved {
    FileStatus project;
    FileStatus companion;  // not tried (and ok) when the project file failed
    // What the engineer is told: empty when both files were written.
    std::string message;

    // A save is done only when every file it writes is written: what asked for it (Exit, New,
    // Open, a recent file, the start dialog) goes on only then.
    bool whole() const { return project.ok && companion.ok; }
};

// Writes the project file under the path, then the companion beside it (companionFileName):
// Save, Save As, a new project, an analysis run and the rewrite of a missing project file. What
// the files now give an open is remembered (keptitemsondisk.h).
ProjectFilesSaved saveProjectFiles(std::string_view path);
