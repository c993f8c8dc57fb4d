#pragma once
// The desktop's applications for a kind of document or address, found as the desktop finds
// them: the associations of the mimeapps.list files (defaults first, then the added ones and
// the mimeinfo.cache of each applications folder, less the removed ones) in the XDG
// configuration and data folders, each naming a .desktop entry that must be there, not hidden,
// with its program on the search path. Telling at once whether a document can open needs no
// opener run and waited for.
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct DesktopEntry {
    std::string file;  // the .desktop file's full path
    std::string exec;  // its command line, field codes and quoting as the file has them
    std::string name, icon;
    bool terminal = false;
};

// The application the desktop opens a MIME type ("application/pdf", "x-scheme-handler/https")
// with; none when no association names an application that is there.
std::optional<DesktopEntry> desktopApplicationFor(const std::string& mimeType);

// The MIME type of a local file, by its name and contents.
std::string mimeTypeOfFile(const std::string& path);

// The command line an entry runs for one document: its Exec words unquoted, %f the path (or
// the address of one that is not a local file), %u the address, %i the icon, %c the name, %k
// the entry's file; the target last when the line names none. Empty when the line is malformed.
std::vector<std::string> desktopEntryCommand(const DesktopEntry& entry, const std::string& path,
                                             const std::string& address);

// Starts the entry's application on a document, detached from this program (nothing is left
// for it to reap); false when the program could not be started.
bool startDesktopEntry(const DesktopEntry& entry, const std::string& path, const std::string& address);

}  // namespace plat
