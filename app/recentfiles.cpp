#include "app/recentfiles.h"

#include <string>

#include "app/resid.h"
#include "app/tovekguipara.h"
#include "model/vellisontunit.h"
#include "toolkit/base/registry.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/windows/windowselect.h"

namespace {

std::string valueName(int i) { return "RecentFile" + std::string(1, static_cast<char>('0' + i)); }

// A long path shown with its middle left out, so that the menu stays on the screen; the end,
// which names the file, is kept. An "&" of the path is shown as itself, not as an access key.
std::string shownName(const std::string& path) {
    const std::string shown = vl::shortenedInMiddle(path, 100, 30);
    std::string text;
    for (char c : shown) text += c == '&' ? std::string("&&") : std::string(1, c);
    return text;
}

}  // namespace

void GETRECENTFILETOREGISTRY() {
    // Some callers leave the input pane current, which holds no recent-file entries.
    WindowSelect(ROOTWINDOW);
    RECENTFILECOUNT = 0;
    for (int i = 1; i <= 4; ++i) {
        int type = 0;
        IOsRegistryGet(RECENTFILEKEY, RECENTFILES(i).chars, valueName(i), &type);
        if (type < 0) {
            RECENTFILES(i) = "";
            IOsRegistryPut(RECENTFILEKEY, "", valueName(i));
        } else {
            ++RECENTFILECOUNT;
        }
    }
    // The popup offers something only when a file is listed; a blank entry is greyed without a
    // number. The check mark stands on the project that is open, wherever it is listed, and on no
    // entry when the open project is not listed (a new one) or none is open.
    bool any = false;
    const std::string open = INPUTFILENAME.trimmed();
    for (int i = 1; i <= 4; ++i) {
        const int id = IDM_RECENTFILE1 - 1 + i;
        const std::string name = RECENTFILES(i).trimmed();
        any = any || !name.empty();
        WMenuSetString(id, name.empty() ? std::string("Empty")
                                        : "&" + std::string(1, static_cast<char>('0' + i)) + " " + shownName(name));
        WMenuSetState(id, 1, name.empty() ? 0 : 1);
        WMenuSetState(id, 2, !name.empty() && name == open ? 1 : 0);
    }
    WMenuSetState(IDM_RECENTFILES, 1, any ? 1 : 0);
}

void PUTRECENTFILETOREGISTRY(std::string_view INPUTFILENAME) {
    RECENTFILECOUNT = 4;
    const std::string name(vl::trimmed(INPUTFILENAME));
    int found = 5;  // none: the new name comes in and the fourth goes
    for (int i = 1; i <= 4 && found == 5; ++i)
        if (RECENTFILES(i).trimmed() == name) found = i;
    if (found == 5) {
        RECENTFILES(4) = name;
        found = 4;
    }
    // The entry found moves to the top; those above it move down one.
    const PathText top = RECENTFILES(found);
    for (int i = found; i > 1; --i) RECENTFILES(i) = RECENTFILES(i - 1);
    RECENTFILES(1) = top;
    for (int i = 1; i <= RECENTFILECOUNT; ++i) IOsRegistryPut(RECENTFILEKEY, RECENTFILES(i).trimmed(), valueName(i));
}
