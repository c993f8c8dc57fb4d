#pragma once
// Tree-view fields: items in a hierarchy, each named by an integer id the program chooses. The
// window layer names items by id; the control's own items never leave it.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/windows/widget.h"
#include "toolkit/dialogs/table/dialogrecord.h"

// Refuse an id the tree holds already (on from the start).
extern bool TreeviewUniqueIds;

void WDialogTreeviewUniqueIds(int on);
// relation 1: a sibling just before the reference item, 3 its last child, other values a sibling
// just after it; an empty tree takes the item as its first root item whatever the reference.
void WDialogInsertTreeviewItem(int field, int reference, int relation, int id, std::string_view text);
// text: nullptr when not asked for; filled with the item's text, at most one character shorter
// than the text, blank-padded.
void WDialogGetTreeview(int field, int& id, std::span<char>* text = nullptr);
// State 1 collapses the branch, other states expand it.
void WDialogSetTreeviewState(int field, int id, int state);

// Window layer; each returns the error number (0 success): BadField a field that is no tree view,
// BadOptionNumber an id not in the tree.
int YYTreeviewInsert(int field, int reference, int relation, int id, const std::string& text);
int YYTreeviewDelete(int field, int id);  // with its children
int YYTreeviewSelect(int field, int id);
int YYTreeviewSetText(int field, int id, const std::string& text);
int YYTreeviewSetCheck(int field, int id, int checked);
int YYTreeviewGetCheck(int field, int id, int& checked);  // 1 unless it shows an unchecked box
// 2 expanded, 1 collapsed; NotBranch for an item without children.
int YYTreeviewGetState(int field, int id, int& state);
int YYTreeviewSetState(int field, int id, int state);
// The rectangle of the item's text on the screen; empty while it is not shown.
int YYTreeviewItemRect(int field, int id, plat::Rect& rect);
// The selected item's id and text; FieldValueUndefined when none is selected.
int YYTreeviewGetSelected(int field, int& id, std::string& text);

// Writes the tree of a field of the current dialog to an open toolkit file, one line per item
// depth-first: level, id, state (1 an expanded branch, plus 2 the selected item) and text
// (between double quotes unless the separator is a tab), and with option bit 8 (value 256) a
// check digit; lines end in CR LF.
int YYTreeviewWriteFile(int field, int handle, char separator, int options);
