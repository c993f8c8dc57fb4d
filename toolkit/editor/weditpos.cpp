/*
 * Answers position, line and state queries about an editor, and moves its caret. It rests on one
 * relation: a text position is the control position plus the number of paragraph breaks before it,
 * or the control position alone in raw mode. The inner functions count from 0 on a given record,
 * while WEditPos, WEditSetPos and WEditLineLength shift by one around them for the current editor.
 * Nothing is cached here, so results hold only until the text changes.
 */
#include "toolkit/editor/weditpos.h"

#include <algorithm>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/editor/editorbuffers.h"
#include "toolkit/editor/editorrecord.h"

namespace {

constexpr int kRichEditLevel = 3;

// Lines are the text's paragraphs, not the lines a wrapped view shows: a position found by line
// number must not move with the window's width (the report styles its lines by number).

bool raw(const EditorRecord& r) { return r.flags & EdRawPositions; }

// 0-based text position of the first character of paragraph b; -1 when there is none.
int lineStart(const EditorRecord& r, int b) {
    // With "ab", a break and "cd", paragraph 1 starts at 3 in the control and at 3 + 1 = 4 in the
    // text.
    const int c = r.edit->paragraphStart(b);
    return c < 0 ? -1 : raw(r) ? c : c + b;
}

}  // namespace

// Case and direction are inverted: their terms count when the field is false. A downward
// whole-word search ignoring case gives 2 + 0 + 16 = 18.
int editorSearchOptions(const EditorRecord& r) {
    return (r.matchCase ? 0 : 2) + (r.searchDown ? 0 : 4) + (r.wholeWord ? 16 : 0);
}

int YYEditorTextLength(const EditorRecord& r) {
    return r.edit->length() + (raw(r) ? 0 : r.edit->paragraphCount() - 1);
}

int editorTextToControl(const EditorRecord& r, int t) {
    const plat::EditorControl& e = *r.edit;
    t = std::max(t, 0);
    if (raw(r)) return std::min(t, e.length());
    // The last paragraph whose text start is not after t.
    int lo = 0, hi = e.paragraphCount() - 1;
    // Paragraph starts rise with their number, and lo is valid from the outset since paragraph 0
    // starts at 0 and t is not negative. Rounding mid up is needed: with hi = lo + 1, rounding
    // down could leave lo unchanged forever.
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (lineStart(r, mid) <= t) lo = mid;
        else hi = mid - 1;
    }
    // With "ab", a break and "cd", text position 3 is the line feed: lo is 0 and end is 3 - 1 = 2,
    // so the result is 2. A position past the text is cut to the control's length.
    const int end = lo + 1 < e.paragraphCount() ? e.paragraphStart(lo + 1) - 1 : e.length();
    return std::min(t - lo, end);  // the line feed of a break maps onto its paragraph end
}

int editorControlToText(const EditorRecord& r, int c) {
    return raw(r) ? c : c + r.edit->paragraphOf(c);
}

void YYEditorTextToControl(int first, int second, int& firstResult, int& secondResult) {
    const EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r) return;
    firstResult = editorTextToControl(*r, first);
    secondResult = editorTextToControl(*r, second);
}

void YYEditorPosition(int type, int value, int& result, int& error) {
    error = 0;
    const EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r) {
        error = ToolkitError::NotEditor;
        return;
    }
    switch (type) {
        // The conversion limits value first, so a position outside the text names the first or
        // last line.
        case 1: case 3: result = r->edit->paragraphOf(editorTextToControl(*r, value)); break;
        case 2: case 4: result = value < 0 ? -1 : lineStart(*r, value); break;
        case 5: case 6: result = value; break;
        default: break;
    }
}

int WEditPos(int type, int value) {
    int result = -1, error = 0;
    YYEditorPosition(type, value - 1, result, error);
    if (error) {
        YYErrorReport(error, "WEditPos");
        return 0;
    }
    if (type < 1 || type > 6) return 0;
    return result + 1;
}

void WEditSetPos(int position, int options) {
    EditorRecord* r = currentEditor("WEditSetPos");
    if (!r) return;
    const int length = YYEditorTextLength(*r);
    const int caret = editorControlToText(*r, r->edit->selectionStart()) + 1;
    int target = 0;
    if (options & 2) {
        const int line = (options & 1) ? WEditPos(1, caret) + position : position;
        target = WEditPos(2, line);
    } else {
        target = (options & 1) ? caret + position : position;
    }
    // The outer max matters for an empty text: length 0 still gives target 1, hence caret position
    // 0.
    target = std::max(std::min(target, length), 1);
    YYEditorSetCaret(target - 1);
    if (options & 32) YYEditorScrollToLine(WEditPos(1, target) - 1);
}

int WEditLineLength(int line) {
    EditorRecord* r = currentEditor("WEditLineLength");
    if (!r) return -2;
    if (line < 1 || line > r->edit->paragraphCount()) {
        YYErrorReport(ToolkitError::LineOutOfRange, "WEditLineLength");
        return -1;
    }
    const int s = lineStart(*r, line - 1), e = lineStart(*r, line);
    // The last line has no following start, so it runs to the end of the text. Other lines lose
    // their break: 4 - 0 - 2 = 2 for "ab" above "cd", or 3 - 0 - 1 = 2 when raw.
    if (e < 0) return YYEditorTextLength(*r) - s;
    return e - s - (raw(*r) ? 1 : 2);
}

void YYEditorInfo(int window, int code, int& result) {
    // Answered before any window is looked up, so this code needs no editor.
    if (code == 8) {
        result = kRichEditLevel;
        return;
    }
    if (window == -1) {
        const EditorClosedState& s = EditorClosed;
        if (!s.valid) return;
        switch (code) {
            case 1: result = s.notModified; break;
            case 2: case 19: result = s.length; break;
            case 3: result = s.changed; break;
            case 4: result = s.selectionStart; break;
            case 5: result = std::min(s.selectionEnd, s.length); break;
            case 6: result = s.currentBuffer; break;
            case 7: result = s.bufferCount; break;
            case 9: result = s.firstVisible; break;
            case 10: result = 0; break;
            case 11: result = s.fontNumber; break;
            case 12: result = s.fontSize; break;
            case 13: result = s.searchOptions; break;
            case 14: result = s.lineCount; break;
            case 16: result = s.lastVisible; break;
            case 18: result = s.characterSet; break;
            default: break;
        }
        return;
    }
    const EditorRecord* r = editorRecord(window);
    if (!r) return;
    const plat::EditorControl& e = *r->edit;
    switch (code) {
        case 1: result = e.isModified() ? 0 : 1; break;
        case 2: case 19: result = YYEditorTextLength(*r); break;
        case 3: result = r->changed; break;
        case 4: result = editorControlToText(*r, e.selectionStart()) + 1; break;
        // No 1 is added, because an exclusive end counted from 0 equals an inclusive end counted
        // from 1: selecting the first two characters gives start 1 and end 2. An empty selection
        // therefore has an end below its start.
        case 5: result = std::min(editorControlToText(*r, e.selectionEnd()), YYEditorTextLength(*r)); break;
        case 6: result = r->currentBuffer; break;
        case 7: result = r->bufferCount; break;
        case 9: result = e.firstVisibleParagraph(); break;
        case 10: result = r->commandLine ? r->commandLine->historyCount() : 0; break;
        case 11: result = r->fontNumber; break;
        case 12: result = r->fontSize; break;
        case 13: result = editorSearchOptions(*r); break;
        case 14: result = e.paragraphCount(); break;
        case 16: result = e.lastVisibleParagraph(); break;
        case 17: result = r->flags; break;
        case 18: result = r->characterSet; break;
        case 104: result = (r->flags & EdRawPositions) ? 1 : 0; break;
        default: break;
    }
}
