/*
 * Emulates registry calls on top of one text file. A key text is split into a root and a path, the
 * root is brought to its full name, and the result is looked up in a list of keys loaded from the
 * file. Nothing of the store stays in memory between calls: a call that needs it parses the whole
 * file again, and a call that changes it writes the whole file back. The one state kept is the
 * table of open handles, which holds key paths, so a handle must come from YYRegistryKeyOpen
 * before subkeys can be listed or deleted through it.
 */
#include "toolkit/base/registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"

namespace {

// The row is the number YYRegistryRoot returns. The first column goes into the stored paths, so
// changing a name there would cut off the keys already saved under it; the second is only an
// accepted short form.
constexpr const char* rootNames[7][2] = {
    {"HKEY_CLASSES_ROOT", "HKCR"},     {"HKEY_CURRENT_USER", "HKCU"},   {"HKEY_LOCAL_MACHINE", "HKLM"},
    {"HKEY_USERS", "HKU"},             {"HKEY_PERFORMANCE_DATA", "HKPD"}, {"HKEY_CURRENT_CONFIG", "HKCC"},
    {"HKEY_DYN_DATA", "HKDD"},
};

// One named entry of a key. The type decides how the bytes are read back: types 1 and 2 end at
// their first zero, others count in full.
struct Value {
    std::string name;
    int type = 1;
    std::string data;  // strings with their terminating zero
};
// Keys form a flat list, not a tree: a subkey is simply another entry whose path is longer. The
// order is that of the file and is kept when saving.
struct Key {
    std::string path;  // the root's full name, "\" and the key path
    std::vector<Value> values;
};
using Store = std::vector<Key>;

// Folds only A to Z, independent of the locale, so bytes of UTF-8 letters must match exactly.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The pointer goes into the store's vector, so adding or erasing a key makes it invalid.
Key* findKey(Store& store, std::string_view path) {
    for (Key& k : store)
        if (sameText(k.path, path)) return &k;
    return nullptr;
}

Value* findValue(Key& key, std::string_view name) {
    for (Value& v : key.values)
        if (sameText(v.name, name)) return &v;
    return nullptr;
}

// The file holds one line per key, "[path]", and one per value, "name"=type:"data". Bytes that
// would break a line, quotes and "%" are written as %HH.
std::string encoded(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Without the unsigned type, bytes from 0x80 up could be negative and would not give two
        // clean hex digits. The two UTF-8 bytes C3 A9 come out as %C3%A9.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '%' || c == '"') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

// Reverses encoded. An escape cut short at the end or without two hex digits fails the whole text,
// and the caller then drops the line. The output may hold a partial result on failure.
bool decoded(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return false;
        const std::string hex(text.substr(i + 1, 2));
        char* end = nullptr;
        const long v = std::strtol(hex.c_str(), &end, 16);
        if (hex.size() != 2 || end != hex.c_str() + 2) return false;
        out += static_cast<char>(v);
        i += 2;
    }
    return true;
}

// A quoted field at the start of the text; the text moves past it.
bool readQuoted(std::string_view& text, std::string& out) {
    if (text.empty() || text[0] != '"') return false;
    // The first quote after the opening one must be the closing one, because encoded writes a
    // quote inside the text as %22.
    const std::size_t close = text.find('"', 1);
    if (close == std::string_view::npos || !decoded(text.substr(1, close - 1), out)) return false;
    text.remove_prefix(close + 1);
    return true;
}

// Lines that cannot be read are skipped, so one damaged line loses nothing else.
bool loadStore(const std::string& path, Store& store, int& osError) {
    store.clear();
    osError = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        osError = errno;
        // A missing file counts as success with no keys, so the first write can create it. Any
        // other open error returns false, which keeps the writing routines from replacing a store
        // they could not read. Callers must test the result, not osError, which stays ENOENT in
        // the first case.
        return osError == ENOENT;  // no store yet: empty
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            std::string keyPath;
            if (decoded(std::string_view(line).substr(1, line.size() - 2), keyPath) && !findKey(store, keyPath))
                store.push_back({keyPath, {}});
            continue;
        }
        std::string_view rest = line;
        Value v;
        // A value line looks like "Width"=1:"640%00", where %00 is the string's stored zero. The
        // checks take it apart from left to right, and rest always starts at the part not yet
        // read. The heading line that saveStore writes starts with neither a bracket nor a quote,
        // so it is passed over here.
        if (store.empty() || !readQuoted(rest, v.name) || rest.empty() || rest[0] != '=') continue;
        rest.remove_prefix(1);
        const std::size_t colon = rest.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string typeText(rest.substr(0, colon));
        char* end = nullptr;
        v.type = static_cast<int>(std::strtol(typeText.c_str(), &end, 10));
        rest.remove_prefix(colon + 1);
        // The type must be a complete decimal number and nothing may follow the closing quote.
        if (typeText.empty() || *end != '\0' || !readQuoted(rest, v.data) || !rest.empty()) continue;
        // When a name appears twice under a key, the later line wins, so names stay unique within
        // the key.
        if (Value* old = findValue(store.back(), v.name)) *old = v;
        else store.back().values.push_back(v);
    }
    return true;
}

// Written to a temporary file beside the store and renamed over it, so that the store is always
// either the old one or the new one.
int saveStore(const std::string& path, const Store& store) {
    // The text is built from the keys and values alone, so remarks added to the file by hand do
    // not survive the next save.
    std::string text = "# Settings of Vellisont: registry keys and their values. The program rewrites this file.\n";
    for (const Key& k : store) {
        text += "[" + encoded(k.path) + "]\n";
        for (const Value& v : k.values)
            text += "\"" + encoded(v.name) + "\"=" + std::to_string(v.type) + ":\"" + encoded(v.data) + "\"\n";
    }
    const std::filesystem::path directory = std::filesystem::path(path).parent_path();
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) return ec.value();
    // The temporary file lies in the store's own directory because rename replaces a file
    // atomically only within one file system.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno;
    int error = 0;
    std::size_t done = 0;
    while (done < text.size() && error == 0) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A write interrupted by a signal is tried again, and a short write continues from done. A
        // write of zero bytes is turned into EIO, since it would otherwise loop forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = n < 0 ? errno : EIO;
        else done += static_cast<std::size_t>(n);
    }
    if (error == 0 && ::fchmod(fd, 0600) != 0) error = errno;
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on a file with incomplete content.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // The descriptor is closed on the error path too, but a close error is kept only if no earlier
    // one is to be reported.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

// The root's full name and the key path of a key text; false when the root names no root.
bool splitKey(std::string_view key, std::string& fullPath, std::string& keyPath) {
    const std::size_t backslash = key.find('\\');
    if (backslash == std::string_view::npos) return false;
    const int root = YYRegistryRoot(key.substr(0, backslash));
    if (root < 0) return false;
    keyPath = std::string(vl::trimmed(key.substr(backslash + 1)));
    // Long and short root names meet in one stored form: "HKCU\Software\App" gives the key path
    // "Software\App" and the full path "HKEY_CURRENT_USER\Software\App". A root without a
    // backslash has been refused above.
    fullPath = std::string(rootNames[root][0]) + "\\" + keyPath;
    return true;
}

}  // namespace

namespace vl {
// Worked out on every call, so a change of the environment moves the store at once. A relative
// XDG_CONFIG_HOME is ignored; then HOME is tried, then the password database, and last /tmp.
std::string settingsStorePath() {
    std::string base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] == '\0') {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw != nullptr ? pw->pw_dir : "/tmp";
        }
        base = std::string(home) + "/.config";
    }
    return base + "/vellisont/registry.conf";
}
}  // namespace vl

int YYRegistryRoot(std::string_view root) {
    // The longest root name, HKEY_PERFORMANCE_DATA, has 21 characters. Both sides are padded to
    // that length, so blanks after the name do not matter in the comparison.
    char field[21];
    vl::padCopy(root, field);
    IStringUpperCase(field);
    const std::string_view text(field, sizeof field);
    for (int i = 0; i < 7; ++i)
        for (const char* name : rootNames[i]) {
            char padded[21];
            vl::padCopy(name, padded);
            if (text == std::string_view(padded, sizeof padded)) return i;
        }
    return -1;
}

void IOsRegistryGet(std::string_view key, std::optional<std::span<char>> value, std::string_view valueName,
                    int* type, int* length) {
    // These starting values and the blank text are what the caller gets on every path that ends
    // early. A bad key text, an unreadable store and a missing key thus all give type -1; only the
    // bad key text is reported.
    int foundType = -1;
    int foundLength = 0;
    if (value) vl::padCopy("", *value);
    std::string fullPath;
    std::string keyPath;
    Store store;
    int osError = 0;
    if (!splitKey(key, fullPath, keyPath)) {
        YYErrorReport(ToolkitError::BadRegistryKey, "IOsRegistryGet");
    } else if (loadStore(vl::settingsStorePath(), store, osError)) {
        if (Key* k = findKey(store, fullPath)) {
            foundType = -2;
            if (const Value* v = findValue(*k, vl::trimmed(valueName))) {
                foundType = v->type;
                const bool isString = v->type == 1 || v->type == 2;
                // A string's content ends before its first zero: "abc" is stored as four bytes and
                // gives length 3. Without a zero, find returns its largest value and min falls
                // back to the full size.
                const std::size_t content = isString ? std::min(v->data.find('\0'), v->data.size()) : v->data.size();
                foundLength = static_cast<int>(content);
                // For a string the extra 1 stands for the stored zero: five characters take six
                // bytes and still fit a text of five.
                if (value && v->data.size() > value->size() + 1)
                    YYErrorReport(ToolkitError::ReceiverTooSmall, "IOsRegistryGet");
                else if (value) vl::padCopy(std::string_view(v->data).substr(0, content), *value);
            }
        }
    }
    if (type) *type = foundType;
    if (length) *length = foundLength;
}

void IOsRegistryPut(std::string_view key, std::string_view value, std::string_view valueName, int type) {
    std::string fullPath;
    std::string keyPath;
    if (!splitKey(key, fullPath, keyPath)) {
        YYErrorReport(ToolkitError::BadRegistryKey, "IOsRegistryPut");
        return;
    }
    const std::string path = vl::settingsStorePath();
    Store store;
    int osError = 0;
    if (!loadStore(path, store, osError)) {
        vl::setSystemErrorCode(osError);
        YYErrorReport(ToolkitError::SystemError, "IOsRegistryPut");
        return;
    }
    // Every missing key on the path is created, as the registry does.
    const std::string root = fullPath.substr(0, fullPath.size() - keyPath.size());
    // For the key path "A\B\C" this adds "A" and then "A\B"; the full path follows below. The
    // levels between must be entries of their own, since subkeysOf lists only direct children and
    // would not reach "C" otherwise.
    for (std::size_t end = keyPath.find('\\'); end != std::string::npos; end = keyPath.find('\\', end + 1))
        if (end > 0 && !findKey(store, root + keyPath.substr(0, end))) store.push_back({root + keyPath.substr(0, end), {}});
    if (!findKey(store, fullPath)) store.push_back({fullPath, {}});
    // Looked up only now, after the last push_back, because adding a key can move the others in
    // memory.
    Key& k = *findKey(store, fullPath);
    Value v{std::string(vl::trimmed(valueName)), type, std::string(value)};
    if (type == 1 || type == 2) v.data += '\0';
    if (Value* old = findValue(k, v.name)) {
        // Only type and data change, so an existing value keeps the spelling of its name.
        old->type = v.type;
        old->data = v.data;
    } else {
        k.values.push_back(v);
    }
    if (const int error = saveStore(path, store)) {
        vl::setSystemErrorCode(error);
        YYErrorReport(ToolkitError::SystemError, "IOsRegistryPut");
    }
}

namespace {

// The keys opened for listing, by their full path; handle h is entry h - 1, empty when closed.
std::vector<std::string>& openKeys() {
    // Holds paths rather than pointers to keys, since every call loads a store of its own that is
    // gone when the call ends.
    static std::vector<std::string> keys;
    return keys;
}

// Turns a handle into its path, or null when it is out of range or closed. The pointer holds only
// until the handle table changes.
const std::string* openKey(int handle) {
    const auto& keys = openKeys();
    if (handle < 1 || handle > static_cast<int>(keys.size()) || keys[handle - 1].empty()) return nullptr;
    return &keys[handle - 1];
}

// The keys directly below a full path, in the store's order.
std::vector<const Key*> subkeysOf(const Store& store, std::string_view parent) {
    std::vector<const Key*> below;
    for (const Key& k : store) {
        const std::string_view path = k.path;
        // The size test leaves room for the backslash and at least one character, and must come
        // before path[parent.size()] is read. Below "HKEY_CURRENT_USER\A", the key "A\B" counts,
        // "AB" fails the backslash test and "A\B\C" has a further backslash.
        if (path.size() > parent.size() + 1 && sameText(path.substr(0, parent.size()), parent) &&
            path[parent.size()] == '\\' && path.find('\\', parent.size() + 1) == std::string_view::npos)
            below.push_back(&k);
    }
    return below;
}

}  // namespace

int YYRegistryKeyOpen(std::string_view key) {
    std::string fullPath;
    std::string keyPath;
    Store store;
    int osError = 0;
    if (!splitKey(key, fullPath, keyPath) || !loadStore(vl::settingsStorePath(), store, osError)) return 0;
    const Key* k = findKey(store, fullPath);
    if (k == nullptr) return 0;
    auto& keys = openKeys();
    // The first closed entry is used again, so a handle number kept after closing may later stand
    // for another key. Entries are never removed, which keeps the other handles' numbers valid.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].empty()) {
            keys[i] = k->path;
            return static_cast<int>(i) + 1;
        }
    keys.push_back(k->path);
    return static_cast<int>(keys.size());
}

void YYRegistryKeyClose(int handle) {
    if (openKey(handle) != nullptr) openKeys()[handle - 1].clear();
}

int YYRegistryKeyDelete(int handle, std::string_view subkey) {
    const std::string* parent = openKey(handle);
    if (parent == nullptr) return EBADF;
    const std::string path = vl::settingsStorePath();
    Store store;
    int osError = 0;
    if (!loadStore(path, store, osError)) return osError;
    const std::string fullPath = *parent + "\\" + std::string(vl::trimmed(subkey));
    Key* k = findKey(store, fullPath);
    if (k == nullptr) return ENOENT;
    // Refused because the list is flat: erasing the parent would leave its subkeys behind as
    // entries without a parent.
    if (!subkeysOf(store, k->path).empty()) return ENOTEMPTY;
    store.erase(store.begin() + (k - store.data()));
    return saveStore(path, store);
}

int YYRegistrySubkey(int handle, int i, std::span<char> name) {
    const std::string* parent = openKey(handle);
    if (parent == nullptr || i < 0) return -1;
    Store store;
    int osError = 0;
    if (!loadStore(vl::settingsStorePath(), store, osError)) return -1;
    // The list is built anew on each call, so the index counts the subkeys as they are now. After
    // subkey 0 is deleted, the former subkey 1 answers to 0; a loop that deletes while listing
    // must ask for the same index again.
    const std::vector<const Key*> below = subkeysOf(store, *parent);
    if (i >= static_cast<int>(below.size())) return 1;
    const std::string_view subkey = std::string_view(below[i]->path).substr(parent->size() + 1);
    if (subkey.size() > name.size()) return -2;
    vl::padCopy(subkey, name);
    return 0;
}

int YYRegistryValueDelete(std::string_view key, std::string_view valueName) {
    std::string fullPath;
    std::string keyPath;
    const std::string path = vl::settingsStorePath();
    Store store;
    int osError = 0;
    if (!splitKey(key, fullPath, keyPath) || !loadStore(path, store, osError)) return 2;
    Key* k = findKey(store, fullPath);
    if (k == nullptr) return 2;
    Value* v = findValue(*k, vl::trimmed(valueName));
    if (v == nullptr) return ENOENT;
    // Only the value goes; the key stays in the store even when this was its last one.
    k->values.erase(k->values.begin() + (v - k->values.data()));
    return saveStore(path, store);
}
