/*
 * Turns on callback painting of an editor's lines and finds a character's point, for the current
 * window's editor.
 */
#include "toolkit/editor/editorcolourpaint.h"

#include "toolkit/core/windows/windowtable.h"
#include "toolkit/editor/editorrecord.h"

void YYEditorColourPainting() {
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r || !r->edit) return;
    r->colourPainting = 1;
    // The callback keeps the window number, not the record, so it holds no pointer that could
    // outlive it.
    const int n = r->window;
    r->edit->setLineColours([n](int paragraph, const std::string& text, int from, int to) {
        return YYEditorLineColours(n, paragraph, text, from, to);
    });
}

std::vector<plat::LineColourRange> YYEditorLineColours(int, int, const std::string&, int, int) { return {}; }

void YYEditorCharPoint(int position, int& x, int& y) {
    const EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r || !r->edit) return;
    const plat::Point p = r->edit->characterPoint(position);
    x = p.x;
    y = p.y;
}
