/*
 * Counts the markers in one pass over a plot file, judging each line by the two letters at its
 * first nonblank character.
 */
#include "toolkit/output/imagefiles/yyplotmarkercount.h"

#include <algorithm>
#include <string_view>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/output/imagefiles/generalunit.h"

void YYPlotMarkerCount(GeneralUnit& unit, int& count) {
    const int mode = WInfoError(InfoError::ReportMode);
    WErrorReportMode(0);
    unit.rewind();
    count = 0;
    TextRecord record;
    int status = 0;
    while ((status = unit.read(record)) == 1) {
        // Only the first 10 characters of a line are looked at.
        std::string_view line(record.data(), 10);
        const int first = IStringFirstNonBlank(line);
        // first is 1-based. At 9 the mnemonic is the last two characters and rest is empty; at 10
        // the substr for rest would start past the end and throw.
        if (first == 0 || first > 9) continue;
        const std::string_view mnemonic = line.substr(first - 1, 2);
        const std::string_view rest = line.substr(first + 1);
        if (mnemonic == "SC") {
            int value = 0;
            if (IStringFirstNonBlank(rest) != 0) IStringToInteger(rest, value);
            if (value == -3) ++count;
        } else if (mnemonic == "CO" && (rest.empty() || rest[0] != ':')) {
            // Both quotes must lie within the 10 characters: in CO "3" they stand at 3 and 5, and
            // the text between is 3.
            const std::size_t open = line.find('"');
            const std::size_t shut = open == std::string_view::npos ? open : line.find('"', open + 1);
            if (shut != std::string_view::npos) {
                int value = 0;
                IStringToInteger(line.substr(open + 1, shut - open - 1), value);
                if (value == 3) ++count;
            }
        }
    }
    // Comes before the error report so that the report runs under the caller's mode.
    WErrorReportMode(mode);
    if (status < 0) {
        vl::setFileErrorCode(unit.status(), 1);
        YYErrorReport(ToolkitError::FileReadWriteFailed, "IGrFileInfo");
    }
    count = std::max(count, 1);
}
