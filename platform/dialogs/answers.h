#pragma once
// The answer source: every question the program puts to the user in a system dialog (message
// boxes, file, colour, font, folder, print and page-setup dialogs) goes through it. The program
// asks the user (InteractiveAnswers); tests script the answers (ScriptedAnswers), so a test
// states what the user would click and nothing ever blocks.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

class PopupMenu;

// Message box buttons are named by the numbers the toolkit reports.
enum MessageBoxButton { ButtonOk = 1, ButtonCancel = 2, ButtonAbort = 3, ButtonRetry = 4, ButtonIgnore = 5,
                        ButtonYes = 6, ButtonNo = 7 };
enum class MessageIcon { None, Stop, Question, Exclamation, Information };

struct MessageBoxRequest {
    std::string title, text;
    std::vector<int> buttons;  // left to right, MessageBoxButton values
    int defaultButton = ButtonOk;
    MessageIcon icon = MessageIcon::None;
};

struct FileRequest {
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;  // description, patterns ("*.grp")
    int filterIndex = 1;         // 1-based, the filter shown first
    std::string directory;       // where the dialog starts
    std::string name;            // the name proposed
    bool save = false;
    bool multiple = false;       // open several files
    bool mustExist = false;      // open: the file must exist
    bool confirmOverwrite = false;
    bool addFilterSuffix = false;  // a name typed without a suffix gets the filter's
};
struct FileAnswer {
    bool confirmed = false;
    std::vector<std::string> paths;  // full paths
    int filterIndex = 1;
};

struct ColourRequest {
    std::string title;
    int colour = 0;              // red + 256 × green + 65536 × blue
    std::vector<int> custom;     // 16 custom colours, same packing
};
struct ColourAnswer {
    bool confirmed = false;
    int colour = 0;
    std::vector<int> custom;
};

struct FontRequest {
    std::string title;
    std::string face;
    int pointSize = 10;
    bool bold = false, italic = false;
    bool underline = false;
    bool underlineOnlyRemoved = false;  // an underline may be taken away, not added
    int colour = 0;                     // the text colour, handed back as it is: no choice of colour
};
struct FontAnswer {
    bool confirmed = false;
    std::string face;
    int pointSize = 10;
    bool bold = false, italic = false;
    bool underline = false;
    int colour = 0;
};

struct FolderRequest {
    std::string title;
    std::string directory;
};
struct FolderAnswer {
    bool confirmed = false;
    std::string directory;
};

struct PrintRequest {
    std::string printer;         // the printer chosen before, empty for the default
    int orientation = 0;         // 0 portrait, 1 landscape
    int copies = 1;
};
struct PrintAnswer {
    bool confirmed = false;
    std::string printer;
    int orientation = 0;
    int copies = 1;
};

// Page set-up: sizes and margins in hundredths of a millimetre.
struct PageSetupRequest {
    std::string printer;
    int paperWidth = 21000, paperHeight = 29700;
    int left = 2000, top = 2000, right = 2000, bottom = 2000;
    int orientation = 0;
    int copies = 1;
};
struct PageSetupAnswer {
    bool confirmed = false;
    std::string printer;
    int paperWidth = 21000, paperHeight = 29700;
    int left = 2000, top = 2000, right = 2000, bottom = 2000;
    int orientation = 0;
    int copies = 1;
};

// A floating menu tracked at a screen point; the answer is the command id of the item chosen, 0
// when the user dismissed the menu.
struct MenuRequest {
    const PopupMenu* menu = nullptr;
    int x = 0, y = 0;
};

// What a dialog the user cancelled answers: nothing confirmed, everything as the request had it.
FileAnswer cancelledAnswer(const FileRequest& r);
ColourAnswer cancelledAnswer(const ColourRequest& r);
FontAnswer cancelledAnswer(const FontRequest& r);
FolderAnswer cancelledAnswer(const FolderRequest& r);
PrintAnswer cancelledAnswer(const PrintRequest& r);
PageSetupAnswer cancelledAnswer(const PageSetupRequest& r);
// The button that backs out of a message box: the first of Cancel, No, Abort and OK that it has;
// 0 when it has none of them.
int cancellingButton(const std::vector<int>& buttons);

class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    virtual int messageBox(const MessageBoxRequest& r) = 0;  // the button pressed
    virtual FileAnswer selectFile(const FileRequest& r) = 0;
    virtual ColourAnswer selectColour(const ColourRequest& r) = 0;
    virtual FontAnswer selectFont(const FontRequest& r) = 0;
    virtual FolderAnswer selectFolder(const FolderRequest& r) = 0;
    virtual PrintAnswer choosePrinter(const PrintRequest& r) = 0;
    virtual PageSetupAnswer setUpPage(const PageSetupRequest& r) = 0;
    virtual int trackMenu(const MenuRequest& r) = 0;
};

// The source in use: the interactive one unless another was installed.
AnswerSource& answers();
void setAnswerSource(AnswerSource* source);  // nullptr goes back to the interactive one

// Real dialogs, modal over the active window.
class InteractiveAnswers : public AnswerSource {
public:
    int messageBox(const MessageBoxRequest& r) override;
    FileAnswer selectFile(const FileRequest& r) override;
    ColourAnswer selectColour(const ColourRequest& r) override;
    FontAnswer selectFont(const FontRequest& r) override;
    FolderAnswer selectFolder(const FolderRequest& r) override;
    PrintAnswer choosePrinter(const PrintRequest& r) override;
    PageSetupAnswer setUpPage(const PageSetupRequest& r) override;
    int trackMenu(const MenuRequest& r) override;
};

// A queue of the answers a test expects to give, in order. A question without a matching
// answer is reported through the failure handler and answered as the user cancelling, so a
// test fails instead of waiting for a click that never comes.
class ScriptedAnswers : public AnswerSource {
public:
    enum class Kind { MessageBox, File, Colour, Font, Folder, Print, PageSetup, Menu };

    // A floating menu's item as the user saw it.
    struct MenuItemSeen {
        int id = 0;
        std::string text;
        bool enabled = true;
        bool isDefault = false;
        bool checkIndicator = false;  // a check box or mark drawn beside it
        bool operator==(const MenuItemSeen&) const = default;
    };
    // What was asked, in order, for the test to check.
    struct Question {
        Kind kind;
        std::string title;
        std::string text;   // message boxes: the text; file dialogs: the proposed name
        int x = 0, y = 0;   // floating menus: the screen point
        std::vector<MenuItemSeen> items;  // floating menus: the items of the top level, separators left out
        std::string folder;  // file dialogs: where the dialog starts
        std::string over;    // the title of the window the dialog is shown over (its owner)
        std::string filter;  // file dialogs: the description of the filter shown first
    };

    explicit ScriptedAnswers(std::function<void(const std::string&)> onFailure);
    ~ScriptedAnswers() override;

    void answerMessageBox(int button);
    void answerFile(FileAnswer a);
    void answerFile(const std::string& path) { answerFile(FileAnswer{true, {path}, 0}); }
    // The user confirms the name the dialog proposes as it stands: the proposed name in the
    // dialog's folder (a path proposed whole as it is), whatever blanks it holds.
    void answerFileAsProposed();
    void answerColour(ColourAnswer a);
    void answerFont(FontAnswer a);
    void answerFolder(FolderAnswer a);
    void answerPrint(PrintAnswer a);
    void answerPageSetup(PageSetupAnswer a);
    // The user chooses the item with this command id from the next floating menu; an item that
    // the menu lacks or shows greyed cannot be chosen (a failure, and the menu is dismissed).
    void answerMenu(int commandId);
    void cancelNext(Kind kind);  // the user cancels the next dialog of this kind (dismisses a menu)

    const std::vector<Question>& asked() const { return asked_; }
    std::vector<std::string> unused() const;  // answers no dialog took
    void clear();

    int messageBox(const MessageBoxRequest& r) override;
    FileAnswer selectFile(const FileRequest& r) override;
    ColourAnswer selectColour(const ColourRequest& r) override;
    FontAnswer selectFont(const FontRequest& r) override;
    FolderAnswer selectFolder(const FolderRequest& r) override;
    PrintAnswer choosePrinter(const PrintRequest& r) override;
    PageSetupAnswer setUpPage(const PageSetupRequest& r) override;
    int trackMenu(const MenuRequest& r) override;

private:
    struct Scripted {
        explicit Scripted(Kind k) : kind(k) {}
        Kind kind;
        bool cancel = false;
        bool asProposed = false;  // a file dialog's proposed name confirmed as it stands
        int button = 0;
        FileAnswer file;
        ColourAnswer colour;
        FontAnswer font;
        FolderAnswer folder;
        PrintAnswer print;
        PageSetupAnswer page;
    };
    // The next scripted answer when it is of this kind, else a failure report and nullptr.
    const Scripted* take(Kind kind, const std::string& title, const std::string& text);

    std::function<void(const std::string&)> onFailure_;
    std::deque<Scripted> queue_;
    Scripted current_{Kind::MessageBox};
    std::vector<Question> asked_;
};

const char* kindName(ScriptedAnswers::Kind kind);

}  // namespace plat
