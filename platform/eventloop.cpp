/*
 * Runs Qt's event loop until a condition holds and keeps back events that arrive once it does.
 * Each wait puts its condition on a shared stack, and holdForNextWait asks the innermost one
 * whether an event must go to the held queue instead of being delivered. The next waitEvents
 * delivers that queue first, in order. The other loops push nullptr, so nothing is held back while
 * they are innermost. Without a Qt application the loops return at once.
 */
#include "platform/eventloop.h"

#include <QCoreApplication>
#include <QPointer>

#include <deque>
#include <vector>

#include "platform/qteventloop.h"
#include "platform/qtwidget.h"

namespace plat {

namespace {

struct Held {
    QPointer<QWidget> source;
    Event event;
};

// The waits running, innermost last; nullptr for a loop that holds nothing back.
std::vector<const std::function<bool()>*> waits;
std::deque<Held> held;

// Like the window system's own queue, where a repaint and a timer tick wait only once.
bool mergeWithHeld(QWidget* source, const Event& e) {
    for (Held& h : held) {
        if (h.source != source || h.event.kind != e.kind) continue;
        if (e.kind == EventKind::Timer && h.event.id == e.id) return true;
        if (e.kind == EventKind::Paint) {
            // The far edges must be taken before x and y change. Areas 0,0 10x10 and 20,5 10x10
            // merge into 0,0 30x15.
            const int right = std::max(h.event.x + h.event.width, e.x + e.width);
            const int bottom = std::max(h.event.y + h.event.height, e.y + e.height);
            h.event.x = std::min(h.event.x, e.x);
            h.event.y = std::min(h.event.y, e.y);
            h.event.width = right - h.event.x;
            h.event.height = bottom - h.event.y;
            return true;
        }
    }
    return false;
}

// Pops on every way out, so the stack never keeps a pointer to a condition whose wait has ended.
struct WaitScope {
    explicit WaitScope(const std::function<bool()>* stop) { waits.push_back(stop); }
    ~WaitScope() { waits.pop_back(); }
};

}  // namespace

bool holdForNextWait(QWidget* source, const Event& e) {
    // True tells the caller that the event has been taken over and will come later.
    if (waits.empty() || !waits.back() || !(*waits.back())()) return false;
    if (!mergeWithHeld(source, e)) held.push_back({QPointer<QWidget>(source), e});
    return true;
}

void waitEvents(const std::function<bool()>& stop) {
    if (!QCoreApplication::instance()) return;
    WaitScope scope(&stop);
    // What the last wait held back comes first, one at a time.
    while (!stop() && !held.empty()) {
        // Taken off the queue before delivery, as the handler may itself start a wait that works
        // on the same queue. A widget deleted meanwhile leaves a null source, and its event is
        // dropped.
        Held next = std::move(held.front());
        held.pop_front();
        auto* host = dynamic_cast<HostWidget*>(next.source.data());
        if (host && host->d()) host->d()->deliver(next.event);
    }
    while (!stop()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

void runEventsUntil(const std::function<bool()>& done) {
    if (!QCoreApplication::instance()) return;
    WaitScope scope(nullptr);
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

void dispatchPendingEvents() {
    if (!QCoreApplication::instance()) return;
    WaitScope scope(nullptr);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void servePaintRequests() {
    if (!QCoreApplication::instance()) return;
    // Sends just the posted update requests, for all widgets; other posted events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

int heldEventCount() { return static_cast<int>(held.size()); }

}  // namespace plat
