/*
 * Keeps a table of enhanced metafiles in memory, each slot being empty, recording through a
 * MetafileWriter, or holding finished bytes. The table must be sized before a slot can be used; a
 * slot is then filled by creating, selecting and drawing, or by loading a file or resource.
 * Playing a slot or copying it to a file first ends its recording, for good. Resources take two
 * steps, because the find call remembers its result for the copy and load calls. Slots count from
 * 0 here, but from 1 in CurrentDrawable.
 */
#include "toolkit/output/metafileslots.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "resources/resources.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/graphics/screenbackend.h"
#include "toolkit/output/metafileplayer.h"
#include "toolkit/output/metafilewriter.h"
#include "toolkit/output/yydrivermetafile.h"

namespace {

// The picture decides the state: once it is set the slot is finished, even if the writer is still
// there. A slot with only a writer is open for drawing.
struct EnhancedSlot {
    std::unique_ptr<MetafileWriter> recording;  // kept after its end while the back end may hold it
    std::optional<std::vector<std::uint8_t>> picture;
};

std::vector<EnhancedSlot> slots;
// Not owned. A find that fails leaves it null, and the copy and load calls then do nothing.
const res::DataResource* foundResource = nullptr;  // the last stored picture found
constexpr const char* kEnhancedKind = "KZVMETAFILE";
constexpr const char* kCgmKind = "CGMFILE";

// Gives null for a number outside the table. The pointer holds only until YYMetafileTable rebuilds
// the vector.
EnhancedSlot* slotAt(int slot) {
    return slot >= 0 && slot < static_cast<int>(slots.size()) ? &slots[static_cast<std::size_t>(slot)] : nullptr;
}

// The writer can be finished only once, so an existing picture makes a second call do nothing.
void endRecording(EnhancedSlot& s) {
    if (s.recording && !s.picture) s.picture = s.recording->finish();
}

// Empties the slot; the back end lets go of its recording first.
void empty(int slot) {
    // The slot in index 4 is drawable number 5, hence the 1 added in the comparison.
    EnhancedSlot* s = slotAt(slot);
    if (!s) return;
    if (s->recording && CurrentDrawable.kind == DrawablePicture && CurrentDrawable.number == slot + 1)
        YYGdiUseCanvas(nullptr);
    *s = EnhancedSlot{};
}

}  // namespace

// No picture survives a resize. Slots are emptied singly before the clear, so that a recording in
// use is detached from the back end before its writer is destroyed. A count of zero or less leaves
// no table.
void YYMetafileTable(int newCount, int) {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) empty(i);
    slots.clear();
    if (newCount > 0) slots.resize(static_cast<std::size_t>(newCount));
}

void YYMetafileCreate(int slot, int width, int height, int& horizontalPixels, int& verticalPixels,
                      int& horizontalMillimetres, int& verticalMillimetres, int& error) {
    const MetafileReference ref = metafileReference();
    horizontalPixels = ref.width, verticalPixels = ref.height;
    // An inch is 25.4 mm, kept in integers by scaling both sides by ten: 1920 pixels at 96 dpi
    // give 1920 * 254 / 960 = 508 mm. The reference sizes are set even when the call then fails.
    horizontalMillimetres = ref.width * 254 / (ref.dpi * 10);
    verticalMillimetres = ref.height * 254 / (ref.dpi * 10);
    // Tested before the slot is emptied, so a refused call leaves its old contents alone.
    if (!slotAt(slot) || width < 1 || height < 1) {
        error = 1059;
        return;
    }
    empty(slot);
    MetafileSetup s;
    // Width and height come in 1/72 inch. At 96 dpi a width of 144 becomes 192 pixels and a frame
    // of 5080 hundredths of a millimetre; multiplying first keeps the truncation below one unit.
    s.width = width * ref.dpi / 72, s.height = height * ref.dpi / 72;
    s.frameWidth = width * 2540 / 72, s.frameHeight = height * 2540 / 72;
    s.deviceWidth = ref.width, s.deviceHeight = ref.height, s.deviceDpi = ref.dpi;
    slotAt(slot)->recording = std::make_unique<MetafileWriter>(s);
    GdiState.metafileDpi = ref.dpi;  // the dashes drawn into it scale to this
    error = 0;
}

void YYMetafileSelect(int slot, int, int, int& error) {
    EnhancedSlot* s = slotAt(slot);
    // Only an open recording can be drawn on; a loaded or already finished picture is refused.
    if (!s || !s->recording || s->picture) {
        error = 1;
        return;
    }
    CurrentDrawable.kind = DrawablePicture;
    CurrentDrawable.number = slot + 1;
    CurrentDrawable.contextKind = 0;
    CurrentDrawable.context = nullptr;
    CurrentDrawable.width = s->recording->width();
    CurrentDrawable.height = s->recording->height();
    s->recording->setOpaqueText(false);
    // The canvas is switched before the dashes and pen are set up, so that they are made for the
    // recording and not for the previous target.
    YYGdiUseCanvas(s->recording.get());
    YYGdiScaleDashes();
    YYGdiPen();
    error = 0;
}

void YYMetafileDelete(int slot) { empty(slot); }

void YYMetafileLoadFile(int slot, int fileSize, int& error, int& secondary, std::string_view name) {
    error = secondary = 0;
    // Emptied before the file is opened, so a failed load leaves the slot empty.
    empty(slot);
    EnhancedSlot* s = slotAt(slot);
    std::ifstream in{std::string(name), std::ios::binary};
    if (!in) {
        error = 1, secondary = errno;
        return;
    }
    // The caller's size decides how much is read: a longer file is cut off there, a shorter one
    // gives error 2, and a negative size counts as 0. The bytes are not checked to be a metafile.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(0, fileSize)));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() < static_cast<std::streamsize>(bytes.size())) {
        error = 2, secondary = EIO;
        return;
    }
    if (s) s->picture = std::move(bytes);
}

void YYMetafileResourceFind(int resource, int& size, int& size2, int& form) {
    form = 0;
    // The enhanced kind is tried first and wins if both kinds have this number. It leaves the
    // sizes alone; YYMetafileLoadResource gets the dimensions from the header instead.
    if ((foundResource = res::findData(kEnhancedKind, resource))) {
        form = 3;
    } else if ((foundResource = res::findData(kCgmKind, resource))) {
        form = 6;
        size = size2 = foundResource->size;
    }
}

void YYMetafileResourceCopy(int, int, int length, std::uint8_t* destination) {
    if (!foundResource || !destination || length <= 0) return;
    std::span<const std::uint8_t> b = foundResource->data();
    // Copies the smaller of the two lengths; any destination bytes beyond the resource stay
    // untouched.
    std::copy_n(b.begin(), std::min(b.size(), static_cast<std::size_t>(length)), destination);
}

void YYMetafileLoadResource(int slot, int& width, int& height) {
    // The frame, in hundredths of a millimetre, lies at bytes 24 to 39 of the 108-byte header.
    constexpr std::size_t kHeaderSize = 108;
    // A refusal is not reported: width, height and the slot simply keep their values.
    if (!foundResource || std::string_view(foundResource->kind) != kEnhancedKind || !slotAt(slot)) return;
    std::span<const std::uint8_t> b = foundResource->data();
    if (b.size() < kHeaderSize) return;
    auto i32 = [&](std::size_t at) {
        // Little-endian. The top byte is made unsigned before the shift so that it may reach the
        // sign bit, and the final cast restores negative coordinates.
        return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
    };
    // Held in 64 bits so that the subtraction and the multiplication by 72 cannot overflow. The
    // edges are inclusive: 0 to 5079 is 5080 hundredths of a millimetre, or 144 units of 1/72
    // inch.
    const std::int64_t left = i32(24), top = i32(28), right = i32(32), bottom = i32(36);
    width = static_cast<int>((right - left + 1) * 72 / 2540);
    height = static_cast<int>((bottom - top + 1) * 72 / 2540);
    empty(slot);
    // The slot takes its own copy of the bytes, so a later find does not affect it.
    slotAt(slot)->picture.emplace(b.begin(), b.end());
}

void YYMetafilePlay(int slot, int left, int top, int right, int bottom) {
    EnhancedSlot* s = slotAt(slot);
    plat::Canvas* c = YYGdiCanvas();
    if (!s || !c) return;
    // Comes after the canvas test, so a call with nowhere to draw leaves the recording open.
    endRecording(*s);
    if (!s->picture) return;
    MetafilePlacement at{left, top, right, bottom, 0, 0, 0, std::nullopt};
    if (GdiState.clipped) at.clip = GdiState.clip;
    playMetafile(*s->picture, MetafileForm::Enhanced, *c, at);
    // The box includes its right and bottom edges, hence the added 1: 10 to 19 is 10 wide.
    YYGdiShow({left, top, right - left + 1, bottom - top + 1});
}

void YYMetafileCopyToFile(int slot, int& error, int& secondary, std::string_view name) {
    error = secondary = 0;
    EnhancedSlot* s = slotAt(slot);
    if (s) endRecording(*s);
    std::ofstream out{std::string(name), std::ios::binary | std::ios::trunc};
    if (s && s->picture && out) out.write(reinterpret_cast<const char*>(s->picture->data()), static_cast<std::streamsize>(s->picture->size()));
    // One error code covers a missing picture, a file that did not open and a failed write; EIO
    // stands in when errno is zero, so that secondary is never 0 on failure.
    if (!s || !s->picture || !out) error = 1, secondary = errno != 0 ? errno : EIO;
}

void bindMetafileSlots(OutputHooks& h) {
    h.metafileTable = YYMetafileTable;
    h.metafileDelete = YYMetafileDelete;
    // The hook passes width and height by reference, but YYMetafileSelect takes them by value and
    // ignores them, so the caller's variables stay unchanged.
    h.metafileSelect = [](int slot, int& width, int& height, int& error) { YYMetafileSelect(slot, width, height, error); };
}
