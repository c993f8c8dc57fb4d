#pragma once
// Menu fields: combo boxes and list boxes holding a list of options, numbered from 1, of which
// one (or, in lists of several choices, any number) may be chosen. The program fills them from
// arrays of fixed-length texts and reads back the chosen option's number and text.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/dialogs/table/dialogrecord.h"

// Menu field kinds: 1 simple combo box, 2 editable drop-down combo box, 3 drop-down list,
// 4 list of one choice, 5 list of several choices, 6 list of extended choices.
void WDialogPutMenu(int field, std::span<const std::string> options, int count, int selection,
                    std::optional<std::string_view> text = std::nullopt);
// text: nullptr when not asked for; filled blank-padded.
void WDialogGetMenu(int field, int& selection, std::span<char>* text = nullptr);
void WDialogPutOption(int field, int selection);
// Option 0 on an editable combo box sets its edit text.
void WDialogPutMenuItem(int field, int option, std::string_view text);

// Window layer: options counted from 1; each returns the error number (0 success).
int YYMenuFieldKind(int field, int& kind);
int menuFieldKind(const Field& f);  // 0 for a field that is no menu
// The option whose text equals the text, case aside (as the user may type it); 0 none.
int menuOptionWithText(const Field& f, std::string_view text);
// The option a typed text names: one whose text equals it, case and blanks on either side aside,
// or, for a number, one that reads as the same number ("2" names "  2"); 0 none.
int menuOptionNamed(const Field& f, std::string_view text);
// A combo box with an edit (menu kinds 1 and 2).
bool isEditableCombo(const Field& f);
// The [Flags] bit of a combo box whose list only suggests: its edit also keeps a text that names
// no option (a font name, a size in points).
constexpr int FieldFlagAnyText = 16;
int YYMenuAddOption(int field, const std::string& text);
// Every text added after the options there are, the field shown once at the end (a list of
// hundreds of piles would otherwise lay its whole list out again at every option).
int YYMenuAddOptions(int field, std::span<const std::string> texts);
int YYMenuInsertOption(int field, int option, const std::string& text);  // before the option
int YYMenuDeleteOption(int field, int option);
// Inserts the new text before the option and deletes the old one; the choice is not restored.
int YYMenuReplaceOption(int field, int option, const std::string& text);
int YYMenuOptionCount(int field, int& count);
// Option 0 of an editable combo box: its edit text.
int YYMenuOptionText(int field, int option, std::string& text);
// -1 on a combo box takes the choice away without an error; any other number outside the
// options does the same with BadOptionNumber.
int YYMenuSetSelection(int field, int option);
// Combo boxes: chooses the option equal to the text (case aside), else shows the text.
int YYMenuSetEditText(int field, const std::string& text);
int YYMenuFirstVisible(int field, int& option);
int YYMenuSetFirstVisible(int field, int option);
// Lists of several choices.
int YYMenuOptionChosen(int field, int option, int& chosen);
int YYMenuChooseOption(int field, int option, int chosen);
int YYMenuChooseRange(int field, int first, int last, int chosen);
