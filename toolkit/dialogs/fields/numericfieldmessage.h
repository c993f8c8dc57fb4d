#pragma once
// What a numeric field (or a grid's numeric cell) says when it refuses something: a character
// typed, or a value it will not be left with. A beep alone is lost on a desktop without sound, so
// the field tells the user at the field what it takes; a refused value is told in the main
// window's status bar as well. A comma is never taken for a decimal point (1,500 reads as a
// thousand and a half to some and one and a half to others): the field says which character it
// takes instead.
#include <string>
#include <string_view>

#include "toolkit/dialogs/table/dialogrecord.h"

// The characters of a number's text that the readers of a field take; a real or double field
// takes no more (an integer field's 11 are fewer): a longer text would be read cut short, as
// another number.
inline constexpr int NumberTextLength = 255;

// The character a field of this class takes for a typed one ("e" becomes "E", "d" "D"), 0 none.
int numericClassChar(FieldClass cls, int ch);

// Whether the text, trimmed, is a number the field can hold: only characters it takes as typed,
// read without error, and within its type (a real within single precision, an integer whole and
// within 32 bits: "2.0" and "1E3" are, "1.5" is not). The number in value.
bool numericFieldReads(const Field& f, std::string_view text, double& value);

// "Use a point for decimals: 12.25" for "12,25" typed: the typed number with the field's decimal
// character where it reads so, else a number the field takes; or what else the field takes.
// Every other example is a number the field takes ("Enter a whole number: 30" for a range of 30
// to 500).
std::string refusedCharacterText(const Field& f, int ch, std::string_view typed = {});
// "The field takes at most 260 bytes: ...": what any field with a text limit says when typing or
// a paste would go past it. The limit is what the field's reader keeps, counted as the model and
// the files store the text (a byte for each plain letter, more for others), so the rest would be
// lost.
std::string textLimitText(const Field& f);
// "Enter a number from 25 to 100", from the field's range or, without one, its type's limits;
// for a text holding a character the field refuses, what that character's refusal says.
std::string refusedValueText(const Field& f, std::string_view text);

// Shows the message at the field (nothing when the field has no control on the screen).
void tellAtField(const Field& f, const std::string& text);
// As tellAtField, and in part 1 of the main window's status bar, until the field is left for
// good; dialogId names the field's dialog.
void tellRefusedValue(int dialogId, const Field& f, const std::string& text);
// A refused text that a button or the close box leaves behind: at the field and in the status
// bar, what was not stored, why, and the value the field keeps (its text); in the status bar in
// shorter words where the whole would not show. dialogId names the field's dialog: the note goes
// when a field takes a number, or when the dialog closes later than the button that left it.
void tellNotStored(int dialogId, const Field& f, const std::string& typed, const std::string& kept);
// The value was accepted: the status bar's message goes (unless something else was written
// there since).
void withdrawRefusedValue();
// A dialog was hidden: a refusal of a field no longer on the screen goes; so does a note of what
// was not stored, unless the dialog closed on the very button that left it.
void withdrawRefusalOfHiddenDialog();
// A dialog opens: a note of what was not stored goes, unless it was told in this very wait (the
// button that left it opened the dialog); it spoke of a dialog the user has left.
void withdrawNoteOfEarlierDialog();
