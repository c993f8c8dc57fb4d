#pragma once
// The bitmap viewer: a child window whose client area shows a memory bitmap at its natural size,
// scrolled by scroll bars, keys, the wheel and, optionally, by dragging. Modal (the call returns
// when the window is closed) or modeless. Errors are reported under "WBitmapView".
#include <memory>
#include <optional>

#include "platform/windows/bitmapview.h"
#include "platform/windows/widget.h"
#include "toolkit/core/windows/windowtable.h"

// The viewer's modes and option flags.
enum BitmapViewerMode : int { ViewerModal = 1, ViewerModeless = 2 };
enum BitmapViewerFlag : int { ViewerKeyScrolling = 1, ViewerDragScrolling = 2 };

// The record of a viewer window (kind 2).
struct BitmapViewerRecord : WindowRecord {
    std::unique_ptr<plat::BitmapView> view;   // over the client area, which it hides
    const plat::Surface* bitmap = nullptr;    // the bitmap shown
    // The bitmap shown when the table was rebuilt under it: the viewer's own from then on.
    std::unique_ptr<plat::Surface> ownBitmap;
    int windowNumber = 0;
    int slot = 0;                             // the bitmap's number - 1; -1 when it has none
    int mode = ViewerModeless;
    int width = 0, height = 0;                // of the bitmap
    int fitWidth = -999, fitHeight = -999;    // the frame showing the whole bitmap; -999 beyond the screen
    int flags = 0;
    plat::Point dragFrom{};                   // where a drag started, and the positions then
    int dragX = 0, dragY = 0;
    bool dragging = false;
    BitmapViewerRecord() { kind = KindBitmapViewer; }
    // The window core lets go of the viewer (yybitmapviewerproc.cpp).
    void release(int window) override;
};

// Shows bitmap `number` in the current window at scroll positions x, y (-1: 0 for a new viewer,
// kept for a window that views already); mode 1 waits until the window is closed.
void WBitmapView(int number, std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt,
                 std::optional<int> mode = std::nullopt, std::optional<int> flags = std::nullopt);
// Makes the current window a viewer of bitmap slot `slot`, or gives a viewer the bitmap; mode in
// and out (a window inside another is made modeless, error BadViewerMode).
void YYBitmapViewerCreate(int slot, int width, int height, int x, int y, int& mode, int flags, int& error);
// Puts a bitmap into the viewer: the frame shrunk to show it whole where it can be, never grown
// or moved; the scroll bars set, positions x and y taken when 0 or more.
void YYBitmapViewerSet(BitmapViewerRecord& r, int slot, int x, int y, int width, int height);

// The procedures of the viewer and of its window's frame while it views.
void YYBitmapViewerProc(plat::Widget& view, const plat::Event& e);
void YYBitmapViewerFrameProc(plat::Widget& frame, const plat::Event& e);

// Viewer window n (nullptr when it is none).
BitmapViewerRecord* bitmapViewerRecord(int n);
// The scroll bars for the view's size; x, y the new positions (below 0 kept). True when a
// position moved.
bool bitmapViewerScrollBars(BitmapViewerRecord& r, int x = -1, int y = -1);
// Draws the visible part of the bitmap into the view.
void bitmapViewerPaint(BitmapViewerRecord& r);
// The frame's size limits: at most the size that shows the whole bitmap, within the screen.
void bitmapViewerSizeLimits(BitmapViewerRecord& r);
// The scroll values of viewer window n: 3 the horizontal position, 4 the bitmap's number, 5 the
// vertical position, 101 the vertical position plus the page height (plus a shown horizontal
// bar); 0 for other codes and windows.
int YYBitmapViewerInfo(int window, int code);
