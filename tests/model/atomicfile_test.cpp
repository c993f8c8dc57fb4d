// The save of a whole file: through symbolic links, into awkward folders and names, and never
// leaving a temporary file behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>

#include "toolkit/base/atomicfile.h"
#include "model/checkinputbinaryfilechange.h"
#include "model/openinputbinaryfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveinputtxtfile.h"
#include "projectfixture.h"

using namespace testproject;

namespace {

class AtomicSave : public ProjectTest {
protected:
    // Every entry of a folder, to see that no temporary file stayed.
    static std::vector<std::string> entries(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(AtomicSave, WritesThroughASymbolicLinkAndKeepsTheLink) {
    namespace fs = std::filesystem;
    fs::create_directory(dir.path() / "store");
    const std::string real = dir.file("store/quay.grp");
    harness::writeFileBytes(real, "old content");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink("store/quay.grp", dir.path() / "quay.grp");  // relative, as users make them

    fillEveryBlock();
    const FileStatus s = SAVEINPUTBINARYFILE(dir.file("quay.grp"));
    ASSERT_TRUE(s.ok) << s.message;
    EXPECT_TRUE(fs::is_symlink(dir.path() / "quay.grp"));
    EXPECT_EQ(fs::read_symlink(dir.path() / "quay.grp"), "store/quay.grp");
    EXPECT_NE(harness::fileBytes(real), "old content");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"quay.grp", "store"}));
    EXPECT_EQ(entries(dir.path() / "store"), std::vector<std::string>{"quay.grp"});

    DEFAULTNEWINPUTFILE();
    ASSERT_TRUE(OPENINPUTBINARYFILE(dir.file("quay.grp")).ok);
    EXPECT_EQ(PROJECTTITLE.trimmed(), "Quay wall, berth 4");
}

TEST_F(AtomicSave, LinkToAFileNotYetThereCreatesThatFile) {
    namespace fs = std::filesystem;
    fs::create_directory(dir.path() / "store");
    // A chain of two links, the last naming a file that does not exist yet.
    fs::create_symlink("store/next.grp", dir.path() / "first.grp");
    fs::create_symlink(dir.file("store/real.grp"), dir.path() / "store/next.grp");

    DEFAULTNEWINPUTFILE();
    const FileStatus s = SAVEINPUTBINARYFILE(dir.file("first.grp"));
    ASSERT_TRUE(s.ok) << s.message;
    EXPECT_TRUE(fs::is_symlink(dir.path() / "first.grp"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "store/next.grp"));
    EXPECT_EQ(harness::fileBytes(dir.file("store/real.grp")).size(), 1862u);

    // Links that name each other lead to no file: refused, nothing made.
    fs::create_symlink("loop-b.grp", dir.path() / "loop-a.grp");
    fs::create_symlink("loop-a.grp", dir.path() / "loop-b.grp");
    const FileStatus loop = SAVEINPUTBINARYFILE(dir.file("loop-a.grp"));
    EXPECT_FALSE(loop.ok);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "loop-a.grp"));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"first.grp", "loop-a.grp", "loop-b.grp", "store"}));
}

TEST_F(AtomicSave, LongNamesSpacesAndAccentsAreSavedAndOpened) {
    namespace fs = std::filesystem;
    // A name at the folder's limit of 255 bytes leaves no room for a suffix of the temporary file.
    const std::string longName = std::string(251, 'q') + ".grp";
    // Blanks inside the path and non-ASCII letters (UTF-8) are part of the name.
    const std::string folder = "Kai S\xc3\xbc" "d 4", name = "Br\xc3\xbc" "cke \xe2\x80\x93 Pfahl 7.grp";
    fs::create_directory(dir.path() / folder);
    const std::string accented = dir.file(folder + "/" + name);

    fillEveryBlock();
    for (const std::string& path : {dir.file(longName), accented}) {
        const FileStatus s = SAVEINPUTBINARYFILE(path);
        ASSERT_TRUE(s.ok) << s.message;
        DEFAULTNEWINPUTFILE();
        ASSERT_TRUE(OPENINPUTBINARYFILE(path).ok) << path;
        EXPECT_EQ(PROJECTTITLE.trimmed(), "Quay wall, berth 4");
        EXPECT_EQ(RESULTSFLAG, 1);
        int code = -1;
        CHECKINPUTBINARYFILECHANGE(path, code);
        EXPECT_EQ(code, 0) << path;
        EXPECT_TRUE(SAVEINPUTTXTFILE(companionFileName(path)).ok) << path;
    }
    // The change check leaves its diagnostic lines in the debug file of the current folder.
    const std::string longCompanion = std::string(251, 'q') + ".DAT";
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{folder, "debug", longCompanion, longName}));
    const std::string companion = "Br\xc3\xbc" "cke \xe2\x80\x93 Pfahl 7.DAT";
    EXPECT_EQ(entries(dir.path() / folder), (std::vector<std::string>{companion, name}));
}

TEST_F(AtomicSave, FolderThatTakesNoNewFileIsReportedAndTheFileKept) {
    namespace fs = std::filesystem;
    // The file may be written but its folder takes no new file, so no temporary file can be made:
    // the save is refused with a message that names the folder, and the file stays as it was.
    fs::create_directory(dir.path() / "shared");
    const std::string path = dir.file("shared/p.grp");
    harness::writeFileBytes(path, "old content");
    ::chmod(path.c_str(), 0666);
    ::chmod(dir.file("shared").c_str(), 0555);
    ::chmod(dir.path().c_str(), 0755);
    DEFAULTNEWINPUTFILE();
    const std::string folderNamed = "No new file can be made in the folder " + dir.file("shared") + ": Permission denied";

    if (::geteuid() != 0) {
        const FileStatus s = SAVEINPUTBINARYFILE(path);
        EXPECT_FALSE(s.ok);
        EXPECT_NE(s.message.find(folderNamed), std::string::npos) << s.message;
    } else {
        // An administrator may write anywhere: the save runs as an ordinary user in a child process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0 || ::access(path.c_str(), W_OK) != 0) ::_exit(77);
            const FileStatus s = SAVEINPUTBINARYFILE(path);
            ::_exit(s.ok ? 1 : s.message.find(folderNamed) == std::string::npos ? 2 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no ordinary user can reach the test folder";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save succeeded, 2: the message does not name the folder";
    }
    EXPECT_EQ(harness::fileBytes(path), "old content");
    EXPECT_EQ(entries(dir.path() / "shared"), std::vector<std::string>{"p.grp"});
}

// A refused save says the file on the disk has not been changed only where a file stands under the
// name: of a name that was free, or is a folder's, no file was kept. A value the project file
// cannot carry is told the same way, before anything is written.
TEST_F(AtomicSave, TheFileIsSaidUnchangedOnlyWhereOneStands) {
    namespace fs = std::filesystem;
    const std::string kept = "The file on the disk has not been changed.";
    const struct {
        const char* what;
        std::string name;
        std::function<void()> make;
        bool fileThere;
    } cases[] = {
        {"a read-only file", dir.file("locked.grp"),
         [&] {
             harness::writeFileBytes(dir.file("locked.grp"), "old content");
             ::chmod(dir.file("locked.grp").c_str(), 0444);
         },
         true},
        {"a link to a read-only file", dir.file("tolocked.grp"),
         [&] { fs::create_symlink("locked.grp", dir.path() / "tolocked.grp"); }, true},
        {"a folder's name", dir.file("quay.grp"), [&] { fs::create_directory(dir.path() / "quay.grp"); }, false},
        {"a name in a folder not there", dir.file("gone/p.grp"), [] {}, false},
        {"a link to a file in a folder not there", dir.file("dangling.grp"),
         [&] { fs::create_symlink("gone/p.grp", dir.path() / "dangling.grp"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const FileStatus s = writeFileAtomically(c.name, "new content");
        ASSERT_FALSE(s.ok);
        EXPECT_EQ(s.message.rfind("Could not save the file\r\n", 0), 0u) << s.message;
        EXPECT_EQ(s.message.find(kept) != std::string::npos, c.fileThere) << s.message;
    }
    DEFAULTNEWINPUTFILE();
    PILEN = 501;
    for (const auto& [name, fileThere] : {std::pair{dir.file("locked.grp"), true}, {dir.file("new.grp"), false}}) {
        const FileStatus s = SAVEINPUTBINARYFILE(name);
        ASSERT_FALSE(s.ok);
        EXPECT_NE(s.message.find("cannot carry"), std::string::npos) << s.message;
        EXPECT_EQ(s.message.find(kept) != std::string::npos, fileThere) << s.message;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "new.grp"));
}

TEST_F(AtomicSave, FullDiskIsReportedAndLeavesNoTemporaryFile) {
    const std::string path = dir.file("p.grp");
    harness::writeFileBytes(path, "old content");
    fillEveryBlock();

    PROJECTDATE = "07 Sep 2021";
    PROJECTTIME = "14:05:09";

    // A file size limit (ulimit -f) makes the disk "full" after 1000 bytes. Its signal, left at
    // its default, would end the process: the save must fail like any other instead.
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1000;
    ::signal(SIGXFSZ, SIG_DFL);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileStatus s = SAVEINPUTBINARYFILE(path);
    ::setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(s.ok);
    // The model keeps the date and time of its last save.
    EXPECT_EQ(PROJECTDATE.trimmed(), "07 Sep 2021");
    EXPECT_EQ(PROJECTTIME.trimmed(), "14:05:09");
    EXPECT_NE(s.message.find("File too large"), std::string::npos) << s.message;
    EXPECT_NE(s.message.find("The file on the disk has not been changed."), std::string::npos);
    EXPECT_EQ(harness::fileBytes(path), "old content");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"p.grp"});
}

// A save keeps the owner and group of a shared file (as an administrator may give any; an
// ordinary user keeps the group of which he is a member).
TEST_F(AtomicSave, OwnerAndGroupOfTheFileAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "only an administrator can make a file of another owner";
    const std::string path = dir.file("shared.grp");
    harness::writeFileBytes(path, "old content");
    ASSERT_EQ(::chown(path.c_str(), 1001, 1234), 0);
    ::chmod(path.c_str(), 0664);
    fillEveryBlock();
    const FileStatus s = SAVEINPUTBINARYFILE(path);
    ASSERT_TRUE(s.ok) << s.message;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1001u);
    EXPECT_EQ(st.st_gid, 1234u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_NE(harness::fileBytes(path), "old content");
}

// A file the user may not write is refused as such, not as read-only, and one whose owner the new
// file could not keep is refused with that reason; both stay as they were.
TEST_F(AtomicSave, FilesTheUserMayNotChangeAreRefusedWithTheReason) {
    namespace fs = std::filesystem;
    fs::create_directory(dir.path() / "shared");
    ::chmod(dir.file("shared").c_str(), 0777);
    ::chmod(dir.path().c_str(), 0755);
    const std::string theirs = dir.file("shared/theirs.grp"), open = dir.file("shared/open.grp");
    harness::writeFileBytes(theirs, "old content");
    harness::writeFileBytes(open, "old content");
    ::chmod(theirs.c_str(), 0644);
    ::chmod(open.c_str(), 0666);
    if (::geteuid() != 0) GTEST_SKIP() << "the files of another user are made by an administrator";
    ASSERT_EQ(::chown(theirs.c_str(), 1001, 1001), 0);
    ASSERT_EQ(::chown(open.c_str(), 1001, 1001), 0);
    DEFAULTNEWINPUTFILE();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
        const FileStatus a = SAVEINPUTBINARYFILE(theirs);
        if (a.ok || a.message.find("You may not write to this file: Permission denied.") == std::string::npos ||
            a.message.find("read-only") != std::string::npos)
            ::_exit(1);
        const FileStatus b = SAVEINPUTBINARYFILE(open);
        if (b.ok || b.message.find("The file belongs to user 1001 and group 1001, which the saved file could not keep") ==
                        std::string::npos)
            ::_exit(2);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the unwritable file, 2: the file of another owner";
    EXPECT_EQ(harness::fileBytes(theirs), "old content");
    EXPECT_EQ(harness::fileBytes(open), "old content");
    EXPECT_EQ(entries(dir.path() / "shared"), (std::vector<std::string>{"open.grp", "theirs.grp"}));
}

}  // namespace

namespace {

// A file written in parts: replaced once the last part is committed; a part that fails, or no
// commit at all, leaves the old file and no temporary file.
TEST_F(AtomicSave, AFileWrittenInPartsReplacesTheOldOneOnlyWhenCommitted) {
    const std::string path = dir.file("report.dat");
    harness::writeFileBytes(path, "old report");
    {
        AtomicFileWriter file;
        ASSERT_TRUE(file.open(path).ok);
        file.write("first part, ");
        EXPECT_EQ(harness::fileBytes(path), "old report");
    }
    EXPECT_EQ(harness::fileBytes(path), "old report");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"report.dat"});

    AtomicFileWriter file;
    ASSERT_TRUE(file.open(path).ok);
    for (const char* part : {"one ", "two ", "three"}) file.write(part);
    const FileStatus s = file.commit();
    ASSERT_TRUE(s.ok) << s.message;
    EXPECT_EQ(harness::fileBytes(path), "one two three");

    // A part beyond the file size limit fails, and the commit says so.
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1000;
    AtomicFileWriter full;
    ASSERT_TRUE(full.open(path).ok);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    full.write(std::string(600, 'a'));
    full.write(std::string(600, 'b'));
    full.write("end");
    const FileStatus failed = full.commit();
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.message.find("File too large"), std::string::npos) << failed.message;
    EXPECT_EQ(harness::fileBytes(path), "one two three");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"report.dat"});
}

}  // namespace
