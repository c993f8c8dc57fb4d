#pragma once
// Menu item states and texts by command id, kept in step with the toolbar buttons of the same id,
// and the item operations the toolkit offers (delete, insert, own prompt).
#include <string_view>

// Property 1 enabled (state 1 enabled, 0 greyed), property 2 check mark (1 shown, 0 none).
void WMenuSetState(int commandId, int property, int state);
void YYMenuStateGet(int commandId, int property, int& state, int& error);
void YYMenuStateSet(int commandId, int property, int state, int& error);
// The item takes the text up to its first zero character, without trailing blanks.
void WMenuSetString(int commandId, std::string_view text);
void YYMenuStringSet(int commandId, int& error, std::string_view text);

void YYMenuItemDelete(int commandId, int& error);
// Offset 1 inserts before the reference item, 2 after it; new id 0 inserts a separator.
void YYMenuItemInsert(int referenceId, int offset, int newId, int& error, std::string_view text);
// An empty text removes the item's own prompt.
void YYMenuItemPromptSet(int commandId, int& error, std::string_view text);
