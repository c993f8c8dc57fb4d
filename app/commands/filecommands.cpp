#include "app/commands/filecommands.h"

#include <string>

#include "app/opendefaultwindowinput.h"
#include "app/recentfiles.h"
#include "app/resid.h"
#include "app/ruderi.h"
#include "app/tovekguipara.h"
#include "model/checkinputbinaryfilechange.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveinputtxtfile.h"
#include "model/vellisontunit.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/selectfile.h"
#include "toolkit/core/windowrevert.h"
#include "toolkit/core/windowselect.h"
#include "toolkit/core/wmenu.h"
#include "toolkit/core/wmenutoolbar.h"

namespace {

constexpr const char* projectFilter = "Vellisont File|*.grp|";
// The file dialog's flags: open, and save asking before a file is replaced; both make the
// chosen folder the working directory.
constexpr int openFlags = FileChangeDirectory + FileFilterSuffix;
constexpr int saveFlags = FileSave + FileAskFirst + FileChangeDirectory + FileFilterSuffix;

bool told(const FileStatus& status) {
    if (!status.ok) WMessageBox(0, 1, 1, status.message, "Vellisont");
    return status.ok;
}

// The companion first; a failed companion does not keep the project from being written. What
// failed is told in one message.
bool writeProjectAs(const std::string& name) {
    const FileStatus companion = SAVEINPUTTXTFILE(companionFileName(name));
    const FileStatus project = SAVEINPUTBINARYFILE(name);
    std::string failures = project.ok ? std::string() : project.message;
    if (!companion.ok) failures += (failures.empty() ? "" : "\r\n") + companion.message;
    if (!failures.empty()) WMessageBox(0, 1, 1, failures, "Vellisont");
    return project.ok;
}

}  // namespace

bool askProjectName(bool save, std::string_view title, vl::FixedText<256>& name) {
    name = INPUTFILENAME;
    WSelectFileEntry(projectFilter, save ? saveFlags : openFlags, name.chars, title);
    return WInfoDialog(4) == 1;
}

void setProjectTitle() {
    WindowSelect(ROOTWINDOW);
    WindowTitle(projectWindowTitle(INPUTFILENAME.view()));
}

void updateRecentFiles() {
    PUTRECENTFILETOREGISTRY(INPUTFILENAME.view());
    GETRECENTFILETOREGISTRY();
}

bool openProjectFile(vl::FixedText<256>& name) {
    WindowSelect(ROOTWINDOW);
    if (!OPENDEFAULTWINDOWINPUT(0, name)) return false;
    INPUTFILENAME = name;
    updateRecentFiles();
    setProjectTitle();
    return true;
}

bool projectDiffersFromFile() {
    const std::string name = INPUTFILENAME.trimmed();
    if (name.empty()) return false;  // no project open yet: nothing to lose
    if (!IOsFileExists(name)) return true;
    // The comparison drops RESULTSFLAG on a difference; the caller may still go on working.
    const int kept = RESULTSFLAG;
    int code = FILEUNCHANGED;
    CHECKINPUTBINARYFILECHANGE(name, code);
    RESULTSFLAG = kept;
    return code != FILEUNCHANGED;
}

void newProjectCommand() {
    if (!INPUTFILENAME.trimmed().empty() && !told(SAVEINPUTBINARYFILE(INPUTFILENAME.trimmed()))) return;
    updateRecentFiles();
    WindowSelect(ROOTWINDOW);
    WindowRevert();
    WMenu(0, ROOTWINDOW);
    WMenuToolbar(0, ROOTWINDOW);
    WindowSelect(ROOTWINDOW);
    WindowTitle("Vellisont 2");
    showStartDialog();
}

void openProjectCommand() {
    vl::FixedText<256> chosen;
    if (!askProjectName(false, "Input File for Pile Group Analysis", chosen)) return;
    if (!IOsFileExists(chosen.trimmed())) return;
    openProjectFile(chosen);
}

void saveProjectCommand() {
    if (!writeProjectAs(INPUTFILENAME.trimmed())) return;
    setProjectTitle();
    updateRecentFiles();
}

void saveProjectAsCommand() {
    vl::FixedText<256> chosen;
    if (askProjectName(true, "Save Input File for Analysis", chosen) && writeProjectAs(chosen.trimmed())) {
        INPUTFILENAME = chosen;
        char full[256];
        IOsFullPathname(chosen.trimmed(), full);
        DISPLAYFILENAME = std::string_view(full, sizeof full);
        setProjectTitle();
    }
    updateRecentFiles();
}

void openRecentFileCommand(int k) {
    vl::FixedText<256> name = RECENTFILES(k);
    if (name.trimmed().empty()) return;
    openProjectFile(name);
}

void exitCommand() {
    if (projectDiffersFromFile()) {
        WMessageBox(4, 2, 1, "Save changes to " + INPUTFILENAME.trimmed() + "?", "Vellisont");
        const int answer = WInfoDialog(15);
        if (answer == 6 && !writeProjectAs(INPUTFILENAME.trimmed())) return;  // Yes, but the save failed
        if (answer != 6 && answer != 7) return;                                // Cancel
    }
    requestProgramEnd();
}
