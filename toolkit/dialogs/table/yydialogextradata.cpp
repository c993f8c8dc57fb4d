#include "toolkit/dialogs/table/yydialogextradata.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <string_view>

#include "resources/resources.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/yytreeview.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yydialoganchors.h"
#include "toolkit/dialogs/view/yydialogattachpages.h"
#include "toolkit/dialogs/view/yydialogcolour.h"

namespace {

enum Section {
    NoSection, Ranges, Menus, Checks, Tabs, Grids, Colours, Trackbars, Lengths, DialogLine, Formats, Treeviews,
    Fonts, Flags, Encoding
};

constexpr std::array<std::string_view, 14> kHeaders = {
    "[Ranges]", "[Menus]",  "[Checks]",    "[Tabs]",  "[Grids]", "[Colours]", "[Trackbars]",
    "[Lengths]", "[Dialog]", "[Formats]", "[Treeviews]", "[Fonts]", "[Flags]",   "[Encoding]"};

constexpr std::size_t kLongestText = 1024;  // list items and tab labels
constexpr std::size_t kLongestFace = 1023;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The text, read line by line. Values never run past their line: a line short of values reads
// the missing ones as 0.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    bool atEnd() const { return at >= text.size(); }
    std::size_t lineEnd() const {
        const std::size_t e = text.find('\n', at);
        return e == std::string_view::npos ? text.size() : e;
    }
    std::string_view restOfLine() const { return text.substr(at, lineEnd() - at); }
    void skipBlanks() {
        while (at < text.size() && blank(text[at])) ++at;
    }
    bool moreOnLine() {
        skipBlanks();
        return at < text.size() && text[at] != '\n';
    }
    std::string_view word() {
        skipBlanks();
        const std::size_t start = at;
        while (at < text.size() && !blank(text[at]) && text[at] != '\n') ++at;
        return text.substr(start, at - start);
    }
    int integer() {
        const std::string_view w = word();
        int v = 0;
        std::from_chars(w.data(), w.data() + w.size(), v);
        return v;
    }
    double real() {
        double v = 0;
        yyst2dbl(v, word());
        return v;
    }
    // To the start of the next line; false when the text ends there.
    bool nextLine() {
        at = lineEnd();
        if (at < text.size()) ++at;
        return !atEnd();
    }
};

Section sectionOf(std::string_view line) {
    for (std::size_t k = 0; k < kHeaders.size(); ++k)
        if (line.starts_with(kHeaders[k])) return static_cast<Section>(k + 1);
    return NoSection;
}

// A real number as a control's integer: truncated, kept within what an int holds.
int truncated(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The caption the template gives a field (progress bars and trackbars read their position from
// it; the prepared field no longer shows it).
int captionNumber(const Dialog& d, const Field& f) {
    const std::size_t k = static_cast<std::size_t>(&f - d.fields.data());
    if (!d.templ || k >= d.templ->items().size()) return 0;
    std::string_view caption = d.templ->items()[k].text ? d.templ->items()[k].text : "";
    caption = caption.substr(0, 17);
    while (!caption.empty() && blank(caption.front())) caption.remove_prefix(1);
    int v = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), v);
    return v;
}

void ranges(Dialog& d, Field* f, Reader& r) {
    const double lo = r.real(), hi = r.real();
    if (!f) return;
    if (f->cls == FieldClass::Progress || f->cls == FieldClass::Trackbar) {
        const bool progress = f->cls == FieldClass::Progress;
        f->rangeMin = progress ? progressRangeLimit(truncated(lo)) : truncated(lo);
        f->rangeMax = progress ? progressRangeLimit(truncated(hi)) : truncated(hi);
        const int at = captionNumber(d, *f);
        f->position = f->rangeMin <= f->rangeMax ? std::clamp(at, f->rangeMin, f->rangeMax) : at;
        return;
    }
    f->record.minimum = lo;
    f->record.maximum = hi;
}

void menus(Field* f, Reader& r, int slot) {
    const int count = r.integer(), initial = r.integer();
    std::vector<std::string> items;
    for (int k = 0; k < count && r.nextLine(); ++k)
        items.emplace_back(trimRight(r.restOfLine()).substr(0, kLongestText));
    if (!f || (f->cls != FieldClass::ListBox && f->cls != FieldClass::ComboBox)) return;
    f->options = std::move(items);
    const int n = static_cast<int>(f->options.size());
    const int chosen = slot == -1 ? 1 : initial;
    // A list of several choices has no single selection to set.
    const bool several = f->style.has(res::Style::ExtendedSel) || f->style.has(res::Style::MultipleSel);
    f->current = !several && chosen >= 1 && chosen <= n ? chosen : 0;
    f->chosen.assign(several ? f->options.size() : 0, 0);
    if (f->cls == FieldClass::ComboBox)
        f->text = f->current > 0 ? f->options[static_cast<std::size_t>(f->current - 1)] : std::string();
}

void tabs(Dialog& d, Field* f, Reader& r) {
    const int count = r.integer(), initial = r.integer();
    Field* tab = f && f->cls == FieldClass::Tab ? f : nullptr;
    Dialog* keep = currentDialog();
    int noted = 0;  // the last item that names the initial page
    std::vector<int> pages;
    for (int k = 0; k < count && r.nextLine(); ++k) {
        const int pageId = r.integer();
        r.skipBlanks();
        std::string_view label = r.restOfLine();
        if (!label.empty() && blank(label.back())) label.remove_suffix(1);  // the blank before the line feed
        if (tab) {
            tab->tabItems.push_back({std::string(label.substr(0, kLongestText)), pageId});
            if (pageId == initial) noted = static_cast<int>(tab->tabItems.size());
        }
        // The page is loaded even when the id names no tab field (only the tab items go
        // nowhere). It sits in the root window's client until its dialog is shown; a page that
        // cannot be loaded keeps its tab.
        int error = 0;
        if (pageId != d.record.dialogId) YYDialogCreate(pageId, pageId, 0, false, error);
        if (!error) pages.push_back(pageId);
    }
    setCurrentDialog(keep);
    if (!tab) return;
    tab->current = noted ? noted : tab->tabItems.empty() ? 0 : 1;
    mirrorField(d, *tab);  // the tabs' labels decide where the display area begins
    const plat::Rect area = tabDisplayArea(*tab);
    for (int id : pages)
        if (Dialog* p = findDialogById(id); p && p != &d && p->host) {
            p->host->setGeometry(area);
            p->width = area.width;
            p->height = area.height;
        }
}

// "[Grids]": the grid side reads the entry and says how far; the reader goes on from there.
void grids(Dialog& d, Field* f, Reader& r) {
    const GridExtraDataHandler& handler = gridExtraDataHandler();
    if (!f || f->cls != FieldClass::Grid || !handler) return;
    r.skipBlanks();
    const std::size_t used = std::min(handler(d, *f, r.text.substr(r.at)), r.text.size() - r.at);
    r.at += used;
    // Ending at the start of a line, the entry has taken its last line feed already.
    if (used > 0 && r.text[r.at - 1] == '\n') --r.at;
}

int colour(Reader& r) {
    const int red = r.integer(), green = r.integer(), blue = r.integer();
    return red == 256 ? -1 : red + 256 * green + 65536 * blue;
}

void trackbars(Field* f, Reader& r) {
    const int frequency = r.integer(), line = r.integer(), page = r.integer(), start = r.integer(), end = r.integer();
    if (!f || f->cls != FieldClass::Trackbar) return;
    f->tickFrequency = frequency;
    f->lineSize = line;
    f->pageSize = page;
    if (!f->style.has(res::Style::EnableSelRange)) return;
    if (start == end) f->selectionMin = f->selectionMax = 0;
    else f->selectionMin = start, f->selectionMax = end;
}

// "[Dialog]": the wheel flag in the place of a field id, then the field that stretches and the
// align flag. A dialog with a stretch field is resizable.
void dialogLine(Dialog& d, int wheel, Reader& r) {
    if (wheel != 0) d.record.wheel = 1;
    if (!r.moreOnLine()) return;
    const int stretch = r.integer(), align = r.integer();
    if (!d.field(stretch)) return;
    d.record.stretchField = stretch;
    YYDialogAnchors(d, stretch, align);
    YYDialogSizeGrip(d);
}

void fonts(Field* f, Reader& r) {
    const int size = r.integer();
    r.skipBlanks();
    const std::string_view rest = r.restOfLine();
    const std::size_t comma = rest.find(',');
    if (!f || comma == std::string_view::npos) return;
    r.at += comma + 1;
    const int weight = r.integer(), italic = r.integer();
    f->font.face = std::string(rest.substr(0, std::min(comma, kLongestFace)));
    f->font.pointSize = size;
    f->font.weight = weight;
    f->font.italic = italic != 0;
}

void applyEntry(Dialog& d, Section section, Reader& r, int slot) {
    const int id = r.integer();
    Field* f = d.field(id);
    switch (section) {
        case Ranges: ranges(d, f, r); return;
        case Menus: menus(f, r, slot); return;
        case Checks: {
            const int state = r.integer();
            if (f && f->cls == FieldClass::Button) f->check = state;
            return;
        }
        case Tabs: tabs(d, f, r); return;
        case Grids: grids(d, f, r); return;
        case Colours: {
            const int foreground = colour(r), background = colour(r);
            if (f) YYFieldSetColours(*f, foreground, background);
            return;
        }
        case Trackbars: trackbars(f, r); return;
        case Lengths: {
            const int length = r.integer();
            if (f) f->record.textLimit = length;
            return;
        }
        case DialogLine: dialogLine(d, id, r); return;
        case Formats: {
            r.skipBlanks();
            const std::string_view format = trimRight(r.restOfLine());
            if (f && !format.empty()) f->record.format = std::string(format);
            return;
        }
        case Treeviews: {
            const int menu = r.integer(), selected = r.integer();
            if (!f || f->cls != FieldClass::TreeView) return;
            YYTreeviewFromMenu(*f, menu, selected);
            return;
        }
        case Fonts: fonts(f, r); return;
        case Flags: {
            const int flags = r.integer();
            if (!f) return;
            f->record.optionBits = flags;
            if (f->cls == FieldClass::TreeView && (flags & 2)) f->style.add(res::Style::SingleExpand);
            return;
        }
        case Encoding: case NoSection: return;
    }
}

}  // namespace

void YYDialogExtraData(Dialog& d, int resourceId, int slot) {
    const res::Dialog* t = res::findDialog(resourceId);
    if (t && t->extraData) applyExtraDataText(d, t->extraData, slot);
}

void applyExtraDataText(Dialog& d, std::string_view text, int slot) {
    Reader r{text.substr(0, text.find('\0'))};
    Section section = NoSection;
    while (!r.atEnd()) {
        r.skipBlanks();
        if (const Section s = sectionOf(r.restOfLine())) {
            section = s;
        } else if (section != NoSection && r.moreOnLine()) {
            applyEntry(d, section, r, slot);
        }
        r.nextLine();
    }
    for (Field& f : d.fields) mirrorField(d, f);
}

void bindExtraDataParser() {
    setExtraDataParser([](Dialog& d, int slot) { YYDialogExtraData(d, d.resourceId, slot); });
}
