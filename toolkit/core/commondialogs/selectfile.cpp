#include "toolkit/core/commondialogs/selectfile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/dialogs/answers.h"
#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/modaldiscipline.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDirectoryLength = 260;
constexpr std::size_t kTitleLength = 255;
constexpr std::size_t kFilterLength = 1000;

// The pairs of a filter text: every occurrence of its last character separates. The text ends at
// its first zero, as callers pass it terminated.
std::vector<std::pair<std::string, std::string>> filterPairs(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::pair<std::string, std::string>> pairs;
    if (text.empty()) return pairs;
    const char separator = text.back();
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) pairs.emplace_back(parts[i], parts[i + 1]);
    return pairs;
}

std::string lowerCase(std::string s) {
    IStringLowerCase(s);
    return s;
}

// The suffix a pattern names (".rtf" of "*.RTF"), in lower case; empty when the pattern is not
// "*.ext" with nothing else wild ("*.*" names no type).
std::string patternSuffix(std::string_view pattern) {
    if (pattern.size() < 3 || pattern.substr(0, 2) != "*.") return {};
    const std::string suffix(pattern.substr(1));
    return suffix.find_first_of("*?") == std::string::npos ? lowerCase(suffix) : std::string{};
}

// The suffix a filter gives a name: that of its first pattern.
std::string filterSuffix(const std::string& patterns) { return patternSuffix(patterns.substr(0, patterns.find(';'))); }

// A name typed without a suffix takes the chosen filter's ("report" and "report." become
// "report.rtf"); a name with a suffix stands as typed. A filter that names no type ("*.*")
// gives none.
void addFilterSuffix(std::string& path, int filterIndex, const std::vector<std::pair<std::string, std::string>>& filters) {
    if (filters.empty()) return;
    std::string suffix = fs::path(path).extension().string();
    if (suffix == ".") {
        path.pop_back();
        suffix.clear();
    }
    if (suffix.empty()) path += filterSuffix(filters[static_cast<std::size_t>(filterIndex - 1)].second);
}

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// A question or warning about the chosen file; true when the user answers Yes.
bool ask(const std::string& text, const std::string& title) {
    return showMessageBoxModal(3, 3, 2, text, title) == plat::ButtonYes;
}
void warn(const std::string& text, const std::string& title) { showMessageBoxModal(0, 3, 1, text, title); }

// The checks of the flags on the files chosen, with the questions they ask. False sends the
// user back to the dialog.
bool acceptable(const std::vector<std::string>& paths, int flags, const std::string& title) {
    const bool save = flags & FileSave;
    for (const std::string& path : paths) {
        const fs::path p(path);
        const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
        if (!(flags & FileAnyPath) && !present(folder)) {
            warn(path + "\nThe folder does not exist.\nCheck the path and try again.", title);
            return false;
        }
        const bool there = present(p);
        if (!save && (flags & FileMustExist) && !there) {
            warn(path + "\nThe file does not exist.\nCheck the file name and try again.", title);
            return false;
        }
        if (!save && (flags & FileAskFirst) && !(flags & FileMustExist) && !there &&
            !ask(path + "\nThe file does not exist.\nDo you want to create it?", title))
            return false;
        // A folder cannot be replaced by a file: asking would promise what no save can do.
        if (save && there && isFolder(p)) {
            warn(path + "\nA folder has this name.\nChoose another name for the file.", title);
            return false;
        }
        if (save && (flags & FileAskFirst) && there && !ask(path + " already exists.\nDo you want to replace it?", title))
            return false;
    }
    return true;
}

// What the dialog returns in the name buffer: the path of one file, or for several the folder
// and the names, each ended by a zero, and a second zero at the end. Empty when it does not fit.
std::string nameBufferText(const std::vector<std::string>& paths, bool several, std::size_t length) {
    std::string text;
    if (several && paths.size() > 1) {
        text = fs::path(paths.front()).parent_path().string();
        text += '\0';
        for (const std::string& p : paths) {
            text += fs::path(p).filename().string();
            text += '\0';
        }
    } else {
        text = paths.front();
        text += '\0';
    }
    if (several) text += '\0';
    return text.size() <= length ? text : std::string{};
}

}  // namespace

void YYSplitPath(std::span<char> path, std::span<char> name) {
    std::string p(vl::trimmed(std::string_view(path.data(), path.size())));
    p.erase(0, std::min(p.find_first_not_of(' '), p.size()));
    std::string n;
    const std::size_t last = p.rfind('/');
    if (p.size() > 1 && p.ends_with("..")) {
        // a folder: nothing to split off
    } else if (last == std::string::npos) {
        n = std::exchange(p, std::string{});
    } else if (last + 1 == p.size()) {
        if (p.find('/') < last) p.erase(last);  // a trailing "/" is dropped; "/" alone stays the root
    } else {
        n = p.substr(last + 1);
        p.erase(last == 0 ? 1 : last);  // a file in the root keeps "/" as its folder
    }
    vl::padCopy(p, path);
    vl::padCopy(n, name);
}

void YYFileDialog(int filterId, int& filterIndex, int flags, int& answer, int& error, int& extendedError,
                  const std::string& title, std::span<char> nameBuffer, const std::string& directory,
                  std::string_view filterText) {
    std::string filter;
    if (filterId == -1) {
        filter = std::string(filterText);
    } else if (filterId > 0) {
        const char* s = res::findString(filterId);
        filter = std::string(s ? std::string_view(s).substr(0, kFilterLength) : std::string_view{});
    }
    plat::FileRequest r;
    // Untitled, the dialog is titled as the system's are, and so are the questions about its file.
    r.title = vl::platformText(title);
    if (r.title.empty()) r.title = flags & FileSave ? "Save As" : "Open";
    r.filters = filterPairs(filter);
    if (!r.filters.empty()) r.filterIndex = std::clamp(filterIndex, 1, static_cast<int>(r.filters.size()));
    // The caller's name and folder as the system takes them: a name padded to its variable's
    // length would be offered with its blanks, and saved under them.
    r.directory = vl::platformText(directory);
    r.name = vl::platformText(std::string_view(nameBuffer.data(), nameBuffer.size()));
    r.save = flags & FileSave;
    r.multiple = !r.save && (flags & FileMultiple);
    r.mustExist = !r.save && (flags & FileMustExist);
    answer = 2;
    error = 0;
    extendedError = 0;
    while (true) {
        plat::FileAnswer a;
        runModal([&] { a = plat::answers().selectFile(r); });
        if (!a.confirmed || a.paths.empty()) return;
        if (a.filterIndex >= 1 && a.filterIndex <= static_cast<int>(r.filters.size())) r.filterIndex = a.filterIndex;
        if (flags & FileFilterSuffix)
            for (std::string& p : a.paths) addFilterSuffix(p, r.filterIndex, r.filters);
        const std::string text = nameBufferText(a.paths, r.multiple, nameBuffer.size());
        // A name the caller cannot take is told, not dropped, and the user chooses again.
        if (text.empty())
            warn(a.paths.front() + "\nThe name is longer than " + std::to_string(nameBuffer.size() - 1) +
                     " characters, the most this program takes here.\nChoose a shorter name.",
                 r.title);
        if (text.empty() || !acceptable(a.paths, flags, r.title)) {
            // The dialog again, where the user left it.
            r.directory = fs::path(a.paths.front()).parent_path().string();
            r.name = fs::path(a.paths.front()).filename().string();
            continue;
        }
        std::fill(nameBuffer.begin(), nameBuffer.end(), '\0');
        std::copy(text.begin(), text.end(), nameBuffer.begin());
        if (flags & FileChangeDirectory) {
            std::error_code ec;
            fs::current_path(fs::path(a.paths.front()).parent_path(), ec);
        }
        if (!r.filters.empty()) filterIndex = r.filterIndex;
        answer = 1;
        return;
    }
}

void WSelectFile(int filterId, std::string_view filterText, int flags, std::span<char> fileName,
                 std::string_view title, int& filterIndex, int refresh) {
    if (refresh) modalRefreshBegin();
    if (flags & FileSave) flags &= ~FileMultiple;
    // The folder as long as the caller's name: a long path is not cut to another folder.
    std::vector<char> directory(std::max(kDirectoryLength, fileName.size()), ' ');
    vl::padCopy(std::string_view(fileName.data(), fileName.size()), directory);
    std::vector<char> name(fileName.size() + 1, ' ');  // room for the zero after a name that fills the variable
    YYSplitPath(directory, std::span<char>(name.data(), fileName.size()));
    std::string folder(vl::platformText(std::string_view(directory.data(), directory.size())));
    if (folder.empty()) {
        std::error_code ec;
        folder = fs::current_path(ec).string();
    }
    std::string caption(vl::trimmed(title.substr(0, std::min(title.size(), kTitleLength))));
    if (caption.empty()) caption = "Select File";
    int answer = 2, error = 0, extendedError = 0;
    YYFileDialog(filterId, filterIndex, flags, answer, error, extendedError, caption, name, folder, filterText);
    vl::setLastAnswer(answer);
    if (answer == 1) {
        // Several files: everything up to the pair of zeros; one file: up to its zero.
        std::string_view chosen(name.data(), name.size());
        if (flags & FileMultiple) {
            chosen = chosen.substr(0, chosen.find(std::string_view("\0\0", 2)));
        } else {
            chosen = vl::untilZero(chosen);
        }
        vl::padCopy(chosen, fileName);
    } else if (error > 0) {
        if (error == ToolkitError::CommonDialogFailed) vl::setCommonDialogError(extendedError);
        YYErrorReport(error, "WSelectFile");
    }
    if (refresh) modalRefreshEnd();
}

void WSelectFileEntry(std::string_view filter, std::optional<int> flags, std::span<char> fileName,
                      std::optional<std::string_view> title, int* filterIndex) {
    const std::string caption(title ? vl::trimmed(title->substr(0, std::min(title->size(), kTitleLength))) : " ");
    const std::string_view text = vl::trimmed(filter.substr(0, std::min(filter.size(), kFilterLength)));
    int index = filterIndex ? *filterIndex : 1;
    WSelectFile(-1, text, flags.value_or(0), fileName, caption, index, 1);
    if (filterIndex) *filterIndex = index;
}
