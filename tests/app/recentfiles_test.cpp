// The recent-file list in the settings store and in the File menu.
#include <gtest/gtest.h>

#include <string>

#include "app/recentfiles.h"
#include "app/tovekguipara.h"
#include "model/vellisontunit.h"
#include "tests/app/shellfixture.h"
#include "toolkit/base/registry.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/windows/windowselect.h"

namespace {

class RecentFiles : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        writeProject("small.grp");
        start({"small.grp"});
    }
    static std::string stored(int i) {
        PathText text;
        int type = 0;
        IOsRegistryGet(RECENTFILEKEY, text.chars, "RecentFile" + std::to_string(i), &type);
        return type < 0 ? "(missing)" : text.trimmed();
    }
    struct Item {
        bool enabled = false, checked = false;
        std::string text;
    };
    static Item item(int id) {
        plat::PopupMenu* holder = nullptr;
        const int at = YYMenuFindItem(menuOf(0), id, holder);
        if (at < 0) return {false, false, "(none)"};
        return {holder->isEnabled(at), holder->isChecked(at), holder->text(at)};
    }
};

// The first run creates the four values empty and greys the popup: a project opened from the
// command line is not listed.
TEST_F(RecentFiles, TheFirstRunCreatesFourEmptyValuesAndGreysThePopup) {
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(stored(i), "") << i;
    EXPECT_EQ(RECENTFILECOUNT, 0);
    EXPECT_FALSE(item(40020).enabled);
    EXPECT_EQ(item(40010).text, "Empty");
    // The next reading finds the four values, blank ones too, and offers them.
    GETRECENTFILETOREGISTRY();
    EXPECT_EQ(RECENTFILECOUNT, 4);
    EXPECT_TRUE(item(40020).enabled);
    EXPECT_EQ(item(40010).text, "&1");  // the digit alone
    EXPECT_TRUE(item(40010).checked);
}

TEST_F(RecentFiles, AFileMovesToTheTopAndANewOneDropsTheFourth) {
    struct Case {
        std::string name;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"a", {"a", "b", "c", "d"}},    {"b", {"b", "a", "c", "d"}}, {"c", {"c", "a", "b", "d"}},
        {"d", {"d", "a", "b", "c"}},    {"e", {"e", "a", "b", "c"}}, {"c   ", {"c", "a", "b", "d"}},
        {"C", {"C", "a", "b", "c"}},
    };
    for (const Case& c : cases) {
        const char* before[] = {"a", "b", "c", "d"};
        for (int i = 1; i <= 4; ++i) RECENTFILES(i) = before[i - 1];
        PUTRECENTFILETOREGISTRY(c.name);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(RECENTFILES(i).trimmed(), c.after[i - 1]) << "'" << c.name << "' entry " << i;
            EXPECT_EQ(stored(i), c.after[i - 1]) << "'" << c.name << "' value " << i;
        }
    }
}

TEST_F(RecentFiles, TheMenuShowsEveryEntryWithItsDigitAndChecksTheFirst) {
    PUTRECENTFILETOREGISTRY("/quay/a&b.grp");
    // Callers may leave the input pane current, which has no File menu.
    WindowSelect(1);
    GETRECENTFILETOREGISTRY();
    EXPECT_EQ(RECENTFILECOUNT, 4);
    EXPECT_TRUE(item(40020).enabled);
    // An "&" of the name is shown, not taken as an access key.
    const Item expected[] = {{true, true, "&1 /quay/a&&b.grp"}, {true, false, "&2"}, {true, false, "&3"},
                             {true, false, "&4"}};
    for (int i = 0; i < 4; ++i) {
        const Item shown = item(40010 + i);
        EXPECT_EQ(shown.text, expected[i].text) << i;
        EXPECT_EQ(shown.enabled, expected[i].enabled) << i;
        EXPECT_EQ(shown.checked, expected[i].checked) << i;
    }
    // A long path is shown whole.
    const std::string longPath = "/" + std::string(240, 'f') + "/q.grp";
    PUTRECENTFILETOREGISTRY(longPath);
    GETRECENTFILETOREGISTRY();
    EXPECT_EQ(item(40010).text, "&1 " + longPath);
}

}  // namespace
