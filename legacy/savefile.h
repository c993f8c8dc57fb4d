#pragma once
// The older title-block save: the title, job number, date, design engineer and description of
// the project in five slots of a raw 1024-byte file (128 bytes each for the first four, 512 for
// the description; the 64 bytes after a 64-character text are blanks), with ten lines in the
// debug file: each text, then "NWRITTEN=" with the count of the last write (-1 when the file
// could not be written). The file is written whole or not at all: a file that cannot be made is
// reported as error 1 of "IFileOpen" and then each write as error 2 of "IFileWriteChar"; a failed
// write once, as error 2 of "IFileWriteChar".
#include <string_view>

void SAVEFILE(std::string_view INPUTFILENAME);
