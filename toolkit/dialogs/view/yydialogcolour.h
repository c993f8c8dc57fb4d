#pragma once
// Colours of fields: the foreground and background entries of the field record (red + 256
// green + 65536 blue, -1 the system colour) and the rule that turns them into what the field
// is drawn with.
#include <optional>

#include "toolkit/dialogs/table/dialogrecord.h"

// Stores the colours (-2 leaves an entry as it is) and redraws the field; BadField when the
// current dialog has no such field.
void YYDialogColour(int fieldId, int foreground, int background, int& error);
void YYFieldSetColours(Field& f, int foreground, int background);

// The system colours the rule falls back on.
enum class SystemColour { None, ButtonText, WindowText, ButtonFace, Window };

// What a field is drawn with: the text colour and the background (a colour or a system
// colour); `defaults` when neither entry is set, and the dialog's own colours apply.
struct FieldColours {
    bool defaults = true;
    int text = -1;
    SystemColour textSystem = SystemColour::None;
    int background = -1;
    SystemColour backgroundSystem = SystemColour::None;
};
// Push buttons fall back on the button colours; statics, check boxes, radio buttons, group
// boxes and read-only or disabled edits on button-face backgrounds; other fields on the
// window colours. Tree views keep their own colours.
FieldColours fieldColours(const Field& f);
// The background the platform draws a field on (-1: its own colours): the field's colour, or with
// only a foreground colour the button face the rule gives a read-only or disabled edit. The
// platform's own colours are the rule's for every other field.
int drawnBackground(const Field& f);

// The public routine: an omitted colour stays as it was; failures are reported under its name.
void WDialogColour(int fieldId, std::optional<int> foreground = std::nullopt, std::optional<int> background = std::nullopt);
