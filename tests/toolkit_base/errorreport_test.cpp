/*
 * Checks where an error report goes and what stays behind for the program to read.
 * WErrorReportMode picks the target: 0 none, 1 standard output, 2 the debug file, 3 the status
 * line hook, 4 a message box, 5 the application hook. YYErrorReport combines the routine name,
 * number and text with the secondary codes set before it, and WInfoError then hands the stored
 * values back. Boxes are answered by handlers that the tests install, and the end of the process
 * is caught as ProcessExit.
 */
#include "toolkit/base/errorreport.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "sandbox.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"

namespace {

class ErrorReport : public Sandbox {};

// One report and its line without the line end. The file code and its kind belong together. The
// meaning of the system code depends on the error number: -3 is a Zlib code for 1044, while ENOENT
// is an operating system code for 13.
struct LineCase {
    int number;
    const char* routine;
    int fileCode, fileKind, systemCode;
    std::string expected;
};

TEST_F(ErrorReport, LinesInTheDebugFile) {
    // Taken from the C library, since the wording can differ between platforms.
    const std::string notFound = std::strerror(ENOENT);
    // A routine name that starts with yy or XX is called internal, one with Yy or YX is not. The
    // number is right-aligned in four positions, so 12345 becomes asterisks. A number without a
    // text, such as 5, still ends in the colon.
    const std::vector<LineCase> cases = {
        {1008, "WDialogSelect", 0, 0, 0, "Routine:WDialogSelect Error=1008:Unable to select specified dialog"},
        {18, "yyint2st", 0, 0, 0, "Internal routine:yyint2st Error=  18:Numeric to string conversion error"},
        {4, "XXread", 0, 0, 0, "Internal routine:XXread Error=   4:Number too large in string to numeric conversion"},
        {4, "Yyread", 0, 0, 0, "Routine:Yyread Error=   4:Number too large in string to numeric conversion"},
        {4, "YXread", 0, 0, 0, "Routine:YXread Error=   4:Number too large in string to numeric conversion"},
        {5, "IFoo", 0, 0, 0, "Routine:IFoo Error=   5:"},
        {12345, "IFoo", 0, 0, 0, "Routine:IFoo Error=****:"},
        // Error 1 carries the operating system's message only when the code is of that kind.
        {1, "IFileOpen", ENOENT, 1, 0, "Routine:IFileOpen Error=   1:Error opening file or device"},
        {1, "IFileOpen", 0, 2, 0, "Routine:IFileOpen Error=   1:Error opening file or device:"},
        {1, "IFileOpen", ENOENT, 2, 0, "Routine:IFileOpen Error=   1:Error opening file or device: " + notFound},
        {13, "IOsCommand", 0, 0, ENOENT, "Routine:IOsCommand Error=  13:Operating system error: " + notFound},
        {1044, "WBitmapLoad", 0, 0, -3, "Routine:WBitmapLoad Error=1044:Zlib compression/decompression error: data error"},
        {1114, "WPlaySound", 0, 0, 7, "Routine:WPlaySound Error=1114:Error in call to ALSA sound api:"},
        {1083, "WMail", 0, 0, 25,
         "Routine:WMail Error=1083:Error invoking email program: One or more recipients were invalid or did not "
         "resolve to any address."},
    };
    WErrorReportMode(2);
    std::string expected;
    for (const LineCase& c : cases) {
        // Both codes are set again for each case, zeros included, so that none carries over from
        // the case before.
        vl::setFileErrorCode(c.fileCode, c.fileKind);
        vl::setSystemErrorCode(c.systemCode);
        YYErrorReport(c.number, c.routine);
        // Reading the number clears it, so each case has to store its own.
        EXPECT_EQ(WInfoError(1), c.number) << c.expected;
        expected += c.expected + "\r\n";
    }
    EXPECT_EQ(harness::fileBytes("debug"), expected);
}

TEST_F(ErrorReport, LastErrorAndSecondaryValuesAreReadOnce) {
    // Mode 0 stores the number and writes nothing.
    YYErrorReport(1005, "WDialogShow");
    YYErrorReport(1009, "WDialogPutInteger");
    // The second report replaces the first; unread numbers are not queued.
    EXPECT_EQ(WInfoError(1), 1009);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(std::filesystem::exists("debug"));

    vl::setFileErrorCode(ENOENT, 2);
    vl::setSystemErrorCode(77);
    vl::setCommonDialogError(12);
    WErrorReportMode(3);
    WErrorReportMode(9);  // ignored
    EXPECT_EQ(WInfoError(4), 3);
    EXPECT_EQ(WInfoError(5), 2);
    EXPECT_EQ(WInfoError(5), 2);  // the kind is not cleared
    EXPECT_EQ(WInfoError(2), ENOENT);
    EXPECT_EQ(WInfoError(2), 0);
    EXPECT_EQ(WInfoError(3), 77);
    EXPECT_EQ(WInfoError(3), 0);
    EXPECT_EQ(WInfoError(6), 12);
    EXPECT_EQ(WInfoError(6), 0);
    EXPECT_EQ(WInfoError(7), 0);
}

TEST_F(ErrorReport, StandardOutputStatusBarAndApplicationHook) {
    WErrorReportMode(1);
    testing::internal::CaptureStdout();
    YYErrorReport(1003, "WindowSelect");
    // Standard output gets a bare line feed, where the debug file gets carriage return and line
    // feed.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Routine:WindowSelect Error=1003:Invalid window handle\n");

    std::vector<std::string> statusLines;
    std::vector<std::string> hookTexts;
    vl::setErrorReportHooks({[&](std::string_view line) { statusLines.emplace_back(line); },
                             [&](int number, std::string_view routine, std::string_view text) {
                                 hookTexts.push_back(std::to_string(number) + "|" + std::string(routine) + "|" +
                                                     std::string(vl::trimmed(text)));
                                 // The text is padded to fill a line of 300 characters: the prefix
                                 // takes 25, which leaves 275.
                                 EXPECT_EQ(text.size(), 300u - std::strlen("Routine:WMenu Error=1001:"));
                             }});
    WErrorReportMode(3);
    YYErrorReport(1001, "WMenu");
    WErrorReportMode(5);
    YYErrorReport(1001, "WMenu");
    // Two reports were made but each hook ran once: the status hook in mode 3, the application
    // hook in mode 5.
    EXPECT_EQ(statusLines, std::vector<std::string>{"Routine:WMenu Error=1001:Invalid menu item"});
    EXPECT_EQ(hookTexts, std::vector<std::string>{"1001|WMenu|Invalid menu item"});
    EXPECT_EQ(WInfoError(4), 5);
}

TEST_F(ErrorReport, LibraryErrorBoxContinuesOnOkAndEndsOnCancel) {
    struct Box {
        int buttonSet, icon, position;
        std::string text, title;
    };
    std::vector<Box> boxes;
    // The handler captures this by reference, so the same handler answers OK at first and Cancel
    // once the value is changed to 2.
    int answer = 1;
    vl::setMessageBoxHandler([&](int set, int icon, int position, std::string_view text, std::string_view title) {
        boxes.push_back({set, icon, position, std::string(text), std::string(title)});
        return answer;
    });
    WErrorReportMode(4);
    YYErrorReport(1008, "WDialogSelect");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Routine:WDialogSelect\rError=1008\rUnable to select specified dialog");
    EXPECT_EQ(boxes[0].title, "Library Error");
    EXPECT_EQ(boxes[0].buttonSet, 1);
    EXPECT_EQ(boxes[0].icon, 3);
    EXPECT_EQ(boxes[0].position, 1);
    EXPECT_EQ(WInfoError(1), 1008);

    answer = 2;
    try {
        // This call must not return; FAIL is reached only if it does.
        YYErrorReport(2, "IFileRead");
        FAIL() << "Cancel must end the process";
    } catch (const ProcessExit& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(WInfoError(1), 2);
    // The mode is still 4 even though the call was left through an exception.
    EXPECT_EQ(WInfoError(4), 4);
}

// A box that cannot be shown has no answer: the Cancel of the box before it must not end the
// process.
TEST_F(ErrorReport, ALibraryErrorBoxThatCannotBeShownLeavesTheProcessRunning) {
    vl::setLastAnswer(AnswerCancel);
    vl::setMessageBoxHandler([](int, int, int, std::string_view, std::string_view) { return 0; });
    WErrorReportMode(4);
    try {
        YYErrorReport(1008, "WDialogSelect");
    } catch (const ProcessExit&) {
        FAIL() << "the process ended on a box that was never shown";
    }
    EXPECT_EQ(WInfoError(1), 1008);
    // The old answer is still stored after the report, so the decision to go on cannot have come
    // from it.
    EXPECT_EQ(vl::lastAnswer(), AnswerCancel);
}

TEST_F(ErrorReport, ErrorsRaisedWhileReportingAreNeitherReportedNorKept) {
    // The box fails: WMessageBox reports 1004 while the mode is 0, and the reported number stays.
    // A box that was never shown was not cancelled, so the program goes on.
    vl::setMessageBoxHandler([](int, int, int, std::string_view, std::string_view) { return -1; });
    WErrorReportMode(4);
    YYErrorReport(1021, "WBitmapPut");
    EXPECT_EQ(WInfoError(1), 1021);
    // The mode of 0 lasts only as long as the report; afterwards 4 is in force again.
    EXPECT_EQ(WInfoError(4), 4);
}

TEST_F(ErrorReport, AbnormalExitShowsItsBoxAndEndsTheProcess) {
    struct Case {
        const char* message;
        int code;
        // No title and a blank title differ: nullopt still gives the box a heading, while blanks
        // give an empty one.
        std::optional<std::string_view> title;
        const char* expectedText;  // nullptr: no box
        const char* expectedTitle;
    };
    // Trailing blanks stay in the message but are cut from the title. A code of up to four digits
    // is shown as it is, 12345 as asterisks, and a blank or empty message brings up no box.
    const Case cases[] = {
        {"Dorvaskelle version 14.10c", 0, std::nullopt, "Abnormal exit (code 0) : Dorvaskelle version 14.10c", "Dorvaskelle"},
        {"bad file  ", 1234, "Reader  ", "Abnormal exit (code 1234) : bad file  ", "Reader"},
        {"x", 12345, "   ", "Abnormal exit (code ****) : x", ""},
        {"   ", 3, std::nullopt, nullptr, nullptr},
        {"", 0, std::nullopt, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        vl::setMessageBoxHandler([&](int set, int icon, int, std::string_view text, std::string_view title) {
            EXPECT_EQ(set, 0);
            EXPECT_EQ(icon, 1);
            shown.push_back(std::string(text) + "|" + std::string(title));
            return 1;
        });
        try {
            WAbnormalExit(c.message, c.code, c.title);
        } catch (const ProcessExit& e) {
            // Compared with the full number: 12345 has to arrive whole although the box shows
            // asterisks for it.
            EXPECT_EQ(e.code, c.code);
        }
        if (c.expectedText) {
            EXPECT_EQ(shown, std::vector<std::string>{std::string(c.expectedText) + "|" + c.expectedTitle});
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
    // The code that did not fit its four positions was reported by the conversion.
    EXPECT_EQ(WInfoError(1), 18);
}

TEST_F(ErrorReport, MessageTextsByCategory) {
    // The text is blank-filled to the full length of this buffer with no terminator, so the
    // comparisons pass the length 40 themselves.
    char text[40];
    YYMessageText(1050, text, 1);
    EXPECT_EQ(std::string(text, 40), "Invalid pre-defined registry key        ");
    YYMessageText(2, text, 1);
    EXPECT_EQ(std::string(text, 40), "Error reading/writing file or device    ");
    YYMessageText(6, text, 1);  // a number without a text
    EXPECT_EQ(std::string(text, 40), std::string(40, ' '));
    // The last argument picks the table, so the same number can mean different things: category 3
    // has a text for the negative number -6.
    YYMessageText(-6, text, 3);
    EXPECT_EQ(vl::trimmed(std::string_view(text, 40)), "incompatible version");
    YYMessageText(99, text, 3);
    EXPECT_EQ(std::string(text, 40), std::string(40, ' '));
    YYMessageText(1, text, 6);
    // A text longer than the buffer is cut after 40 characters, here in the middle of a word.
    EXPECT_EQ(std::string(text, 40), "The user canceled one of the dialog boxe");
    vl::jpegLastMessage() = "Premature end of JPEG file";
    // Category 8 takes its text from jpegLastMessage. That string is shared state, so it is
    // cleared again once it has been read.
    YYMessageText(0, text, 8);
    EXPECT_EQ(vl::trimmed(std::string_view(text, 40)), "Premature end of JPEG file");
    vl::jpegLastMessage().clear();
    std::memcpy(text, "unchanged", 9);
    // Categories 7, 0 and 10 write nothing at all, whereas an unknown number in category 1 or 3
    // fills the buffer with blanks.
    YYMessageText(1, text, 7);
    YYMessageText(1, text, 0);
    YYMessageText(1, text, 10);
    EXPECT_EQ(std::string(text, 9), "unchanged");
}

}  // namespace
