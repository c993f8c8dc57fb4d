// The recent-file list in the settings store and in the File menu.
#include <gtest/gtest.h>

#include <string>

#include "app/recentfiles.h"
#include "app/tovekguipara.h"
#include "tests/app/shellfixture.h"
#include "toolkit/base/registry.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bartable.h"
#include "toolkit/core/windowselect.h"

namespace {

class RecentFiles : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        writeProject("small.grp");
        start({"small.grp"});
    }
    static std::string stored(int i) {
        char text[256];
        int type = 0;
        IOsRegistryGet(RECENTFILEKEY, text, "RecentFile" + std::to_string(i), &type);
        return type < 0 ? "(missing)" : std::string(vl::trimmed({text, sizeof text}));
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

TEST_F(RecentFiles, TheFirstRunCreatesFourEmptyValuesAndGreysThePopup) {
    // The opening at start-up has read the list once.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(stored(i), "") << i;
    EXPECT_EQ(RECENTFILECOUNT, 0);
    EXPECT_FALSE(item(40020).enabled);
    EXPECT_EQ(item(40010).text, "Empty");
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

TEST_F(RecentFiles, TheMenuShowsTheNamesWithTheirDigitsAndChecksTheFirst) {
    PUTRECENTFILETOREGISTRY("small.grp");
    // Callers may leave the input pane current, which has no File menu.
    WindowSelect(1);
    GETRECENTFILETOREGISTRY();
    EXPECT_EQ(RECENTFILECOUNT, 4);
    EXPECT_TRUE(item(40020).enabled);
    const Item first = item(40010);
    EXPECT_EQ(first.text, "&1 small.grp");
    EXPECT_TRUE(first.checked);
    const Item second = item(40011);
    EXPECT_EQ(second.text, "&2");
    EXPECT_FALSE(second.checked);
    EXPECT_EQ(item(40013).text, "&4");
}

}  // namespace
