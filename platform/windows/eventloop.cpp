#include "platform/windows/eventloop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QWindow>

#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/qt/qteventloop.h"
#include "platform/qt/qtownerhint.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

struct Held {
    QPointer<QWidget> source;
    Widget::Private* owner;  // whose handler takes it; forgotten with the owner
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

struct WaitScope {
    explicit WaitScope(const std::function<bool()>* stop) { waits.push_back(stop); }
    ~WaitScope() { waits.pop_back(); }
};

// The wait of windows served inside a command: it has its message already, so that whatever
// the toolkit would be told meanwhile is held for the command's next wait.
const std::function<bool()>& holdEverything() {
    static const std::function<bool()> stop = [] { return true; };
    return stop;
}

int handlersRunning = 0;
// What the toolkit let go of while a handler ran, widgets with their window-system objects,
// freed once none runs.
std::vector<std::shared_ptr<void>> keptObjects;

}  // namespace

HandlerScope::HandlerScope() { ++handlersRunning; }
HandlerScope::~HandlerScope() { --handlersRunning; }
bool handlerRunning() { return handlersRunning > 0; }

void freeReleasedObjects() {
    if (handlerRunning()) return;
    // Freeing one may let go of others: they go at once, as no handler runs.
    while (!keptObjects.empty()) {
        auto objects = std::move(keptObjects);
        keptObjects.clear();
        objects.clear();
    }
    // Qt's own widgets give themselves to deleteLater (a tool tip once hidden), which only a loop
    // of Qt's would carry out, and the toolkit's loop is not one.
    if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void releaseAfterHandlers(std::shared_ptr<void> object) {
    if (object && handlerRunning()) keptObjects.push_back(std::move(object));
}

bool waitHasMessage() { return !waits.empty() && waits.back() && (*waits.back())(); }

bool holdForNextWait(Widget::Private* owner, QWidget* source, const Event& e) {
    if (!waitHasMessage()) return false;
    if (!mergeWithHeld(source, e)) held.push_back({QPointer<QWidget>(source), owner, e});
    return true;
}

void forgetHeld(const Widget::Private* owner) {
    std::erase_if(held, [owner](const Held& h) { return h.owner == owner; });
}

void waitEvents(const std::function<bool()>& stop) {
    if (!QCoreApplication::instance()) return;
    WaitScope scope(&stop);
    while (!stop()) {
        // What was held back comes first, one at a time, once the toolkit has no message: also
        // what this wait held while a handler it ran left a message that a loop inside the
        // handler took, which no later wait would otherwise see until some other message came.
        if (!held.empty()) {
            Held next = std::move(held.front());
            held.pop_front();
            if (next.event.kind == EventKind::KeyDown && offerHeldKey(next.source.data(), next.event)) continue;
            // Any widget's, not only a host's: an editor's or a field's events are not lost either.
            if (next.source) next.owner->deliver(next.event);
            continue;
        }
        freeReleasedObjects();
        takeKeyboardFromServer();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
}

void runEventsUntil(const std::function<bool()>& done) {
    if (!QCoreApplication::instance()) return;
    WaitScope scope(nullptr);
    while (!done()) {
        freeReleasedObjects();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
}

void dispatchPendingEvents() {
    if (!QCoreApplication::instance()) return;
    WaitScope scope(nullptr);
    freeReleasedObjects();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

bool isUserInput(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::ShortcutOverride: case QEvent::Shortcut:
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: case QEvent::Wheel: case QEvent::ContextMenu: case QEvent::TouchBegin:
        case QEvent::TouchUpdate: case QEvent::TouchEnd: case QEvent::TabletPress: case QEvent::TabletMove:
        case QEvent::TabletRelease: case QEvent::InputMethod:
            return true;
        default: return false;
    }
}

// Input that reaches the application while windows are served is kept, in order, for the loop,
// or dropped.
class InputDeferral : public QObject {
public:
    explicit InputDeferral(bool dropping) : drop(dropping) {}
    const bool drop;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> kept;
    bool eventFilter(QObject* target, QEvent* e) override {
        if (!isUserInput(e->type())) return false;
        if (!drop) kept.emplace_back(QPointer<QObject>(target), std::unique_ptr<QEvent>(e->clone()));
        return true;
    }
};

}  // namespace

void servePaintRequests(bool dropInput) {
    if (!QCoreApplication::instance()) return;
    // A window shown meanwhile is painted only once the window system has mapped and exposed it:
    // its events are taken too, while whatever the toolkit would be told waits for its next wait
    // and input waits for the loop (or is taken and dropped).
    WaitScope scope(&holdEverything());
    InputDeferral deferral(dropInput);
    QCoreApplication::instance()->installEventFilter(&deferral);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents(dropInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::instance()->removeEventFilter(&deferral);
    for (auto& [target, e] : deferral.kept)
        if (target) QCoreApplication::postEvent(target, e.release());
}

void paintWindowNow(const Widget& w) {
    QWidget* widget = qtWidget(w);
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window || !widget->isVisible()) return;
    const QWindow* shown = window->windowHandle();
    if (!shown || !shown->isExposed()) {
        waitUntilOnScreen(w);
        return;
    }
    WaitScope scope(&holdEverything());
    // What update() posted for the window, painted and flushed now rather than when the loop
    // delivers the request (which then finds nothing left to paint).
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

void waitUntilOnScreen(const Widget& w) {
    QWidget* widget = qtWidget(w);
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window || !widget->isVisible()) return;
    const QPointer<QWindow> shown = window->windowHandle();
    const QDeadlineTimer limit(250);
    servePaintRequests();
    // A minimised window stays off the screen.
    while (shown && !shown->isExposed() && !window->isMinimized() && !limit.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        servePaintRequests();
    }
}

int heldEventCount() { return static_cast<int>(held.size()); }

bool waitingForInput() {
    return !waits.empty() && waits.back() && !(*waits.back())() && held.empty();
}

int waitDepth() {
    int depth = 0;
    for (const auto* w : waits)
        if (w) ++depth;
    return depth;
}

}  // namespace plat
