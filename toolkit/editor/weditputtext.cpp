/*
 * Changes the text and character formats of the current editor. Positions that count from 1 with
 * an inclusive end become half-open control ranges before the control is changed. Text writes lift
 * the protection through a scope guard, whereas formatting does not lift it and demands a
 * rich-text editor. Single and batch formatting share formatRangeOf, so both treat defaults and
 * "unchanged" values alike.
 */
#include "toolkit/editor/weditputtext.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/editor/editorrecord.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/weditpos.h"

namespace {

// The toolkit's own writes may change protected text.
struct Unprotected {
    EditorRecord& r;
    explicit Unprotected(EditorRecord& rec) : r(rec) {
        r.protection = 0;
        r.edit->setProtectionEnforced(false);
    }
    // Protection is switched on whatever it was before, so a nested guard would end the outer
    // one's exemption early.
    ~Unprotected() {
        r.protection = 1;
        r.edit->setProtectionEnforced(true);
    }
};

}  // namespace

std::string_view editorFontFace(int number) {
    switch (number) {
        case 0: case 3: return "Arial";
        case 1: case 6: case 7: case 8: case 9: case 10: return "Lucida Console";
        case 2: return "Times New Roman";
        case 4: return "Courier New";
        default: return {};
    }
}

void WEditPutText(std::string_view text) {
    EditorRecord* r = currentEditor("WEditPutText");
    if (!r) return;
    Unprotected u(*r);
    r->edit->setText(std::string(text));
}

void WEditPutTextPart(std::string_view text, int position, std::optional<int> end) {
    EditorRecord* r = currentEditor("WEditPutTextPart");
    if (!r) return;
    const int from = std::max(position - 1, 0);
    // Position 3 with end 5 gives from 2 and to 5, three characters. An end before the position
    // collapses to an insertion.
    const int to = end ? std::max(*end, from) : from;
    const int a = editorTextToControl(*r, from), b = editorTextToControl(*r, to);
    Unprotected u(*r);
    r->edit->replace(a, b, std::string(text));
    r->edit->ensureCaretVisible();
}

namespace {

// The control's range and format of a WEditFormatText call on an editor.
plat::FormatRange formatRangeOf(const EditorRecord& r, int start, const WEditFormatArgs& a) {
    const int end = a.end.value_or(start);
    plat::CharFormat f;
    // A blank font name counts as not given and leaves the choice to the font number.
    if (a.fontName && !vl::trimmed(*a.fontName).empty()) f.face = std::string(vl::trimmed(*a.fontName));
    else if (a.font) f.face = std::string(editorFontFace(*a.font));
    if (a.bold && *a.bold != -1) f.bold = *a.bold == 1;
    if (a.italic && *a.italic != -1) f.italic = *a.italic == 1;
    if (a.underline && *a.underline != -1) f.underline = *a.underline >= 1;
    if (a.size && *a.size != -1) f.points = *a.size;
    if (a.colour && *a.colour != -2) f.colour = *a.colour;
    if (a.background && *a.background != -2) f.background = *a.background;
    // Past the end of the text the format reaches the last paragraph end, so text typed there
    // takes it.
    const int from = editorTextToControl(r, std::max(start - 1, 0));
    const int to = end > YYEditorTextLength(r) ? r.edit->length() + 1 : editorTextToControl(r, std::max(end, start - 1));
    // Keeps the range from being empty. With "ab", a break and "cd", formatting only text position
    // 3, the first half of the break, maps both ends to 2; from + 1 widens that to the paragraph
    // end.
    return {from, std::max(to, from + 1), f};
}

EditorRecord* richEditor(const char* routine) {
    EditorRecord* r = currentEditor(routine);
    if (r && !(r->flags & EdRich)) {
        YYErrorReport(ToolkitError::FormatInPlainEditor, routine);
        return nullptr;
    }
    return r;
}

}  // namespace

void WEditFormatText(int start, const WEditFormatArgs& a) {
    EditorRecord* r = richEditor("WEditFormatText");
    if (!r) return;
    // Recorded before the focus moves, so that it returns to the control only if it was there.
    const bool dropFocus = (a.options.value_or(0) & 1) && r->edit->hasFocus();
    if (dropFocus && WindowTable.frame(r->window)) WindowTable.frame(r->window)->setFocus();
    const plat::FormatRange range = formatRangeOf(*r, start, a);
    r->edit->format(range.from, range.to, range.format);
    if (dropFocus) r->edit->setFocus();
}

void editorFormatTexts(const std::vector<EditorFormatStretch>& stretches) {
    EditorRecord* r = richEditor("editorFormatTexts");
    if (!r) return;
    std::vector<plat::FormatRange> ranges;
    ranges.reserve(stretches.size());
    // Computing every range first works because formatting leaves the characters, and so the
    // positions, unchanged. The options of a stretch are not read here.
    for (const EditorFormatStretch& s : stretches) ranges.push_back(formatRangeOf(*r, s.start, s.args));
    r->edit->format(ranges);
}

void editorShowFileText(std::string_view fileName, EditorText text) {
    EditorRecord* r = currentEditor("editorShowFileText");
    if (!r) return;
    {
        Unprotected u(*r);
        r->edit->setText(std::move(text));
    }
    // Fixes a relative name against the current directory now, so a later directory change cannot
    // alter its meaning.
    r->fileName = std::filesystem::absolute(std::filesystem::path(fileName)).lexically_normal().string();
    r->fileFormat[static_cast<std::size_t>(r->currentBuffer)] = EditorFileFormat::Plain;
    r->edit->select(0, 0);
    // Comes after the text is set, so that the write itself does not leave the editor marked as
    // modified.
    r->edit->setModified(false);
    r->changed = 0;
    YYEditorCaption(r->window);
}
