#pragma once
// Plays a Windows metafile (EMF, or WMF without its placeable header) onto a canvas: the
// picture fills a box of the canvas, then turns by 0, 90, 180 or 270 degrees and shifts. The
// bytes may come from any file: every record size, count and offset is checked against the
// buffer, a record that does not fit ends the play, and unknown records are skipped.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/canvas.h"
#include "toolkit/output/metafiles/metafilewriter.h"

struct MetafilePlacement {
    int left = 0, top = 0, right = 0, bottom = 0;  // edges included
    int rotation = 0;                              // (x, y) turned as the image reader turns it
    int dx = 0, dy = 0;
    std::optional<plat::Rect> clip;                // the target's own clip, kept throughout
};

// False when the bytes are not a metafile of the form (nothing is drawn then).
bool playMetafile(std::span<const std::uint8_t> bytes, MetafileForm form, plat::Canvas& target,
                  const MetafilePlacement& at);
