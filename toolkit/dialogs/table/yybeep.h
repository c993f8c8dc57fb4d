#pragma once
// The warning beep of the dialog layer. Kind 1 (a rejected character) and kind 3 play the
// default beep, kind 2 (a refused value or tab change) the sound WDialogOptions chose; the
// platform has one beep for all of them, so the kind is only recorded (tests read it).
void YYBeep(int kind);

struct BeepRecord {
    int count = 0;
    int lastKind = 0;
    int lastSound = 0;  // 1 default, 2 asterisk, 3 exclamation
};
BeepRecord& beepRecord();
