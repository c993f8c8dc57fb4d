#pragma once
// Opening a document in the program the desktop associates with it (a back end offered beside
// the public routines; the help opens its documents through YYDocumentShow).
#include <string_view>

// 0 when the program was started; otherwise SystemError with the system's code in osError:
// ENOENT for a document that is not there, ENOEXEC when no program could be started for it.
// A relative name is taken against the current directory.
int YYDocumentOpen(std::string_view document, int& osError);
