#pragma once
// The shell's button and close handlers as data: each is a list of named steps run in order for
// the dialog that sent the event. The names let a test follow a sequence without stand-ins for
// the routines.
#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "app/commands/refreshsteps.h"

struct ShellStep {
    const char* name;
    void (*run)(int dialog);
    // The dialog the step's routine reads; the step is skipped while that dialog is not loaded,
    // for the routine would read whichever dialog happens to be current (0: none).
    int reads = 0;
};

// The dialogs whose event a table row answers. A control id names a field only within its dialog:
// dialogs reuse ids for other fields (the section panel's direction buttons and those of "Define
// Section", the load dialogs' pages and the older dialogs), so a row acts only for its senders.
using Senders = std::array<int, 3>;
constexpr bool sentBy(const Senders& from, int dialog) {
    return dialog != 0 && std::ranges::find(from, dialog) != from.end();
}

// Runs the steps in order for the sending dialog.
void runShellSteps(std::span<const ShellStep> steps, int dialog);

// Told the name of every step as it runs; none by default.
void setShellStepObserver(std::function<void(std::string_view name)> observer);

// A routine without arguments as a step.
template <void (*Routine)()>
void routineStep(int) {
    Routine();
}
// Dialog N made current and hidden.
template <int N>
void hideStep(int) {
    hideDialog(N);
}
// The sending dialog hidden.
inline void hideSender(int dialog) { hideDialog(dialog); }

// The refresh steps under their names.
inline constexpr ShellStep inputTreeStep{"input tree", routineStep<refreshInputTree>};
inline constexpr ShellStep groundProfileStep{"ground profile", routineStep<refreshGroundProfile>};
inline constexpr ShellStep pane3DStep{"3D pane", routineStep<select3DPane>};
inline constexpr ShellStep undeformedViewStep{"3D view, undeformed", routineStep<refreshUndeformed3DView>};
inline constexpr ShellStep currentViewStep{"3D view, current", routineStep<refreshCurrent3DView>};
inline constexpr ShellStep changeCheckStep{"change check", routineStep<checkInputChange>};
