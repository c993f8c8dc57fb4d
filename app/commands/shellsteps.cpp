/*
 * Runs steps in turn, testing each one's dialog only when reached, so an earlier step can decide
 * whether a later one runs.
 */
#include "app/commands/shellsteps.h"

#include <utility>

#include "toolkit/dialogs/table/dialogtable.h"

namespace {

std::function<void(std::string_view)> observer;

}  // namespace

void runShellSteps(std::span<const ShellStep> steps, int dialog) {
    for (const ShellStep& s : steps) {
        if (s.reads != 0 && !findDialogById(s.reads)) continue;
        // Named before it runs; skipped steps are not reported.
        if (observer) observer(s.name);
        s.run(dialog);
    }
}

// Replaces the previous observer; an empty function ends the reporting.
void setShellStepObserver(std::function<void(std::string_view name)> o) { observer = std::move(o); }
