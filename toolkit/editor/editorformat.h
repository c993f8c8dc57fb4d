#pragma once
// The Format commands of an editable rich-text editor (font and colour dialogs, bold, italic,
// underline, bullets, alignment) on the selection or the word at the caret, and the states of
// the format buttons and Format menu items that follow the selection.
#include "platform/dialogs/editorcontrol.h"
#include "toolkit/editor/editorrecord.h"

// What a selection's characters have in common: the first character's format, and per
// attribute whether all characters share it.
struct SelectionFormat {
    plat::CharFormat first;
    bool face = true, size = true, bold = true, italic = true, underline = true, protect = true, colour = true;
};
// Of control positions from to to (exclusive); an empty range: the character before it, or at
// the caret the format it types with.
SelectionFormat editorSelectionFormat(const plat::EditorControl& e, int from, int to);
// The selection, or the word at the caret when the selection is empty (an empty range when the
// caret is in no word).
void editorFormatRange(const EditorRecord& r, int& from, int& to);

// Commands 32166 bold, 32167 italic, 32168 underline.
void YYEditorToggleEffect(EditorRecord& r, int command);
void YYEditorToggleBullet(EditorRecord& r);
// Commands 32163 left, 32164 centre, 32165 right.
void YYEditorAlign(EditorRecord& r, int command);
// Commands 32169 (text) and 32170 (background).
void YYEditorColourDialog(EditorRecord& r, bool text);
void YYEditorFontDialog(EditorRecord& r);
// The format buttons of the editor toolbar and the checks of the Format menu from the selection.
void YYEditorFormatState(EditorRecord& r);

// The shared colours of the editors' colour dialogs: the initial text and background colours,
// the last chosen, and 16 custom colours (the basic colours at start).
struct EditorColoursType {
    int text = 0;
    int background = 0xFFFFFF;
    std::array<int, 16> custom;
};
extern EditorColoursType EditorColours;

// The paragraphs touching text positions start to end of the current editor: numbering -1
// unchanged, 1 bullets, else none; alignment -1 unchanged, 0 left, 1 centre, 2 right (else
// left). Options bit 1: the control gives up the focus meanwhile. Errors NotEditor,
// FormatInPlainEditor.
void YYEditorParagraphFormat(int start, int end, int numbering, int alignment, int options);
