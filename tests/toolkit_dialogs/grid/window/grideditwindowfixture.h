#pragma once
// A child window "Results" (caption, status bar) turned into a grid editing window over the grid
// of one of the test dialogs, with the toolkit's own grid dialogs among the resources.
#include <string>

#include "tests/harness/windowreads.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/table/wdialog.h"

class GridEditWindows : public DialogsInMainWindow {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads the dialog, lets `prepare` change its grid, and makes a new child window (width and
    // height in pixels) a grid window over the grid; returns the window number.
    template <class Prepare>
    int open(int dialog, int field, int options, Prepare prepare, int width = 640, int height = 400, int mode = 2);
    int open(int dialog, int field, int options = 0, int width = 640, int height = 400) {
        return open(dialog, field, options, [](GridRecord&) {}, width, height);
    }
    GridWindowRecord& window() const { return *gridWindowRecord(child); }
    GridRecord& grid() const { return *gridOf(*window().grid); }
    // Clicks push buttons or other fields of a toolkit dialog loaded beforehand; the clicks
    // reach it once the command shows it.
    static void clickLater(int dialog, int field);
    int child = -1;

private:
    int openChild(int width, int height);
    void edit(int dialog, int field, int options, int mode);
};

template <class Prepare>
int GridEditWindows::open(int dialog, int field, int options, Prepare prepare, int width, int height, int mode) {
    openChild(width, height);
    WDialogLoad(dialog);
    prepare(*gridOf(fieldOf(dialog, field)));
    edit(dialog, field, options, mode);
    return child;
}
