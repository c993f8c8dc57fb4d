#include "toolkit/core/desktop/whelp.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/desktop/launcher.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"

namespace {

enum class HelpKind { Close, CompiledTopic, HelpFile, CompiledHelp, WebPage, HtmlFile, Document, Unknown };

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool endsWith(std::string_view s, std::string_view e) { return s.size() >= e.size() && s.substr(s.size() - e.size()) == e; }

HelpKind classify(std::string_view lower) {
    if (lower.empty()) return HelpKind::Close;
    if (startsWith(lower, "ms-its:") && lower.find(".chm::/") != std::string_view::npos) return HelpKind::CompiledTopic;
    if (endsWith(lower, ".hlp")) return HelpKind::HelpFile;
    if (endsWith(lower, ".chm") || endsWith(lower, ".col")) return HelpKind::CompiledHelp;
    if (startsWith(lower, "http://") || startsWith(lower, "https://")) return HelpKind::WebPage;
    if (endsWith(lower, ".htm") || endsWith(lower, ".html")) return HelpKind::HtmlFile;
    if (endsWith(lower, ".pdf")) return HelpKind::Document;
    return HelpKind::Unknown;
}

std::string fullPath(std::string_view name) {
    char buffer[4096];
    IOsFullPathname(name, buffer);
    return std::string(vl::trimmed(std::string_view(buffer, sizeof buffer)));
}

// The help file under its name in the current directory, else beside the program; empty when
// it is in neither place.
std::string locate(std::string_view name) {
    std::string path = fullPath(name);
    if (IOsFileExists(path)) return path;
    char program[4096];
    IOsArgument(0, program);
    std::string beside = fullPath(vl::trimmed(std::string_view(program, sizeof program)));
    beside.erase(beside.rfind('/') + 1);
    beside += name;
    return IOsFileExists(beside) ? beside : std::string();
}

}  // namespace

void YYBrowserShow(int command, int topic, int& error, std::string_view address, std::string_view topicText) {
    // Commands 2 and 4 anchor only in browsers known by name; the desktop's is not known, so
    // they go as 1 (a file) and 3 (an address).
    const bool file = command == 1 || command == 2;
    std::string url = file ? "file://" + std::string(address) : std::string(address);
    if (topic > 0) url += "#" + std::string(topicText);
    error = plat::launcher().openUrl(url) ? 0 : ToolkitError::HelpViewerFailed;
}

void YYDocumentShow(int& error, std::string_view path) {
    if (!IOsFileExists(path)) {
        error = ToolkitError::FileOpenFailed;
        return;
    }
    error = plat::launcher().openUrl("file://" + std::string(path)) ? 0 : ToolkitError::HelpViewerFailed;
}

// The help opens in programs of the desktop that the user closes; nothing is left to close.
void YYHelpClose() {}

// Help files have no viewer of their own here: they open in the desktop's program for them,
// which is told no topic, so the option and mode (requests of the old viewers) change nothing.
void WHelpFile(std::string_view name, int topic, std::string_view topicText, int, int) {
    // The help opens under the name as passed (its trailing blanks cut, as for every text the
    // system is given); the tests look at a lower-case copy without its blanks at either end.
    const std::string_view passed = vl::trimmed(name);
    const std::size_t lead = std::min(passed.find_first_not_of(' '), passed.size());
    std::string lower(passed.substr(lead, 2048));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const HelpKind kind = classify(lower);
    int error = 0;
    std::string file;
    switch (kind) {
        case HelpKind::Close: YYHelpClose(); return;
        case HelpKind::Unknown: YYErrorReport(ToolkitError::BadHelpExtension, "WHelpFile"); return;
        case HelpKind::WebPage: YYBrowserShow(3, topic, error, passed, topicText); break;
        case HelpKind::CompiledTopic: {
            // The compiled help file the address names.
            const std::size_t end = lower.find("::/");
            file = locate(passed.substr(lead + 7, end - 7));
            if (file.empty()) error = ToolkitError::FileOpenFailed;
            else YYDocumentShow(error, file);
            break;
        }
        case HelpKind::HtmlFile:
            file = locate(startsWith(lower, "file://") ? passed.substr(lead + 7) : passed);
            if (file.empty()) error = ToolkitError::FileOpenFailed;
            else YYBrowserShow(1, topic, error, file, topicText);
            break;
        case HelpKind::HelpFile: case HelpKind::CompiledHelp: case HelpKind::Document:
            file = locate(passed);
            if (file.empty()) error = ToolkitError::FileOpenFailed;
            else YYDocumentShow(error, file);
            break;
    }
    if (error) YYErrorReport(error, "WHelpFile");
}

void WHelpTopic(std::string_view name, std::optional<int> topic, std::optional<int> option) {
    const int t = topic.value_or(-1);
    std::string text = vl::formatInteger(t, "(I11)").value_or("");
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    WHelpFile(name, t, text, option.value_or(0), 1);
}
