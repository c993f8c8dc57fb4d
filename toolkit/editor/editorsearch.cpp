/*
 * Finds and replaces text in an editor's control and keeps each buffer's bookmark in step with
 * edits. The buttons of the find dialog copy its state into the EditorRecord, then run the same
 * search and replace routines that other callers use. A search starts from the control's selection
 * and leaves the match selected. Replacing builds on that: it changes only a selection that equals
 * the find text, then searches for the next one. Positions count characters, not UTF-8 bytes, so
 * strings are decoded before their length is used.
 */
#include "toolkit/editor/editorsearch.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/windows/eventloop.h"
#include "toolkit/base/messagebox.h"
#include "platform/letters/windows1252.h"
#include "toolkit/core/commondialogs/commondialogplace.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"

// nextUtf8 moves i past the character it reads, so the loop has no step of its own. The byte count
// is an upper bound for the number of characters.
std::u32string editorCharacters(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(nextUtf8(text, i));
    return out;
}

bool editorWordCharacter(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_' || c >= 0x80;
}

namespace {

// Adds 32 to the capitals of ASCII and Latin-1: 0xC4 becomes 0xE4. 0xD7 is the multiplication sign
// and stays out, or it would equal the division sign 0xF7. Other characters are compared
// unchanged.
char32_t folded(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    return c;
}

bool matchesAt(std::u32string_view text, const std::u32string& what, std::size_t p, bool matchCase, bool wholeWord) {
    if (p + what.size() > text.size()) return false;
    for (std::size_t k = 0; k < what.size(); ++k) {
        const char32_t a = text[p + k], b = what[k];
        if (matchCase ? a != b : folded(a) != folded(b)) return false;
    }
    if (!wholeWord) return true;
    const std::size_t end = p + what.size();
    // An edge of the text counts as a word boundary. For "cat", the text "cat." matches and "cats"
    // does not.
    return (p == 0 || !editorWordCharacter(text[p - 1])) && (end == text.size() || !editorWordCharacter(text[end]));
}

// The text is read a page at a time, never copied whole: a report holds tens of megabytes.
constexpr int PageCharacters = 1 << 16;

// The characters of control positions from to to, with the character before and after them (when
// there is one), so that a match and its word boundaries are judged as in the whole text.
struct Page {
    std::u32string characters;
    int first = 0;  // the control position of characters[0]

    // For 3 characters sought at starts 65536 to 131071, to is 131074 and positions 65535 to
    // 131074 are read: one before the first start and one after the end of the last possible
    // match.
    Page(const plat::EditorControl& e, int from, int to) : first(std::max(from - 1, 0)) {
        characters = editorCharacters(e.text(first, std::min(to + 1, e.length())));
    }
    bool matches(int p, const std::u32string& what, const EditorRecord& r) const {
        return matchesAt(characters, what, static_cast<std::size_t>(p - first), r.matchCase, r.wholeWord);
    }
};

// The control position of the first match at or after from (down) or the last one ending at or
// before from (up); -1 none.
int findMatch(const EditorRecord& r, const std::u32string& what, int from, bool down) {
    const plat::EditorControl& e = *r.edit;
    const int size = static_cast<int>(what.size());
    // Negative when the find text is longer than the whole text; neither loop runs then and the
    // result is -1.
    const int last = e.length() - size;  // the last position a match may start at
    if (down) {
        for (int start = std::max(from, 0); start <= last; start += PageCharacters) {
            const int end = std::min(start + PageCharacters - 1, last);  // the page's last start
            const Page page(e, start, end + size);
            for (int p = start; p <= end; ++p)
                if (page.matches(p, what, r)) return p;
        }
    } else {
        // Going up, from limits the end of a match, so its start is at most from - size: with from
        // 6 and 3 characters, the first start tried is 3. Starts are tried in falling order, so
        // the nearest match wins.
        for (int end = std::min(from - size, last); end >= 0; end -= PageCharacters) {
            const int start = std::max(end - PageCharacters + 1, 0);
            const Page page(e, start, end + size);
            for (int p = end; p >= start; --p)
                if (page.matches(p, what, r)) return p;
        }
    }
    return -1;
}

}  // namespace

void editorShowMatch(EditorRecord& r, int start, int end) {
    plat::EditorControl& e = *r.edit;
    const int first = e.firstVisibleParagraph();
    e.select(start, end);
    e.ensureCaretVisible();
    const int now = e.firstVisibleParagraph();
    if (now != first) {
        // Room around the match: it lands 6 lines away from the edge it came in at.
        e.scrollLines(now > first ? 6 : -6);
        // The extra scrolling can push the caret out again, for example in a very low window.
        e.ensureCaretVisible();
    }
}

int YYEditorSearch(EditorRecord& r, bool forward) {
    if (!r.edit || r.findText.empty()) return 0;
    plat::EditorControl& e = *r.edit;
    const bool down = forward ? r.searchDown : !r.searchDown;
    const int s = e.selectionStart(), end = e.selectionEnd();
    // With a selection the start moves by one, or the match selected by the last search would be
    // found again. For a match at 4 to 7, down continues at 5 and up accepts only matches ending
    // at 6 or before, so overlapping matches are found too.
    const int from = down ? (s == end ? s : s + 1) : (s == end ? end : end - 1);
    const std::u32string what = editorCharacters(r.findText);
    const int p = findMatch(r, what, from, down);
    if (p < 0) {
        // The box belongs to the find dialog while that is open.
        plat::Widget* const before = DialogTable.activeModeless;
        if (r.findDialog && r.findDialog->isVisible()) DialogTable.activeModeless = r.findDialog.get();
        YYMessageBoxShow(0, 4, 1, down ? "End of text reached" : "Start of text reached", "Find");
        DialogTable.activeModeless = before;
        return 0;
    }
    editorShowMatch(r, p, p + static_cast<int>(what.size()));
    return 1;
}

int YYEditorReplaceOne(EditorRecord& r, bool down) {
    if (!r.edit) return 0;
    plat::EditorControl& e = *r.edit;
    const int s = e.selectionStart(), end = e.selectionEnd();
    // A long selection is no match and is not read.
    if (end > s && end - s <= 1023 && !(r.flags & EdReadOnly)) {
        const std::u32string what = editorCharacters(r.findText);
        const std::u32string selected = editorCharacters(e.text(s, end));
        if (!what.empty() && selected.size() == what.size()) {
            // The selection is decoded without its neighbours, so only its characters are compared
            // and no word boundary is judged here.
            if (matchesAt(selected, what, 0, r.matchCase, false)) {
                e.replace(s, end, r.replaceText);
                // The caret goes behind the new text, counted in characters, so a downward search
                // does not match inside it. Replacing "a" by "aa" at position 1 continues at 3;
                // this lets YYEditorReplaceAll come to an end.
                const int after = s + static_cast<int>(editorCharacters(r.replaceText).size());
                e.select(after, after);
            }
        }
    }
    if (!down) return YYEditorSearch(r, true);
    // YYEditorSearch takes its direction from the record, so the user's choice is put aside for
    // this one search.
    const bool was = r.searchDown;
    r.searchDown = true;
    const int found = YYEditorSearch(r, true);
    r.searchDown = was;
    return found;
}

void YYEditorReplaceAll(EditorRecord& r) {
    if (!r.edit || r.findText.empty()) return;
    // With nothing selected the first round only searches; each later round replaces the match
    // that the round before selected.
    r.edit->select(0, 0);
    while (YYEditorReplaceOne(r, true)) {
    }
}

namespace {

// A button of window n's find or replace dialog.
void findButton(int n, int button) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->findDialog || !r->edit) return;
    if (button == plat::FindCancelButton) {
        // This runs inside the dialog's own handler, so the dialog must outlive the call.
        plat::releaseAfterHandlers(std::move(r->findDialog));  // closed by its own button
        WindowTable.frame(n)->activateWindow();
        YYWindowActivate(WindowTable.frame(n).get());
        if (r->focus) r->focus->setFocus();
        return;
    }
    const plat::FindState s = r->findDialog->state();
    r->findText = s.find;
    if (r->findDialog->isReplace()) r->replaceText = s.replace;
    r->searchDown = s.down;
    r->wholeWord = s.wholeWord;
    r->matchCase = s.matchCase;
    int command = CmdFind;
    if (button == plat::FindNextButton) {
        YYEditorSearch(*r, true);
    } else if (!(r->flags & EdReadOnly)) {
        command = CmdReplace;
        if (button == plat::ReplaceButton) YYEditorReplaceOne(*r);
        else YYEditorReplaceAll(*r);
    }
    // The search may have shown a box in the meantime, so the record is looked up again by its
    // number before it is used.
    if ((r = editorRecord(n)) && (r->flags & EdProgramPrints))
        YYMessageTranslate(MenuSelect, r->contextPosition, command, 0, 0, n);
}

}  // namespace

void YYEditorFindDialog(int n, bool replace) {
    EditorRecord* r = editorRecord(n);
    plat::Frame* frame = WindowTable.frame(n).get();
    if (!r || !frame || (replace && (r->flags & EdReadOnly))) return;
    plat::releaseAfterHandlers(std::move(r->findDialog));
    plat::FindState s;
    s.find = r->findText;
    s.replace = r->replaceText;
    s.down = r->searchDown;
    s.wholeWord = r->wholeWord;
    s.matchCase = r->matchCase;
    r->findDialog = plat::FindDialog::create(*frame, replace, s);
    // The handler captures nothing; it learns its window from this tag.
    r->findDialog->setTag(n);
    r->findDialog->setHandler([](plat::Widget& w, const plat::Event& e) {
        if (e.kind == plat::EventKind::Clicked) findButton(w.tag(), e.x);
    });
    const plat::Point at = YYCommonDialogPlace(n);
    const plat::Rect g = r->findDialog->geometry();
    r->findDialog->setGeometry({at.x, at.y, g.width, g.height});
    r->findDialog->setVisible(true);
}

namespace {

std::size_t buffer(const EditorRecord& r) { return static_cast<std::size_t>(r.currentBuffer); }

}  // namespace

void editorSetBookmark(EditorRecord& r) {
    r.bookmark[buffer(r)] = r.edit->selectionStart();
    r.bookmarkLength[buffer(r)] = r.edit->length();
}

void editorGotoBookmark(EditorRecord& r) {
    // A negative value means that the buffer has no bookmark.
    const int b = r.bookmark[buffer(r)];
    if (b < 0) return;
    const int at = std::min(b, r.edit->length());
    r.edit->select(at, at);
    r.edit->ensureCaretVisible();
}

void editorShiftBookmark(EditorRecord& r) {
    int& b = r.bookmark[buffer(r)];
    if (b < 0) return;
    const int n = r.edit->length();
    // The size of the change is the difference in length since the last call, so this must run
    // after each edit. Inserting 5 characters at 10 leaves the caret at 15 with d = 5; the change
    // began at 10, and a bookmark at 20 moves to 25.
    const int d = n - r.bookmarkLength[buffer(r)];
    // A change before the bookmark moves it with the text; one after it leaves it.
    if (b >= r.edit->selectionStart() - d) b = std::max(b + d, 0);
    r.bookmarkLength[buffer(r)] = n;
}

void YYEditorSetSearchOptions(int options) {
    EditorRecord* r = currentEditor("YYEditorSetSearchOptions");
    if (!r) return;
    // Each call sets all three options: 18 (2 + 16) gives ignore case, downwards, whole words, and
    // 0 gives match case, downwards, parts of words.
    r->matchCase = !(options & 2);
    r->searchDown = !(options & 4);
    r->wholeWord = options & 16;
}

void YYEditorSetSearchText(int which, const std::string& text) {
    EditorRecord* r = currentEditor("YYEditorSetSearchText");
    if (!r) return;
    (which == 1 ? r->findText : r->replaceText) = text.substr(0, 1023);
}
