/*
 * Two independent debug-file reports: one turns the errno found on entry into text and also shows
 * it in a box, the other probes bitmap handles 1 to 50 and sums their sizes.
 */
#include "app/diagnostics.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <string>

#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/desktop/winfobitmap.h"

void REPORTWINERROR() {
    // Copied before any other call, since library calls below may overwrite errno.
    const int IWINERROR = errno;
    // Eleven characters just fit -2147483648, with no terminator, so the text is read by array
    // size.
    char code[11];
    IntegerToString(IWINERROR, code, "(I11)");
    IStringJustify(code, "L");
    char message[300];
    vl::padCopy("", message);
    YYMessageText(IWINERROR, message, 2);
    const std::string_view text = vl::trimmed({message, sizeof message});
    WMessageBox(0, 0, 1, "Error code : " + std::string(vl::trimmed({code, sizeof code})) + "\r" + std::string(text),
                "Windows Error");
    WDebugInteger("IWINERROR", IWINERROR);
    WDebugText(text);
}

void REPORTBITMAPSIZES() {
    WDebugText("*** Current bitmap dimensions");
    // Summed wide: fifty large bitmaps pass the range of the line's integer, which then says so.
    std::int64_t ITOTAL = 0;
    for (int IHBMP = 1; IHBMP <= 50; ++IHBMP) {
        const int IW = WInfoBitmap(IHBMP, InfoBitmap::Width);
        const int IH = WInfoBitmap(IHBMP, InfoBitmap::Height);
        if (IW == 0 || IH == 0) continue;
        WDebugInteger("Bitmap handle", IHBMP);
        WDebugInteger("Bitmap width ", IW);
        WDebugInteger("Bitmap height", IH);
        // Widening IW first keeps the whole product in 64 bits: 30000 x 20000 gives 2400000000
        // bytes, which the last line writes as 2147483647.
        ITOTAL += std::int64_t{IW} * IH * 4;
    }
    WDebugInteger("Total bitmap memory usage", static_cast<int>(std::min<std::int64_t>(ITOTAL, INT_MAX)));
    WDebugText("*****************************");
}
