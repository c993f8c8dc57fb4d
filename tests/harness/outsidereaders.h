#pragma once
// What the tests need to check written files with outside readers (pdfinfo, pdftotext, convert,
// ...): a command's output and a file's bytes.
#include <string>

namespace harness {

// What a command line prints, standard error included.
std::string commandOutput(const std::string& command);
// A file's bytes; empty when it cannot be read.
std::string fileBytes(const std::string& path);

}  // namespace harness
