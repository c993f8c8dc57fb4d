#include "app/commands/resultbuttons.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/commands/copyingnotice.h"
#include "app/commands/dialogopening.h"
#include "app/commands/refreshsteps.h"
#include "app/commands/resultsplotpicture.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/load/pycurveoutput.h"
#include "input/soil/profileids.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "results/plots/pscurvesplot.h"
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
#include "toolkit/output/imageprint/printredrawnpicture.h"
#include "toolkit/output/imageprint/wprintimageoptions.h"

namespace {

// Copies and prints take the picture inside a small margin of its field.
constexpr float AreaLow = 0.01f, AreaHigh = 0.99f;

struct PictureButton {
    int button, dialog, field;
};
constexpr PictureButton copies[] = {
    {.button = 1190, .dialog = 140, .field = 1169},
    {.button = 1196, .dialog = 103, .field = 1200},
    {.button = 1231, .dialog = 143, .field = 1221},
    {.button = 1467, .dialog = 158, .field = 1317},
    {.button = IDC_PROFILECOPY, .dialog = IDD_PROFILE, .field = IDC_PROFILEPICTURE},
    {.button = 1346, .dialog = 133, .field = 1141},
    {.button = 1182, .dialog = 144, .field = 1181},
};

// A print draws the picture again for the printer: the routine that fills its bitmap.
struct PrintButton {
    int button, dialog, field;
    const char* title;
    int* bitmap;
    void (*draw)();
};
const PrintButton prints[] = {
    {.button = 1184, .dialog = 140, .field = 1169, .title = "Tarnwik Analysis Results", .bitmap = &RESULTSPLOTBITMAP,
     .draw = redrawResultsPlot},
    {.button = 1197, .dialog = 103, .field = 1200, .title = "P-Y Curve Plot", .bitmap = &PICTUREBITMAPS.PYCURVEBITMAP,
     .draw = UPDATEPYCURVEPLOT},
    {.button = 1229, .dialog = 143, .field = 1221, .title = "Pile Settlement Curve Plot",
     .bitmap = &PICTUREBITMAPS.HEADCURVEBITMAP, .draw = refreshHeadCurves},
    {.button = 1468, .dialog = 158, .field = 1317, .title = "Pile Cap Analysis Results",
     .bitmap = &PICTUREBITMAPS.CAPCONTOURBITMAP, .draw = refreshCapContours},
    {.button = 1183, .dialog = 144, .field = 1181, .title = "Pile Settlement Curve Plot",
     .bitmap = &PICTUREBITMAPS.SETTLEMENTBITMAP, .draw = LOADPSCURVEDIALOG},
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
    {.button = 1322, .dialog = 140, .grid = 1319, .column = 1, .rows = pileRows, .first = 1, .others = 1},
    // The plot needs a pile: the first one stays ticked.
    {.button = 1323, .dialog = 140, .grid = 1319, .column = 1, .rows = pileRows, .first = 1, .others = 0},
    {.button = 1349, .dialog = 103, .grid = 1065, .column = 1, .rows = nodeRows, .first = 1, .others = 1},
    {.button = 1350, .dialog = 103, .grid = 1065, .column = 1, .rows = nodeRows, .first = 0, .others = 0},
    {.button = 1508, .dialog = 161, .grid = 1507, .column = 4, .rows = pileRows, .first = 1, .others = 1},
    {.button = 1509, .dialog = 161, .grid = 1507, .column = 4, .rows = pileRows, .first = 0, .others = 0},
};

struct CsvExport {
    int button, dialog, grid;
    int step = 0;  // the input step set before the file is chosen (0 keeps it)
    const char* filter;
    const char* title;
};
constexpr CsvExport exports[] = {
    {.button = 1342, .dialog = 147, .grid = 1314, .step = 28, .filter = "Pile Top Results File|*.csv|",
     .title = "Save Pile Top Results into CSV File"},
    {.button = 1531, .dialog = 160, .grid = 1115, .filter = "CSV File|*.csv|",
     .title = "Save Pile Properties into CSV File"},
    {.button = 1532, .dialog = 108, .grid = 1115, .filter = "CSV File|*.csv|",
     .title = "Save Soil Properties into CSV File"},
};
// A save dialog that asks before a file is replaced and makes the chosen folder the current one.
constexpr int ExportFlags = FileSave + FileAskFirst + FileChangeDirectory + FileFilterSuffix;
// The file name the exports share: each proposes the one chosen last.
vl::FixedText<256> EXPORTFILENAME;

// Buttons that open a result dialog.
const DialogOpening openings[] = {
    {.id = 1444, .step = 501, .loaded = 147, .fill = [] { shellHooks().SHOWPILECAPRESULTS(); }, .shown = 147,
     .mode = DialogSemiModeless},
    {.id = 1195, .fill = [] { shellHooks().SHOWPYCURVERESULTSTABLE(); }, .shown = 142, .mode = DialogSemiModeless},
    {.id = 1230, .fill = [] { shellHooks().SHOWHYCURVERESULTSTABLE(); }, .shown = 180, .mode = DialogSemiModeless},
    // The single pile's load-settlement table opens a grid window of its own.
    {.id = 1186, .fill = SHOWPSCURVERESULTSTABLE},
};

// Buttons that only hide their dialog.
constexpr std::pair<int, int> hides[] = {
    {1185, 140}, {1435, 156}, {1199, 103}, {1464, 158}, {IDC_PROFILEOK, IDD_PROFILE}, {1242, 146},
};

// Tells the user of a failure the toolkit recorded since its last error was read.
void tellFailure(std::string_view what) {
    const int error = WInfoError(1);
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
    if (e.step) INPUTSTEP = e.step;
    WSelectFileEntry(e.filter, ExportFlags, EXPORTFILENAME.chars, e.title);
    if (WInfoDialog(4) != 1) return;
    WDialogSelect(e.dialog);
    WInfoError(1);  // an older error must not be taken for the export's
    WGridSave(e.grid, EXPORTFILENAME.trimmed(), std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    tellFailure("The table could not be written to " + EXPORTFILENAME.trimmed() + ".");
}

// The display options dialog's OK: the settings stored and the 3D view and the ground profile
// drawn with them.
void displayOptionsOk() {
    hideDialog(161);
    shellHooks().SAVEDISPLAYSETTINGDIALOG();
    select3DPane();
    refreshCurrent3DView();
    refreshGroundProfile();
    INPUTSTEP = 72;
}

template <typename Row, std::size_t N>
const Row* rowOf(const Row (&rows)[N], int button) {
    for (const Row& r : rows)
        if (r.button == button) return &r;
    return nullptr;
}

}  // namespace

void printPicture(int dialog, int field, std::string_view title, int bitmap, void (*draw)()) {
    WPrintImageOptions();
    if (WInfoDialog(4) != 1) return;
    WDialogSelect(dialog);
    IGrSelect(DrawableField, field);
    IGrArea(AreaLow, AreaLow, AreaHigh, AreaHigh);
    WInfoError(1);
    printPictureRedrawn(bitmap, draw, std::nullopt, title);
    // The PDF printer asks for its file: cancelled there, nothing is printed and nothing failed.
    if (WInfoDialog(4) == 1) tellFailure("The picture could not be printed.");
    else WInfoError(1);
}

bool resultDialogButton(int button) {
    switch (button) {
        case 1321: updateResultsPlot(); return true;
        case 1189: toggleResultsValues(); return true;
        case 1443: openSinglePileResultsPlot(); return true;
        case 1194: UPDATEPYCURVEPLOT(); return true;
        case 1390: displayOptionsOk(); return true;
        default: break;
    }
    if (const auto* p = rowOf(copies, button)) copyPicture(*p);
    else if (const auto* p = rowOf(prints, button)) printPicture(p->dialog, p->field, p->title, *p->bitmap, p->draw);
    else if (const auto* c = rowOf(checkColumns, button)) setCheckColumn(*c);
    else if (const auto* e = rowOf(exports, button)) exportGrid(*e);
    else {
        for (const auto& o : openings)
            if (o.id == button) {
                openDialog(o);
                return true;
            }
        for (const auto& [b, dialog] : hides)
            if (b == button) {
                hideDialog(dialog);
                return true;
            }
        return false;
    }
    return true;
}
