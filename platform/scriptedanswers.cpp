/*
 * Stands in for the user at system dialogs, answering from a queue filled beforehand. The answer
 * functions and cancelNext append entries; each dialog request goes through take, which records it
 * and hands out the front entry if its kind matches. Entries must therefore be queued in the order
 * the dialogs will open. A missing or mismatched entry is reported through onFailure_ when one is
 * set, and the request then gets an unconfirmed answer built from its own values or, for a message
 * box, a fallback button.
 */
#include "platform/answers.h"

#include <algorithm>

namespace plat {

const char* kindName(ScriptedAnswers::Kind kind) {
    switch (kind) {
        case ScriptedAnswers::Kind::MessageBox: return "message box";
        case ScriptedAnswers::Kind::File: return "file dialog";
        case ScriptedAnswers::Kind::Colour: return "colour dialog";
        case ScriptedAnswers::Kind::Font: return "font dialog";
        case ScriptedAnswers::Kind::Folder: return "folder dialog";
        case ScriptedAnswers::Kind::Print: return "print dialog";
        case ScriptedAnswers::Kind::PageSetup: return "page-setup dialog";
    }
    // Reached only by a value outside the cases above.
    return "dialog";
}

ScriptedAnswers::ScriptedAnswers(std::function<void(const std::string&)> onFailure)
    : onFailure_(std::move(onFailure)) {}

ScriptedAnswers::~ScriptedAnswers() = default;

void ScriptedAnswers::answerMessageBox(int button) {
    Scripted s(Kind::MessageBox);
    s.button = button;
    queue_.push_back(s);
}
void ScriptedAnswers::answerFile(FileAnswer a) {
    Scripted s(Kind::File);
    // Set whatever the caller passed: a refusal is queued with cancelNext instead.
    a.confirmed = true;
    s.file = std::move(a);
    queue_.push_back(s);
}
void ScriptedAnswers::answerColour(ColourAnswer a) {
    Scripted s(Kind::Colour);
    a.confirmed = true;
    s.colour = std::move(a);
    queue_.push_back(s);
}
void ScriptedAnswers::answerFont(FontAnswer a) {
    Scripted s(Kind::Font);
    a.confirmed = true;
    s.font = std::move(a);
    queue_.push_back(s);
}
void ScriptedAnswers::answerFolder(FolderAnswer a) {
    Scripted s(Kind::Folder);
    a.confirmed = true;
    s.folder = std::move(a);
    queue_.push_back(s);
}
void ScriptedAnswers::answerPrint(PrintAnswer a) {
    Scripted s(Kind::Print);
    a.confirmed = true;
    s.print = std::move(a);
    queue_.push_back(s);
}
void ScriptedAnswers::answerPageSetup(PageSetupAnswer a) {
    Scripted s(Kind::PageSetup);
    a.confirmed = true;
    s.page = std::move(a);
    queue_.push_back(s);
}
void ScriptedAnswers::cancelNext(Kind kind) {
    Scripted s(kind);
    s.cancel = true;
    queue_.push_back(s);
}

// Lists what is still queued, front first, without consuming it.
std::vector<std::string> ScriptedAnswers::unused() const {
    std::vector<std::string> out;
    for (const auto& s : queue_) out.push_back(std::string("an answer to a ") + kindName(s.kind));
    return out;
}

void ScriptedAnswers::clear() {
    queue_.clear();
    asked_.clear();
}

// Hands out the front entry or null. The request is recorded first, so asked_ also holds those
// that fail. The pointer is to current_, which the next successful take overwrites: callers copy
// what they need.
const ScriptedAnswers::Scripted* ScriptedAnswers::take(Kind kind, const std::string& title, const std::string& text) {
    asked_.push_back({kind, title, text});
    // Title "Save" with text "Replace?" reads: message box "Save": "Replace?". An empty text drops
    // the colon and the second quotes.
    const std::string what = std::string(kindName(kind)) + " \"" + title + "\"" + (text.empty() ? "" : ": \"" + text + "\"");
    if (queue_.empty()) {
        if (onFailure_) onFailure_("no scripted answer for the " + what);
        return nullptr;
    }
    // A mismatched entry stays at the front: with a font answer queued first, a file request
    // fails, and a later font request still gets its answer.
    if (queue_.front().kind != kind) {
        if (onFailure_)
            onFailure_("the " + what + " was asked while the next scripted answer is for a " + kindName(queue_.front().kind));
        return nullptr;
    }
    // Copied before the pop, which destroys the queued entry.
    current_ = queue_.front();
    queue_.pop_front();
    return &current_;
}

int ScriptedAnswers::messageBox(const MessageBoxRequest& r) {
    const Scripted* s = take(Kind::MessageBox, r.title, r.text);
    if (s && std::find(r.buttons.begin(), r.buttons.end(), s->button) != r.buttons.end()) return s->button;
    // Only a button the box lacks is reported here, as take has already reported a missing entry.
    // The entry is used up all the same.
    if (s && onFailure_) onFailure_("the message box \"" + r.title + "\" has no button " + std::to_string(s->button));
    // Unanswered: the user backs out with the box's cancelling button.
    for (int b : {ButtonCancel, ButtonNo, ButtonAbort, ButtonOk})
        if (std::find(r.buttons.begin(), r.buttons.end(), b) != r.buttons.end()) return b;
    // None of the four is offered: the last button serves, or OK for a box that lists none.
    return r.buttons.empty() ? ButtonOk : r.buttons.back();
}

FileAnswer ScriptedAnswers::selectFile(const FileRequest& r) {
    const Scripted* s = take(Kind::File, r.title, r.name);
    if (!s || s->cancel) return FileAnswer{false, {}, r.filterIndex};
    FileAnswer a = s->file;
    // Index 0 counts as not scripted, so the filter the request came with stays chosen.
    if (a.filterIndex == 0) a.filterIndex = r.filterIndex;
    return a;
}

ColourAnswer ScriptedAnswers::selectColour(const ColourRequest& r) {
    const Scripted* s = take(Kind::Colour, r.title, {});
    if (!s || s->cancel) return ColourAnswer{false, r.colour, r.custom};
    ColourAnswer a = s->colour;
    // An empty list counts as not scripted too: the request's custom colours are kept, and a
    // script cannot clear them this way.
    if (a.custom.empty()) a.custom = r.custom;
    return a;
}

FontAnswer ScriptedAnswers::selectFont(const FontRequest& r) {
    const Scripted* s = take(Kind::Font, r.title, {});
    if (!s || s->cancel) return FontAnswer{false, r.face, r.pointSize, r.bold, r.italic};
    // Returned as scripted: unlike a file or colour answer, nothing is filled in from the request.
    return s->font;
}

FolderAnswer ScriptedAnswers::selectFolder(const FolderRequest& r) {
    const Scripted* s = take(Kind::Folder, r.title, r.directory);
    if (!s || s->cancel) return FolderAnswer{false, r.directory};
    return s->folder;
}

PrintAnswer ScriptedAnswers::choosePrinter(const PrintRequest& r) {
    // The request's title plays no part: printer requests are recorded under this fixed one.
    const Scripted* s = take(Kind::Print, "Print", {});
    if (!s || s->cancel) return PrintAnswer{false, r.printer, r.orientation, r.copies};
    return s->print;
}

PageSetupAnswer ScriptedAnswers::setUpPage(const PageSetupRequest& r) {
    const Scripted* s = take(Kind::PageSetup, "Page Setup", {});
    if (!s || s->cancel) {
        // The request's values go back unchanged; confirmed is not set here and keeps the default
        // PageSetupAnswer gives it.
        PageSetupAnswer a;
        a.printer = r.printer;
        a.paperWidth = r.paperWidth;
        a.paperHeight = r.paperHeight;
        a.left = r.left;
        a.top = r.top;
        a.right = r.right;
        a.bottom = r.bottom;
        a.orientation = r.orientation;
        a.copies = r.copies;
        return a;
    }
    return s->page;
}

}  // namespace plat
