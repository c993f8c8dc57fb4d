#include "resources/tool/resourcecompiler.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

#include "resources/resourcedata.h"

namespace rc {
namespace {

using res::ControlClass;
using res::Style;
using res::StyleSet;

// ---------------------------------------------------------------------------------------------
// Vocabulary

struct ClassName {
    ControlClass cls;
    const char* word;
};
constexpr ClassName kClasses[] = {
#define X(name, word) {ControlClass::name, word},
    VL_CONTROL_CLASSES(X)
#undef X
};

struct StyleName {
    Style style;
    const char* word;
};
constexpr StyleName kStyles[] = {
#define X(name, word) {Style::name, word},
    VL_STYLE_WORDS(X)
#undef X
};

std::optional<Style> styleFromWord(std::string_view w) {
    for (const auto& s : kStyles)
        if (w == s.word) return s.style;
    return std::nullopt;
}

const char* styleWord(Style s) {
    for (const auto& n : kStyles)
        if (n.style == s) return n.word;
    return "?";
}

const char* className(ControlClass c) {
    for (const auto& n : kClasses)
        if (n.cls == c) return n.word;
    return "?";
}

using S = Style;
const std::vector<Style> kCommonWords = {S::Hidden, S::Disabled, S::Group, S::Tabstop,
                                         S::Border, S::VScroll, S::HScroll, S::ClientEdge};

// Words a class accepts besides the common ones, and groups of which at most one word may be
// given (the first group of a class with a default names its kind; default first).
struct ClassRules {
    std::vector<Style> words;
    std::vector<std::vector<Style>> exclusive;
    std::optional<Style> defaultKind;  // added when no word of the first group is given
    bool kindRequired = false;
};

ClassRules rulesFor(ControlClass c) {
    switch (c) {
        case ControlClass::Static:
            return {{S::Left, S::Center, S::Right, S::LeftNoWrap, S::Icon, S::Bitmap, S::Metafile,
                     S::BlackFrame, S::GrayFrame, S::WhiteFrame, S::EtchedFrame, S::EtchedHorz,
                     S::EtchedVert, S::Sunken, S::Notify, S::NoPrefix},
                    {{S::Left, S::Center, S::Right, S::LeftNoWrap, S::Icon, S::Bitmap, S::Metafile,
                      S::BlackFrame, S::GrayFrame, S::WhiteFrame, S::EtchedFrame, S::EtchedHorz,
                      S::EtchedVert}},
                    S::Left};
        case ControlClass::Button:
            return {{S::Push, S::DefPush, S::Check, S::AutoCheck, S::ThreeState, S::AutoThreeState,
                     S::Radio, S::AutoRadio, S::GroupBox, S::OwnerDraw, S::LeftText, S::PushLike,
                     S::Multiline, S::Icon, S::Bitmap, S::Left, S::Center, S::Right, S::Notify},
                    {{S::Push, S::DefPush, S::Check, S::AutoCheck, S::ThreeState, S::AutoThreeState,
                      S::Radio, S::AutoRadio, S::GroupBox, S::OwnerDraw},
                     {S::Left, S::Center, S::Right},
                     {S::Icon, S::Bitmap}},
                    S::Push};
        case ControlClass::Edit:
            return {{S::Left, S::Center, S::Right, S::Multiline, S::ReadOnly, S::UpperCase,
                     S::LowerCase, S::WantReturn, S::AutoHScroll, S::AutoVScroll, S::Password,
                     S::Number},
                    {{S::Left, S::Center, S::Right}, {S::UpperCase, S::LowerCase}},
                    std::nullopt};
        case ControlClass::IntegerEdit: case ControlClass::IntegerSpin:
        case ControlClass::RealEdit: case ControlClass::RealSpin:
        case ControlClass::DoubleEdit: case ControlClass::DoubleSpin:
            // Multi-line: the column templates of the result grids carry it; the field keeps
            // it as its class's style bit.
            return {{S::Left, S::Center, S::Right, S::ReadOnly, S::AutoHScroll, S::Multiline},
                    {{S::Left, S::Center, S::Right}},
                    std::nullopt};
        case ControlClass::ComboBox:
            return {{S::DropDown, S::DropDownList, S::Simple, S::Sort, S::AutoHScroll,
                     S::NoIntegralHeight},
                    {{S::DropDown, S::DropDownList, S::Simple}},
                    std::nullopt, true};
        case ControlClass::ListBox:
            return {{S::Sort, S::Notify, S::ExtendedSel, S::MultipleSel, S::NoIntegralHeight},
                    {{S::ExtendedSel, S::MultipleSel}},
                    std::nullopt};
        case ControlClass::Trackbar:
            return {{S::EnableSelRange, S::Vertical, S::AutoTicks, S::NoTicks}, {}, std::nullopt};
        case ControlClass::Progress:
            return {{S::Smooth, S::Vertical}, {}, std::nullopt};
        case ControlClass::UpDown:
            return {{S::AlignRight, S::ArrowKeys, S::NoThousands}, {}, std::nullopt};
        case ControlClass::TreeView:
            return {{S::HasButtons, S::HasLines, S::LinesAtRoot, S::ShowSelAlways,
                     S::DisableDragDrop, S::SingleExpand},
                    {},
                    std::nullopt};
        case ControlClass::Tab:
            return {{S::Multiline, S::Buttons}, {}, std::nullopt};
        case ControlClass::Header:
            return {{S::Buttons}, {}, std::nullopt};
        case ControlClass::ScrollBar:
            return {{S::Vertical, S::SizeGrip}, {}, std::nullopt};
        case ControlClass::Grid:
            return {{S::NumberedRows, S::ReportBlockChanges, S::NoRowLabels, S::KeepHeight,
                     S::ColumnHeader, S::RowLabels, S::ReadOnly, S::HeadingClicks, S::LabelClicks,
                     S::LockedColours, S::ReportSelection, S::EnterNextRow, S::ResizeColumns,
                     S::TabCells, S::WrapRows},
                    {{S::NumberedRows, S::NoRowLabels}},
                    std::nullopt};
    }
    return {};
}

const std::vector<Style> kDialogWords = {S::Popup, S::Child, S::Control, S::Caption, S::SysMenu,
                                         S::ModalFrame, S::ThickFrame, S::MinimizeBox,
                                         S::MaximizeBox, S::ClipChildren, S::ClipSiblings,
                                         S::Centered, S::Border, S::VScroll, S::HScroll};

// Keys an accelerator may name.
bool isKeyName(std::string_view k) {
    if (k.size() == 1 && ((k[0] >= 'A' && k[0] <= 'Z') || (k[0] >= '0' && k[0] <= '9'))) return true;
    if (k.size() >= 2 && k[0] == 'F') {
        int n = 0;
        auto r = std::from_chars(k.data() + 1, k.data() + k.size(), n);
        if (r.ec == std::errc() && r.ptr == k.data() + k.size() && n >= 1 && n <= 24) return true;
    }
    static const char* const named[] = {"Backspace", "Tab", "Return", "Escape", "Space", "PageUp",
                                        "PageDown", "End", "Home", "Left", "Up", "Right", "Down",
                                        "Insert", "Delete", "Plus", "Minus", "Multiply", "Divide"};
    for (const char* n : named)
        if (k == n) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Intermediate model

struct Pos {
    std::string file;
    int line = 0;
};

struct CControl {
    ControlClass cls{};
    int id = 0;
    std::string text;
    int x = 0, y = 0, w = 0, h = 0;
    StyleSet style;
    Pos pos;
};

struct CDialog {
    int id = 0;
    std::string caption;
    int x = 0, y = 0, w = 0, h = 0;
    int fontSize = 8;
    std::string face = "MS Shell Dlg";
    int weight = 400;
    bool italic = false;
    StyleSet style;
    std::vector<CControl> controls;
    bool hasExtra = false;
    std::vector<std::string> extraLines;  // without the line feed
    int extraFirstLine = 0;
    Pos pos;
};

struct CMenuItem {
    res::MenuItemKind kind = res::MenuItemKind::Item;
    std::string text;
    int id = 0;  // for popups: the companion id (not part of the template)
    unsigned flags = 0;
    std::optional<std::string> prompt;
    std::vector<CMenuItem> children;
};

struct CMenu {
    int id = 0;
    std::vector<CMenuItem> top;
    Pos pos;
};

struct CAccel {
    std::string key;
    unsigned mods = 0;
    int command = 0;
};

struct CAccelTable {
    int id = 0;
    std::vector<CAccel> entries;
    Pos pos;
};

struct CString {
    int id = 0;
    std::string text;
    Pos pos;
};

struct CToolbar {
    int id = 0, w = 0, h = 0;
    std::vector<int> ids;
    Pos pos;
};

enum class ImageKind { Icon, Cursor, Bitmap, Button };

struct CImage {
    ImageKind kind{};
    int id = 0;
    std::string name;  // named icons
    int w = 0, h = 0, hotX = 0, hotY = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> pixels;
    Pos pos;
};

// Bytes kept as they stand under a kind name of their own (stored pictures).
struct CData {
    std::string kind;
    int id = 0;
    std::vector<std::uint8_t> bytes;
    Pos pos;
};

struct Model {
    std::vector<CDialog> dialogs;
    std::vector<CMenu> menus;
    std::vector<CAccelTable> accels;
    std::vector<CString> strings;
    std::vector<CToolbar> toolbars;
    std::vector<CImage> images;
    std::vector<CData> data;
};

// ---------------------------------------------------------------------------------------------
// Reading

struct Failure {
    Pos pos;
    std::string message;
};

struct Token {
    bool quoted = false;
    std::string text;
};

std::optional<int> toInt(std::string_view s) {
    int v = 0;
    if (s.empty()) return std::nullopt;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> toReal(std::string_view s) {
    // Reals of the extra data: optional sign, digits with an optional point, optional exponent.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
    }
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        bool exp = false;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, exp = true;
        if (!exp) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    std::string t(s);
    for (char& c : t)
        if (c == 'D' || c == 'd') c = 'E';
    return std::strtod(t.c_str(), nullptr);
}

class FileReader {
public:
    FileReader(const SourceFile& f) : file_(f.name) {
        std::size_t start = 0;
        const std::string& t = f.text;
        while (start <= t.size()) {
            std::size_t end = t.find('\n', start);
            if (end == std::string::npos) end = t.size();
            std::string line = t.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (end == t.size() && line.empty()) break;  // the text's last line feed ends no further line
            lines_.push_back(std::move(line));
            if (end == t.size()) break;
            start = end + 1;
        }
    }

    bool atEnd() const { return next_ >= lines_.size(); }
    int lineNumber() const { return static_cast<int>(current_) + 1; }
    Pos pos() const { return {file_, lineNumber()}; }

    // The next line that holds tokens (comments and blank lines skipped).
    std::optional<std::vector<Token>> nextTokens() {
        while (next_ < lines_.size()) {
            current_ = next_++;
            auto tokens = tokenize(lines_[current_]);
            if (!tokens.empty()) return tokens;
        }
        return std::nullopt;
    }

    // The next line as it stands (for image rows and extra data).
    std::optional<std::string> nextRaw() {
        if (next_ >= lines_.size()) return std::nullopt;
        current_ = next_++;
        return lines_[current_];
    }
    void pushBack() { next_ = current_; }

    [[noreturn]] void fail(const std::string& message) const { throw Failure{pos(), message}; }

private:
    std::vector<Token> tokenize(const std::string& line) const {
        std::vector<Token> out;
        std::size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (c == ' ' || c == '\t') { ++i; continue; }
            // A comment is "#" followed by a blank or the line's end; "#rrggbb" is a colour.
            if (c == '#' && (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) break;
            if (c == '"') {
                Token t{true, {}};
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    char d = line[i++];
                    if (d == '"') { closed = true; break; }
                    if (d == '\\') {
                        if (i >= line.size()) break;
                        char e = line[i++];
                        switch (e) {
                            case 'n': t.text += '\n'; break;
                            case 't': t.text += '\t'; break;
                            case 'r': t.text += '\r'; break;
                            case '"': t.text += '"'; break;
                            case '\\': t.text += '\\'; break;
                            default: fail(std::string("unknown escape \\") + e + " in text");
                        }
                    } else {
                        t.text += d;
                    }
                }
                if (!closed) fail("text without its closing quote");
                out.push_back(std::move(t));
                continue;
            }
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '"') ++j;
            out.push_back({false, line.substr(i, j - i)});
            i = j;
        }
        return out;
    }

    std::string file_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0, current_ = 0;
};

class Parser {
public:
    Parser(const SourceFile& f, Model& m) : r_(f), m_(m) {}

    void run() {
        while (auto t = r_.nextTokens()) {
            const auto& tok = *t;
            const std::string& kw = tok[0].text;
            if (tok[0].quoted) r_.fail("expected a resource keyword, found a text");
            if (kw == "menu") parseMenu(tok);
            else if (kw == "accelerators") parseAccelerators(tok);
            else if (kw == "strings") parseStrings(tok);
            else if (kw == "toolbar") parseToolbar(tok);
            else if (kw == "dialog") parseDialog(tok);
            else if (kw == "icon") parseImage(tok, ImageKind::Icon);
            else if (kw == "cursor") parseImage(tok, ImageKind::Cursor);
            else if (kw == "bitmap") parseImage(tok, ImageKind::Bitmap);
            else if (kw == "button") parseImage(tok, ImageKind::Button);
            else if (kw == "data") parseData(tok);
            else r_.fail("unknown resource kind \"" + kw + "\"");
        }
    }

private:
    int intAt(const std::vector<Token>& t, std::size_t i, const char* what) {
        if (i >= t.size()) r_.fail(std::string("missing ") + what);
        auto v = t[i].quoted ? std::nullopt : toInt(t[i].text);
        if (!v) r_.fail(std::string(what) + " must be an integer, found \"" + t[i].text + "\"");
        return *v;
    }
    int idAt(const std::vector<Token>& t, std::size_t i, const char* what) {
        int v = intAt(t, i, what);
        if (v < 1 || v > 65535) r_.fail(std::string(what) + " must lie in 1..65535");
        return v;
    }
    std::string textAt(const std::vector<Token>& t, std::size_t i, const char* what) {
        if (i >= t.size() || !t[i].quoted) r_.fail(std::string("expected ") + what + " in double quotes");
        return t[i].text;
    }
    void noMore(const std::vector<Token>& t, std::size_t n) {
        if (t.size() > n) r_.fail("unexpected \"" + t[n].text + "\"");
    }
    bool isEnd(const std::vector<Token>& t) { return !t[0].quoted && t[0].text == "end"; }
    std::vector<Token> nextOrFail(const char* block) {
        auto t = r_.nextTokens();
        if (!t) r_.fail(std::string(block) + " without its \"end\"");
        return *t;
    }

    // menu <id> ... end
    void parseMenu(const std::vector<Token>& head) {
        CMenu menu;
        menu.pos = r_.pos();
        menu.id = idAt(head, 1, "menu id");
        noMore(head, 2);
        menu.top = parseMenuItems("menu");
        m_.menus.push_back(std::move(menu));
    }

    std::vector<CMenuItem> parseMenuItems(const char* block) {
        std::vector<CMenuItem> items;
        for (;;) {
            auto t = nextOrFail(block);
            if (isEnd(t)) { noMore(t, 1); return items; }
            const std::string& kw = t[0].text;
            CMenuItem item;
            std::size_t i = 1;
            if (kw == "separator") {
                noMore(t, 1);
                item.kind = res::MenuItemKind::Separator;
                items.push_back(std::move(item));
                continue;
            }
            if (kw == "item") {
                item.kind = res::MenuItemKind::Item;
                item.text = textAt(t, 1, "the item's text");
                item.id = idAt(t, 2, "command id");
                i = 3;
            } else if (kw == "popup") {
                item.kind = res::MenuItemKind::Popup;
                item.text = textAt(t, 1, "the popup's text");
                i = 2;
                if (i < t.size() && !t[i].quoted && toInt(t[i].text)) item.id = idAt(t, i++, "popup id");
            } else {
                r_.fail("expected item, popup, separator or end in a menu, found \"" + kw + "\"");
            }
            for (; i < t.size(); ++i) {
                const std::string& w = t[i].text;
                if (t[i].quoted) r_.fail("unexpected text \"" + w + "\"");
                if (w == "checked") item.flags |= res::MenuChecked;
                else if (w == "grayed") item.flags |= res::MenuGrayed;
                else if (w == "disabled") item.flags |= res::MenuDisabled;
                else if (w == "owntext") item.flags |= res::MenuOwnText;
                else if (w == "prompt") {
                    if (item.id == 0) r_.fail("a prompt needs the item's command id");
                    item.prompt = textAt(t, ++i, "the prompt");
                } else r_.fail("unknown menu item option \"" + w + "\"");
            }
            if (item.kind == res::MenuItemKind::Popup) item.children = parseMenuItems("popup");
            items.push_back(std::move(item));
        }
    }

    // accelerators <id> / <Mod+Key> <command> ... / end
    void parseAccelerators(const std::vector<Token>& head) {
        CAccelTable table;
        table.pos = r_.pos();
        table.id = idAt(head, 1, "accelerator table id");
        noMore(head, 2);
        for (;;) {
            auto t = nextOrFail("accelerators");
            if (isEnd(t)) { noMore(t, 1); break; }
            if (t[0].quoted) r_.fail("expected a key such as Ctrl+S");
            CAccel a;
            std::string_view spec = t[0].text;
            for (;;) {
                std::size_t plus = spec.find('+', 1);  // "Plus" alone or "Ctrl+Plus"
                if (plus == std::string_view::npos) break;
                std::string_view mod = spec.substr(0, plus);
                if (mod == "Ctrl") a.mods |= res::AccelCtrl;
                else if (mod == "Shift") a.mods |= res::AccelShift;
                else if (mod == "Alt") a.mods |= res::AccelAlt;
                else r_.fail("unknown modifier \"" + std::string(mod) + "\"");
                spec.remove_prefix(plus + 1);
            }
            if (!isKeyName(spec)) r_.fail("unknown key \"" + std::string(spec) + "\"");
            a.key = std::string(spec);
            a.command = idAt(t, 1, "command id");
            noMore(t, 2);
            table.entries.push_back(a);
        }
        m_.accels.push_back(std::move(table));
    }

    // strings / <id> "<text>" ... / end
    void parseStrings(const std::vector<Token>& head) {
        noMore(head, 1);
        for (;;) {
            auto t = nextOrFail("strings");
            if (isEnd(t)) { noMore(t, 1); break; }
            CString s;
            s.pos = r_.pos();
            s.id = idAt(t, 0, "string id");
            s.text = textAt(t, 1, "the string");
            noMore(t, 2);
            m_.strings.push_back(std::move(s));
        }
    }

    // toolbar <id> <w> <h> / ids and | separators / end
    void parseToolbar(const std::vector<Token>& head) {
        CToolbar tb;
        tb.pos = r_.pos();
        tb.id = idAt(head, 1, "toolbar id");
        tb.w = intAt(head, 2, "image width");
        tb.h = intAt(head, 3, "image height");
        noMore(head, 4);
        if (tb.w < 1 || tb.w > 256 || tb.h < 1 || tb.h > 256) r_.fail("toolbar image size must lie in 1..256");
        for (;;) {
            auto t = nextOrFail("toolbar");
            if (isEnd(t)) { noMore(t, 1); break; }
            for (std::size_t i = 0; i < t.size(); ++i) {
                if (!t[i].quoted && t[i].text == "|") tb.ids.push_back(0);
                else tb.ids.push_back(idAt(t, i, "button command id"));
            }
        }
        m_.toolbars.push_back(std::move(tb));
    }

    // data <KIND> <id>, then lines of hexadecimal bytes (blanks anywhere between bytes), end
    void parseData(const std::vector<Token>& head) {
        CData d;
        d.pos = r_.pos();
        if (head.size() < 2 || head[1].quoted || toInt(head[1].text)) r_.fail("expected data <kind> <id>");
        d.kind = head[1].text;
        d.id = idAt(head, 2, "resource id");
        noMore(head, 3);
        for (;;) {
            auto t = nextOrFail("data");
            if (isEnd(t)) { noMore(t, 1); break; }
            for (const Token& w : t) {
                if (w.quoted || w.text.size() % 2 != 0) r_.fail("data is written as pairs of hexadecimal digits");
                for (std::size_t i = 0; i < w.text.size(); i += 2) {
                    unsigned v = 0;
                    auto r = std::from_chars(w.text.data() + i, w.text.data() + i + 2, v, 16);
                    if (r.ec != std::errc() || r.ptr != w.text.data() + i + 2)
                        r_.fail("\"" + w.text + "\" is not hexadecimal");
                    d.bytes.push_back(static_cast<std::uint8_t>(v));
                }
            }
        }
        if (d.bytes.empty()) r_.fail("a data resource needs at least one byte");
        m_.data.push_back(std::move(d));
    }

    StyleSet styleWords(const std::vector<Token>& t, std::size_t from, const std::vector<Style>& allowed,
                        const char* what) {
        StyleSet set;
        for (std::size_t i = from; i < t.size(); ++i) {
            if (t[i].quoted) r_.fail("unexpected text \"" + t[i].text + "\"");
            auto s = styleFromWord(t[i].text);
            if (!s || std::find(allowed.begin(), allowed.end(), *s) == allowed.end())
                r_.fail("style \"" + t[i].text + "\" does not apply to " + what);
            if (set.has(*s)) r_.fail("style \"" + t[i].text + "\" given twice");
            set.add(*s);
        }
        return set;
    }

    // dialog <id> <width> <height> ... end
    void parseDialog(const std::vector<Token>& head) {
        CDialog d;
        d.pos = r_.pos();
        d.id = idAt(head, 1, "dialog id");
        d.w = intAt(head, 2, "dialog width");
        d.h = intAt(head, 3, "dialog height");
        noMore(head, 4);
        if (d.w < 1 || d.h < 1) r_.fail("a dialog needs a positive width and height");
        bool styled = false;
        for (;;) {
            auto t = nextOrFail("dialog");
            if (isEnd(t)) { noMore(t, 1); break; }
            const std::string& kw = t[0].text;
            if (t[0].quoted) r_.fail("expected a dialog keyword, found a text");
            if (kw == "caption") {
                d.caption = textAt(t, 1, "the caption");
                noMore(t, 2);
            } else if (kw == "position") {
                d.x = intAt(t, 1, "x");
                d.y = intAt(t, 2, "y");
                noMore(t, 3);
            } else if (kw == "font") {
                d.fontSize = intAt(t, 1, "font size");
                if (d.fontSize < 1 || d.fontSize > 72) r_.fail("font size must lie in 1..72");
                d.face = textAt(t, 2, "the face name");
                for (std::size_t i = 3; i < t.size(); ++i) {
                    if (t[i].text == "bold" && !t[i].quoted) d.weight = 700;
                    else if (t[i].text == "italic" && !t[i].quoted) d.italic = true;
                    else r_.fail("unknown font option \"" + t[i].text + "\"");
                }
            } else if (kw == "style") {
                d.style = styleWords(t, 1, kDialogWords, "a dialog");
                styled = true;
            } else if (kw == "control") {
                d.controls.push_back(parseControl(t));
            } else if (kw == "extra") {
                noMore(t, 1);
                if (d.hasExtra) r_.fail("a dialog has one extra block");
                d.hasExtra = true;
                d.extraFirstLine = r_.lineNumber() + 1;
                while (auto raw = r_.nextRaw()) {
                    std::string_view v = *raw;
                    std::size_t k = v.find_first_not_of(" \t");
                    if (k == std::string_view::npos || v[k] != '|') { r_.pushBack(); break; }
                    d.extraLines.emplace_back(v.substr(k + 1));
                }
                if (d.extraLines.empty()) r_.fail("an extra block needs lines starting with |");
            } else {
                r_.fail("unknown dialog keyword \"" + kw + "\"");
            }
        }
        if (!styled) r_.fail("dialog " + std::to_string(d.id) + " has no style line");
        if (d.style.has(S::Popup) == d.style.has(S::Child))
            r_.fail("dialog " + std::to_string(d.id) + " must be either popup or child");
        m_.dialogs.push_back(std::move(d));
    }

    // control <class> <id> "<text>" <x> <y> <w> <h> [style words]
    CControl parseControl(const std::vector<Token>& t) {
        CControl c;
        c.pos = r_.pos();
        if (t.size() < 2 || t[1].quoted) r_.fail("missing control class");
        bool known = false;
        for (const auto& n : kClasses)
            if (t[1].text == n.word) { c.cls = n.cls; known = true; }
        if (!known) r_.fail("unknown control class \"" + t[1].text + "\"");
        c.id = intAt(t, 2, "control id");
        if (c.id != -1 && (c.id < 1 || c.id > 65535)) r_.fail("control id must be -1 or lie in 1..65535");
        c.text = textAt(t, 3, "the control's text");
        c.x = intAt(t, 4, "x");
        c.y = intAt(t, 5, "y");
        c.w = intAt(t, 6, "width");
        c.h = intAt(t, 7, "height");
        if (c.w < 1 || c.h < 1) r_.fail("a control needs a positive width and height");
        ClassRules rules = rulesFor(c.cls);
        std::vector<Style> allowed = kCommonWords;
        allowed.insert(allowed.end(), rules.words.begin(), rules.words.end());
        c.style = styleWords(t, 8, allowed, className(c.cls));
        for (std::size_t g = 0; g < rules.exclusive.size(); ++g) {
            int n = 0;
            std::string names;
            for (Style s : rules.exclusive[g])
                if (c.style.has(s)) ++n, names += std::string(names.empty() ? "" : " and ") + styleWord(s);
            if (n > 1) r_.fail("styles " + names + " exclude each other");
            if (g == 0 && n == 0) {
                if (rules.defaultKind) c.style.add(*rules.defaultKind);
                else if (rules.kindRequired)
                    r_.fail(std::string("a ") + className(c.cls) + " needs one of its kind words");
            }
        }
        if (c.id == -1 && c.cls != ControlClass::Static && !(c.cls == ControlClass::Button && c.style.has(S::GroupBox)))
            r_.fail("only labels and group boxes may have id -1");
        return c;
    }

    // icon|cursor|bitmap|button <id> <w> <h> [hotspot x y] / colour lines / pixels / rows / end
    void parseImage(const std::vector<Token>& head, ImageKind kind) {
        CImage img;
        img.kind = kind;
        img.pos = r_.pos();
        if (kind == ImageKind::Icon && head.size() > 1 && !head[1].quoted && !toInt(head[1].text)) {
            img.name = head[1].text;
        } else {
            img.id = idAt(head, 1, kind == ImageKind::Button ? "command id" : "resource id");
        }
        img.w = intAt(head, 2, "width");
        img.h = intAt(head, 3, "height");
        if (img.w < 1 || img.w > 2048 || img.h < 1 || img.h > 2048) r_.fail("image size must lie in 1..2048");
        std::size_t n = 4;
        if (kind == ImageKind::Cursor) {
            if (head.size() < 7 || head[4].text != "hotspot") r_.fail("a cursor needs \"hotspot x y\"");
            img.hotX = intAt(head, 5, "hotspot x");
            img.hotY = intAt(head, 6, "hotspot y");
            if (img.hotX < 0 || img.hotX >= img.w || img.hotY < 0 || img.hotY >= img.h)
                r_.fail("hotspot outside the cursor");
            n = 7;
        }
        noMore(head, n);
        std::map<char, int> index;
        for (;;) {
            auto t = nextOrFail("image");
            if (!t[0].quoted && t[0].text == "pixels") { noMore(t, 1); break; }
            if (t[0].quoted || t[0].text != "colour") r_.fail("expected colour or pixels");
            if (t.size() != 3 || t[1].quoted || t[1].text.size() != 1) r_.fail("expected colour <character> <#rrggbb|none>");
            char ch = t[1].text[0];
            if (ch == '#' || ch == '"') r_.fail("the characters # and \" cannot stand for a colour");
            if (index.count(ch)) r_.fail(std::string("colour '") + ch + "' defined twice");
            std::uint32_t argb = 0;
            const std::string& spec = t[2].text;
            if (spec == "none") {
                argb = 0;
            } else if (spec.size() == 7 || spec.size() == 9) {
                if (spec[0] != '#') r_.fail("colours are written #rrggbb, #aarrggbb or none");
                unsigned v = 0;
                auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), v, 16);
                if (r.ec != std::errc() || r.ptr != spec.data() + spec.size()) r_.fail("bad colour \"" + spec + "\"");
                argb = spec.size() == 7 ? (0xFF000000u | v) : v;
            } else {
                r_.fail("colours are written #rrggbb, #aarrggbb or none");
            }
            if (img.palette.size() == 256) r_.fail("an image has at most 256 colours");
            index[ch] = static_cast<int>(img.palette.size());
            img.palette.push_back(argb);
        }
        if (img.palette.empty()) r_.fail("an image needs at least one colour");
        img.pixels.reserve(static_cast<std::size_t>(img.w) * img.h);
        for (int row = 0; row < img.h; ++row) {
            auto raw = r_.nextRaw();
            if (!raw) r_.fail("image ends after " + std::to_string(row) + " of its " + std::to_string(img.h) + " rows");
            std::string_view v = *raw;
            std::size_t a = v.find_first_not_of(" \t");
            std::size_t b = v.find_last_not_of(" \t");
            std::string_view px = a == std::string_view::npos ? std::string_view{} : v.substr(a, b - a + 1);
            if (static_cast<int>(px.size()) != img.w)
                r_.fail("row " + std::to_string(row + 1) + " has " + std::to_string(px.size()) + " pixels, not " + std::to_string(img.w));
            for (char ch : px) {
                auto it = index.find(ch);
                if (it == index.end()) r_.fail(std::string("pixel '") + ch + "' has no colour");
                img.pixels.push_back(static_cast<std::uint8_t>(it->second));
            }
        }
        auto t = nextOrFail("image");
        if (!isEnd(t)) r_.fail("expected end after the image's " + std::to_string(img.h) + " rows");
        noMore(t, 1);
        m_.images.push_back(std::move(img));
    }

    FileReader r_;
    Model& m_;
};

// ---------------------------------------------------------------------------------------------
// Checks across the whole set

class Checker {
public:
    Checker(const Model& m, std::vector<std::string>& errors) : m_(m), errors_(errors) {}

    void run() {
        uniqueIds(m_.dialogs, "dialog");
        uniqueIds(m_.menus, "menu");
        uniqueIds(m_.accels, "accelerator table");
        uniqueIds(m_.strings, "string");
        uniqueIds(m_.toolbars, "toolbar");
        images();
        dataIds();
        for (const auto& d : m_.dialogs) dialog(d);
        for (const auto& tb : m_.toolbars) toolbar(tb);
    }

private:
    void error(const Pos& p, int line, const std::string& msg) {
        errors_.push_back(p.file + ":" + std::to_string(line) + ": " + msg);
    }
    void error(const Pos& p, const std::string& msg) { error(p, p.line, msg); }

    void dataIds() {
        std::map<std::pair<std::string, int>, const CData*> seen;
        for (const auto& d : m_.data) {
            auto [it, inserted] = seen.emplace(std::make_pair(d.kind, d.id), &d);
            if (!inserted)
                error(d.pos, d.kind + " " + std::to_string(d.id) + " is already defined at " + it->second->pos.file + ":" +
                                 std::to_string(it->second->pos.line));
        }
    }

    template <class T>
    void uniqueIds(const std::vector<T>& v, const char* what) {
        std::map<int, const T*> seen;
        for (const auto& x : v) {
            auto [it, inserted] = seen.emplace(x.id, &x);
            if (!inserted)
                error(x.pos, std::string(what) + " " + std::to_string(x.id) + " is already defined at " +
                                 it->second->pos.file + ":" + std::to_string(it->second->pos.line));
        }
    }

    void images() {
        std::map<std::tuple<int, std::string, int, int>, const CImage*> icons;
        std::map<std::pair<int, int>, const CImage*> single;  // (kind, id)
        for (const auto& img : m_.images) {
            if (img.kind == ImageKind::Icon) {
                auto [it, ok] = icons.emplace(std::make_tuple(img.id, img.name, img.w, img.h), &img);
                if (!ok) error(img.pos, "icon " + label(img) + " already has a " + std::to_string(img.w) + "x" + std::to_string(img.h) + " image");
            } else {
                auto [it, ok] = single.emplace(std::make_pair(static_cast<int>(img.kind), img.id), &img);
                if (!ok) error(img.pos, label(img) + " is already defined at " + it->second->pos.file + ":" + std::to_string(it->second->pos.line));
            }
            if (img.kind == ImageKind::Bitmap)
                for (const auto& tb : m_.toolbars)
                    if (tb.id == img.id) error(img.pos, "bitmap " + std::to_string(img.id) + " clashes with the strip of toolbar " + std::to_string(tb.id));
        }
    }
    static std::string label(const CImage& img) {
        const char* k = img.kind == ImageKind::Icon ? "icon" : img.kind == ImageKind::Cursor ? "cursor"
                        : img.kind == ImageKind::Bitmap ? "bitmap" : "button image";
        return std::string(k) + " " + (img.name.empty() ? std::to_string(img.id) : img.name);
    }

    void toolbar(const CToolbar& tb) {
        for (int id : tb.ids) {
            if (id == 0) continue;
            const CImage* found = nullptr;
            for (const auto& img : m_.images)
                if (img.kind == ImageKind::Button && img.id == id) found = &img;
            if (!found) error(tb.pos, "toolbar " + std::to_string(tb.id) + ": button " + std::to_string(id) + " has no image");
            else if (found->w != tb.w || found->h != tb.h)
                error(tb.pos, "toolbar " + std::to_string(tb.id) + ": the image of button " + std::to_string(id) + " is " +
                                  std::to_string(found->w) + "x" + std::to_string(found->h) + ", not " +
                                  std::to_string(tb.w) + "x" + std::to_string(tb.h));
        }
        if (tb.ids.size() > 1000) error(tb.pos, "too many buttons");
    }

    const CDialog* findDialog(int id) const {
        for (const auto& d : m_.dialogs)
            if (d.id == id) return &d;
        return nullptr;
    }
    bool menuExists(int id) const {
        for (const auto& m : m_.menus)
            if (m.id == id) return true;
        return false;
    }

    void dialog(const CDialog& d) {
        std::map<int, const CControl*> ids;
        for (const auto& c : d.controls) {
            // A control that straddles the dialog's edge is a slip; one wholly beyond it, such as
            // the Analyze dialog's unused edit, is placed there on purpose.
            const bool beyond = c.x >= d.w || c.y >= d.h;
            if (!beyond && (c.x < 0 || c.y < 0 || c.x + c.w > d.w || c.y + c.h > d.h))
                error(c.pos, "control " + std::to_string(c.id) + " reaches outside its " + std::to_string(d.w) + "x" +
                                 std::to_string(d.h) + " dialog");
            if (c.id == -1) continue;
            auto [it, ok] = ids.emplace(c.id, &c);
            if (!ok) error(c.pos, "control id " + std::to_string(c.id) + " is used twice in dialog " + std::to_string(d.id));
        }
        if (d.hasExtra) extraData(d, ids);
    }

    // The extra data must read as the dialog layer's parser reads it and name what exists.
    void extraData(const CDialog& d, const std::map<int, const CControl*>& ids) {
        static const char* const headers[] = {"[Ranges]", "[Menus]", "[Checks]", "[Tabs]", "[Grids]",
                                              "[Colours]", "[Trackbars]", "[Lengths]", "[Dialog]", "[Formats]",
                                              "[Treeviews]", "[Fonts]", "[Flags]", "[Encoding]"};
        const auto& L = d.extraLines;
        std::string section;
        for (std::size_t i = 0; i < L.size(); ++i) {
            const int lineNo = d.extraFirstLine + static_cast<int>(i);
            auto fail = [&](const std::string& msg) { error(d.pos, lineNo, "extra data of dialog " + std::to_string(d.id) + ": " + msg); };
            std::vector<std::string> w = words(L[i]);
            if (w.empty()) continue;
            if (w[0][0] == '[') {
                bool known = false;
                for (const char* h : headers) known = known || (w[0] == h);
                if (!known || w.size() > 1) { fail("unknown section \"" + trim(L[i]) + "\""); return; }
                section = w[0];
                continue;
            }
            if (section.empty()) { fail("a line before the first section"); return; }

            auto integer = [&](std::size_t k, const char* what) -> std::optional<int> {
                if (k >= w.size()) { fail(std::string("missing ") + what); return std::nullopt; }
                auto v = toInt(w[k]);
                if (!v) fail(std::string(what) + " must be an integer, found \"" + w[k] + "\"");
                return v;
            };
            auto field = [&](std::initializer_list<ControlClass> classes) -> const CControl* {
                auto id = integer(0, "field id");
                if (!id) return nullptr;
                auto it = ids.find(*id);
                if (it == ids.end()) { fail("no field " + std::to_string(*id) + " in the dialog"); return nullptr; }
                if (classes.size() && std::find(classes.begin(), classes.end(), it->second->cls) == classes.end()) {
                    fail(std::string("field ") + std::to_string(*id) + " is a " + className(it->second->cls) + ", which " + section + " does not apply to");
                    return nullptr;
                }
                return it->second;
            };
            auto count = [&](std::size_t n, const char* what) {
                if (w.size() < n) fail(std::string("expected ") + what);
                return w.size() >= n;
            };
            // Lines an entry takes from the text that follows it.
            auto takeLines = [&](int n) -> bool {
                if (n < 0 || i + static_cast<std::size_t>(n) >= L.size()) {
                    fail("the entry needs " + std::to_string(n) + " more lines");
                    return false;
                }
                return true;
            };

            using C = ControlClass;
            const std::initializer_list<C> numeric = {C::IntegerEdit, C::IntegerSpin, C::RealEdit, C::RealSpin, C::DoubleEdit, C::DoubleSpin};
            if (section == "[Ranges]") {
                if (!field({C::IntegerEdit, C::IntegerSpin, C::RealEdit, C::RealSpin, C::DoubleEdit, C::DoubleSpin, C::Progress, C::Trackbar, C::Edit, C::ComboBox}) || !count(3, "id minimum maximum")) return;
                if (!toReal(w[1]) || !toReal(w[2])) { fail("minimum and maximum must be numbers"); return; }
            } else if (section == "[Menus]") {
                if (!field({C::ListBox, C::ComboBox})) return;
                auto n = integer(1, "item count");
                auto first = integer(2, "initial item");
                if (!n || !first) return;
                if (*n < 0 || *first < 0 || *first > *n) { fail("initial item outside 0.." + std::to_string(*n)); return; }
                if (!takeLines(*n)) return;
                i += static_cast<std::size_t>(*n);
            } else if (section == "[Checks]") {
                if (!field({C::Button})) return;
                auto s = integer(1, "state");
                if (s && (*s < 0 || *s > 2)) fail("check state must be 0, 1 or 2");
            } else if (section == "[Tabs]") {
                if (!field({C::Tab})) return;
                auto n = integer(1, "page count");
                auto first = integer(2, "initial page");
                if (!n || !first) return;
                if (*n < 0 || !takeLines(*n)) return;
                for (int k = 1; k <= *n; ++k) {
                    std::vector<std::string> p = words(L[i + k]);
                    std::optional<int> page = p.empty() ? std::nullopt : toInt(p[0]);
                    if (!page || p.size() < 2) { error(d.pos, lineNo + k, "extra data of dialog " + std::to_string(d.id) + ": a tab line is a page id and its label"); return; }
                    if (!findDialog(*page)) { error(d.pos, lineNo + k, "extra data of dialog " + std::to_string(d.id) + ": tab page " + std::to_string(*page) + " is not a dialog"); return; }
                }
                i += static_cast<std::size_t>(*n);
            } else if (section == "[Grids]") {
                const CControl* g = field({C::Grid});
                if (!g || !count(4, "id columns rows template-dialog")) return;
                auto cols = integer(1, "column count");
                auto rows = integer(2, "row count");
                auto tmpl = integer(3, "template dialog");
                if (!cols || !rows || !tmpl) return;
                if (*cols < 1 || *rows < 1) { fail("a grid needs at least one column and one row"); return; }
                const CDialog* t = findDialog(*tmpl);
                if (!t) { fail("template dialog " + std::to_string(*tmpl) + " does not exist"); return; }
                // Each column takes the next control of the template as its model.
                if (t->controls.size() < static_cast<std::size_t>(*cols)) {
                    fail("template dialog " + std::to_string(*tmpl) + " has " + std::to_string(t->controls.size()) +
                         " controls for " + std::to_string(*cols) + " columns");
                    return;
                }
                if (g->style.has(S::RowLabels)) {
                    if (!takeLines(1)) return;
                    ++i;
                    std::vector<std::string> wl = words(L[i]);
                    if (wl.size() != 1 || !toInt(wl[0])) { error(d.pos, lineNo + 1, "extra data of dialog " + std::to_string(d.id) + ": expected the row-label width"); return; }
                    if (!g->style.has(S::NumberedRows) && !g->style.has(S::NoRowLabels)) {
                        if (!takeLines(*rows)) return;
                        i += static_cast<std::size_t>(*rows);
                    }
                }
            } else if (section == "[Colours]") {
                if (!field({}) || !count(7, "id and two red green blue triples")) return;
                // A red of 256 stands for the default colour; the triple's other values then
                // do not count.
                for (std::size_t t = 1; t <= 4; t += 3) {
                    auto r = integer(t, "red"), g = integer(t + 1, "green"), b = integer(t + 2, "blue");
                    if (!r || !g || !b) return;
                    const int top = *r == 256 ? 256 : 255;
                    if (*r < 0 || *r > 256 || *g < 0 || *g > top || *b < 0 || *b > top) {
                        fail("colour component outside 0..255 (a red of 256 for the default colour)");
                        return;
                    }
                }
            } else if (section == "[Trackbars]") {
                if (!field({C::Trackbar}) || !count(6, "id and five trackbar values")) return;
                for (std::size_t k = 1; k <= 5; ++k)
                    if (!integer(k, "trackbar value")) return;
            } else if (section == "[Lengths]") {
                if (!field({})) return;
                auto n = integer(1, "length");
                if (n && *n < 1) fail("a length must be positive");
            } else if (section == "[Dialog]") {
                auto wheel = integer(0, "wheel flag");
                if (!wheel) return;
                if (w.size() > 1) {
                    auto stretch = integer(1, "stretch field");
                    if (!stretch || !integer(2, "align flag")) return;
                    if (!ids.count(*stretch)) fail("no field " + std::to_string(*stretch) + " in the dialog to stretch");
                }
            } else if (section == "[Formats]") {
                if (!field(numeric) || !count(2, "id and format")) return;
                std::string f = trim(restAfter(L[i], 1));
                if (f.size() < 3 || f.front() != '(' || f.back() != ')') fail("a format is written like (F9.3)");
            } else if (section == "[Treeviews]") {
                if (!field({C::TreeView}) || !count(3, "id menu selected-item")) return;
                auto menu = integer(1, "menu id");
                if (!menu || !integer(2, "selected item")) return;
                if (*menu != 0 && !menuExists(*menu)) fail("menu " + std::to_string(*menu) + " does not exist");
            } else if (section == "[Fonts]") {
                if (!field({}) || !integer(1, "font size")) return;
                std::string rest = restAfter(L[i], 2);
                std::size_t comma = rest.find(',');
                if (comma == std::string::npos) { fail("a font is written size face,weight italic"); return; }
                std::vector<std::string> after = words(rest.substr(comma + 1));
                if (trim(rest.substr(0, comma)).empty() || trim(rest.substr(0, comma)).size() > 31 ||
                    after.size() < 2 || !toInt(after[0]) || !toInt(after[1]))
                    fail("a font is written size face,weight italic");
            } else if (section == "[Flags]") {
                if (!field({}) || !integer(1, "flags")) return;
            } else if (section == "[Encoding]") {
                if (!field({}) || !integer(1, "value")) return;
            }
        }
    }

    static std::vector<std::string> words(const std::string& s) {
        std::vector<std::string> out;
        std::istringstream in(s);
        std::string w;
        while (in >> w) out.push_back(w);
        return out;
    }
    // The text of a line after its first n words.
    static std::string restAfter(const std::string& s, int n) {
        std::size_t k = 0;
        for (int w = 0; w < n; ++w) {
            k = s.find_first_not_of(" \t", k);
            if (k == std::string::npos) return {};
            k = s.find_first_of(" \t", k);
            if (k == std::string::npos) return {};
        }
        return s.substr(k);
    }
    static std::string trim(const std::string& s) {
        std::size_t a = s.find_first_not_of(" \t");
        if (a == std::string::npos) return {};
        std::size_t b = s.find_last_not_of(" \t");
        return s.substr(a, b - a + 1);
    }

    const Model& m_;
    std::vector<std::string>& errors_;
};

// ---------------------------------------------------------------------------------------------
// Writing

std::string literal(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c >= 0x7F || c == '?') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else out += static_cast<char>(c);
    }
    return out + "\"";
}

std::string styleInit(const StyleSet& s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "{{0x%llxull, 0x%llxull}}", static_cast<unsigned long long>(s.bits[0]),
                  static_cast<unsigned long long>(s.bits[1]));
    return buf;
}

const char* classEnum(ControlClass c) {
    switch (c) {
#define X(name, word) case ControlClass::name: return "ControlClass::" #name;
        VL_CONTROL_CLASSES(X)
#undef X
    }
    return "";
}

class Writer {
public:
    explicit Writer(Model& m) : m_(m) {}

    std::string run(const std::string& symbol) {
        auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
        std::sort(m_.dialogs.begin(), m_.dialogs.end(), byId);
        std::sort(m_.menus.begin(), m_.menus.end(), byId);
        std::sort(m_.accels.begin(), m_.accels.end(), byId);
        std::sort(m_.strings.begin(), m_.strings.end(), byId);
        std::sort(m_.toolbars.begin(), m_.toolbars.end(), byId);

        o_ << "// Generated by the resource compiler from the resource text files. Do not edit.\n"
           << "#include \"resources/resourcedata.h\"\n\nnamespace res {\nnamespace {\n\n";
        std::string dialogs = writeDialogs();
        std::string menus = writeMenus();
        std::string accels = writeAccelerators();
        std::string strings = writeStrings();
        std::string toolbars = writeToolbars();
        std::string bitmaps = writeBitmaps();
        std::string icons = writeIcons();
        std::string cursors = writeCursors();
        std::string data = writeData();
        o_ << "}  // namespace\n\nextern const Catalogue " << symbol << ";\nconst Catalogue " << symbol << " = {\n"
           << "    " << dialogs << ",\n    " << menus << ",\n    " << accels << ",\n    " << strings << ",\n    "
           << toolbars << ",\n    " << bitmaps << ",\n    " << icons << ",\n    " << cursors << ",\n    " << data << ",\n};\n\n}  // namespace res\n";
        return o_.str();
    }

private:
    static std::string span(const std::string& type, const std::string& array, std::size_t n) {
        if (n == 0) return "std::span<const " + type + ">{}";
        return "std::span<const " + type + ">(" + array + ", " + std::to_string(n) + ")";
    }

    std::string writeDialogs() {
        for (std::size_t k = 0; k < m_.dialogs.size(); ++k) {
            const auto& d = m_.dialogs[k];
            if (d.controls.empty()) continue;
            o_ << "const Control dialog" << d.id << "Controls[] = {\n";
            for (const auto& c : d.controls)
                o_ << "    {" << classEnum(c.cls) << ", " << c.id << ", " << literal(c.text) << ", " << c.x << ", " << c.y
                   << ", " << c.w << ", " << c.h << ", " << styleInit(c.style) << "},\n";
            o_ << "};\n";
        }
        if (m_.dialogs.empty()) return span("Dialog", "", 0);
        o_ << "const Dialog dialogs[] = {\n";
        for (const auto& d : m_.dialogs) {
            std::string extra = "nullptr";
            if (d.hasExtra) {
                std::string text;
                for (const auto& line : d.extraLines) {
                    text += line;
                    if (line.empty() || line.back() != ' ') text += ' ';  // the parser expects a blank after every value
                    text += '\n';
                }
                extra = literal(text);
            }
            o_ << "    {" << d.id << ", " << literal(d.caption) << ", " << d.x << ", " << d.y << ", " << d.w << ", " << d.h
               << ", " << d.fontSize << ", " << literal(d.face) << ", " << d.weight << ", " << (d.italic ? "true" : "false")
               << ", " << styleInit(d.style) << ", "
               << (d.controls.empty() ? std::string("nullptr") : "dialog" + std::to_string(d.id) + "Controls") << ", "
               << d.controls.size() << ", " << extra << "},\n";
        }
        o_ << "};\n\n";
        return span("Dialog", "dialogs", m_.dialogs.size());
    }

    // Children first, so that every array is defined before the item that points at it.
    std::string writeItems(const std::vector<CMenuItem>& items) {
        std::vector<std::string> childArrays;
        for (const auto& it : items)
            childArrays.push_back(it.children.empty() ? std::string("nullptr") : writeItems(it.children));
        std::string name = "menuItems" + std::to_string(counter_++);
        o_ << "const MenuItem " << name << "[] = {\n";
        for (std::size_t k = 0; k < items.size(); ++k) {
            const auto& it = items[k];
            const char* kind = it.kind == res::MenuItemKind::Item ? "MenuItemKind::Item"
                               : it.kind == res::MenuItemKind::Separator ? "MenuItemKind::Separator" : "MenuItemKind::Popup";
            o_ << "    {" << kind << ", " << literal(it.text) << ", " << (it.kind == res::MenuItemKind::Item ? it.id : 0) << ", "
               << it.flags << ", " << childArrays[k] << ", " << it.children.size() << "},\n";
        }
        o_ << "};\n";
        return name;
    }

    void collect(const std::vector<CMenuItem>& items, std::vector<int>& path, std::vector<std::pair<int, std::vector<int>>>& ids,
                 std::vector<std::pair<int, std::string>>& prompts) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            const auto& it = items[k];
            path.push_back(static_cast<int>(k) + 1);
            if (it.kind == res::MenuItemKind::Popup && it.id != 0) ids.emplace_back(it.id, path);
            if (it.prompt) prompts.emplace_back(it.id, *it.prompt);
            collect(it.children, path, ids, prompts);
            path.pop_back();
        }
    }

    std::string writeMenus() {
        if (m_.menus.empty()) return span("Menu", "", 0);
        std::vector<std::string> tops, idArrays, promptArrays;
        std::vector<std::size_t> idCounts, promptCounts;
        for (const auto& m : m_.menus) {
            tops.push_back(m.top.empty() ? std::string("nullptr") : writeItems(m.top));
            std::vector<int> path;
            std::vector<std::pair<int, std::vector<int>>> ids;
            std::vector<std::pair<int, std::string>> prompts;
            collect(m.top, path, ids, prompts);
            std::string idName = "nullptr";
            if (!ids.empty()) {
                for (std::size_t k = 0; k < ids.size(); ++k) {
                    o_ << "const int menu" << m.id << "Path" << k << "[] = {";
                    for (int p : ids[k].second) o_ << p << ", ";
                    o_ << "};\n";
                }
                idName = "menu" + std::to_string(m.id) + "Ids";
                o_ << "const MenuIdRecord " << idName << "[] = {\n";
                for (std::size_t k = 0; k < ids.size(); ++k)
                    o_ << "    {" << ids[k].first << ", menu" << m.id << "Path" << k << ", " << ids[k].second.size() << "},\n";
                o_ << "};\n";
            }
            std::string promptName = "nullptr";
            if (!prompts.empty()) {
                promptName = "menu" + std::to_string(m.id) + "Prompts";
                o_ << "const MenuPrompt " << promptName << "[] = {\n";
                for (const auto& p : prompts) o_ << "    {" << p.first << ", " << literal(p.second) << "},\n";
                o_ << "};\n";
            }
            idArrays.push_back(idName);
            idCounts.push_back(ids.size());
            promptArrays.push_back(promptName);
            promptCounts.push_back(prompts.size());
        }
        o_ << "const Menu menus[] = {\n";
        for (std::size_t k = 0; k < m_.menus.size(); ++k)
            o_ << "    {" << m_.menus[k].id << ", " << tops[k] << ", " << m_.menus[k].top.size() << ", " << idArrays[k] << ", "
               << idCounts[k] << ", " << promptArrays[k] << ", " << promptCounts[k] << "},\n";
        o_ << "};\n\n";
        return span("Menu", "menus", m_.menus.size());
    }

    std::string writeAccelerators() {
        if (m_.accels.empty()) return span("AcceleratorTable", "", 0);
        for (const auto& t : m_.accels) {
            if (t.entries.empty()) continue;
            o_ << "const Accelerator accel" << t.id << "[] = {\n";
            for (const auto& a : t.entries) o_ << "    {" << literal(a.key) << ", " << a.mods << ", " << a.command << "},\n";
            o_ << "};\n";
        }
        o_ << "const AcceleratorTable accelerators[] = {\n";
        for (const auto& t : m_.accels)
            o_ << "    {" << t.id << ", " << (t.entries.empty() ? std::string("nullptr") : "accel" + std::to_string(t.id)) << ", "
               << t.entries.size() << "},\n";
        o_ << "};\n\n";
        return span("AcceleratorTable", "accelerators", m_.accels.size());
    }

    std::string writeStrings() {
        if (m_.strings.empty()) return span("StringEntry", "", 0);
        o_ << "const StringEntry strings[] = {\n";
        for (const auto& s : m_.strings) o_ << "    {" << s.id << ", " << literal(s.text) << "},\n";
        o_ << "};\n\n";
        return span("StringEntry", "strings", m_.strings.size());
    }

    std::string writeToolbars() {
        if (m_.toolbars.empty()) return span("Toolbar", "", 0);
        for (const auto& t : m_.toolbars) {
            if (t.ids.empty()) continue;
            o_ << "const int toolbar" << t.id << "Buttons[] = {";
            for (int id : t.ids) o_ << id << ", ";
            o_ << "};\n";
        }
        o_ << "const Toolbar toolbars[] = {\n";
        for (const auto& t : m_.toolbars)
            o_ << "    {" << t.id << ", " << t.w << ", " << t.h << ", "
               << (t.ids.empty() ? std::string("nullptr") : "toolbar" + std::to_string(t.id) + "Buttons") << ", " << t.ids.size() << "},\n";
        o_ << "};\n\n";
        return span("Toolbar", "toolbars", m_.toolbars.size());
    }

    // Emits palette and pixels; returns the initialiser of a res::Image.
    std::string writeImage(const CImage& img) {
        const std::string name = "image" + std::to_string(counter_++);
        o_ << "const std::uint32_t " << name << "Palette[] = {";
        for (std::size_t k = 0; k < img.palette.size(); ++k) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "0x%08xu", img.palette[k]);
            o_ << (k % 8 == 0 ? "\n    " : " ") << buf << ",";
        }
        o_ << "\n};\nconst std::uint8_t " << name << "Pixels[] = {";
        for (std::size_t k = 0; k < img.pixels.size(); ++k) {
            if (k % static_cast<std::size_t>(img.w) == 0 || k % 32 == 0) o_ << "\n    ";
            o_ << static_cast<int>(img.pixels[k]) << ",";
        }
        o_ << "\n};\n";
        return "{" + std::to_string(img.w) + ", " + std::to_string(img.h) + ", " + name + "Palette, " +
               std::to_string(img.palette.size()) + ", " + name + "Pixels, " + std::to_string(img.hotX) + ", " +
               std::to_string(img.hotY) + "}";
    }

    const CImage* buttonImage(int id) const {
        for (const auto& img : m_.images)
            if (img.kind == ImageKind::Button && img.id == id) return &img;
        return nullptr;
    }

    // A toolbar's strip: its buttons' images side by side on one shared palette.
    CImage strip(const CToolbar& tb) const {
        CImage s;
        s.kind = ImageKind::Bitmap;
        s.id = tb.id;
        s.h = tb.h;
        std::vector<const CImage*> parts;
        for (int id : tb.ids)
            if (id != 0) parts.push_back(buttonImage(id));
        s.w = tb.w * static_cast<int>(std::max<std::size_t>(parts.size(), 1));
        s.pixels.assign(static_cast<std::size_t>(s.w) * s.h, 0);
        if (parts.empty()) s.palette.push_back(0);
        std::map<std::uint32_t, int> index;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            for (int y = 0; y < tb.h; ++y)
                for (int x = 0; x < tb.w; ++x) {
                    std::uint32_t argb = parts[p]->palette[parts[p]->pixels[static_cast<std::size_t>(y) * tb.w + x]];
                    auto [it, fresh] = index.emplace(argb, static_cast<int>(s.palette.size()));
                    if (fresh) s.palette.push_back(argb);
                    s.pixels[static_cast<std::size_t>(y) * s.w + p * tb.w + x] = static_cast<std::uint8_t>(it->second);
                }
        }
        return s;
    }

    std::string writeBitmaps() {
        std::vector<std::pair<int, std::string>> entries;
        for (const auto& img : m_.images)
            if (img.kind == ImageKind::Bitmap) entries.emplace_back(img.id, writeImage(img));
        for (const auto& tb : m_.toolbars) entries.emplace_back(tb.id, writeImage(strip(tb)));
        return writeImageTable("Bitmap", "bitmaps", std::move(entries));
    }

    std::string writeIcons() {
        std::map<std::pair<int, std::string>, std::vector<const CImage*>> icons;
        for (const auto& img : m_.images)
            if (img.kind == ImageKind::Icon) icons[{img.id, img.name}].push_back(&img);
        if (icons.empty()) return span("Icon", "", 0);
        std::vector<std::string> rows;
        for (auto& [key, imgs] : icons) {
            std::sort(imgs.begin(), imgs.end(), [](const CImage* a, const CImage* b) { return a->w * a->h < b->w * b->h; });
            std::vector<std::string> inits;
            for (const CImage* img : imgs) inits.push_back(writeImage(*img));
            std::string name = "icon" + std::to_string(counter_++);
            o_ << "const Image " << name << "[] = {\n";
            for (const auto& i : inits) o_ << "    " << i << ",\n";
            o_ << "};\n";
            rows.push_back("{" + std::to_string(key.first) + ", " + (key.second.empty() ? std::string("nullptr") : literal(key.second)) +
                           ", " + name + ", " + std::to_string(imgs.size()) + "}");
        }
        o_ << "const Icon icons[] = {\n";
        for (const auto& r : rows) o_ << "    " << r << ",\n";
        o_ << "};\n\n";
        return span("Icon", "icons", icons.size());
    }

    std::string writeCursors() {
        std::vector<std::pair<int, std::string>> entries;
        for (const auto& img : m_.images)
            if (img.kind == ImageKind::Cursor) entries.emplace_back(img.id, writeImage(img));
        return writeImageTable("Cursor", "cursors", std::move(entries));
    }

    std::string writeData() {
        if (m_.data.empty()) return span("DataResource", "", 0);
        std::sort(m_.data.begin(), m_.data.end(),
                  [](const CData& a, const CData& b) { return std::tie(a.kind, a.id) < std::tie(b.kind, b.id); });
        std::vector<std::string> rows;
        for (const auto& d : m_.data) {
            std::string name = "bytes" + std::to_string(counter_++);
            o_ << "const std::uint8_t " << name << "[] = {";
            for (std::size_t i = 0; i < d.bytes.size(); ++i) o_ << (i % 16 == 0 ? "\n    " : " ") << int(d.bytes[i]) << ",";
            o_ << "\n};\n";
            rows.push_back("{" + literal(d.kind) + ", " + std::to_string(d.id) + ", " + name + ", " + std::to_string(d.bytes.size()) + "}");
        }
        o_ << "const DataResource dataResources[] = {\n";
        for (const auto& r : rows) o_ << "    " << r << ",\n";
        o_ << "};\n\n";
        return span("DataResource", "dataResources", m_.data.size());
    }

    // The table of images by id, in the order of their ids; entries pair an id with the
    // initialiser writeImage gave.
    std::string writeImageTable(const std::string& type, const std::string& array,
                                std::vector<std::pair<int, std::string>> entries) {
        if (entries.empty()) return span(type, "", 0);
        std::sort(entries.begin(), entries.end());
        o_ << "const " << type << " " << array << "[] = {\n";
        for (const auto& e : entries) o_ << "    {" << e.first << ", " << e.second << "},\n";
        o_ << "};\n\n";
        return span(type, array, entries.size());
    }

    Model& m_;
    std::ostringstream o_;
    int counter_ = 0;
};

}  // namespace

Result compile(const std::vector<SourceFile>& files, const std::string& symbol) {
    Result result;
    Model model;
    for (const auto& f : files) {
        try {
            Parser(f, model).run();
        } catch (const Failure& e) {
            result.errors.push_back(e.pos.file + ":" + std::to_string(e.pos.line) + ": " + e.message);
        }
    }
    if (result.errors.empty()) Checker(model, result.errors).run();
    if (!result.errors.empty()) return result;
    result.cpp = Writer(model).run(symbol);
    result.ok = true;
    return result;
}

}  // namespace rc
