#include "toolkit/core/commondialogs/yypdfprintfile.h"

#include <climits>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/drawing/printers.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/selectfile.h"

bool YYPdfPrintFile(const std::string& device, std::string_view proposed, std::string& file) {
    file.clear();
    if (!plat::isPdfPrinter(device)) return true;
    if (device.size() > 4 && device.ends_with(".pdf")) {
        file = device;
        return true;
    }
    // The dialog starts in the proposed file's folder, else in the working one.
    const std::filesystem::path path(proposed);
    std::error_code e;
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : std::filesystem::current_path(e).string();
    std::vector<char> name(PATH_MAX, ' ');  // a name as long as the system takes
    vl::padCopy(path.filename().string(), name);
    int index = 1, answer = 0, error = 0, extended = 0;
    YYFileDialog(-1, index, FileSave | FileAskFirst | FileFilterSuffix, answer, error, extended, "Print to File", name,
                 folder, "PDF files (*.pdf)|*.pdf|");
    // The caller tells a cancelled question from a failed print by the answer.
    vl::setLastAnswer(answer);
    if (answer != 1 || error != 0) return false;
    file = std::string(vl::platformText(std::string_view(name.data(), name.size())));
    return !file.empty();
}
