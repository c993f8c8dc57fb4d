#pragma once
// The desktop's clipboard: images, text and the toolkit's own data formats (named by MIME
// type). Every put replaces what the clipboard held.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing/surface.h"

namespace plat {

bool clipboardEmpty();
bool clipboardHasText();
bool clipboardHasImage();
bool clipboardHasData(const std::string& mimeType);
// The formats the clipboard holds, as MIME types (for tests and diagnostics).
std::vector<std::string> clipboardFormats();

// A copy of the surface, so later drawing does not reach the clipboard.
void clipboardPutImage(const Surface& image);
// Pixels packed red + 256 x green + 65536 x blue, the top row first.
void clipboardPutPixels(const std::vector<int>& pixels, int width, int height);
// False when the clipboard did not take the text (see holdClipboardElsewhere).
bool clipboardPutText(const std::string& text);
void clipboardPutData(const std::string& mimeType, const std::vector<char>& bytes);

// The clipboard's image as a new surface; nullptr when it holds none.
std::unique_ptr<Surface> clipboardImage();
std::optional<std::string> clipboardText();
std::optional<std::vector<char>> clipboardData(const std::string& mimeType);

// The desktop's clipboard takes every put; a test stands in one that another program holds open,
// which refuses texts, until it lets it go again.
void holdClipboardElsewhere(bool held);

}  // namespace plat
