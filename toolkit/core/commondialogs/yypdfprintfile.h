#pragma once
// Where printing on a device writes its PDF file. A system printer writes none. A device named
// by a path ending in ".pdf" is that file; the PDF printer that stands in when the system has no
// printer asks the user for the file (the save dialog proposing `proposed`).
#include <string>
#include <string_view>

// false when the user cancelled the question, whose answer (1 confirmed, 2 cancelled) is then
// the last answer; `file` empty for a system printer.
bool YYPdfPrintFile(const std::string& device, std::string_view proposed, std::string& file);
