// Feeds arbitrary text to the toolkit's number parsers and the text model's field readers: no
// crash or sanitizer report, and every double the parser yields, written by "(ES24.14)", reads
// back without an error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/textmodelfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringtonumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        WErrorReportMode(0);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int i = 0;
    float f = 0;
    double d = 0;
    IStringToInteger(text, i);
    IStringToReal(text, f);
    WInfoError(InfoError::LastError);  // clears the last error
    IStringToDouble(text, d);
    if (WInfoError(InfoError::LastError) == 0) {
        if (!std::isfinite(d)) std::abort();
        const auto field = vl::formatReal(d, "(ES24.14)");
        double back = 0;
        IStringToDouble(*field, back);
        if (WInfoError(InfoError::LastError) != 0) std::abort();
    }
    double field = 0;
    int whole = 0;
    textmodel::parseRealField(text, textmodel::REALDECIMALS, field);
    textmodel::parseIntegerField(text, whole);
    return 0;
}
