/*
 * Runs shell lines and returns their output or exit status. The runners differ in the redirection
 * they append, which the shell applies to the last command of a line, so "a; b" leaves a's
 * standard error alone.
 */
#include "tests/harness/outsidereaders.h"

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>

namespace harness {

namespace {

// -1 stands for a failed pclose or system call as well as for an end by signal.
int exitStatus(int waitStatus) { return waitStatus != -1 && WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1; }

// Runs the shell line (its redirections already in it): the exit status and standard output.
CommandResult piped(const std::string& line) {
    CommandResult r;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
        // The output is read to its end first, because closing early could stop a command still
        // writing.
        r.status = exitStatus(pclose(pipe));
    }
    return r;
}

}  // namespace

CommandResult commandResult(const std::string& command) { return piped(command + " 2>&1"); }

std::string commandOutput(const std::string& command) { return commandResult(command).output; }

std::string standardOutput(const std::string& command) { return piped(command + " 2>/dev/null").output; }

int commandStatus(const std::string& command) { return exitStatus(std::system((command + " >/dev/null 2>&1").c_str())); }

std::string pdfInfoField(const std::string& pdf, const std::string& name) {
    const std::string info = standardOutput("pdfinfo '" + pdf + "'");
    const std::size_t at = info.find(name + ":");
    if (at == std::string::npos) return {};
    // With "Pages:   12" at 0 the search starts at 6, from is 9 and the line end 11, giving "12".
    const std::size_t from = info.find_first_not_of(' ', at + name.size() + 1);
    return info.substr(from, info.find('\n', from) - from);
}

}  // namespace harness
