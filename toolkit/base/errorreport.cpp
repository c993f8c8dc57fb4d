/*
 * Keeps the toolkit's error state and turns an error number into one line of text, sent out by the
 * report mode. A failing routine stores its secondary value first and then calls YYErrorReport,
 * which picks the matching text category, joins the texts and hands the line to the chosen output.
 * WInfoError gives the stored values back afterwards and clears some of them. The state, the hooks
 * and the exit handler are shared by the whole program.
 */
#include "toolkit/base/errorreport.h"

#include <cstdio>
#include <cstdlib>

#include "toolkit/base/debugfile.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"

namespace {

struct ErrorState {
    int lastError = 0;
    int fileCode = 0;      // secondary value 1
    int fileCodeKind = 0;  // 0 none, 1 file-layer status, 2 operating-system code
    int systemCode = 0;    // secondary value 2
    int mode = 0;
    int commonDialogError = 0;
    int windowProgram = 0;  // 0 until first needed, then the system-information answer 26
};
ErrorState state;
vl::ErrorReportHooks hooks;
std::function<void(int)> exitHandler;

constexpr std::size_t lineLength = 300;

// The two letters must agree in case: "YYFileSeek" and "yyFileSeek" count as internal,
// "YyFileSeek" does not.
bool isInternalName(std::string_view routine) {
    if (routine.size() < 2) return false;
    const std::string_view two = routine.substr(0, 2);
    return two == "YY" || two == "yy" || two == "XX" || two == "xx";
}

// The secondary value and its text category for the errors that carry one; category 0: none.
void secondaryOf(int number, int& value, int& category) {
    // The system code is the default; only the two file errors replace it. A file code gets a text
    // only when its kind is 2, since a status of the file layer has no operating-system message.
    value = state.systemCode;
    switch (number) {
        case ToolkitError::FileOpenFailed: case ToolkitError::FileReadWriteFailed:
            value = state.fileCode;
            category = state.fileCodeKind == 2 ? 2 : 0;
            return;
        case ToolkitError::SystemError: case ToolkitError::ImageSaveApiFailed: case ToolkitError::MailEncodingFailed:
            category = 2;
            return;
        case ToolkitError::OpenGlFailed: category = 4; return;
        case ToolkitError::ZlibFailed: category = 3; return;
        case ToolkitError::MailProgramFailed: category = 6; return;
        case ToolkitError::SqlFailed: case ToolkitError::RowsetFetchFailed: category = 5; return;
        case ToolkitError::SoundApiFailed: category = 7; return;
        case ToolkitError::JpegFailed: category = 8; return;
        case ToolkitError::MultimediaApiFailed: category = 9; return;
        default: category = 0; return;
    }
}

std::string messageOf(int number, int category) {
    // YYMessageText writes into a buffer of fixed size. Starting from blanks means that a category
    // it leaves unchanged gives a blank text.
    std::string text(lineLength, ' ');
    YYMessageText(number, text, category);
    return text;
}

}  // namespace

namespace vl {

void setFileErrorCode(int code, int kind) {
    state.fileCode = code;
    state.fileCodeKind = kind;
}
void setSystemErrorCode(int code) { state.systemCode = code; }
void setCommonDialogError(int code) { state.commonDialogError = code; }
// Also puts the report mode back to 0, so nothing is reported until WErrorReportMode is called
// again. The hooks and the exit handler stay bound.
void resetErrorState() { state = ErrorState{}; }
int errorReportMode() { return state.mode; }
void setErrorReportHooks(ErrorReportHooks h) { hooks = std::move(h); }
void setProcessExitHandler(std::function<void(int)> handler) { exitHandler = std::move(handler); }

void endProcess(int exitCode) {
    if (exitHandler) exitHandler(exitCode);
    // Reached when no handler is bound, and also if a handler returns, so the function keeps its
    // promise not to come back.
    std::exit(exitCode);
}

std::string& jpegLastMessage() {
    static std::string message;
    return message;
}

}  // namespace vl

void YYLastErrorSet(int number) { state.lastError = number; }

void YYErrorReport(int number, std::string_view routine) {
    // Stored before the mode is looked at, so WInfoError can return the number even when reporting
    // is off.
    YYLastErrorSet(number);
    if (state.mode <= 0) return;
    // Errors raised while the line goes out are stored but not reported again.
    const int mode = state.mode;
    state.mode = 0;

    // "Routine:name Error=nnnn:text", at most 300 characters.
    std::string line = (isInternalName(routine) ? "Internal routine:" : "Routine:") + std::string(routine);
    if (line.size() > lineLength) line.resize(lineLength);
    line = std::string(vl::trimmed(line));
    const std::string prefix = line;
    // The field is always four characters wide here: 12 becomes two blanks and "12", and a number
    // that cannot be formatted shows as asterisks.
    const std::string numberField = vl::formatInteger(number, "(I4)").value_or("****");
    line += " Error=" + numberField + ":";
    line += vl::trimmed(messageOf(number, 1));
    if (line.size() > lineLength) line.resize(lineLength);

    int secondary = 0;
    int category = 0;
    secondaryOf(number, secondary, category);
    // The joining ": " takes two characters, so at 298 or more there would be no room for any of
    // the secondary text.
    if (category != 0 && vl::trimmed(line).size() < lineLength - 2) {
        line = std::string(vl::trimmed(line)) + ": " + messageOf(secondary, category);
    }
    line.resize(lineLength, ' ');
    const std::string shown(vl::trimmed(line));
    // The message text and any secondary text: everything after the colon behind the number.
    const std::size_t afterNumber = prefix.size() + 7 + numberField.size() + 1;
    // For "Routine:IFileOpen" the prefix has 17 characters; " Error=" adds 7, the number 4 and the
    // colon 1, so the message starts at offset 29. A very long routine name can leave nothing
    // behind that offset, hence the size test before substr.
    const std::string rest = shown.size() > afterNumber ? shown.substr(afterNumber) : std::string();

    switch (mode) {
        case 1:
            // The answer is kept in the state, so the system is asked once as long as it is not 0.
            // The answer 2 suppresses the output.
            if (state.windowProgram == 0) YYSystemInfo(26, state.windowProgram);
            if (state.windowProgram != 2) {
                std::fputs((shown + "\n").c_str(), stdout);
                std::fflush(stdout);
            }
            break;
        case 2: YYDebugWriteLine(shown.c_str()); break;
        case 3:
            if (hooks.statusBar) hooks.statusBar(shown);
            break;
        case 4:
            // Only a Cancel ends the process: a box that could not be shown (CommonDialogFailed)
            // has no answer.
            YYLastErrorSet(0);
            // The last error was set to 0 just before, so a CommonDialogFailed found after this
            // call comes from the box itself and not from the error being reported.
            WMessageBox(1, 3, 1, prefix + "\r" + "Error=" + numberField + "\r" + rest, "Library Error");
            if (state.lastError != ToolkitError::CommonDialogFailed && WInfoDialog(InfoDialog::Answer) == 0) {
                // Mode and number are put back before the process ends, because an exit handler
                // that throws skips the restoring lines at the end.
                state.mode = mode;
                YYLastErrorSet(number);
                vl::endProcess(0);
            }
            break;
        // The hook gets the text from the padded line, so it carries trailing blanks up to the
        // 300th character, unlike the trimmed text of the box.
        case 5: YYErrorHook(number, routine, afterNumber < line.size() ? line.substr(afterNumber) : std::string()); break;
        default: break;
    }
    // The output calls may have stored errors of their own, so the reported number is set again. A
    // mode chosen by a hook during the report is replaced here.
    state.mode = mode;
    YYLastErrorSet(number);
}

int WInfoError(int code) {
    int result = 0;
    switch (code) {
        // The value is copied out before it is cleared, so a second query gives 0 unless another
        // error came in between. The mode and the kind of the file code survive their queries.
        case 1: result = state.lastError; state.lastError = 0; break;
        case 2: result = state.fileCode; state.fileCode = 0; break;
        case 3: result = state.systemCode; state.systemCode = 0; break;
        case 4: result = state.mode; break;
        case 5: result = state.fileCodeKind; break;
        case 6: result = state.commonDialogError; state.commonDialogError = 0; break;
        default: break;
    }
    return result;
}

void WErrorReportMode(int mode) {
    if (mode >= 0 && mode <= 5) state.mode = mode;
}

void YYErrorHook(int number, std::string_view routine, std::string_view text) {
    if (hooks.application) hooks.application(number, routine, text);
}

void WAbnormalExit(std::string_view message, int exitCode, std::optional<std::string_view> title) {
    // A blank message skips the box, but the process still ends with the exit code.
    if (!vl::trimmed(message).empty()) {
        // "Abnormal exit (code nnnn) :" with the code moved up against its bracket.
        std::string header = "Abnormal exit (code     ) :";
        // Offset 20 is the first of the four blanks in front of the closing bracket.
        std::span<char> codeField(header.data() + 20, 4);
        IntegerToString(exitCode, codeField, "(I4)");
        // The seven characters cover the number field and ") :". With exit code 3 they change from
        // "   3) :" to "3) :   ", and trimming the header then gives "Abnormal exit (code 3) :".
        IStringJustify(std::span<char>(header.data() + 20, 7), "L");
        const std::string text = std::string(vl::trimmed(header)) + " " + std::string(message);
        const std::string caption = title ? std::string(vl::trimmed(*title)) : std::string("Dorvaskelle");
        YYMessageBoxShowUnowned(0, 1, 1, text, caption);
    }
    vl::endProcess(exitCode);
}
