#include "toolkit/dialogs/table/yybeep.h"

#include "platform/windows/application.h"
#include "toolkit/dialogs/table/dialogtable.h"

BeepRecord& beepRecord() {
    static BeepRecord r;
    return r;
}

void YYBeep(int kind) {
    if (kind < 1 || kind > 3) return;
    BeepRecord& r = beepRecord();
    ++r.count;
    r.lastKind = kind;
    r.lastSound = kind == 2 ? DialogOptions.warningSound : 1;
    // The chosen sound has no counterpart here: the bell stands in for all three.
    plat::beep();
}
