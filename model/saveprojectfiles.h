#pragma once
// The project file and its ".DAT" companion written together: the companion only once the
// project file is written, so a companion never describes a project that is not on the disk.
#include <string>
#include <string_view>

#include "toolkit/base/filestatus.h"

struct ProjectFilesSaved {
    FileStatus project;
    FileStatus companion;  // not tried (and ok) when the project file failed
    // What the engineer is told: empty when both files were written.
    std::string message;
};

// Writes the project file under the path, then the companion beside it (companionFileName).
// Save, Save As and a new project write both.
ProjectFilesSaved saveProjectFiles(std::string_view path);

// Writes the project file alone and leaves the companion as it was: the writes after an
// analysis run and of a missing project file change no input the companion describes.
ProjectFilesSaved saveProjectFileAlone(std::string_view path);
