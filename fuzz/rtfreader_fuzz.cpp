// Feeds arbitrary bytes to the rich-text reader: it must refuse or read them without a crash, a
// leak or a sanitizer report, and what it reads must write out as 7-bit rich text that reads
// back as as many paragraphs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/editor/rtfreader.h"
#include "toolkit/editor/rtfwriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RtfReadResult first = readRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!first.ok) return 0;
    const std::string file = writeRtf(first.paragraphs, {});
    for (char c : file)
        if (static_cast<unsigned char>(c) >= 128) std::abort();
    const RtfReadResult again = readRtf(file);
    if (!again.ok || again.paragraphs.size() != first.paragraphs.size()) std::abort();
    return 0;
}
