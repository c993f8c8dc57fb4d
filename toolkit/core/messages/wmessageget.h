#pragma once
// The toolkit's single message slot and its wait. Window procedures, dialog and field procedures
// store messages through YYMessageTranslate; WMessageGet waits until one is stored and hands it
// over. There is no queue: a later message overwrites one not yet collected, by the precedence
// rules below, and expose and resize messages that arrive while nobody waits are set aside per
// window so that no window misses its redraw.
#include "toolkit/core/windows/windowtable.h"

// MessageType.
enum MessageType : int {
    KeyPressed = 1, MenuSelect = 2, PushButton = 3, MouseButtonDown = 4, MouseButtonUp = 5, MouseMove = 6,
    Expose = 7, Resize = 8, CloseRequest = 9, FieldChanged = 10, TabChanged = 11, FrameButtonDown = 12,
    TimerExpired = 13, EditorCommandLine = 14, BitmapScrolled = 15, MouseDoubleClick = 16, EditorChanged = 17,
    ContextRequest = 18, Reserved19 = 19
};

// MessageRecord: sixteen 32-bit words; words 8 to 11 hold single-precision reals.
struct MessageRecordType {
    int win = 0;                                   // 1: window number, or the dialog's id
    int value1 = 0, value2 = 0, value3 = 0, value4 = 0;  // 2-5
    int x = 0, y = 0;                              // 6-7
    float unitWidth = 0, unitHeight = 0;           // 8-9: expose, the area in user units
    float unitX = 0, unitY = 0;                    // 10-11: the position in user units
    int time = 0;                                  // 12: milliseconds
    int pixelX = 0, pixelY = 0;                    // 13-14: pixels of the client area
    int pixelWidth = 0, pixelHeight = 0;           // 15-16: expose and resize
};

// The slot and the state of the wait.
struct MessageSlotType : SlotRecord {
    bool ready = false;
};
extern MessageSlotType MessageSlot;

struct WaitStateType {
    bool busy = false;               // the wait of WMessageGet runs
    bool dispatching = false;        // it dispatches a paint or size event
    bool fieldChangeArmed = false;
    int waits = 0;                   // waits begun: what a turn of the program's loop said is told from what came before
};
extern WaitStateType WaitState;

// Enable flags of the types 1 to 19 (index 0 unused).
extern int MessageEnabled[20];
// The flags WindowOpen sets and the shutdown restores.
void YYMessageEnableDefaults();

void WMessageGet(int& type, MessageRecordType& record);
void WMessageEnable(int type, int flag);
void YYMessageEnabled(int type, int& flag);
// The blocking wait behind WMessageGet: fills type, values, position, window and time.
void YYMessageWait(SlotRecord& out);
// The non-blocking twin: type -1 when nothing is waiting.
void YYMessagePeek(SlotRecord& out);

// What the dialog layer hands over with a field change (code 10) or a tab change (11).
struct DialogEventInfo {
    int fieldLeft = 0, fieldNow = 0, changed = 0, item = -1;
    int* previousRaw = nullptr;  // the dialog's last raw notification value, updated
    int raw = 0;
    int previousTab = 0, currentTab = 0;
};

// Key kinds of code 1 (p1): 0 a character (p2), 1 Shift with Tab, 2 a keypad key without the
// Shift and Ctrl offsets, 3 a key without a character (p2 the platform key).
enum KeyKind : int { KeyCharacter = 0, KeyShiftTab = 1, KeyKeypad = 2, KeyVirtual = 3 };

// Turns an event into a stored message. code: the message type 1 to 17 for events of windows
// (window: its number); 104 to 108 and 116 for graphics fields of dialogs (window: the
// dialog's id, field: the control); 208 to 217 and 308 to 317 for context requests of fields by
// mouse and by keyboard; 301 toolbars (p1 the command, field the toolbar id), 302 status bars
// (p1 the part). rawX, rawY: client pixels (screen pixels for context requests). p1 and p2 by
// code: keys p1 the KeyKind, p2 the character or key, modifiers the keys held; mouse p1 the
// button; resize p1 1 visible or 0 hidden, p2 1 when minimised, rawX and rawY the new size;
// frame buttons p1 the button; timers p2 the timer id.
void YYMessageTranslate(int code, int p1, int p2, int rawX, int rawY, int window, int field = -1,
                        unsigned modifiers = 0, const DialogEventInfo* dialog = nullptr);
void YYMessageStore(int type, int value1, int value2, int value3, int value4, int x, int y, int window, int time);

// 1 Ctrl, 2 Shift: from the modifiers given, else from the keys held now.
int YYShiftState(unsigned modifiers);
int YYShiftState();
// Mouse state: 1 Ctrl, 2 Shift, 4 left, 8 middle, 16 right button down.
int YYMouseKeyState(unsigned buttons, unsigned modifiers);
// Key code of the table of key codes for a platform key with the offset 0, 20 or 40.
int YYKeyCode(int kind, int key, unsigned modifiers, int* baseCode = nullptr);

// Client size in pixels: kind 1 a window, 3 a field of the current dialog (field 0: the dialog).
void YYClientSize(int kind, int number, int& width, int& height);
void YYHiddenWindowResize(int window, int width, int height);
void YYHiddenFieldResize(int dialog, int field, int width, int height);

// The client procedure's rule after a paint or size event of window n (type 7 or 8): set the
// slot aside for the next wait when a message is ready and nobody collects it now.
void YYMessageDefer(int window, int type);

// The completion of a message record the window core does while the graphics layer does not.
void defaultRecordCompletion(int type, MessageRecordType& record);
