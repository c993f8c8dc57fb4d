#pragma once
// The event loop as the toolkit runs it.
#include <concepts>
#include <functional>
#include <memory>

#include "platform/windows/widget.h"

namespace plat {

// The toolkit's message wait: dispatches window-system events, blocking while there are none,
// until stop() says the toolkit has its message. User input that arrives after that (keys,
// mouse, wheel, close requests, timers) is held back and delivered, in order, by the next wait,
// so that one wait consumes one piece of input and none is lost.
void waitEvents(const std::function<bool()>& stop);

// A nested loop that dispatches every event until done() (timed waits). Nothing is held back.
void runEventsUntil(const std::function<bool()>& done);

// Dispatches what is pending without waiting.
void dispatchPendingEvents();

// Repaints what is waiting to be painted and nothing else: timers and other posted events stay
// queued, and so does input, unless dropInput: then the input that arrived meanwhile is dropped
// (the wait for a command to end, which ignores what the user does while it runs).
void servePaintRequests(bool dropInput = false);

// Paints what waits to be painted in the window that holds w and hands it to the window system
// at once, without a round of the event loop: nothing else is dispatched, and whatever the
// toolkit would be told meanwhile waits for its next wait (a field written while a long command
// holds the thread). A window shown but not yet put on the screen by the window system has
// nothing to paint into: it is waited for (waitUntilOnScreen). A hidden window is left alone.
void paintWindowNow(const Widget& w);

// Serves the window system's events (servePaintRequests) until the window that holds w, shown
// just now, is on the screen and painted, for a quarter second at most: the window system (and
// its window manager) maps a window a moment after it is shown, and a command that holds the
// thread afterwards would otherwise write into a window not yet there. Input waits for the loop.
void waitUntilOnScreen(const Widget& w);

// What the toolkit lets go of while one of its handlers runs (a dialog unloaded, a window or
// editor closed, by that object's own handler or by another one) may still be in use further up
// the stack: it is kept until no handler runs and freed when the loop next runs, or freed at
// once when no handler runs. A widget is hidden and cut off from its handler at once.
void releaseAfterHandlers(std::shared_ptr<void> object);
template <class T>
void releaseAfterHandlers(std::unique_ptr<T> object) {
    if constexpr (std::derived_from<T, Widget>)
        if (object) object->cutOff();
    releaseAfterHandlers(std::shared_ptr<void>(std::move(object)));
}

// Events held back for the next wait.
int heldEventCount();


// The program waits for the user: the innermost loop running is a toolkit wait that has no
// message yet and no event is held back for it (tests driving the program step by step).
bool waitingForInput();
// How many toolkit waits are running, one inside the other (a modal dialog adds one).
int waitDepth();

}  // namespace plat
