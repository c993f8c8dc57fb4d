#pragma once
// The operating-system back ends offered beside the public routines, which the program itself
// does not call: processes and pipes, directories and file names, the environment and the user.
// Each returns 0 or the system's error code unless said otherwise. A process is named by its
// process id, a pipe by its file descriptor.
#include <span>
#include <string_view>

// Starts a program without waiting (the command's words, double quotes grouping them).
int YYProgramStart(std::string_view command, long long& process);
// running 1 while the process runs; 0 once it has ended, with its exit code (the ended process
// is then gone: a later status of it fails).
int YYProcessStatus(long long process, int& running, int& exitCode);
// Lets go of a process: one that has ended is collected, one that runs goes on.
void YYProcessClose(long long process);
// Ends a process. The exit code is the one a killed process has here: it cannot be chosen.
int YYProcessTerminate(long long process, int exitCode);

// Runs a command line through the command interpreter, without a window, in a process group of
// its own. Mode 0 gives the read end of a pipe from its standard output and error, any other mode
// the write end of a pipe to its standard input.
int YYPipeOpen(std::string_view command, int mode, int& pipe, long long& process);
// One line from a pipe into the text, blank-padded: up to a carriage return (a line feed after it
// dropped) or a line feed, or until the text is full (the rest of the line through its line feed
// dropped). 1 when the pipe has ended with nothing read, else 0.
int YYPipeReadLine(int pipe, std::span<char> text);
// 1 when not every byte could be written, else 0.
int YYPipeWrite(int pipe, const char* bytes, int count);
void YYPipeClose(int pipe);

int YYDirectorySet(std::string_view name);
int YYDirectoryCreate(std::string_view name);
int YYDirectoryRemove(std::string_view name);
int YYFileMove(std::string_view from, std::string_view to);
// Names have no short form here: the short path name is the name itself.
int YYShortPathName(std::string_view name, std::span<char> text);
// Attribute bit 1 (read-only) takes the write permissions away, its absence gives the owner's
// back; the other bits have no form here.
int YYFileAttributesSet(std::string_view name, int attributes);
// An empty value deletes the variable.
int YYVariableSet(std::string_view name, std::string_view value);
// The user's login name, blank-padded; cut 1 when it was cut to the text's length.
int YYUserName(std::span<char> text, int& cut);
// The superuser, or a member of a group that administers the system (sudo, wheel, admin).
bool YYUserIsAdministrator();
