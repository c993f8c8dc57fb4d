#pragma once
// Reads rich text into an editor's paragraphs: the words our writer uses, the switches other
// writers add (\plain, \b0 and the like), Windows-1252 bytes as \'hh, Unicode words with their
// fallback counts, \line as a paragraph break, the special characters by name. Words it does
// not know are ignored; style sheets, document information, pictures, objects, headers,
// footers and every {\*...} group are skipped, binary data by its count. The file is taken
// as untrusted: a text that does not begin with "{\rtf", nests groups deeper than 256 or runs
// binary data past its end is refused; a text that ends inside a group is read up to its end.
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/textruns.h"

struct RtfReadResult {
    bool ok = false;
    std::string error;  // why the text was refused
    std::vector<plat::Paragraph> paragraphs;
};

constexpr int kRtfMaxDepth = 256;

RtfReadResult readRtf(std::string_view bytes);
