/*
 * Puts its own functions in the screen and hardcopy hooks, so that each element sent through them
 * reaches take(), which copies the global element state into a list. The list, the answer function
 * and the saved driver hook are shared by the whole program. start() has to come before anything
 * is kept, and stop() empties the list, so results must be read before it.
 */
#include "toolkit/graphics/screen/elementrecorder.h"

#include <algorithm>
#include <utility>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/screen/screenbackend.h"

namespace {
bool started = false;
std::vector<RecordedElement> kept;
ElementRecorder::Answer answering;
// The hardcopy driver's hook the recorder stands in for while started.
std::function<void(int element)> hardcopyDriver;
}  // namespace

void ElementRecorder::start() {
    // A second start() in a row must not save the hook again, or the recorder's own function would
    // replace the real driver.
    if (!started) hardcopyDriver = outputHooks().driverRequest;
    started = true;
    kept.clear();
    answering = nullptr;
    OutputHooks h;
    h.driverRequest = [](int element) { take(Hardcopy, element); };
    setOutputHooks(std::move(h));
    GraphicsHooks g;
    g.screenElement = [](int element) { take(Screen, element); };
    setGraphicsHooks(std::move(g));
}

void ElementRecorder::stop() {
    // With no driver saved the recorder's hook stays in place, and the test of started in take()
    // makes it do nothing.
    if (started && hardcopyDriver) {
        OutputHooks h;
        h.driverRequest = std::move(hardcopyDriver);
        setOutputHooks(std::move(h));
    }
    hardcopyDriver = nullptr;
    started = false;
    kept.clear();
    GraphicsHooks g;
    g.screenElement = YYScreenElement;
    setGraphicsHooks(std::move(g));
}

void ElementRecorder::take(Channel channel, int element) {
    if (!started) return;
    // The answer runs before the copy, so cells it writes are recorded with the element.
    if (answering) answering(channel, element);
    RecordedElement e;
    e.channel = channel;
    e.code = element;
    e.cells = ElementCells;
    if (element == GraphicsElementCode::Text || element == GraphicsElementCode::TextWidth) e.text = TextElement;
    if (element == GraphicsElementCode::FilledPolygon || element == GraphicsElementCode::Polyline) {
        const auto n = static_cast<std::size_t>(std::max(0, ElementCells.countB));
        // Both limits matter: a negative count gives no points, and a count of 5 with 3 stored
        // points copies 3.
        e.x.assign(PolygonWork.x.begin(), PolygonWork.x.begin() + static_cast<std::ptrdiff_t>(std::min(n, PolygonWork.x.size())));
        e.y.assign(PolygonWork.y.begin(), PolygonWork.y.begin() + static_cast<std::ptrdiff_t>(std::min(n, PolygonWork.y.size())));
    }
    e.drawableKind = CurrentDrawable.kind;
    e.drawableNumber = CurrentDrawable.number;
    kept.push_back(std::move(e));
}

const std::vector<RecordedElement>& ElementRecorder::elements() { return kept; }

std::string ElementRecorder::codes(Channel channel) {
    std::string s;
    for (const RecordedElement& e : kept)
        if (e.channel == channel) s += (s.empty() ? "" : " ") + std::to_string(e.code);
    return s;
}

void ElementRecorder::clear() { kept.clear(); }

void ElementRecorder::answer(Answer a) { answering = std::move(a); }
