#pragma once
// Folder selection, offered by the toolkit (no routine of this program calls it).
#include <span>
#include <string_view>

// FolderSelectFlags: 4 the folder need not exist, 64 offer to create a folder that does not.
enum FolderSelectFlag : int { FolderAnyPath = 4, FolderCreate = 64 };

// The directory (260 characters) in and out; the caption is the title when titleGiven is 1,
// else "Select Directory". The checks of the flags run when the user confirms, and a folder
// that fails them sends the user back to the dialog. Answer 1 chosen, 2 not; error always 0.
void YYFolderDialog(int titleGiven, int& answer, int flags, int& error, std::span<char> directory,
                    std::string_view title);
