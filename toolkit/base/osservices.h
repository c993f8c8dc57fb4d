#pragma once
// The toolkit's layer over the operating system for everything that is not a window: system
// information by code, the command line, environment variables, the current directory and full
// path names, file tests and extensions, copies, directory searches, file details and running
// commands. Texts come in blank-padded and go out blank-padded to the caller's length. Paths are
// POSIX: "/" separates, ":" means nothing special. Failures are reported under the routine's
// name; error 13 keeps the system's error code for WInfoError(InfoError::SecondaryValue2).
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vl {
// The command line the toolkit answers from, program name first. Read from the process on first
// use unless set here (the main program or a test may set it).
void setCommandLine(std::vector<std::string> arguments);
// Called every few milliseconds while a command is waited for, so that windows can repaint
// (the toolkit's hook also drops what the user does meanwhile).
void setCommandWaitHook(std::function<void()> hook);
// A word quoted for /bin/sh so that it reaches the program unchanged.
std::string shellQuoted(const std::string& word);
}  // namespace vl

// 1 the value 6; 2 the number of command-line arguments; 3 the kernel version as major x 100 +
// minor; 6 the path separator "/" (47); 9 whether the current directory is the root; 15
// milliseconds since the system started (31 bits); 16, 20, 21, 25, 26 as YYSystemInfo; 18 the
// value 1; 24 the measurement system (1 US, 2 metric); drive letters and others 0.
int IOsInfo(int code);
// Argument n of the command line (0: the program's file name); blank when there is none.
void IOsArgument(int n, std::span<char> text);
// A missing variable gives a blank value; a value longer than the text gives a blank and
// ReceiverTooSmall.
void IOsVariable(std::string_view name, std::span<char> value);
void IOsDirName(std::span<char> text);
// The full path of a name against the current directory, "." and ".." resolved.
void IOsFullPathname(std::string_view name, std::span<char> text);
// True when the first match of the name (which may hold "*" and "?") is a file, not a directory.
bool IOsFileExists(std::string_view name);
// The text after the last "." that follows the last "/": option 0 unchanged, 2 upper case,
// anything else lower case.
void IOsFileExtension(std::string_view name, std::span<char> extension, int option = 1);
// Copies one file, or every file that matches a pattern, replacing existing targets; a target
// that is blank or ends in "/" takes the source's file name. Same source and target: error 55.
void IOsCopyFile(std::string_view source, std::string_view target);
// Runs a command line: each of its words (double quotes group words) reaches the program
// unchanged, or with option 16 the command interpreter (/bin/sh) reads the line as it stands
// (its redirections, pipes and variables). Options: 2 wait for the end, 4 end the process when
// the time limit passes, 8 the limit in milliseconds (else seconds); 1 changes nothing here. A
// limit that passes gives ProcessTimedOut; a program that cannot be started gives SystemError
// with the system's code. The handle is the process id.
void IOsCommand(std::string_view command, int options = 0, std::optional<int> timeLimit = std::nullopt,
                long long* processHandle = nullptr, int* exitCode = nullptr);
// Size (-1: nothing matches), year, month, day, hour, minute, second of the last change,
// attribute bits (1 read-only, 2 hidden, 16 directory, 128 plain file), size in kilobytes
// rounded up, 1 file or 2 directory: the first n of them (n <= 0 counts as 1), ten at most, and
// no more than the array holds.
void IOsFileDetails(std::string_view name, std::span<int> info, int n);

void YYSystemInfo(int code, int& value);
// Argument n into the text; n = 0 the program's file name; n = -1 only counts. Returns n when
// the argument exists, else the number of arguments after the program name.
int YYCommandLine(int n, std::span<char> text = {});
void YYRunCommand(int options, int timeLimitMs, long long& processHandle, int& exitCode, int& error, int& osError,
                  std::string_view command);
// Option 1 starts a search with the name as pattern, otherwise the search goes on; 2 adds the
// last change as DOS date (high half) and time, 4 the size, 8 the size in kilobytes rounded up.
// found = 0 at the end (osError 0) or when the search failed (osError set).
void YYFindFirst(int options, int& attributes, int& dateTime, int& size, int& found, int& osError,
                 std::span<char> name);
void YYFindClose();
void YYFileDelete(int& osError, std::string_view name);
int YYOsLastError();
