// The input lock, its mirror and the withdrawal of results after a change, as one state table.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/inputlock.h"
#include "app/opendefaultwindowinput.h"
#include "app/shellhooks.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/report/savevellisontresultsintortf.h"
#include "tests/app/shellfixture.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

bool isReport(int n) {
    return YYWindowIsOpen(n) && WindowTable.frame(n)->title().find("Vellisont Output Report") != std::string::npos;
}

// What the lock sets, as it is after the lock: on window n, command id, enabled.
struct Command {
    int window, id, locked;
};
const std::vector<Command> commands = [] {
    std::vector<Command> c = {{0, 40040, 1}, {0, 40045, 1}, {0, 40146, 1}};
    for (int id : {40029, 40007, 40008, 40108, 40106, 40113, 40147, 40114, 40119, 40111, 40112, 40123,
                   40120})
        c.push_back({0, id, 0});
    for (int id : {40054, 40009, 40058, 40030, 40047, 40081, 40049, 40014, 40083, 40015, 40050, 40084, 40052, 40053,
                   40085, 40016, 40068, 40069, 40070, 40072, 40073, 40074, 40075, 40076, 40077, 40062, 40088, 40090,
                   40089})
        c.push_back({0, id, 1});
    for (int id : {40137, 40121, 40103, 40110, 40107, 40148}) c.push_back({1, id, 1});
    return c;
}();

struct Button {
    int dialog, field;
};
const Button buttons[] = {{223, 1261}, {223, 1262}, {223, 1522}, {182, 1202}, {182, 1192}, {182, 1519}, {182, 1525}};

class InputLock : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        shellHooks().WDialogTabState = [this](int field, int page, int state) { tabs.emplace_back(field, page, state); };
        writeProject("small.grp");
        start({"small.grp"});
        // The list panels, as the tab field holds them.
        WDialogLoad(223);
        WDialogLoad(182);
        tabs.clear();
    }
    static bool usable(const Button& b) {
        const Field* f = findDialogById(b.dialog)->field(b.field);
        return f->enabled && !f->readOnly;
    }
    void expectState(int locked, const char* what, bool pagesSet = true) {
        for (const Command& c : commands) {
            const int expected = (c.id == 40040 || c.id == 40045) ? 1 : (locked ? c.locked : 1 - c.locked);
            EXPECT_EQ(enabledOn(c.window, c.id), expected) << what << ": " << c.id << " on " << c.window;
        }
        for (const Button& b : buttons) EXPECT_EQ(usable(b), !locked) << what << ": " << b.field;
        std::vector<std::tuple<int, int, int>> pages;
        if (pagesSet) pages = {{1555, 223, 1 - locked}, {1555, 182, 1 - locked}};
        EXPECT_EQ(tabs, pages) << what;
        tabs.clear();
    }
    std::vector<std::tuple<int, int, int>> tabs;
};

TEST_F(InputLock, LockAndUnlockAreMirrorsButForSave) {
    LOCKVELLISONTINPUT();
    EXPECT_EQ(WindowTable.currentWindow, 1);
    expectState(1, "lock");
    UNLOCKVELLISONTINPUT();
    expectState(0, "unlock");
}

// The unlock offers every button of both lists, whatever the counts: a Delete for the one
// section or the last two piles, an Add for full lists (their routines refuse what they cannot).
TEST_F(InputLock, UnlockingOffersEveryListButtonWhateverTheCounts) {
    const struct {
        int sections, piles;
    } cases[] = {{1, 2}, {10, 500}};
    for (const auto& c : cases) {
        PILESECNUM = c.sections;
        PILEN = c.piles;
        LOCKVELLISONTINPUT();
        UNLOCKVELLISONTINPUT();
        for (const Button& b : buttons)
            EXPECT_TRUE(usable(b)) << c.sections << " sections, " << c.piles << " piles: " << b.field;
    }
}

// The comparison that finds a change drops the results and every result command goes; the input
// commands, the tab pages, Save and Unlock stay as the lock left them.
TEST_F(InputLock, AChangeWithdrawsEveryResultCommandAndShowsTheModel) {
    int builds = 0, views = 0;
    shellHooks().BUILDVELLISONT3DVIEW = [&] { ++builds; };
    shellHooks().VELLISONT3DVIEW = [&] { ++views; };
    for (int code : {11, 21, 111}) {
        // The comparison has dropped the results; the lock stays until Unlock.
        LOCKVELLISONTINPUT();
        tabs.clear();
        RESULTSFLAG = 0;
        RESETRESULTSTOOLBAR(code);
        for (const Command& c : commands) {
            const bool result = c.locked == 1 && c.id != 40040 && c.id != 40045 && c.id != 40146;
            EXPECT_EQ(enabledOn(c.window, c.id), result ? 0 : c.locked) << code << ": " << c.id;
        }
        EXPECT_TRUE(tabs.empty()) << code;
    }
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(views, 3);
}

// Dialog 156 and the cap contours are shown modeless beside the input, the report in its window:
// a withdrawal, the unlock, a failed run and another project close every result dialog and the
// report; no change leaves them.
TEST_F(InputLock, TheResultDialogsGoWithTheResults) {
    const auto shown = [](int dialog) {
        const Dialog* d = findDialogById(dialog);
        return d && d->record.shown;
    };
    const auto showResults = [] {
        for (int dialog : {156, 158}) {
            WDialogLoad(dialog);
            WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogModeless);
        }
    };
    const std::pair<const char*, std::function<void()>> withdrawals[] = {
        {"change", [] { RESETRESULTSTOOLBAR(21); }},
        {"unlock", UNLOCKVELLISONTINPUT},
        {"failed run", greyResultCommands},
        {"another project", [] { OPENDEFAULTWINDOWINPUT(1); }},
    };
    for (const auto& [what, withdraw] : withdrawals) {
        LOCKVELLISONTINPUT();
        showResults();
        SAVEVELLISONTRESULTSINTORTF();
        const int report = WindowTable.currentWindow;
        RESETRESULTSTOOLBAR(0);
        ASSERT_TRUE(shown(156) && shown(158)) << what;
        ASSERT_TRUE(isReport(report)) << what;
        withdraw();
        EXPECT_FALSE(shown(156)) << what;
        EXPECT_FALSE(shown(158)) << what;
        EXPECT_FALSE(YYWindowIsOpen(report)) << what;
    }
}

// A report closed by the engineer is not looked for again: the window that took its number
// afterwards stays when the results go.
TEST_F(InputLock, AWindowThatTookTheClosedReportsNumberStays) {
    LOCKVELLISONTINPUT();
    SAVEVELLISONTRESULTSINTORTF();
    const int report = WindowTable.currentWindow;
    ASSERT_TRUE(isReport(report));
    WindowCloseChild(report);
    int other = 0;
    WindowOpenChild(other, {.flags = 1, .title = "Bitmap viewer"});
    ASSERT_EQ(other, report);
    UNLOCKVELLISONTINPUT();
    EXPECT_TRUE(YYWindowIsOpen(other));
    WindowCloseChild(other);
}

TEST_F(InputLock, NoChangeOnlyWritesTheCode) {
    LOCKVELLISONTINPUT();
    tabs.clear();
    RESETRESULTSTOOLBAR(0);
    expectState(1, "after a reset with 0", false);
    const std::vector<std::string> lines = debugLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "CID ==0");
}

}  // namespace
