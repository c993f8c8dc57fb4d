#pragma once
// Writes an editor's paragraphs as rich text of our own subset: a font table with families and
// character sets, a colour table, per paragraph its alignment and bullet, per run its face,
// size, effects, colours and protection. Every character above 127 is written as a Unicode
// word, so the file is 7-bit.
#include <string>
#include <vector>

#include "platform/dialogs/textruns.h"

// What runs without a face or size of their own are written with.
struct RtfDefaults {
    std::string face = "Arial";
    double points = 10;
};

std::string writeRtf(const std::vector<plat::Paragraph>& paragraphs, const RtfDefaults& defaults);
