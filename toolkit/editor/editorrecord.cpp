/*
 * Finds the editor record behind a window number, reports an error when the current window has no
 * editor control, and closes the files a record still holds open when it is destroyed.
 */
#include "toolkit/editor/editorrecord.h"

#include <unistd.h>

#include <utility>

#include "toolkit/base/errorreport.h"

EditorClosedState EditorClosed;

EditorRecord* editorRecord(int n) {
    if (n < 0 || n > kMaxChildWindow) return nullptr;
    WindowRecord* r = windowRecord(n);
    // The kind check is what makes the downcast valid.
    return r && r->kind == KindEditor ? static_cast<EditorRecord*>(r) : nullptr;
}

EditorRecord* currentEditor(const char* routine) {
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r || !r->edit) {
        YYErrorReport(ToolkitError::NotEditor, routine);
        return nullptr;
    }
    return r;
}

// The files the buffers held open are released with the window.
EditorRecord::~EditorRecord() {
    for (int& fd : openFile)
        if (fd >= 0) ::close(std::exchange(fd, -1));
}
