#include "toolkit/core/commondialogs/yypdfprintfile.h"

#include <climits>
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
    std::vector<char> name(PATH_MAX, ' ');  // a name as long as the system takes
    vl::padCopy(proposed, name);
    int index = 1, answer = 0, error = 0, extended = 0;
    YYFileDialog(-1, index, FileSave | FileAskFirst | FileFilterSuffix, answer, error, extended, "", name, "",
                 "PDF files (*.pdf)|*.pdf|");
    // The caller tells a cancelled question from a failed print by the answer.
    vl::setLastAnswer(answer);
    if (answer != 1 || error != 0) return false;
    file = std::string(vl::platformText(std::string_view(name.data(), name.size())));
    return !file.empty();
}
