/*
 * Keeps the output files of the hardcopy drivers as handles in HardcopyState, one for each of
 * units 1 and 2, and runs print commands on finished output. A failed open or write sets
 * DriverError to -1 and raises an error report; the next successful open clears it. A destination
 * holding a print command is split by setHardcopyDestination: output goes to a scratch file, and
 * runPendingPrintCommand, called once that file is complete, runs the command and deletes the
 * file.
 */
#include "toolkit/output/drivers/driverfiles.h"

#include <algorithm>
#include <string>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"
#include "toolkit/base/iosdeletefile.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/output/drivers/hardcopystate.h"

namespace {

bool validUnit(int unit) { return unit >= 1 && unit <= 2; }

// The unit is the index itself, so callers check validUnit first. A negative handle means no open
// file.
int& handleOf(int unit) { return HardcopyState.DriverFileHandle[static_cast<std::size_t>(unit)]; }

void reportFileError(int number, int osError) {
    HardcopyState.DriverError = -1;
    vl::setFileErrorCode(osError, osError != 0 ? 2 : 0);
    YYErrorReport(number, CurrentRoutineName.trimmed());
}

}  // namespace

void YYDriverFileOpen(int unit) { YYDriverFileOpenNamed(unit, OutputName().view()); }

bool openPictureFile() {
    YYDriverFileOpen(2);
    // Errors are stored as -1, whose lowest bit is set, so this test catches them.
    if (!(HardcopyState.DriverError & 1)) return true;
    GraphicsState.hardcopy = 0;
    return false;
}

void YYDriverFileOpenNamed(int unit, std::string_view fileName) {
    const std::string name(vl::trimmed(fileName));
    if (!validUnit(unit) || IStringFirstNonBlank(name) == 0) {
        reportFileError(ToolkitError::FileOpenFailed, 0);
        return;
    }
    // Comes after the name check, so a blank name leaves the unit's open file alone. Closing also
    // resets the handle to -1, which is what remains if the creation below fails.
    YYDriverFileClose(unit);
    int handle = -1, osError = 0;
    YYFileCreate(1, handle, osError, name.c_str());
    if (handle < 0 || osError != 0) {
        reportFileError(ToolkitError::FileOpenFailed, osError);
        return;
    }
    handleOf(unit) = handle;
    HardcopyState.DriverError = 0;
}

void YYDriverFileClose(int unit) {
    if (!validUnit(unit) || handleOf(unit) < 0) return;
    YYFileClose(handleOf(unit));
    handleOf(unit) = -1;
}

// Success is judged by the byte count, so a partial write is reported as a failure. A count of 0
// or less succeeds without looking at the unit.
bool YYDriverWrite(int unit, const void* bytes, int count) {
    if (count <= 0) return true;
    int written = 0, osError = 0;
    if (validUnit(unit) && handleOf(unit) >= 0) YYFileWrite(handleOf(unit), bytes, count, written, osError);
    else osError = 9;  // EBADF: the unit has no open file
    if (written >= count) return true;
    reportFileError(ToolkitError::FileReadWriteFailed, osError);
    return false;
}

void YYDriverPutBytes(int unit, const void* bytes, int count, int flags) {
    // The line end is written only after the data went out, so one failure is not reported twice.
    if (YYDriverWrite(unit, bytes, count) && (flags & 1)) YYDriverWrite(unit, "\r\n", 2);
}

// Writes exactly count characters and a line end: "ab" with count 4 becomes "ab", two blanks and
// CR LF, 6 bytes in all.
void YYDriverWriteLine(int unit, std::string_view text, int count) {
    std::string line(text.substr(0, static_cast<std::size_t>(std::max(0, count))));
    line.resize(static_cast<std::size_t>(std::max(0, count)), ' ');
    line += "\r\n";
    YYDriverWrite(unit, line.data(), static_cast<int>(line.size()));
}

void YYPrintCommand(std::string_view command, int length) {
    const std::string line(command.substr(0, static_cast<std::size_t>(std::clamp<int>(length, 0, static_cast<int>(command.size())))));
    long long process = 0;
    int exitCode = 0, error = 0, osError = 0;
    YYRunCommand(115, -1, process, exitCode, error, osError, line);
    if (error == 0) return;
    vl::setSystemErrorCode(osError);
    YYErrorReport(ToolkitError::SystemError, CurrentRoutineName.trimmed());
}

// The added blank lets a marker at the very end match, as in "lpr @".
bool isPrintCommand(std::string_view destination) {
    return (std::string(vl::trimmed(destination)) + " ").find(" @ ") != std::string::npos;
}

// Only the first marker is replaced. For "lpr @ -n" the match is at 3, so the text up to index 3,
// "lpr ", is kept, the quoted name follows, and the rest resumes at index 5 with the blank before
// "-n".
std::string printCommandLine(std::string_view command, std::string_view file) {
    const std::string text = std::string(vl::trimmed(command)) + " ";
    const std::size_t at = text.find(" @ ");
    if (at == std::string::npos) return std::string(vl::trimmed(command));
    // The command interpreter reads the line, so the scratch name is quoted its way: a blank or
    // a "$" in the temporary folder's path reaches the command as part of the name.
    return text.substr(0, at + 1) + vl::shellQuoted(std::string(vl::trimmed(file))) + text.substr(at + 2);
}

// The file is deleted even when the command could not be run.
void YYPrintCommandOnFile(std::string_view command, std::string_view file) {
    const std::string line = printCommandLine(command, file);
    YYPrintCommand(line, static_cast<int>(line.size()));
    IOsDeleteFile(file, 1);
}

void setHardcopyDestination(std::string_view destination) {
    if ((HardcopyState.DriverFlags & DriverFlagBits::PrintCommand) && isPrintCommand(destination)) {
        PrintCommand() = destination;
        OutputName() = TempPlotName();
    } else {
        OutputName() = destination;
    }
}

void runPendingPrintCommand() {
    const std::string command = PrintCommand().trimmed();
    if (IStringFirstNonBlank(command) == 0) return;
    // Cleared before the run, with the command already copied, so a second call finds nothing to
    // do.
    PrintCommand() = "";
    YYPrintCommandOnFile(command, TempPlotName().view());
}

// Strips blanks only, not tabs, at both ends; an all-blank or empty field gives an empty string.
std::string YYFieldText(std::span<const char> field) {
    const std::string_view s(field.data(), field.size());
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}
