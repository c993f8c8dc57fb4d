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

// An "&" of the path is shown as itself: as an access key it would drop out of the name shown.
std::string shownName(const std::string& path) {
    std::string text;
    for (char c : path) text += c == '&' ? std::string("&&") : std::string(1, c);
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
    if (RECENTFILECOUNT < 1) {
        WMenuSetState(IDM_RECENTFILES, 1, 0);
        return;
    }
    WMenuSetState(IDM_RECENTFILES, 1, 1);
    for (int i = 1; i <= RECENTFILECOUNT; ++i) {
        const int id = IDM_RECENTFILE1 - 1 + i;
        WMenuSetString(id, "&" + std::string(1, static_cast<char>('0' + i)) + " " + shownName(RECENTFILES(i).trimmed()));
        WMenuSetState(id, 2, i == 1 ? 1 : 0);
    }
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
