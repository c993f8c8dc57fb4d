#pragma once
// Deletes one file, or every file that matches a pattern ("*" and "?"); directories that match
// are left alone. A failure reports error 13 under "IOsDeleteFile" with the system's code
// (WInfoError 3); a pattern that matches nothing is such a failure.
#include <optional>
#include <string_view>

// exact odd: the name is taken as it stands; otherwise it is a pattern. A blank name does
// nothing.
void IOsDeleteFile(std::string_view name, std::optional<int> exact = std::nullopt);
