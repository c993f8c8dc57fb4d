/*
 * Finds file and folder names by code from the startup settings, the graphics layer, the
 * environment and the desktop's standard folders. WInfoFilename gathers the name in a string
 * first, so one copy and one length check at the end serve every code.
 */
#include "toolkit/core/desktop/winfofilename.h"

#include <cstdlib>

#include "platform/desktop/desktop.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"

namespace {

// The special folders by their system numbers, as far as the desktop has them.
std::string specialFolder(int number) {
    using F = plat::StandardFolder;
    struct Entry {
        int number;
        F folder;
    };
    // Different numbers may share a folder: 0 and 16 both give the desktop, 26 and 28 the data
    // folder.
    static constexpr Entry kFolders[] = {
        {0, F::Desktop},   {2, F::Applications}, {5, F::Documents}, {13, F::Music},   {14, F::Movies},
        {16, F::Desktop},  {20, F::Fonts},       {26, F::Data},      {28, F::Data},    {32, F::Cache},
        {39, F::Pictures}, {40, F::Home},
    };
    for (const Entry& e : kFolders)
        if (e.number == number) return plat::standardFolder(e.folder);
    return {};
}

std::string newTemporaryFile() {
    const std::string dir = temporaryDirectory();
    // The number starts at the tick count and steps past the names in use.
    for (long long number = IOsInfo(15);; number = (number + 1) % 10000000000LL) {
        // Tick 1234567 gives "xx0001234567.tmp". The wrap in the loop keeps the number within ten
        // digits. The file is not created here, so a second call before the caller creates it can
        // return the same name.
        const std::string name = dir + "xx" + vl::formatInteger(number, "(I10.10)").value_or("") + ".tmp";
        if (!IOsFileExists(name)) return name;
    }
}

}  // namespace

std::string temporaryDirectory() {
    const char* v = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, which also keeps dir non-empty for back() below.
    std::string dir = v && *v ? v : "/tmp";
    if (dir.back() != '/') dir += '/';
    return dir;
}

void WInfoFilename(int code, std::span<char> name) {
    std::string value;
    switch (code) {
        case 1: value = StartupSettings.imageDumpFile.trimmed(); break;
        case 2: value = StartupSettings.hardcopyOutputFile.trimmed(); break;
        case 3: value = StartupSettings.charsetFile.trimmed(); break;
        case 5: value = StartupSettings.charsetDirectory.trimmed(); break;
        case 7: value = StartupSettings.homeDirectory.trimmed(); break;
        case 9:
            value = graphicsHooks().strokeFontFile();
            if (value.empty()) value = "H";
            break;
        case 10: value = temporaryDirectory(); break;
        case 11: value = newTemporaryFile(); break;
        case 14: value = plat::standardFolder(plat::StandardFolder::Home); break;
        case 16: value = plat::standardFolder(plat::StandardFolder::Data); break;
        default:
            // Code 105 looks up number 5, the documents folder.
            if (code >= 100) value = specialFolder(code - 100);
            break;
    }
    vl::padCopy(value, name);
    if (value.size() > name.size()) YYErrorReport(ToolkitError::ReceiverTooSmall, "WInfoFilename");
}
