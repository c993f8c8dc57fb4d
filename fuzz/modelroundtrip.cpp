/*
 * Saves the model in memory and compares bytes to show that saving and reading agree. With the
 * accepted file at hand one save is enough; otherwise the saved bytes are decoded, applied to the
 * model and saved a second time. Any refusal or difference ends the process through fault.
 */
#include "modelroundtrip.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/openinputbinaryfile.h"
#include "model/saveinputbinaryfile.h"

namespace {

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "==ROUND TRIP== %s: %s\n", what, detail.c_str());
    std::abort();
}

std::string firstDifference(const std::string& a, const std::string& b) {
    // When one text is the beginning of the other, the byte reported is the length of the shorter.
    std::size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(k);
}

}  // namespace

void checkModelRoundTrip(std::string_view accepted) {
    std::string saved;
    FileStatus status = encodeProjectFile(saved);
    if (!status.ok) fault("the model does not save", status.message);
    // A file that saves to its own bytes reads back to them too: reading is the same work again.
    if (!accepted.empty()) {
        if (saved != accepted)
            fault("the project saves to other bytes than its file", firstDifference(std::string(accepted), saved));
        return;
    }
    ProjectFileData again;
    status = decodeProjectFile(saved, again);
    if (!status.ok) fault("the saved project is refused", status.message);
    // This overwrites the model in memory, so the second save shows what was read and not what was
    // there before.
    applyProjectFile(again);
    std::string resaved;
    status = encodeProjectFile(resaved);
    if (!status.ok) fault("the model read back does not save", status.message);
    if (resaved != saved) fault("the model read back saves to other bytes", firstDifference(saved, resaved));
}

AcceptedShare::~AcceptedShare() {
    // Without an input there is no share to print, and the division below would be by zero.
    if (inputs_ == 0) return;
    std::fprintf(stderr, "%s: accepted %llu of %llu inputs (%.1f %%)\n", reader_,
                 static_cast<unsigned long long>(accepted_), static_cast<unsigned long long>(inputs_),
                 100.0 * static_cast<double>(accepted_) / static_cast<double>(inputs_));
}
