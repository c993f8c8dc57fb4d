#pragma once
// Binds a new OpenGL rendering context to a target, releasing the one bound before: kind 1
// window `number` (the current window when absent), 2 memory bitmap `number` (1 when absent),
// 3 field `number` of the current dialog (0, the dialog itself, when absent); kind 0, and any
// kind outside 0..3, only releases. Options: bit values of GlOption. Failures are reported
// under "WglSelect": BadTarget for a target that does not exist (a bitmap is checked before
// anything is released), OpenGlFailed with the platform's code as secondary value when no context
// can be made. Every selection that binds makes a new rendering context, without the display
// lists of the one before, and marks every part changed so that the renderer compiles its lists
// in the new one.
#include <array>
#include <optional>

#include "toolkit/base/fixedtext.h"

void WglSelect(int kind, std::optional<int> number = {}, std::optional<int> options = {},
               std::optional<int> stencilBits = {});

// Starts the rendering context the first selection binds on a thread of its own, so that the
// OpenGL driver loads, and makes its code for the usual drawing states, while the program does
// other work; the first selection waits for what is not ready yet. Later calls do nothing.
void prepareWglSelect();

// The OpenGL text settings, set at the first selection of the run; nothing reads them yet.
struct GlTextSettingsType {
    std::array<float, 2> reals{};
    std::array<int, 6> integers{};
    vl::FixedText<100> text;
};
extern GlTextSettingsType GlTextSettings;
