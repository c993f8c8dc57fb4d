/*
 * Tests the registry calls, which keep keys and typed values in a text file below the
 * configuration directory. Most tests write with IOsRegistryPut, read back with IOsRegistryGet,
 * and then check the type, the length, the blank-padded buffer and the error state. A negative
 * type reports something missing, while WInfoError reports real failures such as a bad root. The
 * last test works through a handle from YYRegistryKeyOpen, which has to stay open for listing and
 * deleting keys.
 */
#include "toolkit/base/registry.h"

#include <cerrno>
#include <cstring>

#include "toolkit/base/stringutils.h"

#include "sandbox.h"

namespace {

// Sandbox points XDG_CONFIG_HOME into a new directory for each test, so a test starts without a
// store and sees just what it writes itself.
class Registry : public Sandbox {
protected:
    static constexpr const char* recent = "HKEY_CURRENT_USER\\Software\\Quellmar\\Tarnwik";
};

TEST_F(Registry, TheStoreLivesUnderTheConfigurationDirectory) {
    EXPECT_EQ(vl::settingsStorePath(), (dir / "config/vellisont/registry.conf").string());
    // Without XDG_CONFIG_HOME the path falls back to .config under HOME. A relative value, set
    // next, is ignored in the same way. TearDown puts the user's own setting back.
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(vl::settingsStorePath(), (dir / "home/.config/vellisont/registry.conf").string());
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    EXPECT_EQ(vl::settingsStorePath(), (dir / "home/.config/vellisont/registry.conf").string());
}

TEST_F(Registry, ValuesComeBackAsWritten) {
    char value[256];
    int type = 0;
    // Starts at -1 so that the expected 0 can only come from the call.
    int length = -1;
    // A missing key, then a missing value: no error, the type tells.
    IOsRegistryGet(recent, value, "RecentFile1", &type, &length);
    // Type -1 means that the key is missing, -2 that the key exists but the value does not. The
    // buffer is blanked in the first case too, so no old content is left in it.
    EXPECT_EQ(type, -1);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(std::string(value, 256), std::string(256, ' '));
    IOsRegistryPut(recent, "", "RecentFile1");
    IOsRegistryGet(recent, value, "RecentFile2", &type, &length);
    EXPECT_EQ(type, -2);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(WInfoError(1), 0);

    // An empty string exists and is empty; keys on the path were created on the way.
    IOsRegistryGet(recent, value, "RecentFile1", &type, &length);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(length, 0);
    // Nothing was put into Quellmar itself, so -2 instead of -1 proves that the key was created on
    // the way. The short root name and the changed case reach the same key.
    IOsRegistryGet("HKCU\\software\\QUELLMAR", value, "x", &type);
    EXPECT_EQ(type, -2);

    // Value names ignore case: this replaces the empty RecentFile1 from above, and the read below
    // asks for it in capitals.
    IOsRegistryPut(recent, "/home/u/my project.grp", "recentfile1");
    IOsRegistryPut(recent, "ten chars!", "RecentFile2");
    // Trailing blanks belong to the value. The padded buffer cannot show them, but the length of 6
    // does.
    IOsRegistryPut(recent, "tail  ", "Blanks");
    // Without a value name the text becomes the key's default value, read below with {}. The
    // blanks after the key name are dropped, so this is the same key as recent.
    IOsRegistryPut("hkcu\\Software\\Quellmar\\Tarnwik  ", "default");
    const int number = 0x01020304;
    // Type 4 takes the four raw bytes of the int. They are copied back with memcpy, so the check
    // holds for either byte order.
    IOsRegistryPut(recent, std::string_view(reinterpret_cast<const char*>(&number), 4), "Number", 4);
    IOsRegistryPut(recent, "line\nwith \"quotes\" and 100%", "Odd");

    IOsRegistryGet(recent, value, "RECENTFILE1", &type, &length);
    EXPECT_EQ(std::string(vl::trimmed(std::string_view(value, 256))), "/home/u/my project.grp");
    EXPECT_EQ(length, 22);
    IOsRegistryGet(recent, value, "RecentFile2", &type, &length);
    EXPECT_EQ(std::string(value, 256), "ten chars!" + std::string(246, ' '));
    EXPECT_EQ(type, 1);
    EXPECT_EQ(length, 10);
    IOsRegistryGet(recent, value, "Blanks", &type, &length);
    EXPECT_EQ(length, 6);
    IOsRegistryGet(recent, value, {}, &type, &length);
    EXPECT_EQ(std::string(value, 7), "default");
    IOsRegistryGet(recent, value, "Number", &type, &length);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(length, 4);
    int back = 0;
    std::memcpy(&back, value, 4);
    EXPECT_EQ(back, number);
    IOsRegistryGet(recent, value, "Odd", &type, &length);
    EXPECT_EQ(std::string(vl::trimmed(std::string_view(value, 256))), "line\nwith \"quotes\" and 100%");
    // Only type and length.
    IOsRegistryGet(recent, std::nullopt, "RecentFile2", &type, &length);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(WInfoError(1), 0);

    // The store is one text file, replaced whole: no temporary file stays behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "config/vellisont")) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "registry.conf");
    }
    EXPECT_EQ(files, 1);
    const std::string stored = harness::fileBytes(dir / "config/vellisont/registry.conf");
    EXPECT_NE(stored.find("[HKEY_CURRENT_USER\\Software\\Quellmar\\Tarnwik]\n"), std::string::npos);
    // The stored text ends in a zero character, written as %00, which the reported length of 10
    // leaves out.
    EXPECT_NE(stored.find("\"RecentFile2\"=1:\"ten chars!%00\"\n"), std::string::npos);
    // Line feed, quote and percent sign are stored as % and two hex digits, so a value stays on
    // one line and its closing quote is unambiguous.
    EXPECT_NE(stored.find("\"Odd\"=1:\"line%0Awith %22quotes%22 and 100%25%00\"\n"), std::string::npos);
}

TEST_F(Registry, LongValuesAndBadKeys) {
    // 300 characters do not fit into 256: error 1023 is set, yet the length is the full 300, which
    // tells a caller how much room is needed. Exactly 256 characters fit without error, because
    // the buffer needs no terminator.
    IOsRegistryPut(recent, std::string(300, 'a'), "Long");
    char value[256];
    int type = 0;
    int length = 0;
    IOsRegistryGet(recent, value, "Long", &type, &length);
    EXPECT_EQ(WInfoError(1), 1023);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(length, 300);
    IOsRegistryPut(recent, std::string(256, 'b'), "Full");
    IOsRegistryGet(recent, value, "Full", &type, &length);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(std::string(value, 256), std::string(256, 'b'));

    // A missing key under a valid root is no error. Below, an unknown root also gives type -1, but
    // with error 1050, for reading and writing alike.
    IOsRegistryGet("hklm\\Software\\Ostervane Pty Ltd\\Vellisont", value, "InstallDir", &type);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(WInfoError(1), 0);
    for (const char* bad : {"HKEY_LOCALMACHINE\\Software", "Software", "HKXX\\a"}) {
        // Reset so that the -1 below comes from this pass and not from the one before.
        type = 0;
        IOsRegistryGet(bad, value, "x", &type, &length);
        EXPECT_EQ(WInfoError(1), 1050) << bad;
        EXPECT_EQ(type, -1);
        EXPECT_EQ(std::string(value, 256), std::string(256, ' '));
        IOsRegistryPut(bad, "v", "x");
        EXPECT_EQ(WInfoError(1), 1050) << bad;
    }
    // Root names match in either case, long or short. A trailing blank is accepted, a leading one
    // gives -1.
    EXPECT_EQ(YYRegistryRoot("hkey_users"), 3);
    EXPECT_EQ(YYRegistryRoot("HKDD"), 6);
    EXPECT_EQ(YYRegistryRoot("HKEY_USERS "), 3);
    EXPECT_EQ(YYRegistryRoot(" HKCU"), -1);
}

TEST_F(Registry, AStoreThatCannotBeWrittenIsReported) {
    {
        // The inner block closes the file before the store is written. A plain file named config
        // keeps the directory below it from being created.
        std::ofstream blocker(dir / "config");  // a file where the directory should be
    }
    IOsRegistryPut(recent, "x", "RecentFile1");
    EXPECT_EQ(WInfoError(1), 13);
    EXPECT_NE(WInfoError(3), 0);
}

TEST_F(Registry, DamagedLinesLoseNothingElse) {
    std::filesystem::create_directories(dir / "config/vellisont");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the first read. Line ends are mixed on purpose.
    std::ofstream(dir / "config/vellisont/registry.conf") << "# hand edited\n"
                                                          << "\"Orphan\"=1:\"x%00\"\n"
                                                          << "[HKEY_CURRENT_USER\\A]\r\n"
                                                          << "\"Bad\"=1:\"%Z1\"\n"
                                                          << "garbage\n"
                                                          << "\"Good\"=1:\"kept%00\"\r\n";
    char value[10];
    int type = 0;
    IOsRegistryGet("HKCU\\A", value, "Good", &type);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(std::string(value, 4), "kept");
    // %Z1 is no valid escape, so this value counts as missing, while its key and the values after
    // it stay readable.
    IOsRegistryGet("HKCU\\A", value, "Bad", &type);
    EXPECT_EQ(type, -2);
    // A write replaces the whole file, so Good has to survive being read and written out again.
    IOsRegistryPut("HKCU\\A", "new", "Other");
    IOsRegistryGet("HKCU\\A", value, "Good", &type);
    EXPECT_EQ(type, 1);
}

}  // namespace

namespace {

TEST_F(Registry, KeysAreListedAndDeletedAndValuesDeleted) {
    // Creates Tarnwik on the way to Options, which puts Tarnwik before Other in the listing below.
    IOsRegistryPut("HKCU\\Software\\Quellmar\\Tarnwik\\Options", "1", "Units");
    IOsRegistryPut("HKCU\\Software\\Quellmar\\Tarnwik", "a", "RecentFile1");
    IOsRegistryPut("HKCU\\Software\\Quellmar\\Other", "b", "x");

    // 0 means not opened, for a missing key and an unknown root alike. Handles start at 1.
    EXPECT_EQ(YYRegistryKeyOpen("HKCU\\Software\\Nobody"), 0);
    EXPECT_EQ(YYRegistryKeyOpen("HKEY_CURRENTUSER\\Software"), 0);
    const int h = YYRegistryKeyOpen("hkcu\\software\\QUELLMAR");
    ASSERT_GE(h, 1);
    // Only the keys directly below, in the store's order; a name longer than the text is -2.
    char name[8];
    // Indexes count from 0, and 1 is returned past the last key. Names come back in their stored
    // case, padded with blanks: Tarnwik has 7 letters, so it fits 8 characters but not 5.
    EXPECT_EQ(YYRegistrySubkey(h, 0, name), 0);
    EXPECT_EQ(std::string(name, 8), "Tarnwik ");
    EXPECT_EQ(YYRegistrySubkey(h, 1, name), 0);
    EXPECT_EQ(std::string(name, 8), "Other   ");
    EXPECT_EQ(YYRegistrySubkey(h, 2, name), 1);
    char shortName[5];
    EXPECT_EQ(YYRegistrySubkey(h, 0, shortName), -2);

    // A key with keys below it stays; a missing key is the system's "no such file".
    EXPECT_EQ(YYRegistryKeyDelete(h, "Tarnwik"), ENOTEMPTY);
    EXPECT_EQ(YYRegistryKeyDelete(h, "Nobody"), ENOENT);
    EXPECT_EQ(YYRegistryKeyDelete(h, "Other"), 0);
    // Deleting Other moves the end of the list: index 1 was a key before and is now past the last
    // one.
    EXPECT_EQ(YYRegistrySubkey(h, 1, name), 1);

    // Deleting a value: 2 when the key cannot be opened, the system's code otherwise.
    EXPECT_EQ(YYRegistryValueDelete("HKCU\\Software\\Nobody", "x"), 2);
    EXPECT_EQ(YYRegistryValueDelete("NoRoot", "x"), 2);
    EXPECT_EQ(YYRegistryValueDelete("HKCU\\Software\\Quellmar\\Tarnwik", "Missing"), ENOENT);
    EXPECT_EQ(YYRegistryValueDelete("HKCU\\Software\\Quellmar\\Tarnwik", "recentfile1"), 0);
    int type = 0;
    // Type -2, not -1: deleting the value leaves its key in place.
    IOsRegistryGet("HKCU\\Software\\Quellmar\\Tarnwik", std::nullopt, "RecentFile1", &type);
    EXPECT_EQ(type, -2);

    YYRegistryKeyClose(h);
    EXPECT_EQ(YYRegistrySubkey(h, 0, name), -1);
    EXPECT_EQ(YYRegistryKeyDelete(h, "Tarnwik"), EBADF);
    YYRegistryKeyClose(h);  // closing twice does nothing
    // The failures above were told by return values alone, so the error state ends at 0.
    EXPECT_EQ(WInfoError(InfoError::LastError), 0);
}

}  // namespace
