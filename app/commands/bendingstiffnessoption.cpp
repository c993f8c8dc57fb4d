/*
 * Opens dialog 134 under step 23, the code its close looks up.
 */
#include "app/commands/bendingstiffnessoption.h"

#include "app/commands/dialogopening.h"
#include "input/section/bendingstiffnessdialog.h"

void openBendingStiffnessOption() {
    openDialog({.step = 23, .fill = showBendingStiffnessOption});
}
