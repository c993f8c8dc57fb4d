#pragma once
// Start and end of the window system for the program and for GUI tests.
#include <string>

namespace plat {

struct StartOptions {
    // Headless: no display at all (tests); the screen is simulated with the size below at
    // scale factor 1 and 96 dots per inch.
    bool headless = false;
    int screenWidth = 1366;
    int screenHeight = 768;
};

// Creates the application object once; later calls do nothing. Also installs the face-name
// mapping of the fonts the resources name and the default user-interface font.
void startApplication(int& argc, char** argv, const StartOptions& options = {});
bool applicationStarted();
// Ends the application object (tests, and the program's exit).
void stopApplication();

// The screen the toolkit opens its windows on.
struct ScreenInfo {
    int x = 0, y = 0, width = 0, height = 0;  // available pixels of the primary screen
    int workWidth = 0, workHeight = 0;        // the screen less the task bar and panels
    int widthMillimetres = 0, heightMillimetres = 0;
    int logicalDpiX = 96, logicalDpiY = 96;
    int colourDepth = 24;                      // bits per pixel
};
int screenCount();
ScreenInfo screenInfo(int index = 0);         // 0 = the primary screen

// The window system's warning sound.
void beep();

// Moves the mouse pointer to a screen point.
void setCursorPosition(int x, int y);

// Milliseconds since start-up, for message times and the tick count.
long long elapsedMilliseconds();

}  // namespace plat
