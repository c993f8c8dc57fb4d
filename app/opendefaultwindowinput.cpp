#include "app/opendefaultwindowinput.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/commands/view3dcamera.h"
#include "app/commands/view3dcommands.h"
#include "app/diagnostics.h"
#include "app/inputlock.h"
#include "app/inputtree/loadvellisontinputtreeview.h"
#include "app/recentfiles.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/projectdialogs/projectdialogids.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/calculatevellisontlayout.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilepositiondialog.h"
#include "input/load/loadids.h"
#include "input/load/pycurveoutput.h"
#include "input/section/sectionids.h"
#include "input/section/sectionlist.h"
#include "input/soil/profileids.h"
#include "input/soil/soillayerids.h"
#include "legacy/legacyids.h"
#include "model/capacities.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/openinputbinaryfile.h"
#include "model/saveinputtxtfile.h"
#include "model/saveprojectfiles.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "results/plots/plotdialogids.h"
#include "results/tables/pilecapresultsids.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"
#include "view3d/view3dids.h"

namespace {

// The program's dialogs, loaded hidden once and kept.
constexpr std::array<int, 18> programDialogs = {
    singlepile::PileDialog,        soillayer::SoilLayerDialog,    loads::LoadsDialog,
    projectdialogs::OptionsDialog, pycurveoutput::PyCurvesDialog, headcurves::DialogId,
    IDD_ANALYZE,                   projectdialogs::TitleDialog,   loads::DistributedTable,
    loads::PMultiplierTable,       IDD_SECTIONINPUT,              section::BendingInputDialog,
    loads::LoadCasePage,           pilelayout::PileLayoutDialog,  settlement::DialogId,
    profile::Dialog,               pilecapresults::CapDialog,     pilecapresults::ContourDialog};

// The commands greyed at every opening: on the root window, on the input pane, on the root window.
constexpr std::array<int, 3> greyedOnRoot = {IDM_SAVE, IDM_SAVEAS, IDM_UNLOCK};
constexpr std::array<int, 6> greyedOnInputPane = {40137, 40121, 40103, 40110, 40107, 40148};
constexpr std::array<int, 28> greyedResults = {40054, 40009, 40058, 40030, 40047, 40081, 40049,
                                               40014, 40083, 40015, 40050, 40084, 40052, 40053,
                                               40085, 40016, 40068, 40069, 40070, 40072, 40073,
                                               40074, 40075, 40076, 40077, 40088, 40090, 40089};

struct PictureBitmap {
    int PICTUREBITMAPS_T::*member;
    int dialog;
    int field;
};
// In this order; the first one's failure is explained to the user.
constexpr std::array<PictureBitmap, 7> pictureBitmaps = {{
    {&PICTUREBITMAPS_T::PROFILEBITMAP, profile::Dialog, profile::Picture},
    {&PICTUREBITMAPS_T::PYCURVEBITMAP, pycurveoutput::PyCurvesDialog, pycurveoutput::Picture},
    {&PICTUREBITMAPS_T::HEADCURVEBITMAP, headcurves::DialogId, headcurves::Picture},
    {&PICTUREBITMAPS_T::SETTLEMENTBITMAP, settlement::DialogId, settlement::Picture},
    {&PICTUREBITMAPS_T::LAYOUTBITMAP, pilelayout::LayoutPlotDialog, pilelayout::LayoutPicture},
    {&PICTUREBITMAPS_T::CAPRESULTBITMAP, pilecapresults::CapDialog, pilecapresults::LayoutPicture},
    {&PICTUREBITMAPS_T::CAPCONTOURBITMAP, pilecapresults::ContourDialog, pilecapresults::ContourPicture},
}};

// Whether anything has the name: a folder of a companion's name would refuse every save.
bool nameTaken(const std::string& name) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(name, error));
}

// The path of a new project: the first "NewFile.grp", "NewFile2.grp", ... of which neither the
// project file nor its companion exists in the current directory (which the Open and Save As
// dialogs make the chosen file's folder). A project already there is never replaced: an older
// NewFile.grp is somebody's work. Empty, having said why, when the directory cannot be named.
std::string newProjectPath() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error || folder.empty()) {
        WMessageBox(0, 1, 1,
                    "The current folder cannot be named, so no new project was created there.\r\n"
                    "Start the program in another folder.",
                    "Vellisont");
        return {};
    }
    for (int n = 1;; ++n) {
        const std::string base = n == 1 ? "NewFile" : "NewFile" + std::to_string(n);
        const std::string project = (folder / (base + ".grp")).string();
        if (!nameTaken(project) && !nameTaken(companionFileName(project))) return project;
    }
}

// A new project from the defaults, written at once under the path. A project is made only when
// both its files are written: otherwise the engineer is told which could not be and why, and the
// project file written (under a name nothing had) goes again.
bool writeNewProject(const std::string& projectPath) {
    DEFAULTNEWINPUTFILE();
    resetLayoutWizardCounts();
    const ProjectFilesSaved saved = saveProjectFiles(projectPath);
    if (saved.whole()) return true;
    if (saved.project.ok) {
        std::error_code error;
        std::filesystem::remove(projectPath, error);
    }
    WMessageBox(0, 1, 1,
                "No new project was created.\r\n" + (saved.project.ok ? saved.companion : saved.project).message,
                "Vellisont");
    return false;
}

void splitMainWindow() {
    WindowSelect(ROOTWINDOW);
    // The left pane has no caption and a fixed divider at 2250; the right pane has no caption.
    WindowSplit(ROOTPANES, {.splitFlags = 0,
                            .paneFlags = std::array<int, 2>{FlagNoCaption + FlagFixedSize, FlagNoCaption},
                            .size = 2250,
                            .toolbars = std::array<int, 8>{IDR_INPUTPANETOOLBAR, 0, 0, 0, 0, 0, IDR_VIEW3DTOOLBAR, 0}});
    WindowSelect(ROOTPANES[0]);
    WindowSplit(INPUTPANES, {.splitFlags = SplitAbove,
                             .paneFlags = std::array<int, 2>{FlagNoCaption, FlagNoCaption},
                             .dialogs = std::array<int, 2>{IDD_INPUTTABS, IDD_INPUTTREE},
                             .titles = std::array<std::string_view, 2>{"Pile Group Input", "Pile Group Analysis - 3D View"}});
    WindowSelect(ROOTPANES[1]);
    WindowDialog(view3d::Pane);
}

void greyCommands() {
    WindowSelect(ROOTWINDOW);
    for (int id : greyedOnRoot) WMenuSetState(id, 1, 0);
    WindowSelect(INPUTPANE);
    for (int id : greyedOnInputPane) WMenuSetState(id, 1, 0);
    WindowSelect(ROOTWINDOW);
    for (int id : greyedResults) WMenuSetState(id, 1, 0);
}

// Each picture gets a fresh bitmap of its field's size of the moment.
void makePictureBitmaps() {
    for (std::size_t k = 0; k < pictureBitmaps.size(); ++k) {
        const PictureBitmap& p = pictureBitmaps[k];
        int& bitmap = PICTUREBITMAPS.*p.member;
        WDialogLoad(p.dialog);
        WDialogSelect(p.dialog);
        IGrSelect(DrawableWindow, ROOTWINDOW);
        if (bitmap > 0) WBitmapDestroy(bitmap);
        bitmap = -1;
        const int width = WInfoDialogField(p.field, 3);
        const int height = WInfoDialogField(p.field, 4);
        int number = 0;
        WBitmapCreate(number, width, height);
        if (number > 0) bitmap = number;
        IGrSelect(DrawableField, p.field);
        if (k == 0 && WInfoError(InfoError::LastError) == ToolkitError::BitmapNotCreated) {
            REPORTWINERROR();
            REPORTBITMAPSIZES();
        }
    }
}

void resetViewState() {
    RESULTSFLAG = 0;
    resetInputState();
    LAYOUTPILE = 1;
    RESULTSPILENUM = 0;
    VIEW3DSTATE.TARGETSHIFTX = VIEW3DSTATE.TARGETSHIFTZ = 0.0f;
    RESULTSDISPLAY = 0;
    VIEW3DQUANTITY = 0;
    DisplayOptions3D& o = VIEW3DSTATE.options;
    o.CONTOUROPTION = 2;
    o.SHOWGLOBALAXES = o.SHOWLOCALAXES = o.SHOWPILECAP = o.SHOWPILENUMBERS = 1;
    o.PILETHICKNESS = 2;
    o.SCALINGFACTOR = 5;
    // No project file holds a colour. Every opening, of a file too, takes all the colours of a
    // new project (pile and cap, and the axial force's too), not a set of its own: a new project
    // saved and opened again looks as it did when it was made.
    setNewProjectColours();
}

}  // namespace

std::string absoluteProjectPath(std::string_view name) {
    PathText full;
    IOsFullPathname(vl::trimmed(name), full.chars);
    if (full.trimmed().empty())
        WMessageBox(0, 1, 1,
                    "The full path of\r\n" + std::string(vl::trimmed(name)) + "\r\nis longer than the system takes (" +
                        std::to_string(PATH_MAX - 1) + " characters at most).",
                    "Vellisont");
    return full.trimmed();
}

std::string projectWindowTitle(std::string_view fileName) {
    const std::string_view name = vl::trimmed(fileName);
    const std::size_t first = name.find_first_not_of(' ');
    return "Vellisont 2  -  [" + std::string(first == std::string_view::npos ? "" : name.substr(first)) + "]";
}

bool OPENDEFAULTWINDOWINPUT(int NEWPROJECT, std::string_view FNAME) {
    // Whatever cannot be opened or named is refused before anything changes.
    ProjectFileData staged;
    // A blank name names no file: its reading tells that it cannot be opened.
    const bool blank = NEWPROJECT != 1 && vl::stripped(FNAME).empty();
    const std::string projectPath =
        NEWPROJECT == 1 ? newProjectPath() : blank ? std::string() : absoluteProjectPath(FNAME);
    if (projectPath.empty() && !blank) return false;
    if (NEWPROJECT == 1 ? !writeNewProject(projectPath) : !readProjectFile(projectPath, staged).ok) return false;

    resetViewState();
    // The windows of the project being left go with it, whatever the next one holds.
    closeProjectWindows();
    WindowSelect(ROOTWINDOW);
    WMenu(IDR_MAINMENU, ROOTWINDOW);
    WMenuToolbar(IDR_MAINTOOLBAR, ROOTWINDOW);
    WindowSelect(ROOTWINDOW);
    if (WInfoWindow(InfoWindow::Kind) == KindPlain) splitMainWindow();
    WindowSelect(ROOTWINDOW);
    const int statusWidths[2] = {2250, 2500};
    WindowStatusBarLayout(2, statusWidths);
    // What part 1 said was said of the project being left.
    WindowOutStatusBar(1, "");
    WindowOutStatusBar(2, "Vellisont 2.3");
    greyCommands();
    for (int dialog : programDialogs) WDialogLoad(dialog);
    // Loading the menu put "Empty" back into the recent-file entries.
    GETRECENTFILETOREGISTRY();
    makePictureBitmaps();
    WDebugText("--run to here 1---");

    // The one path of the project from here on; the 3D picture below already names it.
    INPUTFILENAME = projectPath;
    if (NEWPROJECT == 1) {
        DISPLAYFILENAME = projectPath.substr(projectPath.rfind('/') + 1);
        WindowSelect(ROOTWINDOW);
        WMenuSetState(IDM_SAVE, 1, 1);
        WMenuSetState(IDM_SAVEAS, 1, 1);
        WindowTitle(projectWindowTitle(projectPath));
        UNLOCKVELLISONTINPUT();
        RESULTSFLAG = 0;
    } else {
        DISPLAYFILENAME = vl::trimmed(FNAME);
        // The load resultant is refreshed with the model.
        applyProjectFile(staged);
    }

    WindowSelect(ROOTWINDOW);
    LOADPILESECTIONLIST();
    LOADPILEPOSLIST();
    LOADVELLISONTINPUTTREEVIEW();
    DisplayOptions3D& o = VIEW3DSTATE.options;
    o.SHOWGLOBALAXES = 1;
    o.SHOWLOCALAXES = 0;
    o.SHOWPILECAP = 1;
    o.CONTOUROPTION = 2;
    for (int i = 1; i <= MAXPILES; ++i) PILE3DSELECT(i) = 1;
    if (RESULTSDISPLAY == 0)
        shellHooks().BUILDVELLISONT3DVIEW();
    else
        shellHooks().BUILDDEFORMEDVELLISONT3DVIEW();
    openingView();
    // The menu was loaded anew, without a mark: the view check group gets one from the next view
    // command.
    shellHooks().VELLISONT3DVIEW();
    if (RESULTSFLAG == 1)
        LOCKVELLISONTINPUT();
    else
        UNLOCKVELLISONTINPUT();
    return true;
}

bool projectInMainWindow() { return splitRecord(ROOTWINDOW) != nullptr; }
