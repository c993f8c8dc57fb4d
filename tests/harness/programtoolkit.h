#pragma once
// The program's toolkit for the tests of its dialogs: started as the program starts it (the
// toolkit's layers bound, its own resources, a 1200 × 700 main window) over the model
// of a new project, and left clean for the next test.
void startProgramToolkit();
void stopProgramToolkit();
