/*
 * Turns rich text bytes into paragraphs of formatted runs in one forward pass. The main loop
 * splits the input into braces, control words and characters; a stack holds the formatting and
 * destination of the open groups, so what a group sets normally ends at its closing brace.
 * Characters meant as text pass through unicode(), which joins surrogate pairs, to append(), which
 * extends the last run or starts a new one. Fonts and colours are looked up as text is appended,
 * so their tables have to come before the text that uses them.
 */
#include "toolkit/editor/rtfreader.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/letters/windows1252.h"

namespace {

enum class Destination { Text, FontTable, ColourTable, Skip, Bullet };

// Font and colours are numbers into the file's tables, resolved in runOf(). Size is in half
// points, so 24 is 12 points.
struct CharState {
    int font = 0, halfPoints = 24, colour = 0, background = 0;
    bool bold = false, italic = false, underline = false, protect = false;
};

// Copied whole when a group opens, so a nested group inherits everything here; its changes are
// lost when it closes, except a bullet that closeGroup() hands on.
struct GroupState {
    CharState chars;
    plat::Alignment alignment = plat::Alignment::Left;
    bool bullet = false;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

struct Font {
    int number = 0;
    std::string name;
};

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    RtfReadResult run() {
        RtfReadResult out;
        if (in_.substr(0, 5) != "{\\rtf") {
            out.error = "The file does not begin as rich text does (\"{\\rtf\").";
            return out;
        }
        stack_.reserve(kRtfMaxDepth + 1);
        while (at_ < in_.size() && error_.empty()) {
            const char c = in_[at_++];
            switch (c) {
                case '{':
                    // Tested before the push: 256 open groups are accepted and the next brace is
                    // refused.
                    if (stack_.size() >= static_cast<std::size_t>(kRtfMaxDepth)) {
                        error_ = "The file nests its groups deeper than " + std::to_string(kRtfMaxDepth) + ".";
                        break;
                    }
                    stack_.push_back(stack_.empty() ? GroupState{} : stack_.back());
                    starting_ = true;
                    break;
                case '}': closeGroup(); break;
                case '\\': controlWord(); break;
                case '\r': case '\n': break;
                default: character(static_cast<unsigned char>(c)); break;
            }
            if (stack_.empty() && c == '}') break;  // the document's group is closed
        }
        if (!error_.empty()) {
            out.error = error_;
            return out;
        }
        // A high surrogate still waiting belongs to the last paragraph, so it goes first. That
        // paragraph is stored even when empty: one \par gives two paragraphs, a text without any
        // gives one.
        flushPending();
        endParagraph();
        out.ok = true;
        out.paragraphs = std::move(paragraphs_);
        return out;
    }

private:
    GroupState& state() {
        if (stack_.empty()) stack_.push_back(GroupState{});  // text before the first brace
        return stack_.back();
    }

    void closeGroup() {
        if (stack_.empty()) return;
        // Before the pop, so that a lone surrogate's replacement takes the format of the group it
        // stood in.
        flushPending();
        const GroupState closed = stack_.back();
        stack_.pop_back();
        pendingSkip_ = 0;  // fallback characters end with their group
        // The last font may lack its closing semicolon, and its name is stored here. After a
        // semicolon the name is already empty, so nothing is added twice.
        if (closed.destination == Destination::FontTable && !fontName_.empty()) takeFont();
        // A bullet group sets its paragraph's bullet.
        if (closed.destination == Destination::Bullet && closed.bullet && !stack_.empty()) stack_.back().bullet = true;
        starting_ = false;
    }

    void controlWord() {
        if (at_ >= in_.size()) return;
        const char c = in_[at_];
        if (!isLetter(c)) {
            ++at_;
            symbol(c);
            return;
        }
        std::string name;
        while (at_ < in_.size() && isLetter(in_[at_]) && name.size() < 32) name += in_[at_++];
        while (at_ < in_.size() && isLetter(in_[at_])) ++at_;  // an overlong word is cut
        bool hasValue = false;
        long long value = 0;
        bool negative = false;
        // A minus belongs to the word only when a digit follows; otherwise it is left to be read
        // as text.
        if (at_ < in_.size() && in_[at_] == '-' && at_ + 1 < in_.size() && isDigit(in_[at_ + 1])) {
            negative = true;
            ++at_;
        }
        int digits = 0;
        while (at_ < in_.size() && isDigit(in_[at_])) {
            // Ten digits reach at most 9999999999, which fits a long long; later digits are passed
            // over without counting, so the value can't overflow. The clamp below then makes it
            // fit an int.
            if (digits++ < 10) value = value * 10 + (in_[at_] - '0');
            ++at_;
            hasValue = true;
        }
        if (negative) value = -value;
        value = std::clamp<long long>(value, INT32_MIN, INT32_MAX);
        // One space ends the word and is not text; a second space is.
        if (at_ < in_.size() && in_[at_] == ' ') ++at_;
        word(name, hasValue, static_cast<int>(value));
    }

    void symbol(char c) {
        starting_ = false;
        switch (c) {
            case '\\': case '{': case '}': character(static_cast<unsigned char>(c)); break;
            case '~': unicode(0xA0); break;
            case '_': unicode(0x2011); break;
            case '*':
                if (!stack_.empty()) state().destination = Destination::Skip;
                starting_ = true;  // the word after it names the destination
                break;
            case '\'': {
                int v = 0;
                for (int k = 0; k < 2; ++k) {
                    // A character that is no hex digit ends the escape without output and stays in
                    // the input to be read next. \'95 gives 9 * 16 + 5 = 149.
                    const int h = at_ < in_.size() ? hexValue(in_[at_]) : -1;
                    if (h < 0) return;
                    v = v * 16 + h;
                    ++at_;
                }
                if (skipping()) return;
                // The whole escape counts as one fallback character, which is why its digits are
                // consumed before this test.
                if (pendingSkip_ > 0) {
                    --pendingSkip_;
                    return;
                }
                if (state().destination == Destination::FontTable) fontName_ += static_cast<char>(v);
                else unicode(windows1252Char(static_cast<unsigned char>(v)));
                break;
            }
            case '\r': case '\n': paragraphBreak(); break;  // "\" before a line end is \par
            default: break;  // \- optional hyphens, \| and the rest show nothing
        }
    }

    // Destinations are recognised by the first word of their group.
    void word(const std::string& w, bool hasValue, int v) {
        // Read and cleared at once, so that without a new \* a later word of the same group can't
        // change its destination.
        const bool first = starting_;
        starting_ = false;
        GroupState& s = state();
        // Comes before the skipping tests, since binary bytes inside a skipped picture may look
        // like braces and would upset the group stack.
        if (w == "bin") {
            const std::size_t n = hasValue && v > 0 ? static_cast<std::size_t>(v) : 0;
            // Compared with the bytes that remain, not as at_ + n, so no sum can overflow; at_
            // never exceeds the size.
            if (n > in_.size() - at_) {
                error_ = "The file's binary data runs past its end.";
                return;
            }
            at_ += n;
            return;
        }
        // The \* before \pn has already set Skip, so the group has to be taken back here, ahead of
        // the test that drops its words.
        if (s.destination == Destination::Skip && first && w == "pn") {
            s.destination = Destination::Bullet;
            return;
        }
        if (s.destination == Destination::Bullet) {
            if (w == "pnlvlblt") s.bullet = true;
            return;
        }
        if (skipping()) return;
        if (first) {
            static constexpr const char* kSkipped[] = {
                "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
                "footerl", "footerr", "footerf", "pntext", "listtext", "footnote", "fldinst", "themedata",
                "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "listtable", "listoverridetable",
                "rsidtbl", "generator", "filetbl", "revtbl", "annotation", "atnid", "atnauthor", "shp", "nonshppict"};
            if (w == "fonttbl") {
                s.destination = Destination::FontTable;
                return;
            }
            if (w == "colortbl") {
                s.destination = Destination::ColourTable;
                colourParts_ = {-1, -1, -1};
                return;
            }
            // Groups nested in one of these inherit Skip, so their text is dropped as well.
            for (const char* k : kSkipped)
                if (w == k) {
                    s.destination = Destination::Skip;
                    return;
                }
        }
        if (s.destination == Destination::FontTable) {
            if (w == "f") {
                // A name still waiting belongs to the previous number, so it is stored before the
                // number changes.
                if (!fontName_.empty()) takeFont();
                fontNumber_ = v;
            }
            return;
        }
        if (s.destination == Destination::ColourTable) {
            // A part left at -1 was not given; character() uses that to tell an empty entry from
            // black.
            if (w == "red") colourParts_[0] = std::clamp(v, 0, 255);
            else if (w == "green") colourParts_[1] = std::clamp(v, 0, 255);
            else if (w == "blue") colourParts_[2] = std::clamp(v, 0, 255);
            return;
        }
        if (pendingSkip_ > 0 && w != "u") {
            --pendingSkip_;  // a word in place of a fallback character counts as one
            return;
        }
        // \plain resets the characters, protection included, and leaves the paragraph alone; \pard
        // does the reverse. A size that is missing or not positive becomes 24 half points, and one
        // above 3276 is cut to that.
        CharState& c = s.chars;
        const bool on = !hasValue || v != 0;
        if (w == "par" || w == "line" || w == "sect") paragraphBreak();
        else if (w == "tab") unicode('\t');
        else if (w == "u") {
            pendingSkip_ = 0;
            unicode(static_cast<char32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
            pendingSkip_ = s.unicodeSkip;
        } else if (w == "uc") s.unicodeSkip = std::clamp(v, 0, 16);
        else if (w == "plain") c = CharState{defaultFont_};
        else if (w == "pard") s.alignment = plat::Alignment::Left, s.bullet = false;
        else if (w == "ql") s.alignment = plat::Alignment::Left;
        else if (w == "qc") s.alignment = plat::Alignment::Centre;
        else if (w == "qr") s.alignment = plat::Alignment::Right;
        else if (w == "qj") s.alignment = plat::Alignment::Justify;
        else if (w == "deff") defaultFont_ = v, c.font = v;
        else if (w == "f") c.font = v;
        else if (w == "fs") c.halfPoints = hasValue && v > 0 ? std::min(v, 3276) : 24;
        else if (w == "b") c.bold = on;
        else if (w == "i") c.italic = on;
        else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth" || w == "ulwave")
            c.underline = on;
        else if (w == "ulnone") c.underline = false;
        else if (w == "protect") c.protect = on;
        else if (w == "cf") c.colour = v;
        else if (w == "highlight" || w == "cb" || w == "chcbpat") c.background = v;
        else if (w == "bullet") unicode(0x2022);
        else if (w == "lquote") unicode(0x2018);
        else if (w == "rquote") unicode(0x2019);
        else if (w == "ldblquote") unicode(0x201C);
        else if (w == "rdblquote") unicode(0x201D);
        else if (w == "emdash") unicode(0x2014);
        else if (w == "endash") unicode(0x2013);
        else if (w == "emspace" || w == "enspace" || w == "qmspace") unicode(' ');
    }

    void character(unsigned char c) {
        starting_ = false;
        if (stack_.empty() || skipping()) return;
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        GroupState& s = state();
        if (s.destination == Destination::FontTable) {
            if (c == ';') takeFont();
            else fontName_ += static_cast<char>(c);
            return;
        }
        if (s.destination == Destination::ColourTable) {
            // The semicolon ends an entry, and red is the lowest byte: parts 1, 2 and 3 give 1 +
            // 512 + 196608 = 197121. With no part given the entry is -1, automatic; with some
            // given, the missing ones count as 0.
            if (c == ';') {
                const auto& p = colourParts_;
                colours_.push_back(p[0] < 0 && p[1] < 0 && p[2] < 0
                                       ? -1
                                       : std::max(p[0], 0) + 256 * std::max(p[1], 0) + 65536 * std::max(p[2], 0));
                colourParts_ = {-1, -1, -1};
            }
            return;
        }
        if (c == 0) return;
        unicode(windows1252Char(c));
    }

    // Bullet groups count as skipped here, so word() has to handle them before it asks.
    bool skipping() const {
        return !stack_.empty() && (stack_.back().destination == Destination::Skip ||
                                   stack_.back().destination == Destination::Bullet);
    }

    void takeFont() {
        std::string name = windows1252ToUtf8(fontName_);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        while (!name.empty() && name.front() == ' ') name.erase(0, 1);
        if (fonts_.size() < 4096) fonts_.push_back({fontNumber_, name});
        fontName_.clear();
    }

    // Characters; a high surrogate waits for its partner.
    void unicode(char32_t c) {
        if (stack_.empty() || skipping() || state().destination != Destination::Text) return;
        // The first half of a pair. One already waiting has lost its partner and becomes U+FFFD
        // first.
        if (c >= 0xD800 && c <= 0xDBFF) {
            flushPending();
            highSurrogate_ = c;
            return;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            // 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A second half
            // without a first becomes U+FFFD.
            if (highSurrogate_) c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
            else c = 0xFFFD;
            highSurrogate_ = 0;
        } else {
            flushPending();
        }
        append(c);
    }
    // Turns a high surrogate left without a partner into U+FFFD. Called before another character,
    // a group's end or a paragraph's end, so that the replacement keeps its place in the text.
    void flushPending() {
        if (highSurrogate_) {
            const char32_t lone = 0xFFFD;
            highSurrogate_ = 0;
            append(lone);
        }
    }

    void append(char32_t c) {
        const GroupState& s = state();
        plat::TextRun format = runOf(s.chars);
        // The latest character's group decides the alignment until paragraphBreak() reads it
        // afresh, while a bullet once set stays for the paragraph.
        paragraph_.alignment = s.alignment;
        paragraph_.bullet = paragraph_.bullet || s.bullet;
        if (paragraph_.runs.empty() || !sameFormat(paragraph_.runs.back(), format)) paragraph_.runs.push_back(format);
        appendUtf8(paragraph_.runs.back().text, c);
    }

    void paragraphBreak() {
        if (stack_.empty() || skipping() || state().destination != Destination::Text) return;
        flushPending();
        // Read again at the break, so that an empty paragraph, or an alignment word after the last
        // character, gets its alignment too.
        paragraph_.alignment = state().alignment;
        paragraph_.bullet = paragraph_.bullet || state().bullet;
        endParagraph();
    }
    void endParagraph() {
        paragraphs_.push_back(std::move(paragraph_));
        paragraph_ = {};
    }

    plat::TextRun runOf(const CharState& c) const {
        plat::TextRun r;
        // The first entry with the number wins; without one the face stays as a new TextRun has
        // it.
        for (const Font& f : fonts_)
            if (f.number == c.font) {
                r.face = f.name;
                break;
            }
        r.points = c.halfPoints / 2.0;
        r.bold = c.bold, r.italic = c.italic, r.underline = c.underline, r.protect = c.protect;
        r.colour = colourOf(c.colour);
        r.background = colourOf(c.background);
        return r;
    }
    int colourOf(int index) const {
        // Entries the table lacks, and its empty ones (the first as a rule), are the automatic colour.
        if (index < 0 || index >= static_cast<int>(colours_.size())) return -1;
        return colours_[static_cast<std::size_t>(index)];
    }
    static bool sameFormat(const plat::TextRun& a, const plat::TextRun& b) {
        return a.face == b.face && a.points == b.points && a.bold == b.bold && a.italic == b.italic &&
               a.underline == b.underline && a.protect == b.protect && a.colour == b.colour &&
               a.background == b.background;
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexValue(char c) {
        if (isDigit(c)) return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // A view, not a copy: the caller's bytes must stay valid until run() returns.
    std::string_view in_;
    std::size_t at_ = 0;
    std::vector<GroupState> stack_;
    bool starting_ = false;  // no word or text yet since the group opened (or since \*)
    int pendingSkip_ = 0;    // fallback characters of a Unicode word still to skip
    char32_t highSurrogate_ = 0;
    int defaultFont_ = 0;
    std::vector<Font> fonts_;
    int fontNumber_ = 0;
    std::string fontName_;
    std::vector<int> colours_;
    std::array<int, 3> colourParts_{-1, -1, -1};
    std::vector<plat::Paragraph> paragraphs_;
    plat::Paragraph paragraph_;
    std::string error_;
};

}  // namespace

// A fresh Reader for each call, since run() does not reset its state.
RtfReadResult readRtf(std::string_view bytes) { return Reader(bytes).run(); }
