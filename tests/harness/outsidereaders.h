#pragma once
// What the tests need to check written files with outside readers (pdfinfo, pdftotext, convert,
// ...): a command's exit status or output. Each runner says what it keeps of standard error, so
// that a caller's check keeps its meaning.
#include <string>

namespace harness {

// What a command line prints, standard error included.
std::string commandOutput(const std::string& command);
// What a command line prints on standard output; standard error is dropped.
std::string standardOutput(const std::string& command);
// A command line's exit status (-1 when it did not exit normally), all it prints dropped.
int commandStatus(const std::string& command);

// A command line's exit status and what it printed, standard error included.
struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult commandResult(const std::string& command);

// A field of what pdfinfo says of a PDF file ("Pages", "Page size"), without the blanks that
// align it; empty when pdfinfo does not name it.
std::string pdfInfoField(const std::string& pdf, const std::string& name);

}  // namespace harness
