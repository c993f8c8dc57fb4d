#pragma once
// Media devices: each media file opened is a device with a number from 1 and a name (its alias,
// by default the file as named), played through the platform's media player; times are
// milliseconds. The commands answer with the media error codes that programs compare against.
// The device a window plays is closed with the window, or when its play comes to its end.
#include <string>
#include <string_view>

enum MediaError : int {
    MediaUnknownKeyword = 259,
    MediaUnknownCommand = 261,
    MediaUnknownDevice = 263,     // no device opened under that name
    MediaNoCommand = 267,
    MediaBadInteger = 270,
    MediaMissingParameter = 273,
    MediaFileNotFound = 275,
    MediaOutOfRange = 282,
    MediaNameInUse = 289,
    MediaMissingDeviceName = 292,
    MediaNoClosingQuote = 294,
    MediaNotMedia = 296,          // a file no media device plays
    MediaNoDevice = 306,          // no device of the kind is installed
};

// Flags of YYMciPlay.
enum MediaPlayFlag : int { MediaFullScreen = 1, MediaNoWait = 2, MediaInMediaWindow = 4 };

// One media command string: "open <file> [type <type>] [alias <name>]" (answers the device
// number), "play <name> [from <ms>] [to <ms>] [fullscreen]", "stop <name>", "close <name>|all",
// "status <name> mode|length|position" (answers "playing" or "stopped", or milliseconds); each
// may end in "wait" or "notify". Other commands answer MediaUnknownCommand. The result is 0 or
// the media error code; `reply` (when given) receives the command's answer.
void YYMciString(int& result, std::string_view command, std::string* reply = nullptr);
// Plays a video file in the current window's client area: the window's own device closed, the
// file opened as its new one, played from `from` to `to` (milliseconds; -1 the start or the
// end), over the whole screen with MediaFullScreen, returning at the end unless MediaNoWait. At
// its end the window forgets the device and the device is closed. No media window is ever set
// for the toolkit, so MediaInMediaWindow also shows it in the current window.
void YYMciPlay(int from, int to, int flags, int& error, std::string_view file);

// Stops and closes a device; nothing for a number not open.
void mediaDeviceClose(int device);
// Every device still open, closed (the toolkit closing down).
void mediaDevicesCloseAll();
