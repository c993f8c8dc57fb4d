/*
 * Converts text between Windows-1252 and UTF-8 and cuts or counts it by whole letters. Text
 * carries no mark of its encoding: what decodes as well-formed UTF-8 is taken as UTF-8, and the
 * rest as one byte a letter. The strict decoder nextUtf8 underlies both that test and the walks
 * over letters, so a change to what it accepts changes how text is classified everywhere here.
 */
#include "platform/letters/windows1252.h"

#include <algorithm>

namespace {

// Bytes 0x80 to 0x9F; the rest are Latin-1.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t windows1252Char(unsigned char byte) {
    // Byte 0x80 becomes 0x20AC. Bytes without a character, such as 0x81, map to their own value,
    // so they survive the way there and back.
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

void appendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the end of Unicode have no UTF-8 form and become the replacement
    // character.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte tells the length and each later byte carries six bits: 0xE9 gives 0xC3
        // 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // The cast matters where char is signed: a byte from 0x80 up would otherwise turn negative.
    for (char b : bytes) appendUtf8(out, windows1252Char(static_cast<unsigned char>(b)));
    return out;
}

// Needs i below the text's size. It moves i on by at least one byte, so loops over a text end;
// after a malformed sequence it moves by exactly one, and decoding starts afresh at the next byte.
char32_t nextUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    int more = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    }
    // 0xC0 and 0xC1 could only begin overlong forms, so they count as malformed, like a stray
    // continuation byte.
    if (b >= 0xC2 && b <= 0xDF) more = 1, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) more = 2, c = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) more = 3, c = b & 0x07;
    else {
        ++i;
        return 0xFFFD;
    }
    // The text ends inside the sequence.
    if (i + static_cast<std::size_t>(more) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= more; ++k) {
        const unsigned char t = byte(i + static_cast<std::size_t>(k));
        if ((t & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (t & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are malformed.
    static constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    // The bytes 0xE0 0x80 0x80 decode to 0, below the 0x800 that three bytes must reach, and are
    // refused.
    if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(more) + 1;
    return c;
}

bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t at = i;
        // A replacement character really present in the text takes three bytes, while a decoding
        // failure moves on by one; that tells them apart.
        if (nextUtf8(bytes, i) == 0xFFFD && !(i - at == 3 && bytes.substr(at, 3) == "\xEF\xBF\xBD")) return false;
    }
    return true;
}

namespace {

// The code page's byte of a character; -1 when it has none.
int windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == c) return 0x80 + k;
    return -1;
}

}  // namespace

// On false, out holds the letters converted before the first one without a byte. Malformed input
// fails too, since the replacement character has no byte.
bool utf8ToWindows1252(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const int byte = windows1252Byte(nextUtf8(text, i));
        if (byte < 0) return false;
        out += static_cast<char>(byte);
    }
    return true;
}

// Text already in one-byte letters passes unchanged; in UTF-8 a letter the code page lacks becomes
// '?'.
std::string windows1252Letters(std::string_view text) {
    if (holdsOneByteLetters(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const int byte = windows1252Byte(nextUtf8(text, i));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

// Empty and pure ASCII text is valid UTF-8 and so gives false.
bool holdsOneByteLetters(std::string_view text) { return !isUtf8(text); }

std::string textLetters(std::string_view text) {
    return holdsOneByteLetters(text) ? windows1252ToUtf8(text) : std::string(text);
}

// Judges each line by itself, so a text mixing UTF-8 lines with one-byte lines comes out right,
// where textLetters would convert the whole as one-byte letters.
std::string lineLetters(std::string_view text) {
    if (!holdsOneByteLetters(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t at = 0; at < text.size();) {
        // One past the newline, or the end of the text when none is left: "ab\ncd" is cut at 3 and
        // then at 5.
        const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
        out += textLetters(text.substr(at, end - at));
        at = end;
    }
    return out;
}

std::string editedText(std::string_view edited, bool oneByteLetters) {
    // Goes back to one-byte letters only if all of them fit; otherwise the edited text stays UTF-8
    // and nothing is lost.
    if (std::string bytes; oneByteLetters && utf8ToWindows1252(edited, bytes)) return bytes;
    return std::string(edited);
}

std::string_view wholeLetters(std::string_view text, std::size_t bytes) {
    // The loop below reads text[end], so the cut must lie inside the text. For "a" plus a two-byte
    // letter cut at 2, it steps back to 1 and keeps just "a".
    if (text.size() <= bytes || holdsOneByteLetters(text)) return text.substr(0, bytes);
    // Well-formed UTF-8: step back over the continuation bytes of the letter the cut falls in.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string_view firstLetters(std::string_view text, std::size_t letters) {
    if (holdsOneByteLetters(text)) return text.substr(0, letters);
    std::size_t end = 0;
    // The decoder is used only to move end past each letter; its result is not needed.
    for (std::size_t n = 0; end < text.size() && n < letters; ++n) nextUtf8(text, end);
    return text.substr(0, end);
}

std::size_t letterCount(std::string_view text) {
    if (holdsOneByteLetters(text)) return text.size();
    std::size_t letters = 0;
    for (std::size_t i = 0; i < text.size(); ++letters) nextUtf8(text, i);
    return letters;
}
