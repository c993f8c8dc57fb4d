#pragma once
// Sounds. A sound file plays in the first player of the desktop's sound servers that is
// installed (pw-play, paplay, aplay); media files are media.h's.
#include <string_view>

// Mode -1 stops every sound; 0 plays the file without waiting; any other mode plays it to its
// end. Error 1 when no player is installed, the file is missing or the player fails.
void YYSoundPlay(int mode, int& error, std::string_view file);
