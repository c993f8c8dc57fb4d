#pragma once
// The context menu of a grid: the block commands (cut, copy, paste, delete) with a block or a
// block on the clipboard, else the editor's text commands, each enabled as it can act.
#include "toolkit/dialogs/grid/model/gridrecord.h"

enum GridMenuCommand : int {
    GridCutBlock = 32122, GridCopyBlock = 32123, GridPasteBlock = 32124, GridClearBlock = 32125,
    GridEditUndo = 32221, GridEditCut = 32222, GridEditCopy = 32223, GridEditPaste = 32224,
    GridEditDelete = 32225, GridEditSelectAll = 32226,
};

// Opened on the editor (onEditor) or on the cell area, at a point of the screen.
void YYGridContextMenu(GridRecord& g, bool onEditor, int screenX, int screenY);
// A command of the menu carried out.
void YYGridMenuCommand(GridRecord& g, int id);
