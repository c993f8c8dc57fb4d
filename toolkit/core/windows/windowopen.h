#pragma once
// The main window: opened once per run; opening it also prepares the window machinery of the
// whole toolkit.
#include <array>
#include <optional>
#include <string_view>

#include "platform/windows/frame.h"

struct DialogMeasure;

struct WindowOpenArgs {
    std::optional<int> flags{};              // WindowFlags, default 7
    std::optional<int> x{}, y{};               // screen pixels of the frame, default centred
    std::optional<int> width{}, height{};      // client pixels, default 8/10 of the screen
    std::optional<int> menu{};
    std::optional<std::array<int, 4>> toolbars{};  // top, left, right, bottom
    std::optional<int> dialog{};             // a dialog that fills the window
    std::optional<std::string_view> title{};
    std::optional<int> paletteSize{};        // 16, 32, 64 or 128
    std::optional<int> backgroundColour{};   // -1: none
    std::optional<int> screen{};             // monitor 1 to the monitor count
};

void WindowOpen(const WindowOpenArgs& a = {});
void YYMainWindowCreate(int& x, int& y, int& width, int& height, int flags, int menuId, const std::array<int, 4>& toolbars,
                        int paletteSize, int dialogId, int backgroundColour, int screenIndex, int& error,
                        std::string_view title);

// Set by the main window: the level of the rich-text editor control (3 on this platform).
extern int RichEditLevel;
// The window layer's colour table: 16 basic colours, window text, window; and its current index.
extern int WindowColourTable[18];
extern int WindowColourIndex;

// What window n's bars add to its frame: their widths and heights, and how far a centred frame
// moves to stay centred (half of each bar, each half rounded down on its own).
struct FrameGrowth {
    int width = 0, height = 0;
    int left = 0, up = 0;
};
// Shared by the opening routines: creates window n's toolbars and its status bar (flag 32).
FrameGrowth YYCreateWindowBars(int n, const std::array<int, 4>& toolbars, int flags, int& error);
// Creates window n's client in the frame and gives frame and client their procedures.
void YYCreateClient(int n);
// The frame the window flags ask for: system menu, minimise and maximise boxes, sizing border,
// always on top.
plat::FrameOptions frameOptionsOf(int flags, std::string_view title);
// A window that a dialog fills takes the dialog's size; without a resizing control in the dialog
// the window's size is fixed and it cannot be maximised.
void fitWindowToDialog(const DialogMeasure& m, int& width, int& height, int& flags);
