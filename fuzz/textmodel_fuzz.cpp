// Feeds arbitrary bytes to the text model reader: it must refuse or accept them without a crash,
// a leak or a sanitizer report, and a file it accepts must go into the model safely.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/openinputtxtfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    decodeTextModel(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
