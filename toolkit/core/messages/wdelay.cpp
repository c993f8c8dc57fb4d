#include "toolkit/core/messages/wdelay.h"

#include <algorithm>
#include <limits>

#include "platform/windows/eventloop.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"

bool WaitFlag = false;

void WDelay(int hundredths) {
    if (hundredths > 0) YYWaitHundredths(hundredths);
}

void YYWaitHundredths(int hundredths) {
    // The system times at most INT_MAX milliseconds at once (24.8 days): a longer wait runs as
    // several timer periods.
    for (long long left = 10LL * hundredths; left > 0;) {
        // The wait needs the main window: its client receives the timer.
        if (!WindowTable.client(0)) return;
        const int period = static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()));
        // No tick would ever end the loop.
        if (!WindowTable.client(0)->startTimer(kWaitTimer, period)) return;
        WaitFlag = true;
        plat::runEventsUntil([] { return !WaitFlag; });
        left -= period;
    }
}

void YYTimer(int milliseconds, int id, int target) {
    if (!WindowTable.frame(0) || !WindowTable.client(0)) return;
    if (milliseconds <= 0) {
        WindowTable.client(0)->stopTimer(id);
        WindowTable.frame(0)->stopTimer(id);
        return;
    }
    if (target == 1) WindowTable.client(0)->startTimer(id, milliseconds);
    else WindowTable.frame(0)->startTimer(id, milliseconds);
}

void YYWaitWindowClose() {
    const int n = WindowTable.currentWindow;
    // Only a child can be closed here: waiting on the main window would swallow the program's
    // own close request, and a window without a frame sends none, so the wait would never end.
    if (n < 1 || !WindowTable.frame(n)) return;
    for (;;) {
        int type = 0;
        MessageRecordType r;
        WMessageGet(type, r);
        if (type == CloseRequest && r.win == n) break;
    }
    WindowCloseChild(n);
}

int YYTickCount(int& ticks) {
    ticks = IOsInfo(15) & 0x7FFFFFFF;
    return ticks;
}

int YYTickCountValue() {
    int t = 0;
    return YYTickCount(t);
}
