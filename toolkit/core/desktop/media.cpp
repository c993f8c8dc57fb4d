/*
 * Keeps a table of open media devices and drives it in two ways: by command strings, split into
 * words and dispatched on the first, and by a direct call that plays a file in the current window.
 * Both open through openDevice, which gives out the number, and close through mediaDeviceClose,
 * which takes the device out of the table. The window table holds the number of a window's device,
 * and the finish handler clears it there before closing.
 */
#include "toolkit/core/desktop/media.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/mediaplayer.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

struct Device {
    std::string name;  // empty: reached through its window only
    std::unique_ptr<plat::MediaPlayer> player;
};

// A map keeps each Device at a fixed address while others come and go, so a pointer from
// deviceNamed holds until that device itself is erased.
std::map<int, Device>& devices() {
    static std::map<int, Device> open;
    return open;
}

// Only counts up, so a late call with a closed device's number finds nothing instead of hitting a
// newer device. The first number is 1, which leaves 0 to mean no device in the window table.
int lastDevice = 0;

std::string lower(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Names match without regard to case; unnamed devices are skipped, so an empty name finds nothing.
Device* deviceNamed(std::string_view name) {
    const std::string key = lower(name);
    for (auto& [id, d] : devices())
        if (!d.name.empty() && lower(d.name) == key) return &d;
    return nullptr;
}

// The words of a command; a word in double quotes may hold blanks. False when a quote is not
// closed.
bool splitWords(std::string_view command, std::vector<std::string>& words) {
    // For example, play "my film.avi" from 10 gives four words, the second without its quotes. A
    // quote counts only at the start of a word: ab"c stays whole, while "a"b splits into a and b.
    std::size_t k = 0;
    while (true) {
        while (k < command.size() && (command[k] == ' ' || command[k] == '\t')) ++k;
        if (k >= command.size()) return true;
        if (command[k] == '"') {
            const std::size_t end = command.find('"', k + 1);
            if (end == std::string_view::npos) return false;
            words.emplace_back(command.substr(k + 1, end - k - 1));
            k = end + 1;
        } else {
            const std::size_t end = command.find_first_of(" \t", k);
            words.emplace_back(command.substr(k, end == std::string_view::npos ? std::string_view::npos : end - k));
            k = end == std::string_view::npos ? command.size() : end;
        }
    }
}

// The kinds of device the media player stands for; the other kinds are not installed.
bool playableKind(const std::string& kind) {
    return kind == "digitalvideo" || kind == "mpegvideo" || kind == "avivideo" || kind == "waveaudio";
}
// Expects lower case, as playableKind does. It knows more kinds than can be played, so that open
// cdaudio is answered as a missing device and not as a missing file.
bool deviceKind(const std::string& word) {
    static const char* kinds[] = {"cdaudio", "sequencer", "waveaudio", "videodisc", "vcr",      "overlay",   "scanner",
                                  "dat",     "digitalvideo", "mpegvideo", "avivideo", "animation", "other"};
    return std::any_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return word == k; });
}

int openDevice(const std::string& file, const std::string& name, int& id) {
    // The name is checked before the file is opened, and the number is drawn only after success,
    // so a failed open changes neither the table nor id.
    if (!name.empty() && deviceNamed(name)) return MediaNameInUse;
    plat::MediaOpenError why = plat::MediaOpenError::None;
    std::unique_ptr<plat::MediaPlayer> player = plat::MediaPlayer::open(file, why);
    switch (why) {
        case plat::MediaOpenError::None: break;
        case plat::MediaOpenError::NoFile: return MediaFileNotFound;
        case plat::MediaOpenError::NotMedia: return MediaNotMedia;
        case plat::MediaOpenError::NoFramework: return MediaNoDevice;
    }
    id = ++lastDevice;
    devices()[id] = Device{name, std::move(player)};
    return 0;
}

// The whole word must be a number from 0 up: 12x, -5, an empty word and a value too large for int
// all fail. Refusing negatives keeps -1 free as playCommand's mark for a bound not given.
std::optional<int> number(const std::string& word) {
    int v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < 0) return std::nullopt;
    return v;
}

// Plays a stretch: -1 from the position reached and to the end.
int play(plat::MediaPlayer& player, int from, int to, bool wait) {
    const int length = player.length();
    // With a length of 5000, from 6000 fails, and so does from 3000 to 2000; -1 passes every test,
    // and equal bounds are accepted.
    if (from > length || to > length || (from >= 0 && to >= 0 && from > to)) return MediaOutOfRange;
    player.play(from, to, wait);
    return 0;
}

int openCommand(const std::vector<std::string>& w, std::string& reply) {
    if (w.size() < 2) return MediaMissingDeviceName;
    const std::string& file = w[1];
    std::string name = file;
    // In open a.avi type avivideo alias film, type checks the word after it and skips it, then
    // alias takes film as the name. The values of style and parent are skipped unread, and the
    // last alias wins.
    for (std::size_t k = 2; k < w.size(); ++k) {
        const std::string key = lower(w[k]);
        const bool valued = key == "type" || key == "alias" || key == "style" || key == "parent";
        if (valued && k + 1 >= w.size()) return MediaMissingParameter;
        if (key == "type" && !playableKind(lower(w[k + 1]))) return MediaNoDevice;
        if (key == "alias") name = w[k + 1];
        if (valued) ++k;
        else if (key != "wait" && key != "notify" && key != "shareable") return MediaUnknownKeyword;
    }
    // A device named without a file: none of the kind is installed here.
    if (deviceKind(lower(file))) return MediaNoDevice;
    int id = 0;
    if (const int error = openDevice(file, name, id)) return error;
    reply = std::to_string(id);
    return 0;
}

int playCommand(Device& d, const std::vector<std::string>& w) {
    int from = -1, to = -1;
    bool wait = false, fullScreen = false;
    for (std::size_t k = 2; k < w.size(); ++k) {
        const std::string key = lower(w[k]);
        if (key == "from" || key == "to") {
            if (k + 1 >= w.size()) return MediaMissingParameter;
            const std::optional<int> v = number(w[++k]);
            if (!v) return MediaBadInteger;
            (key == "from" ? from : to) = *v;
        } else if (key == "wait") {
            wait = true;
        } else if (key == "fullscreen") {
            fullScreen = true;
        } else if (key != "notify") {
            return MediaUnknownKeyword;
        }
    }
    // Reached only once every word has been accepted, so a bad command leaves the player alone.
    // Set on each play, so a later play without the word turns full screen off again.
    d.player->setFullScreen(fullScreen);
    return play(*d.player, from, to, wait);
}

int statusCommand(const Device& d, const std::vector<std::string>& w, std::string& reply) {
    if (w.size() < 3) return MediaMissingParameter;
    for (std::size_t k = 3; k < w.size(); ++k)
        if (const std::string key = lower(w[k]); key != "wait" && key != "notify") return MediaUnknownKeyword;
    const std::string item = lower(w[2]);
    if (item == "mode") reply = d.player->playing() ? "playing" : "stopped";
    else if (item == "length") reply = std::to_string(d.player->length());
    else if (item == "position") reply = std::to_string(d.player->position());
    else return MediaUnknownKeyword;
    return 0;
}

int onlyFlags(const std::vector<std::string>& w) {
    for (std::size_t k = 2; k < w.size(); ++k)
        if (const std::string key = lower(w[k]); key != "wait" && key != "notify") return MediaUnknownKeyword;
    return 0;
}

int command(std::string_view text, std::string& reply) {
    std::vector<std::string> w;
    if (!splitWords(text, w)) return MediaNoClosingQuote;
    if (w.empty()) return MediaNoCommand;
    const std::string verb = lower(w[0]);
    if (verb == "open") return openCommand(w, reply);
    if (verb != "play" && verb != "stop" && verb != "close" && verb != "status") return MediaUnknownCommand;
    if (w.size() < 2) return MediaMissingDeviceName;
    // Tested before the name lookup, so close all closes every device even when one has the alias
    // all.
    if (verb == "close" && lower(w[1]) == "all") {
        if (const int error = onlyFlags(w)) return error;
        mediaDevicesCloseAll();
        return 0;
    }
    Device* d = deviceNamed(w[1]);
    if (!d) return MediaUnknownDevice;
    if (verb == "play") return playCommand(*d, w);
    if (verb == "status") return statusCommand(*d, w, reply);
    if (const int error = onlyFlags(w)) return error;
    if (verb == "stop") {
        d->player->stop();
        return 0;
    }
    // mediaDeviceClose needs the number, which a Device does not hold, so the entry is found by
    // address. The loop must break at once, since the close erases the entry it stands on.
    for (auto& [id, device] : devices())
        if (&device == d) {
            mediaDeviceClose(id);
            break;
        }
    return 0;
}

// A window's device came to its end: the window forgets it and it is closed.
void windowDeviceEnded(int device) {
    for (int n = 0; n <= kMaxChildWindow; ++n)
        if (WindowTable.mediaDevice(n) == device) {
            WindowTable.mediaDevice(n) = 0;
            mediaDeviceClose(device);
        }
}

}  // namespace

void YYMciString(int& result, std::string_view command, std::string* reply) {
    std::string answer;
    result = ::command(command, answer);
    if (reply) *reply = result == 0 ? answer : std::string();
}

void YYMciPlay(int from, int to, int flags, int& error, std::string_view file) {
    const int n = WindowTable.currentWindow;
    error = MediaNoDevice;
    if (n < 0 || n > kMaxChildWindow) return;
    YYWindowMediaClose(n);
    const std::string name(vl::trimmed(file));
    int id = 0;
    // Named by its file, as a device opened without an alias, unless that name is taken.
    error = openDevice(name, deviceNamed(name) ? std::string() : name, id);
    if (error) return;
    WindowTable.mediaDevice(n) = id;
    plat::MediaPlayer& player = *devices()[id].player;
    player.showIn(WindowTable.client(n).get());
    player.setFullScreen(flags & MediaFullScreen);
    player.setFinishedHandler([id] { windowDeviceEnded(id); });
    // A negative from becomes 0 here, the start of the file, whereas play itself takes -1 as the
    // position reached.
    error = play(player, std::max(from, 0), to, !(flags & MediaNoWait));
}

void mediaDeviceClose(int device) {
    const auto it = devices().find(device);
    if (it == devices().end()) return;
    // Out of the table first: the player's end is the device's end.
    std::unique_ptr<plat::MediaPlayer> player = std::move(it->second.player);
    devices().erase(it);
    if (player) player->stop();
}

// Starts again from begin() each round, because every close erases the entry just used.
void mediaDevicesCloseAll() {
    while (!devices().empty()) mediaDeviceClose(devices().begin()->first);
}
