#pragma once
// The file dialog: a file to open or save, chosen by the user through the answer source under
// the modal discipline. Its answer (1 confirmed, 2 cancelled) is the last answer that
// WInfoDialog 15 reads; a failure is reported under "WSelectFile".
#include <optional>
#include <span>
#include <string>
#include <string_view>

// FileSelectFlags.
enum FileSelectFlag : int {
    FileSave = 1,
    FileAskFirst = 2,        // save: before overwriting; open: before a file that does not exist
    FileAnyPath = 4,         // the folder need not exist
    FileChangeDirectory = 8, // the chosen file's folder becomes the working directory
    FileMultiple = 16,       // open several files
    FileFilterSuffix = 32,   // a name without a suffix takes the chosen filter's (YYFileDialog)
    FileMustExist = 128,     // open: the file must exist
};

// The application's entry: the filter ("description|pattern|..."), the flags (0), the file name
// in and out, the title (blank) and the filter index in and out (1).
void WSelectFileEntry(std::string_view filter, std::optional<int> flags, std::span<char> fileName,
                      std::optional<std::string_view> title = std::nullopt, int* filterIndex = nullptr);
// The whole routine: filter from the string table by a positive id, given as text for -1, none
// for 0; refresh keeps the other dialogs and windows painted while the dialog runs.
void WSelectFile(int filterId, std::string_view filterText, int flags, std::span<char> fileName,
                 std::string_view title, int& filterIndex, int refresh);
// The dialog itself: the name buffer (the caller's length) holds the proposed name, blank-padded
// or zero-ended, and receives the chosen one, zero-ended; the name, folder and title go to the
// system without their padding; without a title it is "Save As" or "Open", which titles its
// questions too. With FileFilterSuffix a name typed without a suffix gets the chosen filter's
// (in lower case); the filter index the user chose comes back. A chosen name longer than the
// buffer takes is told and the dialog shown again. Answer 1 or 2, error 0 or CommonDialogFailed.
void YYFileDialog(int filterId, int& filterIndex, int flags, int& answer, int& error, int& extendedError,
                  const std::string& title, std::span<char> nameBuffer, const std::string& directory,
                  std::string_view filterText);
// Splits a path in place at its last "/": the folder stays in the path, the name goes to name
// ("/" alone stays a root; a path ending in ".." names a folder).
void YYSplitPath(std::span<char> path, std::span<char> name);
