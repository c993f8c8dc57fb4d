#pragma once
// The element recorder: takes graphics elements, each with a copy of its cells and points,
// and lets tests read what the primitives emitted. While started it stands in for the screen
// back end and the hardcopy driver; stop() gives the screen back to the back end and the
// hardcopy elements back to the driver that took them before start().
#include <functional>
#include <string>
#include <vector>

#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"

struct RecordedElement {
    int channel = 0;                // ElementRecorder::Screen or ::Hardcopy
    int code = 0;                   // GraphicsElementCode
    ElementCellsType cells;
    TextElementType text;           // of text elements (22, 25)
    std::vector<float> x, y;        // the PolygonWork points of polyline and polygon elements
    int drawableKind = 0, drawableNumber = 0;
};

class ElementRecorder {
public:
    enum Channel { Screen = 1, Hardcopy = 2 };
    // Starts keeping elements (clearing what was kept) of the screen and the hardcopy driver.
    static void start();
    static void stop();
    static void take(Channel channel, int element);
    static const std::vector<RecordedElement>& elements();
    // The codes kept on one channel, in order ("24 1 18").
    static std::string codes(Channel channel);
    static void clear();
    // Answers as a back end would (shape answer, count A), called for each element as it comes;
    // start() removes it.
    using Answer = std::function<void(Channel channel, int element)>;
    static void answer(Answer a);
};
