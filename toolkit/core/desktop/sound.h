#pragma once
// Sounds and media files. A sound file plays in the first player of the desktop's sound
// servers that is installed (pw-play, paplay, aplay); there is no media device here, so the
// media commands answer with an error code of their own.
#include <string_view>

// Mode -1 stops every sound; 0 plays the file without waiting; any other mode plays it to its
// end. Error 1 when no player is installed, the file is missing or the player fails.
void YYSoundPlay(int mode, int& error, std::string_view file);

// The media error code: no device of the kind is installed.
inline constexpr int kMediaNoDevice = 306;
// One media command string; the result is the media error code.
void YYMciString(int& result, std::string_view command);
// Plays a video file in the current window; closes what the window played before.
void YYMciPlay(int from, int to, int flags, int& error, std::string_view file);
