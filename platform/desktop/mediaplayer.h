#pragma once
// Media files played through the desktop's media framework: one player per opened file, its
// video shown at its own size at the top left of a window's area or over the whole screen, its
// length and position in milliseconds. Each call returns once its step is done: opening once the
// file is read or refused, a play that waits once it has stopped, with windows painted
// meanwhile and the user's input kept for later.
#include <functional>
#include <memory>
#include <string>

#include "platform/windows/widget.h"

namespace plat {

enum class MediaOpenError {
    None,
    NoFile,       // no such file
    NotMedia,     // a file the framework cannot play
    NoFramework,  // no media framework on this desktop
};

class MediaPlayer {
public:
    // The file opened and ready to play from its start; nullptr with the reason when it cannot be.
    static std::unique_ptr<MediaPlayer> open(const std::string& path, MediaOpenError& error);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    int length() const;    // milliseconds
    int position() const;  // milliseconds
    bool playing() const;
    // The video at its own size at the top left of the area (nullptr: shown nowhere).
    void showIn(Widget* area);
    // The video over the whole screen while a play lasts.
    void setFullScreen(bool fullScreen);
    // Plays from `from` to `to` (milliseconds; from -1: on from the position reached, to -1: to
    // the end). wait: returns once it has stopped there or was stopped.
    void play(int from, int to, bool wait);
    // Stops at the position reached.
    void stop();
    // Called from the event loop, never from within a call of the player, each time a play has
    // stopped at its end point by itself; the handler may destroy the player.
    void setFinishedHandler(std::function<void()> handler);
    // Where the video shows on the screen; empty while it shows nowhere.
    Rect videoRect() const;

private:
    struct Impl;
    explicit MediaPlayer(std::unique_ptr<Impl> d);
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
