#pragma once
// The output files of the hardcopy drivers (unit 2) and of image printing (unit 1), the print
// commands run on them. Failures set DriverError to -1
// and are reported under CurrentRoutineName, so that they read as failures of the public
// routine that started the output.
#include <span>
#include <string>
#include <string_view>

// Creates (or replaces) the file named by OutputName for the unit.
void YYDriverFileOpen(int unit);
// The same for a file of the caller's choosing (image printing opens its destination on unit 1).
void YYDriverFileOpenNamed(int unit, std::string_view fileName);
void YYDriverFileClose(int unit);
// A picture's start: opens OutputName on unit 2; when that fails the hard copy is closed, so
// that no further elements reach the driver, and the answer is false.
bool openPictureFile();
// false after a short write.
bool YYDriverWrite(int unit, const void* bytes, int count);
// The bytes, then (flags bit 0) CR LF when all of them were written.
void YYDriverPutBytes(int unit, const void* bytes, int count, int flags);
// The first count characters of the text, then CR LF.
void YYDriverWriteLine(int unit, std::string_view text, int count);
// Runs a command line through the command processor and waits for its end without a limit,
// windows still painted. Error 13 when it cannot be started or waited for; its exit code is
// not examined.
void YYPrintCommand(std::string_view command, int length);

// A destination is a print command when it holds " @ ": the output goes to a scratch file and
// the command runs with the file in the at sign's place. Any other destination is a file name,
// even one that holds an at sign (plot@site.ps).
bool isPrintCommand(std::string_view destination);
// The command line of a print command for a file: the text before the at sign, the file as one
// word (double quotes keep its blanks and "$" whole), the text after it.
std::string printCommandLine(std::string_view command, std::string_view file);
// Runs a print command on its scratch file, then deletes the file.
void YYPrintCommandOnFile(std::string_view command, std::string_view file);
// Where the drivers' output goes: the destination becomes OutputName, unless the driver takes
// print commands (DriverFlags bit 3) and it is one; then it becomes PrintCommand and the output
// goes to TempPlotName.
void setHardcopyDestination(std::string_view destination);
// At the end of a hard copy: runs the pending PrintCommand on TempPlotName, deletes that file
// and blanks the command. Nothing happens without a pending command.
void runPendingPrintCommand();

// A number field as the text drivers write it: from its first to its last non-blank character.
std::string YYFieldText(std::span<const char> field);
