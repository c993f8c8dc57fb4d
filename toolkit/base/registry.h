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

namespace vl {
// The file the settings store lives in.
std::string settingsStorePath();
}  // namespace vl
