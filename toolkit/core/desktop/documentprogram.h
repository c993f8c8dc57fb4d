#pragma once
// The program the desktop opens a document with (a back end offered beside the public routines;
// the program itself opens documents through the launcher).
#include <span>
#include <string_view>

// 0 and the program's full path, blank-padded; 1 when the document does not exist; -1 when the
// desktop associates no program that is there with its kind; 1023 when the path does not fit.
int YYDocumentProgram(std::string_view document, std::span<char> program);
