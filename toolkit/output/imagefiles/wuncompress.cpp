/*
 * Wraps zlib compression and decompression of byte arrays so that callers see only a length, while
 * failures go to the toolkit's error report. Both entry points treat a nonzero status alike: the
 * length is cleared first, then reportZlib passes on the status and routine name.
 */
#include "toolkit/output/imagefiles/wuncompress.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/output/imagefiles/yyzlibcompress.h"

namespace {

// The status is stored before the report is raised, so that the report finds it as its secondary
// value.
void reportZlib(int status, const char* routine) {
    vl::setSystemErrorCode(status);
    YYErrorReport(ToolkitError::ZlibFailed, routine);
}

}  // namespace

void WCompress(const std::uint8_t* source, std::uint8_t* destination, int sourceLength, int& destinationLength) {
    int status = 0;
    YYZlibCompress(source, destination, sourceLength, destinationLength, status);
    if (status == 0) return;
    destinationLength = 0;
    reportZlib(status, "WCompress");
}

void WUnCompress(const std::uint8_t* source, std::uint8_t* destination, int sourceLength, int& destinationLength) {
    int status = 0;
    YYZlibUncompress(source, destination, sourceLength, destinationLength, status);
    if (status == 0) return;
    destinationLength = 0;
    reportZlib(status, "WUnCompress");
}
