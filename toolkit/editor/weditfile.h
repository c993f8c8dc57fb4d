#pragma once
// WEditFile: turns the current child window into a text editor window, or loads a file into an
// editor window; YYEditorCreate is its body.
#include <optional>
#include <string>
#include <string_view>

struct WEditFileArgs {
    std::optional<std::string_view> fileName{};  // blank: none
    std::optional<int> mode{};                   // EditorMode, default 2
    std::optional<int> menu{};                   // an application menu behind the editor's, default none
    std::optional<int> flags{};                  // EditorFlags
    std::optional<int> font{};                   // EditorFont number, default 3
    std::optional<int> size{};                   // points, 0 (or negative) means 12
    std::optional<std::string_view> filters{};   // description and pattern, each ended by the separator
    std::optional<int> filterIndex{};
    std::optional<int> splitWindow{};            // an enclosing split window whose frames show the menu
    std::optional<std::string_view> fontName{};  // a face name: font number 5
    std::optional<int> characterSet{};
};
void WEditFile(const WEditFileArgs& a = {});

struct EditorCreateResult {
    int error = 0;
    bool toolbarMade = false;
};
EditorCreateResult YYEditorCreate(int mode, int menuId, int flags, int fontNumber, int fontSize, int filterIndex,
                                  int splitWindow, int characterSet, const std::string& fileName,
                                  const std::string& filterList, const std::string& fontName);
