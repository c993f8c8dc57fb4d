#pragma once
// The way into dialog 134 "Advanced Bending Stiffness Option": no command or tree item of the
// program opens it yet, but whatever comes to open it calls this, so that the dialog's close
// box, and the step back from dialog 137 over it, store the option.

// Input step 23, then dialog 134 loaded and shown semi-modeless with the option in force on.
void openBendingStiffnessOption();
