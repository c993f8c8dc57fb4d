/*
 * Runs a command-line player through the shell, with both the player's path and the file name
 * quoted, and reduces its status to 0 or 1.
 */
#include "toolkit/core/desktop/sound.h"

#include <string>

#include "platform/desktop/launcher.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"

void YYSoundPlay(int mode, int& error, std::string_view file) {
    error = 0;
    if (mode == -1) {
        plat::launcher().stopStarted();
        return;
    }
    // One trimmed copy serves both the existence test and the command, so both see the same name.
    const std::string name(vl::trimmed(file));
    std::string player;
    for (const char* candidate : {"pw-play", "paplay", "aplay"})
        if (player.empty()) player = plat::launcher().findProgram(candidate);
    if (player.empty() || !IOsFileExists(name)) {
        error = 1;
        return;
    }
    // exec: the player itself is the process that a stop ends.
    const bool wait = mode != 0;
    const int status = plat::launcher().run("exec " + vl::shellQuoted(player) + " " + vl::shellQuoted(name), wait);
    if (status != 0) error = 1;
}
