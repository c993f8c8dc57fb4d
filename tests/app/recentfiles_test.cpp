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

// The first run creates the four values; the project opened from the command line heads them, as
// one opened with File > Open would.
TEST_F(RecentFiles, TheFirstRunCreatesFourValuesHeadedByTheProjectOpened) {
    const std::string opened = INPUTFILENAME.trimmed();
    EXPECT_EQ(stored(1), opened);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(stored(i), "") << i;
    EXPECT_EQ(RECENTFILECOUNT, 4);
    EXPECT_TRUE(item(40020).enabled);
    EXPECT_EQ(item(40010).text, "&1 " + opened);
    EXPECT_TRUE(item(40010).checked);
    EXPECT_EQ(item(40011).text, "Empty");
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

TEST_F(RecentFiles, TheMenuShowsTheNamesWithTheirDigitsAndGreysTheEmptySlots) {
    PUTRECENTFILETOREGISTRY("other.grp");
    // Callers may leave the input pane current, which has no File menu.
    WindowSelect(1);
    GETRECENTFILETOREGISTRY();
    EXPECT_EQ(RECENTFILECOUNT, 4);
    EXPECT_TRUE(item(40020).enabled);
    const Item first = item(40010);
    EXPECT_EQ(first.text, "&1 other.grp");
    EXPECT_TRUE(first.enabled);
    // The check mark stays with the project open, which moved down; the first is not it.
    EXPECT_FALSE(first.checked);
    EXPECT_EQ(item(40011).text, "&2 " + INPUTFILENAME.trimmed());
    EXPECT_TRUE(item(40011).checked);
    // An empty slot shows no number and offers nothing.
    for (int id : {40012, 40013}) {
        const Item empty = item(id);
        EXPECT_EQ(empty.text, "Empty") << id;
        EXPECT_FALSE(empty.enabled) << id;
        EXPECT_FALSE(empty.checked) << id;
    }
    // With no project open (after New) no entry is checked.
    INPUTFILENAME = "";
    GETRECENTFILETOREGISTRY();
    for (int id : {40010, 40011}) EXPECT_FALSE(item(id).checked) << id;
}

TEST_F(RecentFiles, ALongPathIsShownWithItsMiddleLeftOut) {
    const std::string folder = "/" + std::string(250, 'f') + "/a&b";
    PUTRECENTFILETOREGISTRY(folder + "/quay.grp");
    GETRECENTFILETOREGISTRY();
    // The whole path is kept, and what is shown starts and ends as the path does.
    EXPECT_EQ(RECENTFILES(1).trimmed(), folder + "/quay.grp");
    EXPECT_EQ(stored(1), folder + "/quay.grp");
    const std::string shown = item(40010).text;
    EXPECT_EQ(shown.rfind("&1 /fff", 0), 0u) << shown;
    EXPECT_NE(shown.find("..."), std::string::npos) << shown;
    EXPECT_TRUE(shown.ends_with("/a&&b/quay.grp")) << shown;
    EXPECT_LT(shown.size(), 110u);
}

}  // namespace
