/*
 * Builds rich text in two passes. The first gathers the faces and colours of the runs into lists,
 * and the second writes the body with positions in those lists as font and colour numbers; the
 * header with both tables then goes in front. Character formatting is written as differences from
 * the run before, with one state carried across paragraphs, so the runs have to be written in
 * order.
 */
#include "toolkit/editor/rtfwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/letters/windows1252.h"

namespace {

std::string hexByte(char b) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto v = static_cast<unsigned char>(b);
    return std::string("\\'") + kHex[v >> 4] + kHex[v & 15];
}

// The family word and character set a reader falls back on when it lacks the face.
std::string fontEntry(int number, const std::string& face) {
    std::string lower;
    for (char c : face) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const auto has = [&](const char* s) { return lower.find(s) != std::string::npos; };
    std::string family = "\\fswiss\\fcharset0";
    // The order of the tests decides: "MS Sans Serif" holds both "serif" and "sans" and so stays
    // \fswiss.
    if (has("symbol") || has("wingdings")) family = "\\ftech\\fcharset2";
    else if (has("courier") || has("mono") || has("console") || has("fixed")) family = "\\fmodern\\fcharset0";
    else if (has("times") || (has("serif") && !has("sans")) || has("roman") || has("georgia")) family = "\\froman\\fcharset0";
    std::string out = "{\\f" + std::to_string(number) + family + " ";
    // Names are bytes of the code page: what lies above 127 as hex bytes, what has no byte as "?".
    for (std::size_t i = 0; i < face.size();) {
        const char32_t c = nextUtf8(face, i);
        std::string byte;
        // These could end the entry early, open a group or start a word in the reader, so they are
        // left out.
        if (c == ';' || c == '{' || c == '}' || c == '\\' || c < 0x20) continue;
        if (c < 0x80) out += static_cast<char>(c);
        else if (std::string u; appendUtf8(u, c), utf8ToWindows1252(u, byte)) out += hexByte(byte[0]);
        else out += '?';
    }
    return out + ";}";
}

// Adds the face if it is new. After the first pass of writeRtf() the list is complete, so the
// second pass just finds positions.
int indexOf(std::vector<std::string>& list, const std::string& s) {
    auto at = std::find(list.begin(), list.end(), s);
    if (at == list.end()) at = list.insert(list.end(), s);
    return static_cast<int>(at - list.begin());
}

int indexOf(std::vector<int>& list, int colour) {
    if (colour < 0) return 0;  // automatic: the table's empty first entry
    auto at = std::find(list.begin(), list.end(), colour);
    if (at == list.end()) at = list.insert(list.end(), colour);
    return static_cast<int>(at - list.begin()) + 1;
}

// Text with the three special characters escaped, tabs as words and the rest above 127 as
// Unicode words with "?" for readers that skip them (two words beyond the basic plane).
void appendText(std::string& out, const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextUtf8(text, i);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c < 0x20) {
            // A raw line feed would be ignored by a reader and join the words around it.
            out += ' ';
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x10000) {
            // The word takes a signed 16-bit number: U+20AC gives 8364, U+FF21 gives -223. The "?"
            // also ends the number, so no space is needed.
            out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(c))) + "?";
        } else {
            // U+1F600 leaves v = 0xF600, which splits into 0xD83D and 0xDE00, written as -10179
            // and -8704.
            const char32_t v = c - 0x10000;
            out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(0xD800 + (v >> 10)))) + "?";
            out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(0xDC00 + (v & 0x3FF)))) + "?";
        }
    }
}

// What the text before has set; a document starts plain, in automatic colours.
struct RunState {
    // -1 matches no font or size, so the first run writes both.
    int font = -1, halfPoints = -1, colour = 0, background = 0;
    int bold = 0, italic = 0, underline = 0, protect = 0;
};

// A word with its number, or a switch, written only where the run differs from the text before.
void number(std::string& out, const char* name, int value, int& was) {
    if (value == was) return;
    out += name + std::to_string(value);
    was = value;
}
void toggle(std::string& out, bool on, const char* onWord, const char* offWord, int& was) {
    if (int(on) == was) return;
    out += on ? onWord : offWord;
    was = on;
}

}  // namespace

std::string writeRtf(const std::vector<plat::Paragraph>& paragraphs, const RtfDefaults& defaults) {
    // The default face is number 0, the one \deff0 names.
    std::vector<std::string> fonts{defaults.face};
    std::vector<int> colours;
    for (const plat::Paragraph& p : paragraphs)
        for (const plat::TextRun& r : p.runs) {
            indexOf(fonts, r.face.empty() ? defaults.face : r.face);
            indexOf(colours, r.colour);
            indexOf(colours, r.background);
        }

    std::string body;
    RunState was;
    for (std::size_t k = 0; k < paragraphs.size(); ++k) {
        const plat::Paragraph& p = paragraphs[k];
        // \pard resets the paragraph's settings but not the characters', so the alignment is
        // written anew while the run state stays valid.
        body += "\\pard";
        switch (p.alignment) {
            case plat::Alignment::Centre: body += "\\qc"; break;
            case plat::Alignment::Right: body += "\\qr"; break;
            case plat::Alignment::Justify: body += "\\qj"; break;
            default: body += "\\ql"; break;
        }
        // \pntext is the bullet as plain text for readers that don't know \pn; readRtf() skips it
        // and takes the bullet from \pnlvlblt.
        if (p.bullet) body += "{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'95}}\\fi-360\\li360";
        body += ' ';
        for (const plat::TextRun& r : p.runs) {
            std::string words;
            const double points = r.points > 0 ? r.points : defaults.points;
            number(words, "\\f", indexOf(fonts, r.face.empty() ? defaults.face : r.face), was.font);
            number(words, "\\fs", static_cast<int>(std::lround(points * 2)), was.halfPoints);
            toggle(words, r.bold, "\\b", "\\b0", was.bold);
            toggle(words, r.italic, "\\i", "\\i0", was.italic);
            toggle(words, r.underline, "\\ul", "\\ulnone", was.underline);
            toggle(words, r.protect, "\\protect", "\\protect0", was.protect);
            number(words, "\\cf", indexOf(colours, r.colour), was.colour);
            number(words, "\\highlight", indexOf(colours, r.background), was.background);
            // The space ends the last word; without it \b before "old" would read as \bold.
            if (!words.empty()) body += words + ' ';
            appendText(body, r.text);
        }
        // None after the last paragraph, as readRtf() would add an empty one for it.
        if (k + 1 < paragraphs.size()) body += "\\par\r\n";
    }

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t f = 0; f < fonts.size(); ++f) out += fontEntry(static_cast<int>(f), fonts[f]);
    out += "}\r\n{\\colortbl ;";
    // Red is the lowest byte: 197121 gives 1, 2 and 3.
    for (int c : colours)
        out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
               std::to_string((c >> 16) & 0xFF) + ";";
    out += "}\r\n\\uc1" + body + "}\r\n";
    return out;
}
