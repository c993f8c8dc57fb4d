// Help launching and the file names the toolkit answers by code. A recording launcher stands
// in for the desktop: nothing is opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/desktop/whelp.h"
#include "toolkit/core/desktop/winfofilename.h"

namespace {

namespace fs = std::filesystem;

// An environment variable set for one test and put back afterwards.
class Variable {
public:
    // Without a value the variable is removed for the test. Only the pointer to the name is kept,
    // so the name must outlive the object, as a string literal does.
    Variable(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied at once, because setenv may invalidate the pointer getenv
        // returned.
        if (const char* v = std::getenv(name)) kept_ = v;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~Variable() {
        // A variable that was not set before is removed again rather than left empty, since the
        // two can mean different things to the code that reads it.
        if (kept_) setenv(name_, kept_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> kept_;
};

void touch(const fs::path& p) { std::ofstream(p) << "help\n"; }

class Help : public ToolkitWithLauncher {
protected:
    const std::string dir = fs::current_path().string();
};

TEST_F(Help, EachKindOfNameOpensItsTargetOrReportsWhyNot) {
    touch("Manual.PDF");
    touch("guide.htm");
    touch("tables.chm");
    const std::string guide = fs::current_path().string() + "/guide.htm";
    struct Case {
        std::string name;
        int topic;
        std::string opened;  // empty: nothing
        int error;
    };
    // "guide.htm" has 9 characters, so cutting them from the full path leaves the directory with
    // its slash. A topic of -1 adds no anchor, while 7 adds "#7". The test creates no notes.txt,
    // yet it gives 1031 and not 1: the kind of name is judged before the file is looked for.
    const Case cases[] = {
        {"Manual.PDF", -1, "file://" + guide.substr(0, guide.size() - 9) + "Manual.PDF", 0},
        {"Manual.PDF  ", -1, "file://" + guide.substr(0, guide.size() - 9) + "Manual.PDF", 0},
        {"  Manual.PDF", -1, "", 1},  // leading blanks belong to the name: no such file
        {"file://" + guide, 7, "file://" + guide + "#7", 0},
        {"guide.htm", -1, "file://" + guide, 0},
        {"https://example.org/piles/manual", -1, "https://example.org/piles/manual", 0},
        {"http://example.org/piles", 12, "http://example.org/piles#12", 0},
        {"tables.chm", 4, "file://" + guide.substr(0, guide.size() - 9) + "tables.chm", 0},  // topics not addressed
        {"ms-its:tables.chm::/loads.htm", -1, "file://" + guide.substr(0, guide.size() - 9) + "tables.chm", 0},
        {"notes.txt", -1, "", 1031},
        {"missing.pdf", -1, "", 1},
        {"ms-its:absent.chm::/a.htm", -1, "", 1},
        {"   ", -1, "", 0},
    };
    for (const Case& c : cases) {
        // The recorder is emptied for each case, so the comparison sees only what this call
        // opened.
        launcher.opened.clear();
        WHelpTopic(c.name, c.topic);
        // The blank name expects 0 directly after a case that gave 1, so an earlier error must not
        // linger.
        EXPECT_EQ(WInfoError(1), c.error) << c.name;
        if (c.opened.empty()) EXPECT_TRUE(launcher.opened.empty()) << c.name;
        else EXPECT_EQ(launcher.opened, std::vector<std::string>{c.opened}) << c.name;
    }
    launcher.refuseOpen = true;
    WHelpTopic("Manual.PDF");
    EXPECT_EQ(WInfoError(1), 1030);
}

// Commands 2 and 4 (anchored) go as 1 and 3 to a browser not known by name: a file is still
// addressed with "file://", an address as it stands.
TEST_F(Help, TheBrowserCommandsAddressFilesAndPagesByTheirKind) {
    struct Case {
        int command, topic;
        std::string opened;
    };
    const Case cases[] = {
        {1, -1, "file:///srv/help/guide.htm"},  {2, -1, "file:///srv/help/guide.htm"},
        {2, 7, "file:///srv/help/guide.htm#7"}, {3, 7, "/srv/help/guide.htm#7"},
        {4, -1, "/srv/help/guide.htm"},
    };
    for (const Case& c : cases) {
        launcher.opened.clear();
        int error = -1;
        // The topic is passed both as a number and as text. With -1 no anchor may appear, although
        // the text is then "-1".
        YYBrowserShow(c.command, c.topic, error, "/srv/help/guide.htm", std::to_string(c.topic));
        EXPECT_EQ(error, 0) << c.command;
        EXPECT_EQ(launcher.opened, std::vector<std::string>{c.opened}) << c.command << " " << c.topic;
    }
}

TEST_F(Help, AManualNotInTheCurrentDirectoryIsFoundBesideTheProgram) {
    // On Linux this link leads to the running test program, whose directory is the second place
    // searched.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // The process id keeps test runs at the same time from sharing a file, and makes it unlikely
    // that the current directory has one of that name.
    const std::string name = "Manual for Vellisont " + std::to_string(::getpid()) + ".pdf";
    const fs::path beside = program.parent_path() / name;
    touch(beside);
    WHelpTopic(name);
    // The launcher only records the request, so the file can go before the results are checked and
    // is not left beside the program.
    fs::remove(beside);
    EXPECT_EQ(WInfoError(1), 0);
    // The blanks inside the name reach the launcher as they are, not encoded as %20.
    EXPECT_EQ(launcher.opened, std::vector<std::string>{"file://" + beside.string()});
}

TEST_F(Help, FileNamesByCode) {
    Variable tmp("TMPDIR", dir);
    // With this variable removed, code 16 has to fall back to .local/share.
    Variable data("XDG_DATA_HOME", std::nullopt);
    struct Case {
        int code;
        std::string expected;
    };
    // Code 10 ends with a slash, codes 14 and 140 do not. Codes with no name to give, such as 99
    // and 101, answer blanks and set no error, as the check after the loop shows.
    const Case cases[] = {
        {3, "standard.chr"}, {4, ""}, {8, ""}, {9, "H"}, {10, dir + "/"}, {12, ""}, {14, dir},
        {16, dir + "/.local/share"}, {99, ""}, {105, dir + "/Documents"}, {140, dir}, {101, ""},
    };
    char name[300];
    for (const Case& c : cases) {
        WInfoFilename(c.code, name);
        // All 300 characters are compared, so anything left over from a longer earlier name would
        // fail.
        EXPECT_EQ(std::string(name, sizeof name), c.expected + std::string(sizeof name - c.expected.size(), ' ')) << c.code;
    }
    EXPECT_EQ(WInfoError(1), 0);
    {
        // The outer TMPDIR value returns when this block ends, and the short-variable check below
        // relies on it.
        Variable none("TMPDIR", std::nullopt);
        WInfoFilename(10, name);
        EXPECT_EQ(std::string(name, 5), "/tmp/");
        EXPECT_EQ(name[5], ' ');
    }
    // Too short a variable takes the beginning of the name.
    char shortName[4];
    WInfoFilename(10, shortName);
    EXPECT_EQ(std::string(shortName, 4), dir.substr(0, 4));
    EXPECT_EQ(WInfoError(1), 1023);
}

TEST_F(Help, ANewTemporaryNameStepsPastNamesInUse) {
    Variable tmp("TMPDIR", dir);
    char name[300];
    WInfoFilename(11, name);
    // The name is cut at the first blank, which works only while the directory's path contains
    // none.
    const std::string first(std::string_view(name, sizeof name).substr(0, std::string_view(name, sizeof name).find(' ')));
    // The length is the directory, a slash, "xx", ten digits and ".tmp". The test stops here if it
    // differs, because the positions used below depend on it.
    ASSERT_EQ(first.size(), dir.size() + 1 + 2 + 10 + 4) << first;
    EXPECT_EQ(first.substr(dir.size(), 3), "/xx");
    EXPECT_EQ(first.substr(first.size() - 4), ".tmp");
    const long long start = std::stoll(first.substr(dir.size() + 3, 10));
    // Occupy the names from there on for longer than the test takes.
    constexpr int kTaken = 3000;
    // If the first name had number 0000123456, the files 123456 to 126455 would be taken, and the
    // next name must be 126456 or higher.
    for (long long k = start; k < start + kTaken; ++k) {
        // Ten digits and the terminating NUL; the zero padding must match the toolkit's own names
        // or nothing would be occupied.
        char digits[11];
        std::snprintf(digits, sizeof digits, "%010lld", k);
        touch(dir + "/xx" + digits + ".tmp");
    }
    WInfoFilename(11, name);
    // The number is always ten digits wide here, so the second name is as long as the first.
    const std::string second(std::string_view(name, sizeof name).substr(0, first.size()));
    // Past the names in use: the tick count may itself have moved beyond them on a busy machine.
    EXPECT_GE(std::stoll(second.substr(dir.size() + 3, 10)), start + kTaken);
    // The toolkit only answers a free name; it does not create the file.
    EXPECT_FALSE(fs::exists(second));
}

}  // namespace
