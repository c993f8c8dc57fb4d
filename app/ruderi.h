#pragma once
// The main program: start-up, the one message loop of the program, and the end.

// The whole run: start-up, the loop until the end is asked, the end. Returns the exit status.
int RUDERI();

// Start-up: the shell state, the toolkit, the root window, the project named by the first
// command-line argument (or, without one or when it cannot be opened, the start dialog 139), and
// the message kinds the shell handles.
void startVellisont();

// Takes messages and hands each to its handler until a close request of the root window or the
// Exit command (each asking first when the model has unsaved changes) or requestProgramEnd ends
// the loop.
void runMessageLoop();

// Asks the loop to end after the handler that calls it.
void requestProgramEnd();

// The end: the p-y curve picture's bitmap released and every toolkit window closed. No question
// whether to save. Returns the exit status, 0.
int endVellisont();

// The root window's client size for a screen: 1366 x 768 on a screen at least 1366 pixels wide,
// else 8/10 of the screen in each direction.
void rootWindowSize(int screenWidth, int screenHeight, int& width, int& height);

// Loads the start dialog 139 and shows it over the root window, which it keeps disabled.
void showStartDialog();
