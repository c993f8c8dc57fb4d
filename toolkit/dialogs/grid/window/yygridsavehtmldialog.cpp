// The grid editing window's Save As HTML with its remembered choices (declared in gridhtml.h).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "toolkit/base/messagebox.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/window/griddialogids.h"
#include "toolkit/dialogs/grid/window/gridfiles.h"
#include "toolkit/dialogs/grid/window/gridhtml.h"
#include "toolkit/dialogs/grid/window/gridwindowdialog.h"

using namespace griddialogs;

namespace {

// Shows the Save As HTML dialog, keeps its choices for the next time and writes the grid with
// them. YYGridSaveHTMLDialog fills the fields from Remembered, lets chooseFile run the dialog
// until there is a usable name or a cancel, and reads the fields back into Remembered. The dialog
// is taken down before the choices are turned into a style text and option flags and the file is
// written through gridWriteFile. gridSaveHtmlCommand starts all this with the window's selection.
constexpr std::string_view kHtmlFilter = "HTML Files|*.htm;*.html|All Files|*.*|";

// Fonts and sizes the combo boxes offer; any other can be typed.
const std::vector<std::string> kFamilies = {"Arial", "Courier New", "Georgia", "Tahoma", "Times New Roman",
                                            "Verdana", "sans-serif", "serif", "monospace"};
const std::vector<std::string> kSizes = {"8", "9", "10", "11", "12", "14", "16", "18", "20"};

// What the dialog showed last, offered again the next time.
struct HtmlChoices {
    bool tableOnly = false;
    int family = 0;            // option from 1; 0 none
    std::string familyText;    // up to 40 characters
    int size = 0;
    std::string sizeText;      // up to 4 characters
    int marks = 1;             // 1 bullets, 2 Y and N, 3 check marks
    bool centre = false;
    bool colours = true;
    std::string title;         // up to 260 characters
    int border = 1;
};
// One set for the whole program: choices made in one grid window are offered in the next, until
// the program ends.
HtmlChoices Remembered;

void putCombo(int field, const std::vector<std::string>& options, int chosen, const std::string& text) {
    WDialogPutMenu(field, options, static_cast<int>(options.size()), chosen);
    // Option 0 means the text was typed and is not in the list, so it is put back as text.
    if (chosen == 0 && !text.empty()) WDialogPutMenuItem(field, 0, text);
}

void readCombo(int field, int& chosen, std::string& text, std::size_t length) {
    std::array<char, 64> buffer{};
    // The length must not exceed the 64 characters of the buffer; the callers use 40 and 4.
    std::span<char> out(buffer.data(), length);
    WDialogGetMenu(field, chosen, &out);
    text = std::string(vl::trimmed(std::string_view(buffer.data(), length)));
}

// The font fields count only for a whole document.
void fontFields() {
    // The position counts within the radio group: 1 is the whole document, 2 the table only.
    int position = 1;
    WDialogGetRadioButton(WholeDocumentRadio, &position);
    WDialogFieldState(FontFamilyBox, position == 1 ? 1 : 0);
    WDialogFieldState(FontSizeBox, position == 1 ? 1 : 0);
}

std::string fieldText(int field) {
    std::string text;
    YYDialogGetString(field, text);
    return std::string(vl::trimmed(text));
}

// The dialog until it is confirmed with a usable name (false: cancelled).
bool chooseFile(std::string& name) {
    // The last name taken from Browse, kept outside the loop so that it can be compared when the
    // dialog is confirmed.
    std::string browsed;
    for (;;) {
        const int button = gridDialogNextButton(SaveHtmlDialog, fontFields);
        if (button == 2) return false;
        if (button == HtmlBrowseButton) {
            std::string buffer(260, ' ');
            const std::string now = fieldText(HtmlFileField);
            std::copy_n(now.begin(), std::min(now.size(), buffer.size()), buffer.begin());
            int index = 1;
            WSelectFile(-1, kHtmlFilter, FileSave | FileAskFirst | FileFilterSuffix, buffer, "", index, 1);
            if (WInfoDialog(InfoDialog::RawAnswer) == 1) {
                browsed = std::string(vl::trimmed(buffer));
                WDialogPutString(HtmlFileField, browsed);
            }
            // Browse only fills in the field; the user still has to confirm the dialog.
            continue;
        }
        if (button != 1) continue;
        name = fieldText(HtmlFileField);
        if (name.empty()) {
            WMessageBox(0, 3, 1, "Filename required", "Select File");
            WDialogSetField(HtmlFileField);
            continue;
        }
        // A name from Browse that was not edited since is not asked about again, as that file
        // dialog was opened with FileAskFirst. A typed or altered name is checked here.
        if (name != browsed && IOsFileExists(name)) {
            WMessageBox(3, 3, 2, "File already exists:\r" + name + "\rDo you want to replace it?", "Select File");
            if (vl::lastAnswer() != 6) {
                WDialogSetField(HtmlFileField);
                continue;
            }
        }
        return true;
    }
}

}  // namespace

void YYGridSaveHTMLDialog(int n, int firstRow, int lastRow, int firstColumn, int lastColumn, int& saved,
                          int windowOptions, const std::string& fileName) {
    saved = 0;
    const bool block = firstRow != -1;
    std::string name;
    // Set inside the block below but needed after the dialog has gone, like the name.
    bool wholeGrid = true;
    {
        GridWindowDialog dialog(n, SaveHtmlDialog, "Unable to load grid save HTML dialog");
        if (!dialog.loaded()) return;
        // A reference, so the fields read after a confirmation go straight into the remembered
        // set. A cancel returns before that and leaves it as it was.
        HtmlChoices& r = Remembered;
        WDialogPutString(HtmlFileField, gridHtmlFileName(fileName));
        WDialogPutRadioButton(r.tableOnly ? TableOnlyRadio : WholeDocumentRadio);
        // The three mark buttons need consecutive ids: marks 1 gives BulletsRadio itself, marks 3
        // the id two above it.
        WDialogPutRadioButton(BulletsRadio - 1 + r.marks);
        WDialogPutCheckBox(CentreBox, r.centre ? 1 : 0);
        WDialogPutCheckBox(ColoursBox, r.colours ? 1 : 0);
        WDialogPutString(HtmlTitleField, r.title);
        WDialogPutInteger(BorderField, r.border);
        putCombo(FontFamilyBox, kFamilies, r.family, r.familyText);
        putCombo(FontSizeBox, kSizes, r.size, r.sizeText);
        WDialogPutRadioButton(block ? SelectionRadio : WholeGridRadio);
        // Without a selected block there is nothing to restrict the save to, so that choice is
        // switched off.
        WDialogFieldState(SelectionRadio, block ? 1 : 0);
        fontFields();
        GridDialogRun running(n, HtmlFileField);
        // At the end the modal state ends, the dialog goes, and then field changes are reported
        // as before.
        const auto end = [&] {
            running.releaseFreeze();
            dialog.close();
            running.restoreFieldChanges();
        };
        if (!chooseFile(name)) return end();
        int position = 1, centre = 0, colours = 1;
        WDialogGetRadioButton(WholeGridRadio, &position);
        // Position 2 of this group is the selection.
        wholeGrid = position != 2;
        WDialogGetRadioButton(WholeDocumentRadio, &position);
        r.tableOnly = position == 2;
        WDialogGetRadioButton(BulletsRadio, &r.marks);
        WDialogGetCheckBox(CentreBox, centre);
        WDialogGetCheckBox(ColoursBox, colours);
        r.centre = centre == 1;
        r.colours = colours == 1;
        r.title = fieldText(HtmlTitleField).substr(0, 260);
        WDialogGetInteger(BorderField, r.border);
        readCombo(FontFamilyBox, r.family, r.familyText, 40);
        readCombo(FontSizeBox, r.size, r.sizeText, 4);
        // The dialog is down before the file is written, so an error box from gridWriteFile does
        // not appear over it.
        end();
    }
    const HtmlChoices& r = Remembered;
    std::string style;
    // Size 12 and family Arial give "font-size: 12pt;font-family: Arial". An empty text leaves its
    // part out, and the semicolon is added only when a size stands before the family.
    if (!r.sizeText.empty()) {
        std::string size = r.sizeText;
        // Blanks inside a typed size would split the number from itself: "1 2" becomes "12".
        size.erase(std::remove(size.begin(), size.end(), ' '), size.end());
        style = "font-size: " + size + "pt";
    }
    if (!r.familyText.empty()) style += (style.empty() ? "" : ";") + std::string("font-family: ") + r.familyText;
    style = style.substr(0, 72);
    // Bullets are the case without a flag. The colour flag is reversed, set when colours are not
    // wanted: table only, Y and N, with colours gives GridHtmlTableOnly + GridHtmlYesNo.
    const int options = (r.tableOnly ? GridHtmlTableOnly : 0) + (r.centre ? GridHtmlCentre : 0) +
                        (r.marks == 2 ? GridHtmlYesNo : r.marks == 3 ? GridHtmlCheckMark : 0) +
                        (r.colours ? 0 : GridHtmlNoColours);
    // The cell range is passed only if there is a block and the user kept to it; otherwise all
    // four bounds stay empty for the whole grid.
    const bool part = block && !wholeGrid;
    // A backup is asked for only when the file exists, as a new one has nothing to copy.
    saved = gridWriteFile(n, (windowOptions & GridWindowBackup) && IOsFileExists(name), name, [&] {
        WGridSaveHTML(0, name, part ? std::optional(firstColumn + 1) : std::nullopt,
                      part ? std::optional(lastColumn + 1) : std::nullopt, part ? std::optional(firstRow + 1) : std::nullopt,
                      part ? std::optional(lastRow + 1) : std::nullopt, options, r.title, r.border, std::nullopt, style);
    });
}

// A selection needs both a first row and a first column of 0 or more. Otherwise -1 goes in as the
// first row, and the other three bounds are then ignored.
bool gridSaveHtmlCommand(int n, const GridWindowRecord& w, const GridRecord& g) {
    const bool block = g.selectionFirstRow >= 0 && g.selectionFirstColumn >= 0;
    int saved = 0;
    YYGridSaveHTMLDialog(n, block ? g.selectionFirstRow : -1, g.selectionLastRow, g.selectionFirstColumn,
                         g.selectionLastColumn, saved, w.options, w.fileName);
    return saved == 1;
}
