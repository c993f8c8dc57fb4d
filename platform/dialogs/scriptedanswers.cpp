// ScriptedAnswers (answers.h): the answers a test scripted for the system dialogs, checked against the question put.
#include "platform/dialogs/answers.h"

#include <algorithm>

#include "platform/dialogs/dialogowner.h"
#include "platform/qt/qtmenus.h"
#include "platform/windows/menus.h"

namespace plat {

// These names go into the failure messages and the list from unused.
const char* kindName(ScriptedAnswers::Kind kind) {
    switch (kind) {
        case ScriptedAnswers::Kind::MessageBox: return "message box";
        case ScriptedAnswers::Kind::File: return "file dialog";
        case ScriptedAnswers::Kind::Colour: return "colour dialog";
        case ScriptedAnswers::Kind::Font: return "font dialog";
        case ScriptedAnswers::Kind::Folder: return "folder dialog";
        case ScriptedAnswers::Kind::Print: return "print dialog";
        case ScriptedAnswers::Kind::PageSetup: return "page-setup dialog";
        case ScriptedAnswers::Kind::Menu: return "floating menu";
    }
    return "dialog";
}

namespace {

// Whether the user can choose the command from the menu: an item, enabled, in popups that open.
bool choosable(const PopupMenu& m, int id) {
    for (int k = 0; k < m.count(); ++k) {
        // A disabled popup is skipped with everything below it, so an enabled item inside it does
        // not count as choosable.
        if (!m.isEnabled(k)) continue;
        if (m.kind(k) == MenuEntry::Popup) {
            if (choosable(*m.submenu(k), id)) return true;
        } else if (m.kind(k) == MenuEntry::Item && m.id(k) == id) {
            return true;
        }
    }
    return false;
}

// A scripted answer the user confirms, held in the slot of its kind.
template <class Scripted, class Answer>
Scripted confirmed(Scripted s, Answer Scripted::*slot, Answer a) {
    a.confirmed = true;
    s.*slot = std::move(a);
    return s;
}

}  // namespace

ScriptedAnswers::ScriptedAnswers(std::function<void(const std::string&)> onFailure)
    : onFailure_(std::move(onFailure)) {}

ScriptedAnswers::~ScriptedAnswers() = default;

void ScriptedAnswers::answerMessageBox(int button) {
    Scripted s(Kind::MessageBox);
    s.button = button;
    queue_.push_back(s);
}
void ScriptedAnswers::answerFile(FileAnswer a) {
    queue_.push_back(confirmed(Scripted(Kind::File), &Scripted::file, std::move(a)));
}
void ScriptedAnswers::answerFileAsProposed() {
    // The paths stay empty here because the proposed name is known only once the question is put;
    // selectFile fills them in. Filter index 0 keeps the filter of the request.
    Scripted s = confirmed(Scripted(Kind::File), &Scripted::file, FileAnswer{true, {}, 0});
    s.asProposed = true;
    queue_.push_back(std::move(s));
}
void ScriptedAnswers::answerColour(ColourAnswer a) {
    queue_.push_back(confirmed(Scripted(Kind::Colour), &Scripted::colour, std::move(a)));
}
void ScriptedAnswers::answerFont(FontAnswer a) {
    queue_.push_back(confirmed(Scripted(Kind::Font), &Scripted::font, std::move(a)));
}
void ScriptedAnswers::answerFolder(FolderAnswer a) {
    queue_.push_back(confirmed(Scripted(Kind::Folder), &Scripted::folder, std::move(a)));
}
void ScriptedAnswers::answerPrint(PrintAnswer a) {
    queue_.push_back(confirmed(Scripted(Kind::Print), &Scripted::print, std::move(a)));
}
void ScriptedAnswers::answerPageSetup(PageSetupAnswer a) {
    queue_.push_back(confirmed(Scripted(Kind::PageSetup), &Scripted::page, std::move(a)));
}
void ScriptedAnswers::answerMenu(int commandId) {
    Scripted s(Kind::Menu);
    // A menu answer shares the button field with message boxes; here it holds the command id.
    s.button = commandId;
    queue_.push_back(s);
}
void ScriptedAnswers::cancelNext(Kind kind) {
    Scripted s(kind);
    s.cancel = true;
    queue_.push_back(s);
}

// Answers still queued, in the order they were scripted. A test can check that this is empty to
// learn that each expected dialog was shown.
std::vector<std::string> ScriptedAnswers::unused() const {
    std::vector<std::string> out;
    for (const auto& s : queue_) out.push_back(std::string("an answer to a ") + kindName(s.kind));
    return out;
}

void ScriptedAnswers::clear() {
    queue_.clear();
    asked_.clear();
}

// Records the question, then hands out the next scripted answer if it is of the same kind. Returns
// null after reporting a failure when the queue is empty or the kinds differ. The pointer leads to
// current_, which the next successful take overwrites.
const ScriptedAnswers::Scripted* ScriptedAnswers::take(Kind kind, const std::string& title, const std::string& text) {
    // Recorded before any check, so unanswered questions are listed too, and callers can add
    // details to asked_.back() whatever take returns.
    asked_.push_back({kind, title, text, 0, 0, {}, {}, dialogOwnerTitle(), {}});
    const std::string what = std::string(kindName(kind)) + " \"" + title + "\"" + (text.empty() ? "" : ": \"" + text + "\"");
    if (queue_.empty()) {
        if (onFailure_) onFailure_("no scripted answer for the " + what);
        return nullptr;
    }
    // The answer that does not match stays at the front. It can still serve a later question of
    // its kind, but until then it blocks those queued behind it.
    if (queue_.front().kind != kind) {
        if (onFailure_)
            onFailure_("the " + what + " was asked while the next scripted answer is for a " + kindName(queue_.front().kind));
        return nullptr;
    }
    // Copied out first, because pop_front destroys the element.
    current_ = queue_.front();
    queue_.pop_front();
    return &current_;
}

int ScriptedAnswers::messageBox(const MessageBoxRequest& r) {
    const Scripted* s = take(Kind::MessageBox, r.title, r.text);
    // An answer counts only if the box really offers that button. Otherwise the mismatch is
    // reported and the box is backed out of; a null s was already reported by take.
    if (s && std::find(r.buttons.begin(), r.buttons.end(), s->button) != r.buttons.end()) return s->button;
    if (s && onFailure_) onFailure_("the message box \"" + r.title + "\" has no button " + std::to_string(s->button));
    // Unanswered: the user backs out with the box's cancelling button.
    if (const int b = cancellingButton(r.buttons)) return b;
    // Without a cancelling button the last one offered is used, and ButtonOk for a box that lists
    // none.
    return r.buttons.empty() ? ButtonOk : r.buttons.back();
}

FileAnswer ScriptedAnswers::selectFile(const FileRequest& r) {
    const Scripted* s = take(Kind::File, r.title, r.name);
    asked_.back().folder = r.directory;
    // Filter indexes count from 1, so index 2 records the name of filters[1]. An index outside the
    // list records no filter.
    if (r.filterIndex >= 1 && r.filterIndex <= static_cast<int>(r.filters.size()))
        asked_.back().filter = r.filters[static_cast<std::size_t>(r.filterIndex - 1)].first;
    if (!s || s->cancel) return cancelledAnswer(r);
    FileAnswer a = s->file;
    if (a.filterIndex == 0) a.filterIndex = r.filterIndex;
    if (s->asProposed)
        a.paths = {r.name.starts_with('/') || r.directory.empty() ? r.name : r.directory + "/" + r.name};
    return a;
}

ColourAnswer ScriptedAnswers::selectColour(const ColourRequest& r) {
    const Scripted* s = take(Kind::Colour, r.title, {});
    if (!s || s->cancel) return cancelledAnswer(r);
    ColourAnswer a = s->colour;
    // A script that names no custom colours leaves those of the request unchanged.
    if (a.custom.empty()) a.custom = r.custom;
    return a;
}

FontAnswer ScriptedAnswers::selectFont(const FontRequest& r) {
    const Scripted* s = take(Kind::Font, r.title, {});
    if (!s || s->cancel) return cancelledAnswer(r);
    return s->font;
}

FolderAnswer ScriptedAnswers::selectFolder(const FolderRequest& r) {
    const Scripted* s = take(Kind::Folder, r.title, r.directory);
    if (!s || s->cancel) return cancelledAnswer(r);
    return s->folder;
}

PrintAnswer ScriptedAnswers::choosePrinter(const PrintRequest& r) {
    // The request supplies no title here, so a fixed one identifies the question in the record and
    // in failure messages.
    const Scripted* s = take(Kind::Print, "Print", {});
    if (!s || s->cancel) return cancelledAnswer(r);
    return s->print;
}

PageSetupAnswer ScriptedAnswers::setUpPage(const PageSetupRequest& r) {
    const Scripted* s = take(Kind::PageSetup, "Page Setup", {});
    if (!s || s->cancel) return cancelledAnswer(r);
    return s->page;
}

int ScriptedAnswers::trackMenu(const MenuRequest& r) {
    const Scripted* s = take(Kind::Menu, "menu", {});
    asked_.back().x = r.x;
    asked_.back().y = r.y;
    // The entries are recorded before the answer is looked at, so a test can inspect a menu it
    // cancels. Separators are left out of the record but still count in k, which also indexes the
    // Qt actions; this relies on one action for each entry, in the same order.
    if (r.menu)
        for (int k = 0; k < r.menu->count(); ++k)
            if (r.menu->kind(k) != MenuEntry::Separator)
                asked_.back().items.push_back({r.menu->id(k), r.menu->text(k), r.menu->isEnabled(k),
                                               r.menu->defaultItem() == k, qtMenu(*r.menu)->actions()[k]->isCheckable()});
    if (!s || s->cancel || !r.menu) return 0;
    // The command must be reachable as a user would reach it, in enabled entries only. One that is
    // missing or disabled is reported, and 0 is returned as for a dismissed menu.
    if (choosable(*r.menu, s->button)) {
        r.menu->highlight(s->button);
        return s->button;
    }
    if (onFailure_) onFailure_("the floating menu offers no item " + std::to_string(s->button) + " to choose");
    return 0;
}

}  // namespace plat
