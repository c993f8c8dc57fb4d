#include "app/commands/filecommands.h"

#include <string>

#include "app/commands/refreshsteps.h"
#include "app/inputlock.h"
#include "app/opendefaultwindowinput.h"
#include "app/recentfiles.h"
#include "app/resid.h"
#include "app/ruderi.h"
#include "app/tovekguipara.h"
#include "model/checkinputbinaryfilechange.h"
#include "model/saveprojectfiles.h"
#include "model/vellisontunit.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"

namespace {

constexpr const char* projectFilter = "Vellisont File|*.grp|";
// The file dialog's flags: open, and save asking before a file is replaced; both make the
// chosen folder the working directory.
constexpr int openFlags = FileChangeDirectory + FileFilterSuffix;
constexpr int saveFlags = FileSave + FileAskFirst + FileChangeDirectory + FileFilterSuffix;

// The project file and its companion under the name; what failed is told in one message.
ProjectFilesSaved writeProject(const std::string& path) {
    ProjectFilesSaved saved = saveProjectFiles(path);
    if (!saved.message.empty()) WMessageBox(0, 1, 1, saved.message, "Vellisont");
    return saved;
}

// What the Title dialog shows after a Save As: the file's name without its folder and a
// four-character extension such as ".grp".
std::string bareName(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.size() >= 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
    return name;
}

}  // namespace

bool askProjectName(bool save, std::string_view title, PathText& name) {
    name = INPUTFILENAME;
    WSelectFileEntry(projectFilter, save ? saveFlags : openFlags, name.chars, title);
    return WInfoDialog(InfoDialog::Answer) == 1;
}

void setProjectTitle() {
    WindowSelect(ROOTWINDOW);
    WindowTitle(projectWindowTitle(INPUTFILENAME.view()));
}

void updateRecentFiles() {
    PUTRECENTFILETOREGISTRY(INPUTFILENAME.view());
    GETRECENTFILETOREGISTRY();
}

bool openProjectFile(std::string_view name, bool listFirst) {
    WindowSelect(ROOTWINDOW);
    if (!OPENDEFAULTWINDOWINPUT(0, name)) return false;
    // A recent entry moves up the list before the title follows it; a file chosen in a dialog
    // gets its title first.
    if (listFirst) updateRecentFiles();
    setProjectTitle();
    if (!listFirst) updateRecentFiles();
    return true;
}

bool projectDiffersFromFile() {
    const std::string name = INPUTFILENAME.trimmed();
    // No project open (at start, or left by New): nothing to lose.
    if (!projectInMainWindow() || name.empty()) return false;
    if (!IOsFileExists(name)) return true;
    // The comparison drops RESULTSFLAG on a difference; the caller may still go on working.
    const int kept = RESULTSFLAG;
    int code = FILEUNCHANGED;
    CHECKINPUTBINARYFILECHANGE(name, code);
    RESULTSFLAG = kept;
    return code != FILEUNCHANGED;
}

bool saveChangesFirst() {
    if (!projectDiffersFromFile()) return true;
    WMessageBox(4, 2, 1, "Save changes to " + INPUTFILENAME.trimmed() + "?", "Vellisont");
    switch (WInfoDialog(InfoDialog::RawAnswer)) {
        // Only a save of both files lets the step go on; after a failed one the changes still
        // stand, and the next step asks again.
        case AnswerYes: return writeProject(INPUTFILENAME.trimmed()).whole();
        case AnswerNo: return true;
        default: return false;  // Cancel, or the box closed
    }
}

void newProjectCommand() {
    if (!saveChangesFirst()) return;
    // The project is left now, not when the start dialog opens the next one: its windows go with it.
    closeProjectWindows();
    updateRecentFiles();
    WindowSelect(ROOTWINDOW);
    WindowRevert();
    WMenu(0, ROOTWINDOW);
    WMenuToolbar(0, ROOTWINDOW);
    WindowSelect(ROOTWINDOW);
    WindowTitle("Vellisont 2");
    // The project's name stays: the start dialog's Open proposes it.
    showStartDialog();
}

void openProjectCommand() {
    if (!saveChangesFirst()) return;
    PathText chosen;
    if (!askProjectName(false, "Input File for Pile Group Analysis", chosen)) return;
    // A name of no file is no test to pass in silence: the opening says why it opened nothing, and
    // the project shown stays.
    openProjectFile(chosen.trimmed());
}

void saveProjectCommand() {
    // A companion not written is told, and counts as a change still to save.
    if (!writeProject(INPUTFILENAME.trimmed()).project.ok) return;
    setProjectTitle();
    updateRecentFiles();
}

void saveProjectAsCommand() {
    PathText chosen;
    if (askProjectName(true, "Save Input File for Analysis", chosen)) {
        const std::string path = absoluteProjectPath(chosen.trimmed());
        // The name is the project's once its project file is there, its companion written or
        // not (which then counts as a change still to save).
        if (!path.empty() && writeProject(path).project.ok) {
            INPUTFILENAME = path;
            setProjectTitle();
            // The 3D picture names its file at its foot: a copy of it would name the file left.
            refreshCurrent3DView();
        }
    }
    // Cancelled or not, the Title dialog shows the current project's bare name.
    DISPLAYFILENAME = bareName(INPUTFILENAME.trimmed());
    updateRecentFiles();
}

void openRecentFileCommand(int k) {
    // Opened without a test, a blank entry too: what cannot be read is told by the reading.
    const std::string name = RECENTFILES(k).trimmed();
    if (!saveChangesFirst()) return;
    openProjectFile(name, true);
}

void exitCommand() {
    if (saveChangesFirst()) requestProgramEnd();
}
