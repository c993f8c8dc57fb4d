#include "app/commands/resultbuttons.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "app/commands/copyingnotice.h"
#include "app/commands/dialogopening.h"
#include "app/commands/proposedfiles.h"
#include "app/commands/refreshsteps.h"
#include "app/commands/resultsplotpicture.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/load/pycurveoutput.h"
#include "input/soil/profileids.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/dialog/resultsdialogids.h"
#include "results/plots/plotdialogids.h"
#include "results/plots/pscurvesplot.h"
#include "results/tables/pilecapresultsids.h"
#include "results/tables/resulttablesids.h"
#include "results/tables/showpscurveresultstable.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/fixedtext.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/output/drivers/yyprinterdocument.h"
#include "toolkit/output/imageprint/igrprintimage.h"
#include "toolkit/output/imageprint/wprintimageoptions.h"
#include "view3d/view3dids.h"

namespace {

// Copies and prints take the picture inside a small margin of its field.
constexpr float AreaLow = 0.01f, AreaHigh = 0.99f;

struct PictureButton {
    int button, dialog, field;
};
constexpr PictureButton copies[] = {
    {.button = resultsdialog::CopyButton, .dialog = resultsdialog::DialogId, .field = resultsdialog::Picture},
    {.button = pycurveoutput::CopyButton, .dialog = pycurveoutput::PyCurvesDialog, .field = pycurveoutput::Picture},
    {.button = headcurves::CopyButton, .dialog = headcurves::DialogId, .field = headcurves::Picture},
    {.button = pilecapresults::ContourCopyButton, .dialog = pilecapresults::ContourDialog,
     .field = pilecapresults::ContourPicture},
    {.button = profile::CopyButton, .dialog = profile::Dialog, .field = profile::Picture},
    {.button = pilelayout::CopyButton, .dialog = pilelayout::PileLayoutDialog, .field = pilelayout::LayoutPicture},
    {.button = settlement::CopyButton, .dialog = settlement::DialogId, .field = settlement::Picture},
};

// A print prints the picture as drawn. Where a PDF file stands in for a printer, it is proposed
// under the name of the picture shown (proposedFileName).
struct PrintButton {
    int button, dialog, field;
    const char* title;
    const char* (*pdf)();
};
// The head-curves dialog shows one of two pictures: a print of the one proposes no file the
// other's print wrote.
const char* headCurvesPdf() {
    return headCurveKindShown() == 1 ? "Pile Axial Load Settlement Curves" : "Pile Torque Rotation Curves";
}
const PrintButton prints[] = {
    {.button = resultsdialog::PrintButton, .dialog = resultsdialog::DialogId, .field = resultsdialog::Picture,
     .title = "Tarnwik Analysis Results", .pdf = [] { return "Results Plot"; }},
    {.button = pycurveoutput::PrintButton, .dialog = pycurveoutput::PyCurvesDialog, .field = pycurveoutput::Picture,
     .title = "P-Y Curve Plot", .pdf = [] { return "P-Y Curves"; }},
    {.button = headcurves::PrintButton, .dialog = headcurves::DialogId, .field = headcurves::Picture,
     .title = "Pile Settlement Curve Plot", .pdf = headCurvesPdf},
    {.button = pilecapresults::ContourPrintButton, .dialog = pilecapresults::ContourDialog,
     .field = pilecapresults::ContourPicture, .title = "Pile Cap Analysis Results",
     .pdf = [] { return "Pile Cap Contours"; }},
    {.button = settlement::PrintButton, .dialog = settlement::DialogId, .field = settlement::Picture,
     .title = "Pile Settlement Curve Plot", .pdf = [] { return "Pile Settlement Curve"; }},
};

int pileRows() { return std::clamp(PILEN, 0, MAXPILES); }
int nodeRows() { return std::clamp(NE + 1, 0, MAXNODES); }

// A check-box column set whole: `first` into row 1, `others` into the rows after it.
struct CheckColumn {
    int button, dialog, grid, column;
    int (*rows)();
    int first, others;
};
constexpr CheckColumn checkColumns[] = {
    {.button = resultsdialog::SelectAllButton, .dialog = resultsdialog::DialogId, .grid = resultsdialog::PileGrid,
     .column = 1, .rows = pileRows, .first = 1, .others = 1},
    // The plot needs a pile: the first one stays ticked.
    {.button = resultsdialog::UnselectAllButton, .dialog = resultsdialog::DialogId, .grid = resultsdialog::PileGrid,
     .column = 1, .rows = pileRows, .first = 1, .others = 0},
    {.button = pycurveoutput::SelectAllButton, .dialog = pycurveoutput::PyCurvesDialog, .grid = pycurveoutput::NodeGrid,
     .column = 1, .rows = nodeRows, .first = 1, .others = 1},
    {.button = pycurveoutput::UnselectAllButton, .dialog = pycurveoutput::PyCurvesDialog,
     .grid = pycurveoutput::NodeGrid, .column = 1, .rows = nodeRows, .first = 0, .others = 0},
    {.button = view3d::SelectAllButton, .dialog = view3d::DisplayOptionsDialog, .grid = view3d::PileGrid, .column = 4,
     .rows = pileRows, .first = 1, .others = 1},
    {.button = view3d::UnselectAllButton, .dialog = view3d::DisplayOptionsDialog, .grid = view3d::PileGrid, .column = 4,
     .rows = pileRows, .first = 0, .others = 0},
};

// The file name the three exports share: each proposes the file the last one chose. The save
// dialog asks before a file is replaced. As long as the system's paths, so that a deep folder is
// not cut to another.
PathText exportFileName;

struct CsvExport {
    int button, dialog, grid;
    int step = 0;  // the input step set before the file is chosen (0 keeps it)
    const char* filter;
    const char* title;
};
constexpr CsvExport exports[] = {
    {.button = pilecapresults::ExportButton, .dialog = pilecapresults::SummaryDialog, .grid = pilecapresults::PileGrid,
     .step = 28, .filter = "Pile Top Results File|*.csv|", .title = "Save Pile Top Results into CSV File"},
    {.button = inputsummary::PileExportButton, .dialog = inputsummary::PileSummaryDialog, .grid = inputsummary::Grid,
     .filter = "CSV File|*.csv|", .title = "Save Pile Properties into CSV File"},
    {.button = inputsummary::SoilExportButton, .dialog = inputsummary::SoilSummaryDialog, .grid = inputsummary::Grid,
     .filter = "CSV File|*.csv|", .title = "Save Soil Properties into CSV File"},
};
// A save dialog that asks before a file is replaced and makes the chosen folder the current one.
constexpr int ExportFlags = FileSave + FileAskFirst + FileChangeDirectory + FileFilterSuffix;


// Tells the user of a failure the toolkit recorded since its last error was read.
void tellFailure(std::string_view what) {
    const int error = WInfoError(InfoError::LastError);
    if (error == 0) return;
    char text[256];
    YYMessageText(error, text);
    WMessageBox(0, 1, 1, std::string(what) + "\r\n" + std::string(vl::trimmed({text, sizeof text})), "Vellisont");
}

void copyPicture(const PictureButton& p) {
    showCopyingNotice();
    WDialogSelect(p.dialog);
    IGrSelect(DrawableField, p.field);
    copyAreaToClipboard(AreaLow, AreaHigh);
}

void setCheckColumn(const CheckColumn& c) {
    WDialogSelect(c.dialog);
    const int rows = c.rows();
    for (int row = 1; row <= rows; ++row) WGridPutCellCheckBox(c.grid, c.column, row, row == 1 ? c.first : c.others);
}

void exportGrid(const CsvExport& e) {
    if (!findDialogById(e.dialog)) return;
    // The pile-top export takes its code and its dialog before the file is chosen.
    if (e.step) {
        INPUTSTEP = e.step;
        WDialogSelect(e.dialog);
    }
    WSelectFileEntry(e.filter, ExportFlags, exportFileName.chars, e.title);
    if (WInfoDialog(InfoDialog::Answer) != 1) return;
    WDialogSelect(e.dialog);
    WInfoError(InfoError::LastError);  // an older error must not be taken for the export's
    WGridSave(e.grid, exportFileName.trimmed(), std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    tellFailure("The table could not be written to " + exportFileName.trimmed() + ".");
}

// The display options dialog's OK: the settings stored and the 3D view and the ground profile
// drawn with them.
void displayOptionsOk() {
    hideDialog(view3d::DisplayOptionsDialog);
    shellHooks().SAVEDISPLAYSETTINGDIALOG();
    select3DPane();
    refreshCurrent3DView();
    refreshGroundProfile();
    INPUTSTEP = 72;
}

// Buttons that open a result dialog, with the dialog that holds each.
struct OpeningButton {
    int button, dialog;
    DialogOpening opening;
};
const OpeningButton openings[] = {
    {pilecapresults::SummaryButton, pilecapresults::CapDialog,
     {.id = pilecapresults::SummaryButton, .step = 501, .loaded = pilecapresults::SummaryDialog,
      .fill = [] { shellHooks().SHOWPILECAPRESULTS(); }, .shown = pilecapresults::SummaryDialog,
      .mode = DialogSemiModeless}},
    {pycurveoutput::TableButton, pycurveoutput::PyCurvesDialog,
     {.id = pycurveoutput::TableButton, .fillIfAny = [] { return shellHooks().SHOWPYCURVERESULTSTABLE(); },
      .shown = resulttables::CurveTableDialog, .mode = DialogSemiModeless}},
    {headcurves::TableButton, headcurves::DialogId,
     {.id = headcurves::TableButton, .fillIfAny = [] { return shellHooks().SHOWHYCURVERESULTSTABLE(); },
      .shown = headcurves::TableDialog, .mode = DialogSemiModeless}},
    // The single pile's load-settlement table opens a grid window of its own.
    {settlement::TableButton, settlement::DialogId, {.id = settlement::TableButton, .fill = SHOWPSCURVERESULTSTABLE}},
};

// Buttons that only hide their dialog.
struct HideButton {
    int button, dialog;
};
constexpr HideButton hides[] = {
    {resultsdialog::CloseButton, resultsdialog::DialogId},
    {pilecapresults::OkButton, pilecapresults::CapDialog},
    {pycurveoutput::CloseButton, pycurveoutput::PyCurvesDialog},
    {pilecapresults::ContourOkButton, pilecapresults::ContourDialog},
    {profile::OkButton, profile::Dialog},
    {IDC_ABOUTOK, IDD_ABOUT},
};

// Buttons with a routine of their own.
struct ActionButton {
    int button, dialog;
    void (*run)();
};
const ActionButton actions[] = {
    {resultsdialog::UpdatePlotButton, resultsdialog::DialogId, updateResultsPlot},
    {resultsdialog::WidthButton, resultsdialog::DialogId, toggleResultsValues},
    {pilecapresults::PilePlotButton, pilecapresults::CapDialog, openSinglePileResultsPlot},
    {pycurveoutput::PlotButton, pycurveoutput::PyCurvesDialog, UPDATEPYCURVEPLOT},
    {view3d::OkButton, view3d::DisplayOptionsDialog, displayOptionsOk},
};

// A row answers only its own dialog's button: another dialog's control of the same id is
// another field.
template <typename Row, std::size_t N>
const Row* rowOf(const Row (&rows)[N], int dialog, int button) {
    for (const Row& r : rows)
        if (r.button == button && r.dialog == dialog) return &r;
    return nullptr;
}

}  // namespace

void printPicture(int dialog, int field, std::string_view title, std::string_view pdf) {
    WPrintImageOptions();
    if (WInfoDialog(InfoDialog::Answer) != 1) return;
    WDialogSelect(dialog);
    IGrSelect(DrawableField, field);
    IGrArea(AreaLow, AreaLow, AreaHigh, AreaHigh);
    WInfoError(InfoError::LastError);
    IGrPrintImage(std::nullopt, title, proposedFileName(pdf, ".pdf"));
    // The PDF printer asks for its file: cancelled there, nothing is printed and nothing failed.
    // A file that could not be written is named with the system's reason.
    const std::string why = YYPrinterDocumentFailure();
    if (WInfoDialog(InfoDialog::Answer) == 1)
        tellFailure("The picture could not be printed." + (why.empty() ? std::string() : "\r\n" + why));
    else WInfoError(InfoError::LastError);
}

bool resultDialogButton(int dialog, int button) {
    if (const auto* a = rowOf(actions, dialog, button)) a->run();
    else if (const auto* p = rowOf(copies, dialog, button)) copyPicture(*p);
    else if (const auto* p = rowOf(prints, dialog, button))
        printPicture(p->dialog, p->field, p->title, p->pdf());
    else if (const auto* c = rowOf(checkColumns, dialog, button)) setCheckColumn(*c);
    else if (const auto* e = rowOf(exports, dialog, button)) exportGrid(*e);
    else if (const auto* o = rowOf(openings, dialog, button)) openDialog(o->opening);
    else if (const auto* h = rowOf(hides, dialog, button)) hideDialog(h->dialog);
    else return false;
    return true;
}
