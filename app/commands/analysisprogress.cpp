#include "app/commands/analysisprogress.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/resid.h"
#include "app/tovekguipara.h"
#include "model/inputpara.h"
#include "soil/engineprogress.h"
#include "solver/group/analysisoutcometext.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/yydialogcolour.h"

namespace {

constexpr int BLUE = 16711680;
constexpr int RED = 255;

// What the display keeps from one call to the next.
struct Kept {
    std::string stepText;
    char iteration[3] = {' ', ' ', ' '};
    std::string firstLine, secondLine;
    int bar = 0;
};
Kept kept;

// What the dialog shows of the steps, so that a showing sets only what changed. Anything else
// that writes the step field or the bar (the outcome, a new start) forgets it.
struct Shown {
    bool valid = false;
    std::string stepText;
    int bar = -1;
};
Shown shown;

std::string_view view3(const char (&t)[3]) { return {t, 3}; }

// A count in three characters, left-adjusted: "(I1)", "(I2)" or "(I3)" by its size.
void countText(int n, char (&text)[3]) {
    const char* format = n < 10 ? "(I1)" : n < 100 ? "(I2)" : "(I3)";
    char digits[3];
    IntegerToString(n, digits, format);
    IStringJustify(digits, "L");
    std::copy(digits, digits + 3, text);
}

void showDialog() {
    WDialogSelect(IDD_ANALYZE);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

// No colour: the field keeps the one it has.
void writeOutcome(std::optional<int> colour) {
    if (colour) WDialogColour(IDC_ANALYZESTEP, *colour, -1);
    WDialogPutString(IDC_ANALYZESTEP,
                     std::string(vl::trimmed(kept.firstLine)) + "\r\n" + std::string(vl::trimmed(kept.secondLine)));
}

struct CheckLines {
    const char* first;
    const char* second;
};
// The input-check findings 21 to 28.
constexpr CheckLines checkLines[8] = {
    {"Only null-material layers are present. Calculation cannot proceed.", "Review the soil layer input file data."},
    {"The whole pile length is within null-material layers.", "Review the pile length and soil layer input file data."},
    {"Null-material layers cannot be below the soil/rock layers with strength.",
     "Review the soil layer input file data."},
    {"Pile length is greater than the total thickness of the input soil layers.",
     "Review the pile length and soil layer input file data."},
    {"Soil layer above the water table (Dry) cannot be below the soil layer below the water table (Wet).",
     "Review the watertable input file data."},
    {"The angle of the sloping ground surface is greater than the effective friction angle of sand layer (Phi).",
     "Review the sloping ground input file data and decrease the ground surface angle."},
    {"The angle of the sloping ground surface is greater than the minimum of (45-Phi/2) and Phi where Phi is "
     "effective friction angle of sand layer.",
     "Review the sloping ground input file data and decrease the ground surface angle."},
    {"Pile length is less than 5 times pile diameter.", "Review and increase the pile length."},
};

// An input-check finding replaces the outcome lines, in red; finding 23 leaves the outcome's
// colour (code 20: no finding).
void applyInputCheck(int code, std::optional<int>& colour) {
    if (code < 21 || code > 28) return;
    const CheckLines& c = checkLines[code - 21];
    kept.firstLine = std::string("Warning:\t") + c.first;
    kept.secondLine = std::string("Solution:\t") + c.second;
    if (code != 23) colour = RED;
}

class AnalysisDialogProgress : public EngineProgress {
public:
    void stepInfo(int pile, int iteration, int column, double, double) override;
    void resultsInfo(double maxDisplacement, double forceError) override;
    void summaryInfo(int inputCheckCode, int outcome) override;
};

// The step's text and bar into the kept state, without touching the dialog.
void noteAnalysisStep(int pile, int stage, int column) {
    if (stage >= 1) countText(stage, kept.iteration);
    if (column >= 1 && column <= 6) {
        char columnText[3];
        IntegerToString(column, columnText, "(I3)");
        kept.stepText = "Pile Group Analysis Iteration " + std::string(view3(kept.iteration)) +
                        "Updating Stiffness Matrix " + std::string(view3(columnText)) + " of 6";
    }
    if (stage == -1 || stage == 0) {
        char pileText[3];
        countText(pile, pileText);
        kept.stepText = std::string(stage == -1 ? "Extracting Soil Resistance Information for Pile No: "
                                                : "Extracting Settlement and Twist Information for Pile No: ") +
                        std::string(view3(pileText));
        // A model without piles never reaches this stage; it must not divide by zero either.
        // Divided first, then scaled: pile 29 of 100 shows 28.
        if (stage == -1 && PILEN > 0) kept.bar = static_cast<int>(static_cast<double>(pile) / PILEN * 100.0);
    }
    if (stage >= 1) kept.bar = static_cast<int>(column * 10.0 / 60.0 * 100.0);
}

// The kept step on the dialog: shown again, and of its fields only those that changed since the
// last showing, each repainted as it is written. The soil stage sets its bar before its text,
// the others after it.
void paintAnalysisStep(bool barFirst) {
    showDialog();
    WDialogSelect(IDD_ANALYZE);
    if (!shown.valid) {
        WDialogFieldState(IDC_ANALYZEBAR, 0);
        WDialogColour(IDC_ANALYZESTEP, BLUE, -1);
        shown = Shown{true, {}, -1};
    }
    const auto putBar = [] {
        if (kept.bar == shown.bar) return;
        WDialogPutProgressBar(IDC_ANALYZEBAR, kept.bar);
        shown.bar = kept.bar;
    };
    if (barFirst) putBar();
    const std::string_view text = vl::trimmed(kept.stepText);
    if (text != shown.stepText) {
        WDialogPutString(IDC_ANALYZESTEP, text);
        shown.stepText = text;
    }
    putBar();
}

}  // namespace

void showAnalysisStep(int pile, int stage, int column) {
    INPUTSTEP = 50;
    noteAnalysisStep(pile, stage, column);
    paintAnalysisStep(stage == -1);
}

// Every step the engine reports is shown as it comes: the dialog is the one sign of life while
// the run holds the program.
void AnalysisDialogProgress::stepInfo(int pile, int iteration, int column, double, double) {
    showAnalysisStep(pile, iteration, column);
}
void AnalysisDialogProgress::resultsInfo(double maxDisplacement, double forceError) {
    showRunningSummary(maxDisplacement, forceError);
}
void AnalysisDialogProgress::summaryInfo(int inputCheckCode, int outcome) {
    showAnalysisOutcome(inputCheckCode, outcome);
}

EngineProgress& analysisDisplay() {
    static AnalysisDialogProgress display;
    return display;
}

void showRunningSummary(double maxDisplacement, double forceError) {
    char displacement[9], error[10];
    IDoubleToString(maxDisplacement, displacement, "(F9.5)");
    IDoubleToString(forceError, error, "(ES10.3)");
    const std::string text = "Running Summary:\r\nMax Displacement (m)   =" + std::string(displacement, 9) +
                             "     Force Error    =" + std::string(error, 10);
    WDialogSelect(IDD_ANALYZE);
    WDialogPutString(IDC_ANALYZESUMMARY, vl::trimmed(text));
}

void showAnalysisOutcome(int inputCheckCode, int flag, const std::string& detail) {
    shown = Shown{};
    WDialogSelect(IDD_ANALYZE);
    WDialogTitle(std::nullopt, IDI_ANALYZE);
    showDialog();
    const AnalysisOutcomeLines lines = analysisOutcomeText(flag, detail);
    kept.firstLine = lines.first;
    kept.secondLine = lines.second;
    std::optional<int> colour = lines.success ? BLUE : RED;
    applyInputCheck(inputCheckCode, colour);
    writeOutcome(colour);
    WDialogFieldState(IDC_ANALYZEBAR, 3);
}

void DISPLAYSTEPINFO() {}

void DISPLAYSUMMARYINFO(int inputCheckCode, int status, int axialStatus) {
    const char* reasonSteps =
        "This may be caused by the insufficient load steps, excessive pile loadings or other errors in the input file.";
    const char* reasonInput = "This may be caused by excessive pile loadings or other errors in the input file.";
    showDialog();
    shown = Shown{};
    std::optional<int> colour = BLUE;
    switch (status) {
        case 105:
            kept.firstLine = "Warning:\tLateral force analysis cannot be completed within the specified tolerance.";
            kept.secondLine = std::string("Reason:\t") + reasonSteps;
            colour = RED;
            break;
        case 106:
            kept.firstLine = "Warning:\tPile head deflection is larger than the specified allowable deflection.";
            kept.secondLine = std::string("Reason:\t") + reasonInput;
            colour = RED;
            break;
        case 107:
            kept.firstLine = "Analysis:\tLateral force analysis is successfully completed within the specified tolerance.";
            kept.secondLine =
                axialStatus == 204 ? "Results:\tClick OK Button to view analysis results."
                : axialStatus == 207
                    ? "Warning:\tApplied vertical force at the pile head is Zero. Pile settlement and axial load "
                      "transfer results are not available."
                    : "Warning:\tApplied vertical force at the pile head is too high. Pile settlement and axial load "
                      "transfer results are not available.";
            break;
        case 108:
            kept.firstLine =
                "Warning:\tApplied lateral force and bending moment at the pile head or along the pile shaft are zero.";
            kept.secondLine = "Solution:\tNon-zero lateral loads must be applied.";
            colour = RED;
            break;
        default:  // nothing composed: the lines of the previous call are written again
            colour.reset();
            break;
    }
    applyInputCheck(inputCheckCode, colour);
    writeOutcome(colour);
}

void resetAnalysisDisplay() {
    kept = Kept{};
    shown = Shown{};
}
