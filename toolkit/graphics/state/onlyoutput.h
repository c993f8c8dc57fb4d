#pragma once
// While one output (0 the screen, 1 the hardcopy) draws alone, the other counts as closed.
#include "toolkit/core/neighbours.h"

namespace vl {

class OnlyOutput {
public:
    explicit OnlyOutput(int output) : screen_(GraphicsState.outputCount), hardcopy_(GraphicsState.hardcopyOpenCount) {
        if (output == 0) GraphicsState.hardcopyOpenCount = 0;
        else GraphicsState.outputCount = 0;
    }
    ~OnlyOutput() {
        GraphicsState.outputCount = screen_;
        GraphicsState.hardcopyOpenCount = hardcopy_;
    }
    OnlyOutput(const OnlyOutput&) = delete;
    OnlyOutput& operator=(const OnlyOutput&) = delete;

private:
    int screen_, hardcopy_;
};

}  // namespace vl
