#pragma once
// What the user does in a dialog, as the dialog layer sees it: the view's events update the
// model (text, check states, selections), run the field classes' own behaviours (Ctrl+A and
// Return in edits, trackbar selection keys, up-down presses, drawing-field mouse capture) and
// the dialog keyboard (Tab, radio arrows, Return, Escape, F1, mnemonics), and reach the
// dialog procedure as typed field events. A key that neither the fields nor the dialog use
// becomes a key message of the window the dialog is combined with.
#include <functional>
#include <string>

#include "platform/windows/widget.h"
#include "toolkit/dialogs/table/dialogrecord.h"

enum class FieldEventKind {
    Clicked,           // a button pressed (also 2 for Escape and the close box); value the up-down step
    Edited,            // text changed by the user
    SelectionChanged,  // value: the 1-based item, tab or tree entry, or the new position
    FieldChanged,      // a trackbar's selection changed by its keys
    FocusIn, FocusOut,
    Key,               // key, modifiers
    MouseMove, MouseDown, MouseUp, MouseDoubleClick, Wheel,  // drawing fields: x, y, button
    ContextMenu,       // x, y (-1, -1 from the keyboard); value the 1-based item under the pointer
    Paint, Resize,     // drawing fields: x, y, width, height
    Help,              // F1
    Expanded,          // a tree entry opened (x 1) or closed (x 0); value the 1-based entry
    GridCell,          // a grid's current cell got the focus (x 0) or a new value (x 1); value the packed cell
    Checked,           // a tree entry's check box ticked (x 1) or cleared (x 0); value the 1-based entry
};

struct FieldEvent {
    FieldEventKind kind = FieldEventKind::Clicked;
    int dialogId = 0;
    int field = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int globalX = 0, globalY = 0;  // context menus: the pointer on the screen
    int button = 0;
    unsigned buttons = 0;  // plat::MouseButtons held
    int key = 0;
    unsigned modifiers = 0;
    int value = 0;
    std::string text;
};

// The dialog procedure binds the sink; without one the events only update the model.
void setFieldEventSink(std::function<void(const FieldEvent&)> sink);

// An event raised by a field's own logic (grids), to the sink.
void sendFieldEvent(const FieldEvent& e);

void handleControlEvent(Dialog& d, Field& f, const plat::Event& e);
void handleHostEvent(Dialog& d, const plat::Event& e);

// A press of the button with the id, as a click would make it (nothing for a disabled button,
// nor for a hidden one unless hiddenToo; ids without a button are pressed all the same).
void pressButtonId(Dialog& d, int id, bool hiddenToo = false);
// The character typed into an edit-like field becomes (0: refused).
int typedChar(Dialog& d, Field& f, int ch);

// The button Return presses: the default push button, else id 1.
int defaultButtonId(const Dialog& d);
// Keyboard navigation, as the dialog keyboard does it (tests drive it directly too).
void focusField(Dialog& d, Field& f);
Field* nextTabStop(Dialog& d, const Field* from, bool backwards);
