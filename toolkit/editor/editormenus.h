#pragma once
// What an editor window offers for its commands: its menus, its shortcut tables, its toolbar
// with the tips of its buttons, and the status hints of its menu items.
#include <memory>
#include <string>

#include "platform/windows/menus.h"
#include "toolkit/editor/editorrecord.h"

// The Edit menu of the editor's options.
std::unique_ptr<plat::PopupMenu> editorEditMenu(const EditorRecord& r);
// The editor's File, Edit, Search, Format and View menus inserted in front of the bar; the
// record keeps where they are.
void editorInsertMenus(EditorRecord& r, plat::PopupMenu& bar);
// The editor's own keys (member 16) and the clipboard keys (member 18).
void editorBuildKeys(EditorRecord& r);
void editorBuildClipboardKeys(EditorRecord& r);
// The command of a key in a table; 0 none.
int editorKeyCommand(const std::vector<EditorKey>& table, int key, unsigned modifiers);
// The editor toolbar in window n's fifth toolbar slot; false when none was made.
bool editorMakeToolbar(EditorRecord& r);
// The tips of the editor toolbar's buttons into the window's button table (the editor's window
// is the menu window).
void editorRegisterTips(const EditorRecord& r);
// The status hint of a menu item id; empty when it has none.
std::string YYEditorHintText(int id);
