#include "toolkit/output/metafiles/metafileslots.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/drawing/canvas.h"
#include "resources/resources.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/desktop/clipboard.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/output/drivers/yydrivermetafile.h"
#include "toolkit/output/metafiles/memorypictures.h"
#include "toolkit/output/metafiles/metafileplayer.h"
#include "toolkit/output/metafiles/metafilewriter.h"

namespace {

struct EnhancedSlot {
    std::unique_ptr<MetafileWriter> recording;  // kept after its end while the back end may hold it
    std::optional<std::vector<std::uint8_t>> picture;
};

std::vector<EnhancedSlot> slots;
const res::DataResource* foundResource = nullptr;  // the last stored picture found
constexpr const char* kEnhancedKind = "KZVMETAFILE";
constexpr const char* kCgmKind = "CGMFILE";

EnhancedSlot* slotAt(int slot) {
    return slot >= 0 && slot < static_cast<int>(slots.size()) ? &slots[static_cast<std::size_t>(slot)] : nullptr;
}

void endRecording(EnhancedSlot& s) {
    if (s.recording && !s.picture) s.picture = s.recording->finish();
}

// Empties the slot; the back end lets go of its recording first, current or not.
void empty(int slot) {
    EnhancedSlot* s = slotAt(slot);
    if (!s) return;
    if (s->recording) YYGdiUseCanvas(nullptr, slot + 1);
    *s = EnhancedSlot{};
}

// The bytes become the slot's picture, whose frame gives its size in points; false when the
// slot does not exist. The memory picture of the slot is the window core's to make.
bool keepPicture(int slot, std::vector<std::uint8_t> bytes, int& width, int& height) {
    width = height = 0;
    if (!slotAt(slot)) return false;
    empty(slot);
    enhancedMetafileFrame(bytes, width, height);
    slotAt(slot)->picture = std::move(bytes);
    return true;
}

// The slot's finished picture; none when it holds nothing.
const std::vector<std::uint8_t>* finishedPicture(int slot) {
    EnhancedSlot* s = slotAt(slot);
    if (!s) return nullptr;
    endRecording(*s);
    return s->picture ? &*s->picture : nullptr;
}

// An enhanced metafile of width x height points played into a white image of its size on the
// screen; nullptr when the player cannot read it.
std::unique_ptr<plat::Surface> playedOnScreen(std::span<const std::uint8_t> bytes, int width, int height) {
    const int ppi = DisplayInfo.pixelsPerInch;
    const int w = std::max(1, width * ppi / 72), h = std::max(1, height * ppi / 72);
    auto image = std::make_unique<plat::Surface>(w, h);
    plat::Canvas canvas(*image);
    canvas.fill({0, 0, w, h}, 0xFFFFFF);
    if (!playMetafile(bytes, MetafileForm::Enhanced, canvas, MetafilePlacement{0, 0, w - 1, h - 1, 0, 0, 0, std::nullopt}))
        return nullptr;
    return image;
}

// Memory picture n of enhanced form played on the screen.
std::unique_ptr<plat::Surface> playedPicture(int n) {
    const MemoryMetafileRecord* r = memoryMetafile(n);
    const std::vector<std::uint8_t>* bytes = r && r->inUse && r->form == 3 ? finishedPicture(n - 1) : nullptr;
    return bytes ? playedOnScreen(*bytes, r->pictureWidth, r->pictureHeight) : nullptr;
}

// Stored picture `resource` of enhanced form played on the screen at its frame's size.
std::unique_ptr<plat::Surface> playedStoredPicture(int resource) {
    const res::DataResource* stored = res::findData(kEnhancedKind, resource);
    int width = 0, height = 0;
    if (!stored || !enhancedMetafileFrame(stored->data(), width, height)) return nullptr;
    return playedOnScreen(stored->data(), width, height);
}

}  // namespace

void YYMetafileTable(int newCount, int) {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) empty(i);
    slots.clear();
    if (newCount > 0) slots.resize(static_cast<std::size_t>(newCount));
}

void YYMetafileCreate(int slot, int width, int height, int& horizontalPixels, int& verticalPixels,
                      int& horizontalMillimetres, int& verticalMillimetres, int& error) {
    const MetafileReference ref = metafileReference();
    horizontalPixels = ref.width, verticalPixels = ref.height;
    horizontalMillimetres = ref.width * 254 / (ref.dpi * 10);
    verticalMillimetres = ref.height * 254 / (ref.dpi * 10);
    if (!slotAt(slot) || width < 1 || height < 1) {
        error = ToolkitError::MetafileNotCreated;
        return;
    }
    empty(slot);
    MetafileSetup s;
    s.width = width * ref.dpi / 72, s.height = height * ref.dpi / 72;
    s.frameWidth = width * 2540 / 72, s.frameHeight = height * 2540 / 72;
    s.deviceWidth = ref.width, s.deviceHeight = ref.height, s.deviceDpi = ref.dpi;
    slotAt(slot)->recording = std::make_unique<MetafileWriter>(s);
    GdiState.metafileDpi = ref.dpi;  // the dashes drawn into it scale to this
    error = 0;
}

void YYMetafileSelect(int slot, int, int, int& error) {
    EnhancedSlot* s = slotAt(slot);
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
    YYGdiUseCanvas(s->recording.get(), slot + 1);
    YYGdiScaleDashes();
    YYGdiPen();
    error = 0;
}

void YYMetafileDelete(int slot) { empty(slot); }

void YYMetafileLoadFile(int slot, int fileSize, int& error, int& secondary, std::string_view name) {
    error = secondary = 0;
    empty(slot);
    std::ifstream in{std::string(name), std::ios::binary};
    if (!in) {
        error = ToolkitError::FileOpenFailed, secondary = errno;
        return;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(0, fileSize)));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() < static_cast<std::streamsize>(bytes.size())) {
        error = ToolkitError::FileReadWriteFailed, secondary = EIO;
        return;
    }
    int width = 0, height = 0;
    keepPicture(slot, std::move(bytes), width, height);
}

void YYMetafileResourceFind(int resource, int& size, int& size2, int& form) {
    form = 0;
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
    std::copy_n(b.begin(), std::min(b.size(), static_cast<std::size_t>(length)), destination);
}

void YYMetafileLoadResource(int slot, int& width, int& height) {
    if (!foundResource || std::string_view(foundResource->kind) != kEnhancedKind || !slotAt(slot)) return;
    std::span<const std::uint8_t> b = foundResource->data();
    int w = 0, h = 0;
    if (!enhancedMetafileFrame(b, w, h)) return;
    keepPicture(slot, std::vector<std::uint8_t>(b.begin(), b.end()), width, height);
}

void YYMetafilePlay(int slot, int left, int top, int right, int bottom) {
    // The recording ends here even with nothing to play into: the slot is finished from now on.
    const std::vector<std::uint8_t>* picture = finishedPicture(slot);
    plat::Canvas* c = YYGdiCanvas();
    if (!picture || !c) return;
    MetafilePlacement at{left, top, right, bottom, 0, 0, 0, std::nullopt};
    if (GdiState.clipped) at.clip = GdiState.clip;
    playMetafile(*picture, MetafileForm::Enhanced, *c, at);
    YYGdiShow({left, top, right - left + 1, bottom - top + 1});
}

void YYMetafileCopyToFile(int slot, int& error, int& secondary, std::string_view name) {
    error = secondary = 0;
    const std::vector<std::uint8_t>* picture = finishedPicture(slot);
    // An empty slot has nothing to copy: a file of that name stays as it was.
    if (!picture) {
        error = 1, secondary = EBADF;
        return;
    }
    std::ofstream out{std::string(name), std::ios::binary | std::ios::trunc};
    if (out) out.write(reinterpret_cast<const char*>(picture->data()), static_cast<std::streamsize>(picture->size()));
    if (!out) error = 1, secondary = errno != 0 ? errno : EIO;
}

void bindMetafileSlots(OutputHooks& h) {
    h.metafileSelect = [](int slot, int& width, int& height, int& error) { YYMetafileSelect(slot, width, height, error); };
    h.metafileBytes = [](int slot) {
        const std::vector<std::uint8_t>* picture = finishedPicture(slot);
        return picture ? *picture : std::vector<std::uint8_t>();
    };
    h.metafileLoad = keepPicture;
    h.playPicture = playedPicture;
    h.playStoredPicture = playedStoredPicture;
}
