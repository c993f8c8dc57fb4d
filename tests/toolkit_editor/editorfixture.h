#pragma once
// A started toolkit with a main window and one child window with a status bar, which the
// tests turn into an editor.
#include <string>

#include "tests/harness/guiharness.h"
#include "tests/harness/windowreads.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/editor/editorrecord.h"
#include "toolkit/editor/weditfile.h"

class Editor : public harness::GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens the child window "Report" (system menu, boxes, status bar) and makes it current.
    int openChild(int flags = 39, int parent = -1);
    // Turns the current window into an editor; returns its record.
    EditorRecord& edit(const WEditFileArgs& a);
    int child = -1;
};
