/*
 * Finds the installed application for a MIME type, then builds and starts its command line. The
 * XDG environment gives an ordered set of folders; the association files there are parsed into
 * groups and name entry ids, and an id becomes a DesktopEntry only if its program can run.
 * desktopApplicationFor returns the first that passes, so order decides the result throughout.
 * startDesktopEntry takes that entry, has desktopEntryCommand fill in the document, and launches
 * it. Nothing is cached: each lookup reads the environment and the files again.
 */
#include "platform/desktop/desktopentries.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

namespace plat {

namespace {

namespace fs = std::filesystem;

// An ini-style file as groups of keys; the first of a key in a group counts.
using Groups = std::map<std::string, std::map<std::string, std::string>>;

// The carriage return is among the blanks, so lines ending in CR LF read like the others.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A file that cannot be opened gives no lines and so an empty map; callers need not test whether a
// list exists.
Groups readGroups(const fs::path& file) {
    Groups groups;
    std::ifstream in(file);
    std::string line, group;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            group = line.substr(1, line.size() - 2);
            continue;
        }
        // Only the first '=' splits, so "Exec=app --x=1" keeps "app --x=1" as its value. Lines
        // before the first group header are dropped.
        const auto eq = line.find('=');
        if (eq == std::string::npos || group.empty()) continue;
        // emplace leaves a key that is already there unchanged, which makes the first one count.
        groups[group].emplace(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)));
    }
    return groups;
}

std::vector<std::string> listValue(const Groups& groups, const std::string& group, const std::string& key) {
    std::vector<std::string> items;
    const auto g = groups.find(group);
    if (g == groups.end()) return items;
    const auto k = g->second.find(key);
    if (k == g->second.end()) return items;
    std::string item;
    // The added ';' closes the last item, so "a;b" and "a;b;" both give two items.
    for (const char c : k->second + ";") {
        if (c != ';') {
            item += c;
            continue;
        }
        if (!trimmed(item).empty()) items.push_back(trimmed(item));
        item.clear();
    }
    return items;
}

// A variable set to an empty text counts as not set.
std::string environment(const char* name, const std::string& otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? v : otherwise;
}

std::vector<std::string> folders(const std::string& list) {
    std::vector<std::string> out;
    std::string item;
    // As with listValue, the added separator closes the last item; empty parts such as the middle
    // of "/a::/b" are skipped.
    for (const char c : list + ":") {
        if (c != ':') {
            item += c;
            continue;
        }
        if (!item.empty()) out.push_back(item);
        item.clear();
    }
    return out;
}

// Where the associations and the entries are, highest precedence first.
struct Places {
    std::vector<fs::path> lists;         // mimeapps.list files, the desktop's own before the common one
    std::vector<fs::path> applications;  // folders of .desktop entries and their mimeinfo.cache
};

Places places() {
    const std::string home = environment("HOME", "/");
    std::vector<fs::path> listFolders{environment("XDG_CONFIG_HOME", home + "/.config")};
    for (const std::string& f : folders(environment("XDG_CONFIG_DIRS", "/etc/xdg"))) listFolders.emplace_back(f);
    Places p;
    p.applications.push_back(fs::path(environment("XDG_DATA_HOME", home + "/.local/share")) / "applications");
    for (const std::string& f : folders(environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share")))
        p.applications.push_back(fs::path(f) / "applications");
    // The applications folders may hold association lists too. They rank below the configuration
    // folders, so they go in after them, once p.applications is complete.
    listFolders.insert(listFolders.end(), p.applications.begin(), p.applications.end());
    std::vector<std::string> desktops = folders(environment("XDG_CURRENT_DESKTOP", ""));
    for (const fs::path& folder : listFolders) {
        for (std::string d : desktops) {
            // A desktop named "ABC" is looked up as "abc-mimeapps.list", ahead of the plain list
            // in the same folder. The cast keeps tolower defined for bytes above 127.
            for (char& c : d) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            p.lists.push_back(folder / (d + "-mimeapps.list"));
        }
        p.lists.push_back(folder / "mimeapps.list");
    }
    return p;
}

bool onSearchPath(const std::string& program) {
    if (program.empty()) return false;
    // A name with a slash is a path and is tested as it stands; only a bare name is looked for
    // along PATH.
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
    return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

// The words of an Exec line: blanks separate, a double-quoted word takes \", \`, \$ and \\ as
// the characters themselves. Each word says whether it was quoted (no field codes there).
struct Word {
    std::string text;
    bool quoted = false;
};
// Undoes two layers in turn, the file's string escapes and then the Exec quoting. An unclosed
// quote or a line without words gives nullopt, which callers treat as an entry that cannot run.
std::optional<std::vector<Word>> execWords(const std::string& value) {
    // The escapes every string value of the file has, first.
    std::string line;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            line += value[i];
            continue;
        }
        const char next = value[++i];
        // An unknown escape keeps its backslash, so the quoting pass below still sees it. Four
        // backslashes in the file become two here and one inside double quotes.
        line += next == 's' ? std::string(" ") : next == 'n' ? std::string("\n") : next == 't' ? std::string("\t")
                : next == 'r' ? std::string("\r") : next == '\\' ? std::string("\\") : std::string{'\\', next};
    }
    std::vector<Word> words;
    // The optional tells no word from an empty one: "" gives an empty argument, while repeated
    // blanks give nothing.
    std::optional<Word> word;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            if (word) words.push_back(*word);
            word.reset();
        } else if (c == '"') {
            if (!word) word = Word{};
            // One quoted part marks the whole word: a"b c"d is the single word ab cd, and no field
            // code in it is expanded.
            word->quoted = true;
            for (++i;; ++i) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size() && std::string_view("\"`$\\").find(line[i + 1]) != std::string_view::npos)
                    ++i;
                word->text += line[i];
            }
        } else {
            if (!word) word = Word{};
            word->text += c;
        }
    }
    if (word) words.push_back(*word);
    if (words.empty()) return std::nullopt;
    return words;
}

// The entry a desktop file id names, when it is there and can run.
std::optional<DesktopEntry> installedEntry(const std::string& id, const std::vector<fs::path>& applications) {
    // "vendor-app.desktop" may also be "vendor/app.desktop".
    std::vector<std::string> names{id};
    // Hyphens turn into slashes from the left, one more each time: "a-b-c.desktop" also tries
    // "a/b-c.desktop" and "a/b/c.desktop".
    for (std::string n = id; n.find('-') != std::string::npos;) {
        n[n.find('-')] = '/';
        names.push_back(n);
    }
    for (const fs::path& folder : applications)
        for (const std::string& name : names) {
            const fs::path file = folder / name;
            std::error_code ignored;
            if (!fs::is_regular_file(file, ignored)) continue;
            const Groups groups = readGroups(file);
            const auto g = groups.find("Desktop Entry");
            // The first file found for an id settles it, usable or not. So an entry with
            // Hidden=true in the user's folder masks the one of the same id in the common folders.
            if (g == groups.end()) return std::nullopt;
            const auto key = [&](const std::string& k) {
                const auto v = g->second.find(k);
                return v == g->second.end() ? std::string() : v->second;
            };
            DesktopEntry e{file.string(), key("Exec"), key("Name"), key("Icon"), key("Terminal") == "true"};
            const auto words = execWords(e.exec);
            if (key("Type") != "Application" || key("Hidden") == "true" || !words) return std::nullopt;
            if (!key("TryExec").empty() && !onSearchPath(key("TryExec"))) return std::nullopt;
            // A terminal entry also needs the terminal emulator, because startDesktopEntry runs
            // its program through that.
            if (!onSearchPath(words->front().text) || (e.terminal && !onSearchPath("x-terminal-emulator")))
                return std::nullopt;
            return e;
        }
    return std::nullopt;
}

}  // namespace

std::optional<DesktopEntry> desktopApplicationFor(const std::string& mimeType) {
    const Places p = places();
    std::vector<Groups> lists;
    // All lists are read before the search, since the defaults of every list are tried before any
    // list's added associations.
    for (const fs::path& f : p.lists) lists.push_back(readGroups(f));
    // The defaults, the first that is there.
    for (const Groups& g : lists)
        for (const std::string& id : listValue(g, "Default Applications", mimeType))
            if (auto e = installedEntry(id, p.applications)) return e;
    // Then every association, less those a list of higher precedence removed.
    std::set<std::string> removed;
    for (const Groups& g : lists) {
        for (const std::string& id : listValue(g, "Added Associations", mimeType))
            if (!removed.count(id))
                if (auto e = installedEntry(id, p.applications)) return e;
        // Removals are noted after the list's own additions, so they act only on later lists and
        // on the caches. The defaults above do not look at them.
        for (const std::string& id : listValue(g, "Removed Associations", mimeType)) removed.insert(id);
    }
    for (const fs::path& folder : p.applications)
        for (const std::string& id : listValue(readGroups(folder / "mimeinfo.cache"), "MIME Cache", mimeType))
            if (!removed.count(id))
                if (auto e = installedEntry(id, p.applications)) return e;
    return std::nullopt;
}

std::string mimeTypeOfFile(const std::string& path) {
    return QMimeDatabase().mimeTypeForFile(QString::fromStdString(path)).name().toStdString();
}

std::vector<std::string> desktopEntryCommand(const DesktopEntry& entry, const std::string& path,
                                             const std::string& address) {
    const auto words = execWords(entry.exec);
    if (!words) return {};
    // Stands for the document wherever a file is wanted: the path, or the address when there is no
    // path.
    const std::string file = path.empty() ? address : path;
    std::vector<std::string> command;
    bool targetGiven = false;
    for (const Word& w : *words) {
        if (w.quoted) {
            command.push_back(w.text);
            continue;
        }
        // These codes may stand for several documents but get the one given here. They count only
        // as a whole word; inside a longer word they are dropped below.
        if (w.text == "%F" || w.text == "%U") {
            command.push_back(w.text == "%F" ? file : address);
            targetGiven = true;
            continue;
        }
        // The icon takes two arguments, "--icon" and its name, so it cannot be built as part of
        // one word.
        if (w.text == "%i") {
            if (!entry.icon.empty()) command.insert(command.end(), {"--icon", entry.icon});
            continue;
        }
        // Codes within a word are filled in place: "--open=%f" with the path /a/b becomes
        // "--open=/a/b". A '%' that ends the word stays as it is.
        std::string text;
        for (std::size_t i = 0; i < w.text.size(); ++i) {
            if (w.text[i] != '%' || i + 1 == w.text.size()) {
                text += w.text[i];
                continue;
            }
            switch (w.text[++i]) {
                case 'f': text += file; targetGiven = true; break;
                case 'u': text += address; targetGiven = true; break;
                case 'c': text += entry.name; break;
                case 'k': text += entry.file; break;
                case '%': text += '%'; break;
                default: break;  // the deprecated codes stand for nothing
            }
        }
        // A word that held nothing but codes without a value disappears, so the program does not
        // get an empty argument for it.
        if (!text.empty() || w.text.empty()) command.push_back(text);
    }
    if (!targetGiven) command.push_back(file);
    return command;
}

bool startDesktopEntry(const DesktopEntry& entry, const std::string& path, const std::string& address) {
    std::vector<std::string> command = desktopEntryCommand(entry, path, address);
    // Tested before the terminal words go in front, as the command could not be empty after that.
    if (command.empty()) return false;
    if (entry.terminal) command.insert(command.begin(), {"x-terminal-emulator", "-e"});
    QStringList arguments;
    for (std::size_t i = 1; i < command.size(); ++i) arguments << QString::fromStdString(command[i]);
    // The arguments go as a list with no shell between, so blanks or quotes in a path need no
    // escaping.
    return QProcess::startDetached(QString::fromStdString(command.front()), arguments);
}

}  // namespace plat
