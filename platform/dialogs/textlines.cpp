#include "platform/dialogs/textlines.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

constexpr std::size_t ChunkBytes = std::size_t{1} << 20;
constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

// Long texts go through here byte by byte: eight bytes at a time where it can.
std::uint64_t word(const char* at) {
    std::uint64_t w = 0;
    std::memcpy(&w, at, sizeof w);
    return w;
}

bool ascii(std::string_view s) {
    std::size_t at = 0;
    for (; at + 8 <= s.size(); at += 8)
        if (word(s.data() + at) & 0x8080808080808080u) return false;
    for (; at < s.size(); ++at)
        if (static_cast<unsigned char>(s[at]) >= 0x80) return false;
    return true;
}

// Where the blanks that end a text begin.
std::size_t trimmedEnd(std::string_view s) {
    std::size_t end = s.size();
    while (end >= 8 && word(s.data() + end - 8) == 0x2020202020202020u) end -= 8;
    while (end > 0 && s[end - 1] == ' ') --end;
    return end;
}

// The length of the UTF-8 sequence at s[at], 0 when it is none (cut short, overlong, a surrogate
// or past U+10FFFF).
std::size_t sequenceAt(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
    const unsigned char lead = byte(0);
    std::size_t n = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
    else return 0;
    if (at + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(k) & 0xC0) != 0x80) return 0;
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
    if (lead == 0xED && byte(1) >= 0xA0) return 0;  // a surrogate
    if (lead == 0xF0 && byte(1) < 0x90) return 0;  // overlong
    if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // past U+10FFFF
    return n;
}

// UTF-16 characters of a sequence of n bytes.
int unitsOf(std::size_t n) { return n == 4 ? 2 : 1; }

// The text as Qt reads it: without "\r", every byte that is no part of UTF-8 as U+FFFD.
// Gives the UTF-16 length; `kept` is set when the text needed no change (then `out` is empty).
int cleaned(std::string_view s, std::string& out, bool& kept) {
    kept = std::memchr(s.data(), '\r', s.size()) == nullptr;
    if (kept && ascii(s)) return static_cast<int>(s.size());
    int units = 0;
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t n = sequenceAt(s, at);
        if (n == 0) kept = false;
        units += n == 0 ? 1 : s[at] == '\r' ? 0 : unitsOf(n);
        at += std::max<std::size_t>(n, 1);
    }
    if (kept) return units;
    out.reserve(s.size() + 8);
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t n = sequenceAt(s, at);
        if (n == 0) out += Replacement;
        else if (s[at] != '\r') out.append(s.substr(at, n));
        at += std::max<std::size_t>(n, 1);
    }
    return units;
}

}  // namespace

TextLines::TextLines() : lines_(1) {}

int TextLines::length() const { return lines_.back().start + lineLength(lineCount() - 1); }

int TextLines::lineLength(int line) const {
    const Line& l = lines_[static_cast<std::size_t>(line)];
    return l.units + l.blanks;
}

int TextLines::lineOf(int position) const {
    position = std::clamp(position, 0, length());
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                        [](int p, const Line& l) { return p < l.start; });
    return static_cast<int>(after - lines_.begin()) - 1;
}

std::string_view TextLines::stored(int line) const {
    const Line& l = lines_[static_cast<std::size_t>(line)];
    if (l.bytes == 0) return {};
    return std::string_view(chunks_[l.chunk]).substr(l.byte, l.bytes);
}

// A chunk is made as large as the rest of the text being appended will take, up to ChunkBytes,
// and never grown: a long text's characters are written once and never copied.
std::string& TextLines::chunkFor(std::size_t n) {
    if (chunks_.empty() || chunks_.back().size() + n > chunks_.back().capacity()) {
        chunks_.emplace_back();
        chunks_.back().reserve(std::max(n, std::min(std::max<std::size_t>(coming_, 64), ChunkBytes)));
    }
    return chunks_.back();
}

void TextLines::reserveLines(std::size_t lines) { lines_.reserve(lines); }

void TextLines::addLine(std::string_view utf8, bool continues) {
    if (!utf8.empty() && utf8.back() == '\r') utf8.remove_suffix(1);  // a file's line end
    // The blanks that end it are only counted.
    std::size_t end = trimmedEnd(utf8);
    int blanks = static_cast<int>(utf8.size() - end);
    std::string clean;
    bool kept = true;
    int units = cleaned(utf8.substr(0, end), clean, kept);
    std::string_view s = utf8.substr(0, end);
    if (!kept) {
        // Blanks before a "\r" it dropped end it now.
        s = clean;
        end = trimmedEnd(s);
        blanks += static_cast<int>(s.size() - end);
        units -= static_cast<int>(s.size() - end);
        s = s.substr(0, end);
    }

    if (!continues) {
        const Line& last = lines_.back();
        Line l;
        l.start = last.start + last.units + last.blanks + 1;
        std::string& chunk = chunkFor(s.size());
        l.chunk = static_cast<std::uint32_t>(chunks_.size() - 1);
        l.byte = static_cast<std::uint32_t>(chunk.size());
        l.bytes = static_cast<std::uint32_t>(s.size());
        l.units = units;
        l.blanks = blanks;
        chunk.append(s);
        lines_.push_back(l);
        return;
    }
    Line& l = lines_.back();
    if (s.empty()) {
        l.blanks += blanks;
        return;
    }
    // The blanks that ended it are characters now: its characters go on at the end of the last
    // chunk, moved there first when they lie elsewhere.
    const std::size_t grown = l.bytes + static_cast<std::size_t>(l.blanks) + s.size();
    const bool atEnd = !chunks_.empty() && l.chunk == chunks_.size() - 1 && l.byte + l.bytes == chunks_.back().size();
    if (!atEnd || l.bytes == 0) {
        const std::string old(stored(lineCount() - 1));
        std::string& chunk = chunkFor(grown);
        l.chunk = static_cast<std::uint32_t>(chunks_.size() - 1);
        l.byte = static_cast<std::uint32_t>(chunk.size());
        chunk += old;
    }
    std::string& chunk = chunks_[l.chunk];
    chunk.append(static_cast<std::size_t>(l.blanks), ' ');
    chunk.append(s);
    l.bytes = static_cast<std::uint32_t>(grown);
    l.units += l.blanks + units;
    l.blanks = blanks;
}

void TextLines::append(std::string_view utf8) {
    for (std::size_t at = 0, n = 0;; ++n) {
        coming_ = utf8.size() - at;
        const std::size_t end = utf8.find('\n', at);
        addLine(utf8.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at), n == 0);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
}

std::size_t TextLines::byteOfUnit(int line, int unit) const {
    const Line& l = lines_[static_cast<std::size_t>(line)];
    if (unit >= l.units) return l.bytes;
    if (static_cast<std::uint32_t>(l.units) == l.bytes) return static_cast<std::size_t>(std::max(unit, 0));
    const std::string_view s = stored(line);
    std::size_t at = 0;
    for (int u = 0; at < s.size();) {
        const std::size_t n = std::max<std::size_t>(sequenceAt(s, at), 1);
        u += unitsOf(n);
        if (u > unit) break;
        at += n;
    }
    return at;
}

std::string TextLines::text(int from, int to) const {
    const int n = length();
    const int first = std::clamp(std::min(from, to), 0, n), end = std::clamp(std::max(from, to), 0, n);
    std::string out;
    if (first >= end) return out;
    out.reserve(static_cast<std::size_t>(end - first));
    for (int i = lineOf(first); i < lineCount(); ++i) {
        const Line& l = lines_[static_cast<std::size_t>(i)];
        if (l.start >= end) break;
        const int a = std::max(first - l.start, 0), z = std::min(end - l.start, l.units + l.blanks);
        if (a < l.units) out.append(stored(i).substr(byteOfUnit(i, a), byteOfUnit(i, std::min(z, l.units)) - byteOfUnit(i, a)));
        if (z > l.units) out.append(static_cast<std::size_t>(z - std::max(a, l.units)), ' ');
        if (l.start + l.units + l.blanks < end) out += '\n';
    }
    return out;
}

std::size_t TextLines::heldBytes() const {
    std::size_t held = 0;
    for (const std::string& c : chunks_) held += c.capacity();
    return held;
}

std::string TextLines::line(int i) const {
    std::string out(stored(i));
    out.append(static_cast<std::size_t>(endBlanks(i)), ' ');
    return out;
}

void TextLines::renumberFrom(std::size_t line) {
    for (std::size_t i = std::max<std::size_t>(line, 1); i < lines_.size(); ++i) {
        const Line& p = lines_[i - 1];
        lines_[i].start = p.start + p.units + p.blanks + 1;
    }
}

void TextLines::replace(int from, int to, std::string_view utf8) {
    const int n = length();
    const int first = std::clamp(std::min(from, to), 0, n), end = std::clamp(std::max(from, to), 0, n);
    const int a = lineOf(first), b = lineOf(end);
    // The lines touched, made anew; the characters they held stay behind unused until the text
    // is made again (by far the most of it when a text is edited often enough).
    TextLines made;
    made.append(text(lineStart(a), first));
    made.append(utf8);
    made.append(text(end, lineStart(b) + lineLength(b)));
    const auto shift = static_cast<std::uint32_t>(chunks_.size());
    for (Line& l : made.lines_) l.chunk += shift;
    for (std::string& c : made.chunks_) chunks_.push_back(std::move(c));
    lines_.erase(lines_.begin() + a, lines_.begin() + b + 1);
    lines_.insert(lines_.begin() + a, made.lines_.begin(), made.lines_.end());
    renumberFrom(static_cast<std::size_t>(a));
    std::size_t used = 0;
    for (const Line& l : lines_) used += l.bytes;
    if (heldBytes() > 2 * used + ChunkBytes) {
        TextLines again;
        for (int i = 0; i < lineCount(); ++i) again.addLine(line(i), i == 0);
        *this = std::move(again);
    }
}

}  // namespace plat
