#include "toolkit/base/osservices.h"

#include <langinfo.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The locale's paper size as the toolkit's paper code, by its dimensions in millimetres.
int paperCode() {
#ifdef _NL_PAPER_HEIGHT
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    const auto width = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    struct Paper {
        int height, width, code;
    };
    static constexpr Paper papers[] = {{279, 216, 9}, {432, 279, 10}, {356, 216, 8}, {267, 184, 7}, {420, 297, 4},
                                       {210, 148, 6}, {364, 257, 21}, {257, 182, 22}, {353, 250, 15}};
    for (const Paper& p : papers)
        if (std::abs(p.height - height) <= 1 && std::abs(p.width - width) <= 1) return p.code;
#endif
    return 5;  // A4
}

bool usMeasurement() {
#ifdef _NL_MEASUREMENT_MEASUREMENT
    return nl_langinfo(_NL_MEASUREMENT_MEASUREMENT)[0] == 2;
#else
    return false;
#endif
}

}  // namespace

void YYSystemInfo(int code, int& value) {
    switch (code) {
        case 1: value = 6; break;
        case 7: case 19: value = 0; break;
        // The family of the full-featured platform: everything that asks for it is available.
        case 16: value = 4; break;
        case 17:
        case 21: {
            struct statvfs fs {};
            if (::statvfs(".", &fs) != 0) break;
            const double bytes = static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize);
            if (code == 21) value = static_cast<int>(std::min(bytes / 1048576.0, 2147483647.0));
            else value = bytes >= 2048.0 * 1048576.0 ? 2147155968 : static_cast<int>(bytes);
            break;
        }
        case 20: value = static_cast<unsigned char>(std::localeconv()->decimal_point[0]); break;
        case 24: value = usMeasurement() ? 1 : 3; break;
        case 25: value = 32; break;
        // A POSIX program always has its standard output, windowed or not.
        case 26: value = 3; break;
        case 101: value = paperCode(); break;
        default: break;
    }
}
