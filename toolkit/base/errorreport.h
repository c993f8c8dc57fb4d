#pragma once
// Error numbers of the toolkit and their one reporter. Toolkit routines return no status: a
// routine that fails stores any secondary value, hands its error number and its own name to
// YYErrorReport and carries on. The reporter keeps the number as the last error and, by the
// report mode, writes one line to nowhere (0), the standard output (1), the debug file (2), the
// main window's status bar (3), a "Library Error" box (4) or the application's hook (5).
// Callers that care ask afterwards with WInfoError(InfoError::LastError), which also clears the last error.
//
// What needs a window (the status bar, the box, ending the process) goes through hooks that the
// window layer binds; tests bind recorders, so that no test ever ends the process.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/base/toolkiterror.h"

namespace vl {

// Secondary values, stored by the failing routine just before it reports. Kind of the file
// code: 0 none, 1 a status code of the file layer, 2 an operating-system error code (errno).
void setFileErrorCode(int code, int kind);
// The system or library code that goes with errors SystemError, OpenGlFailed, ZlibFailed,
// ImageSaveApiFailed, MailProgramFailed, MailEncodingFailed, SqlFailed, RowsetFetchFailed,
// SoundApiFailed, JpegFailed and MultimediaApiFailed.
void setSystemErrorCode(int code);
// The extended error code of the last failed common dialog.
void setCommonDialogError(int code);
// Every item of the error state back to 0, as at toolkit start-up.
void resetErrorState();
int errorReportMode();

struct ErrorReportHooks {
    // Mode 3: write the line into part 1 of the main window's status bar, the current window
    // left as it was.
    std::function<void(std::string_view line)> statusBar;
    // Mode 5: the application's error hook (in this program nobody binds it).
    std::function<void(int number, std::string_view routine, std::string_view text)> application;
};
void setErrorReportHooks(ErrorReportHooks hooks);

// Ends the process with an exit code. The program leaves the handler unbound (std::exit);
// tests bind one that throws, and a handler must not return.
void setProcessExitHandler(std::function<void(int exitCode)> handler);
[[noreturn]] void endProcess(int exitCode);

// The last message of the JPEG library's error handler, kept by the image-file code.
std::string& jpegLastMessage();

}  // namespace vl

// Stores the number as the last error and reports it by the report mode.
void YYErrorReport(int number, std::string_view routine);
void YYLastErrorSet(int number);
// The codes of WInfoError. The numbers are the protocol; callers use the names.
namespace InfoError {
enum Code : int {
    LastError = 1,         // cleared by the query
    SecondaryValue1 = 2,   // cleared by the query
    SecondaryValue2 = 3,   // cleared by the query
    ReportMode = 4,
    SecondaryKind = 5,     // the kind of secondary value 1
    CommonDialogCode = 6,  // the extended common-dialog error, cleared by the query
};
}  // namespace InfoError
int WInfoError(int code);
// Sets the report mode; values outside 0..5 are ignored.
void WErrorReportMode(int mode);
// The text of a number in a category: 1 toolkit errors, 2 and 4 operating-system messages,
// 3 compression-library codes, 5 database diagnostics, 6 e-mail codes, 8 the last JPEG
// message, 9 multimedia errors. Other categories leave the text unchanged.
void YYMessageText(int number, std::span<char> text, int category = 1);
// The operating system's message for an error code, zero-terminated.
void YYOsErrorText(int code, char* buffer, int size);
// The application's error hook of mode 5.
void YYErrorHook(int number, std::string_view routine, std::string_view text);
// Shows an error box when a message is given (an absent title gives the toolkit's name as
// caption) and ends the process with the exit code.
[[noreturn]] void WAbnormalExit(std::string_view message, int exitCode,
                                std::optional<std::string_view> title = std::nullopt);
