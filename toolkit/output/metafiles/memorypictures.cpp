/*
 * Keeps the memory pictures in one file-wide table and serves them to the window core through its
 * hooks. Making a picture grows the table to its slot and starts the record afresh. CGM bytes are
 * appended to the record that the current drawable names, so a picture of form 6 must be the
 * drawable before anything is recorded.
 */
#include "toolkit/output/metafiles/memorypictures.h"

#include <algorithm>
#include <cstring>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/output/drivers/cgmpicture.h"
#include "toolkit/output/drivers/yydrivermetafile.h"
#include "toolkit/output/metafiles/metafileslots.h"
#include "toolkit/output/metafiles/yypictureelement.h"

namespace {

std::vector<MemoryMetafileRecord> table;  // slot n at n - 1

MemoryMetafileRecord& grownTo(int slot) {
    // Growing may move the records, so a pointer from memoryMetafile must not be kept across the
    // making of a higher slot. Slot 5 in a table of 2 also makes slots 3 and 4, with form 0 and
    // not in use.
    if (slot > static_cast<int>(table.size())) table.resize(static_cast<std::size_t>(slot));
    GraphicsState.pictureCount = std::max(GraphicsState.pictureCount, slot);
    return table[static_cast<std::size_t>(slot - 1)];
}

}  // namespace

MemoryMetafileRecord* memoryMetafile(int slot) {
    if (slot < 1 || slot > static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(slot - 1)];
}

bool recordedPictureCreate(int slot, int width, int height, int capacity) {
    if (slot < 1 || width < 1 || height < 1 || capacity < 0) return false;
    MemoryMetafileRecord& r = grownTo(slot);
    r = MemoryMetafileRecord{};
    r.pictureWidth = width, r.pictureHeight = height;
    float scale = 0;
    cgmVdcSize(width, height, 600, 600, r.vdcWidth, r.vdcHeight, scale);
    r.form = 6;
    r.inUse = 1;
    r.picture.capacity = capacity;
    // The buffer gets its full size now and used stays 0, so appending only copies.
    r.picture.bytes.assign(static_cast<std::size_t>(capacity), 0);
    return true;
}

bool enhancedPictureCreate(int slot, int width, int height) {
    if (slot < 1 || width < 1 || height < 1) return false;
    MemoryMetafileRecord& r = grownTo(slot);
    r = MemoryMetafileRecord{};
    r.pictureWidth = width, r.pictureHeight = height;
    // Drawn at the reference device's resolution, as its recording is.
    const int dpi = metafileReference().dpi;
    // Whole-number division drops the fraction: 100 points at 600 dpi give 60000 / 72 = 833.
    r.vdcWidth = width * dpi / 72, r.vdcHeight = height * dpi / 72;
    r.form = 3;
    r.inUse = 1;
    return true;
}

void memoryPicturesRelease() {
    // Enhanced pictures live in the metafile slots, which go with the table.
    for (int slot = 1; slot <= static_cast<int>(table.size()); ++slot)
        if (table[static_cast<std::size_t>(slot - 1)].form == 3) YYMetafileDelete(slot - 1);
    // Taken before the clear, because YYMetafileTable still needs the old number of slots.
    const int count = static_cast<int>(table.size());
    table.clear();
    YYMetafileTable(0, count);
    GraphicsState.pictureCount = 0;
}

void bindMemoryPictures(OutputHooks& h) {
    h.pictureKind = [](int slot) {
        const MemoryMetafileRecord* r = memoryMetafile(slot);
        return r && r->inUse ? r->form : 0;
    };
    h.pictureSize = [](int slot, int& width, int& height) {
        const MemoryMetafileRecord* r = memoryMetafile(slot);
        width = r ? r->vdcWidth : 0;
        height = r ? r->vdcHeight : 0;
    };
    h.pictureWord = [](int slot, int word) {
        const MemoryMetafileRecord* r = memoryMetafile(slot);
        if (!r) return 0;
        const int words[] = {r->pictureWidth, r->pictureHeight, r->vdcWidth, r->vdcHeight, r->form,
                             r->inUse, r->picture.capacity, r->picture.used};
        // Words count from 1, so word 3 is the VDC width.
        return word >= 1 && word <= 8 ? words[word - 1] : 0;
    };
    h.releasePictures = memoryPicturesRelease;
    h.pictureElement = YYPictureElement;
}

bool YYGCGM1(const std::uint8_t* bytes, int count) {
    MemoryMetafileRecord* r =
        CurrentDrawable.kind == DrawablePicture ? memoryMetafile(CurrentDrawable.number) : nullptr;
    // The sum is made in long long so that a large count cannot wrap past the test. With capacity
    // 100 and 90 used, 10 bytes fit and 11 are refused.
    if (!r || r->form != 6 || count < 0 || r->picture.used + static_cast<long long>(count) > r->picture.capacity) {
        YYErrorReport(ToolkitError::CgmMetafileFull, "YYGCGM1");
        return false;
    }
    if (count > 0) std::memcpy(r->picture.bytes.data() + r->picture.used, bytes, static_cast<std::size_t>(count));
    r->picture.used += count;
    return true;
}
