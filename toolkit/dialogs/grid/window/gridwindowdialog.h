#pragma once
// What the grid window's own dialogs share: one of the toolkit's dialogs loaded over the window,
// and afterwards everything put back as it was (the window and the dialog that were current,
// the last error). The dialog is unloaded afterwards, also one loaded before the command, unless
// the command keeps it (KeepIfLoadedBefore): then whoever loaded it keeps it, hidden.
#include <functional>
#include <string_view>

class GridWindowDialog {
public:
    enum Afterwards { Unload, KeepIfLoadedBefore };
    // Makes window n current and loads the dialog; when it cannot be loaded, shows the box
    // with the text (title "Error") and loaded() is false.
    GridWindowDialog(int n, int resourceId, std::string_view failureText, Afterwards afterwards = Unload);
    ~GridWindowDialog();
    GridWindowDialog(const GridWindowDialog&) = delete;
    GridWindowDialog& operator=(const GridWindowDialog&) = delete;
    bool loaded() const { return loaded_; }
    // Unloads (or hides) the dialog now; what was current comes back only at the end.
    void close();
    // The dialog ended with push button 1 of a modal show.
    bool confirmed() const;

private:
    int resourceId_;
    Afterwards afterwards_;
    int previousDialog_ = 0;
    int previousWindow_ = 0;
    int lastError_ = 0;
    bool loaded_ = false;
    bool loadedBefore_ = false;
};

// While one of the window's dialogs runs semi-modeless over window n: field changes are reported,
// the other windows frozen; afterwards all of it as it was. A command ends the freeze and the
// reporting where its steps say, around the dialog's unload; what it leaves, the end does.
class GridDialogRun {
public:
    GridDialogRun(int n, int focusField);
    ~GridDialogRun();
    GridDialogRun(const GridDialogRun&) = delete;
    GridDialogRun& operator=(const GridDialogRun&) = delete;
    void releaseFreeze();
    void restoreFieldChanges();

private:
    int keep_;
    bool frozen_ = true, reporting_ = true;
};
// The next push button of dialog `id`, `changed` called at each change of one of its fields; 2
// when the dialog is closed otherwise.
int gridDialogNextButton(int id, const std::function<void()>& changed = {});
