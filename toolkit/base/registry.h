#pragma once
// Registry values, addressed by a key text: a root name ("HKEY_CURRENT_USER" or "HKCU", any
// case, and the other predefined roots), "\" and a key path. The values are kept in the
// program's own settings store, a text file under $XDG_CONFIG_HOME/vellisont/ (or
// ~/.config/vellisont/), replaced atomically on every write. Key paths and value names compare
// without regard to case. Types: 1 string, 2 string with environment references (both kept
// with their terminating zero), any other type raw bytes.
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Reads a value: type -1 when the key does not exist, -2 when the value does not; for strings
// the length counts the characters without the zero and the text is blank-padded. A value longer
// than the text reports ReceiverTooSmall (type and length still tell its full size) and leaves the
// text blank. Without the value text only type and length are asked. An absent value name reads the
// key's default value.
void IOsRegistryGet(std::string_view key, std::optional<std::span<char>> value = std::nullopt,
                    std::string_view valueName = {}, int* type = nullptr, int* length = nullptr);
// Writes a value, creating the key path where missing. Strings are stored over the text's whole
// length, trailing blanks included, with a zero after them; other types as the text's bytes.
// A store that cannot be written reports 13 with the system's error code.
void IOsRegistryPut(std::string_view key, std::string_view value, std::string_view valueName = {}, int type = 1);
// The predefined root a root text names (0 classes root, 1 current user, 2 local machine, 3
// users, 4 performance data, 5 current configuration, 6 dynamic data), or -1.
int YYRegistryRoot(std::string_view root);

// Back ends offered beside the two routines (the program itself does not use them). A key opened
// for listing gives a handle from 1, or 0 when the key text names no root or no key.
int YYRegistryKeyOpen(std::string_view key);
// Closes a handle; a handle that is not open is ignored.
void YYRegistryKeyClose(int handle);
// Deletes the key subkey below an open key, with its values: 0, or the system's error code
// (ENOENT when the key does not exist, ENOTEMPTY when it still has keys below it, EBADF for a
// handle that is not open).
int YYRegistryKeyDelete(int handle, std::string_view subkey);
// The name of subkey i (from 0) of an open key into the text, blank-padded: 0 done, 1 no more
// subkeys, -2 the name does not fit the text, -1 any other failure (a handle that is not open).
int YYRegistrySubkey(int handle, int i, std::span<char> name);
// Deletes a value of a key: 2 when the key cannot be opened for writing (no root or no such key),
// else the system's code (0 deleted, ENOENT no such value, or why the store could not be written).
int YYRegistryValueDelete(std::string_view key, std::string_view valueName = {});

namespace vl {
// The file the settings store lives in.
std::string settingsStorePath();
}  // namespace vl
