#pragma once
// File and folder names the toolkit answers by code: WInfoFilename.
#include <span>
#include <string>

// 1 the image print output file; 2 the hardcopy drivers' output file; 3 the character-set
// file; 5 the character-set folder; 7 the toolkit's home folder; 9 the stroke font file of
// graphics text ("H" when none); 10 the temporary folder; 11 a new temporary file name; 14 the
// home folder; 16 the user's data folder; 100 and above the special folder code - 100. Other
// codes, and folders the desktop does not have, give a blank. A name longer than the text
// leaves its beginning there and reports ReceiverTooSmall.
void WInfoFilename(int code, std::span<char> name);
// The temporary folder: TMPDIR, else /tmp, ending in "/". Every scratch file of the toolkit
// and its drivers lies there.
std::string temporaryDirectory();
