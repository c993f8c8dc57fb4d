#pragma once
// The warning beep of the dialog layer. Kind 1 (a rejected character) and kind 3 play the
// default beep, kind 2 (a refused value or tab change) the sound WDialogOptions chose. The
// platform has only the display's one bell and no system sounds by name (no asterisk, no
// exclamation), so every kind rings that bell; the kind and the sound chosen are recorded.
void YYBeep(int kind);

struct BeepRecord {
    int count = 0;
    int lastKind = 0;
    int lastSound = 0;  // 1 default, 2 asterisk, 3 exclamation
};
BeepRecord& beepRecord();
