#include "tests/flows/flowdriver.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "app/ruderi.h"
#include "platform/qt/qtfiledialog.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/balloon.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/statusbar.h"
#include "tests/harness/xdesktop.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace flows {

namespace {

using namespace std::chrono_literals;

// ---- the hand-over between the flow's thread and the program's

// Jobs for the program's thread. A job runs only while the program waits for input; one that
// arrives while the program is busy (an analysis serving paint requests, a timed delay, a message
// box the driver answers on the desktop) is put back and tried again shortly. A job outlives
// neither its flow nor a step that gave up on it.
std::mutex mutex;
std::condition_variable changed;
bool programRunning = false;
int generation = 0;  // of the running flow
// Message boxes shown for real on the desktop and not yet answered (the program's thread only):
// the driver answers them itself, and no step goes on before they have closed.
int boxesInHand = 0;

struct Job {
    std::function<void()> work;
    int generation = 0;
    bool retried = false;  // it found the program busy at least once
    bool started = false;
    bool done = false;
    bool abandoned = false;
};

QObject* relay() {
    static QObject* object = new QObject;  // lives in the program's thread, made there
    return object;
}

void runWhenIdle(const std::shared_ptr<Job>& job) {
    QMetaObject::invokeMethod(relay(), [job] {
        {
            std::lock_guard lock(mutex);
            if (job->abandoned || job->generation != generation) return;
        }
        if (!plat::waitingForInput() || boxesInHand > 0) {
            job->retried = true;
            QTimer::singleShot(2, relay(), [job] { runWhenIdle(job); });
            return;
        }
        {
            std::lock_guard lock(mutex);
            job->started = true;
            changed.notify_all();
        }
        job->work();
        std::lock_guard lock(mutex);
        job->done = true;
        changed.notify_all();
    }, Qt::QueuedConnection);
}

std::shared_ptr<Job> newJob(std::function<void()> work) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->generation = generation;
    return job;
}

// Waits for a job to be done, or only to have begun (an input that may open a modal dialog);
// false when the program ended first or it took too long (then abandoned).
bool await(std::unique_lock<std::mutex>& lock, Job& job, bool begun = false) {
    const auto reached = [&] { return begun ? job.started : job.done; };
    const bool ok = changed.wait_for(lock, 120s, [&] { return reached() || !programRunning; }) && reached();
    if (!ok) job.abandoned = true;
    if (!ok && programRunning) ADD_FAILURE() << "the program did not become idle within two minutes";
    return ok;
}

// The answers of the running flow: the harness's scripted answers, except at the end, when the
// driver closes the program and a save question is answered No.
class FlowAnswers : public plat::AnswerSource {
public:
    bool finishing = false;
    std::vector<std::vector<std::string>> statusAsked;
    int messageBox(const plat::MessageBoxRequest& r) override {
        statusAsked.push_back(shownStatus());
        if (finishing) {
            for (int b : r.buttons)
                if (b == plat::ButtonNo) return b;
            return plat::cancellingButton(r.buttons);
        }
        const int answer = harness::answers().messageBox(r);
        return xdesktop::running() ? showOnDesktop(r, answer) : answer;
    }
    std::vector<Program::ShownBox> shownBoxes;
    std::vector<std::string> onScreenTyping;  // the file dialogs to show for real, what is typed in each
    std::vector<Program::ShownFileDialog> shownFileDialogs;
    plat::FileAnswer selectFile(const plat::FileRequest& r) override {
        statusAsked.push_back(shownStatus());
        if (!onScreenTyping.empty()) {
            const std::string typed = onScreenTyping.front();
            onScreenTyping.erase(onScreenTyping.begin());
            return fileDialogOnScreen(r, typed);
        }
        return harness::answers().selectFile(r);
    }
    plat::ColourAnswer selectColour(const plat::ColourRequest& r) override { return harness::answers().selectColour(r); }
    plat::FontAnswer selectFont(const plat::FontRequest& r) override { return harness::answers().selectFont(r); }
    plat::FolderAnswer selectFolder(const plat::FolderRequest& r) override { return harness::answers().selectFolder(r); }
    plat::PrintAnswer choosePrinter(const plat::PrintRequest& r) override { return harness::answers().choosePrinter(r); }
    plat::PageSetupAnswer setUpPage(const plat::PageSetupRequest& r) override { return harness::answers().setUpPage(r); }
    int trackMenu(const plat::MenuRequest& r) override { return harness::answers().trackMenu(r); }

private:
    int showOnDesktop(const plat::MessageBoxRequest& r, int button);
    plat::FileAnswer fileDialogOnScreen(const plat::FileRequest& r, const std::string& typed);
    // What the main window's status bar shows: its parts' texts, or the one text of its menu
    // prompts.
    static std::vector<std::string> shownStatus() {
        auto* bar = dynamic_cast<plat::StatusBar*>(WindowTable.statusBar(0).get());
        if (!bar) return {};
        if (bar->isSimple()) return {bar->simpleText()};
        std::vector<std::string> texts;
        for (int i = 0; i < bar->partCount(); ++i) texts.push_back(bar->text(i));
        return texts;
    }
};
FlowAnswers flowAnswers;

// ---- the desktop

// Does this top-level window lie above every other shown window of the program?
bool onTopOfTheProgram(QWidget* window) {
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !other->windowHandle()) continue;
        if (other->windowType() == Qt::ToolTip || other->windowType() == Qt::Popup) continue;
        if (!xdesktop::stackedAbove(window->winId(), other->winId())) return false;
    }
    return true;
}

QMessageBox::StandardButton standardButton(int button) {
    switch (button) {
        case plat::ButtonOk: return QMessageBox::Ok;
        case plat::ButtonCancel: return QMessageBox::Cancel;
        case plat::ButtonAbort: return QMessageBox::Abort;
        case plat::ButtonRetry: return QMessageBox::Retry;
        case plat::ButtonIgnore: return QMessageBox::Ignore;
        case plat::ButtonYes: return QMessageBox::Yes;
        default: return QMessageBox::No;
    }
}

// The box shown for real: once the window manager has it on the screen, where it lies is noted
// and the button scripted is clicked through the X server. Until the box has closed the program
// counts as busy (boxesInHand), so that the step that brought it up ends only once it is gone.
int FlowAnswers::showOnDesktop(const plat::MessageBoxRequest& r, int button) {
    constexpr auto kGiven = 20s;
    QTimer look, giveUp;
    giveUp.setSingleShot(true);
    bool clicked = false;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QAbstractButton* b = box ? box->button(standardButton(button)) : nullptr;
        if (!b || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
        look.stop();
        xdesktop::syncWithWindowManager();
        shownBoxes.push_back({r.text, onTopOfTheProgram(box)});
        const QPoint at = b->mapToGlobal(b->rect().center());
        xdesktop::click(at.x(), at.y());
        clicked = true;
        giveUp.start(kGiven);
    });
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the message box \"" << r.text << "\" "
                      << (clicked ? "did not close on the click on its button" : "was not shown on the screen")
                      << " within " << kGiven.count() << " s";
        look.stop();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    look.start(5);
    giveUp.start(kGiven);
    ++boxesInHand;
    const int answer = plat::InteractiveAnswers().messageBox(r);
    --boxesInHand;
    return answer;
}

// The real file dialog: once it is shown, what it shows is noted, the name typed over and Return
// pressed, as keys. Until it has closed the program counts as busy (boxesInHand).
plat::FileAnswer FlowAnswers::fileDialogOnScreen(const plat::FileRequest& r, const std::string& typed) {
    constexpr auto kGiven = 20s;
    QTimer look, giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* d = dynamic_cast<plat::FileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->windowHandle() || !d->windowHandle()->isExposed()) return;
        look.stop();
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        Program::ShownFileDialog shown{d->folderShown().toStdString(), {}, name->text().toStdString()};
        for (const QString& n : d->listedNames()) shown.listed.push_back(n.toStdString());
        shownFileDialogs.push_back(shown);
        if (!typed.empty()) {
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            // A key a letter, non-ASCII ones too ("é" is Key_Eacute).
            for (const QChar c : QString::fromStdString(typed))
                QTest::sendKeyEvent(QTest::Click, name, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        }
        QTest::keyClick(name, Qt::Key_Return);
    });
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the file dialog \"" << r.title << "\" did not close on Return within " << kGiven.count() << " s";
        look.stop();
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    look.start(5);
    giveUp.start(kGiven);
    ++boxesInHand;
    const plat::FileAnswer a = plat::InteractiveAnswers().selectFile(r);
    --boxesInHand;
    return a;
}

// ---- finding what the engineer sees

std::string plain(const QString& text) {
    QString s = text;
    const int tab = s.indexOf('\t');
    if (tab >= 0) s.truncate(tab);
    s.remove('&');
    return s.trimmed().toStdString();
}

QWidget* widgetOf(const plat::Widget* w) { return w ? plat::qtWidget(*w) : nullptr; }

QWidget* mainWindowWidget() {
    return WindowTable.frame(0) ? widgetOf(WindowTable.frame(0).get()) : nullptr;
}

// The menu bar of the active window (the main window's when none is active).
QMenuBar* activeMenuBar() {
    QWidget* top = QApplication::activeWindow();
    if (top) {
        for (QMenuBar* bar : top->findChildren<QMenuBar*>())
            if (bar->isVisible()) return bar;
    }
    if (QWidget* main = mainWindowWidget())
        for (QMenuBar* bar : main->findChildren<QMenuBar*>())
            if (bar->isVisible()) return bar;
    return nullptr;
}

QAction* findAction(const QList<QAction*>& actions, const std::string& text) {
    for (QAction* a : actions)
        if (!a->isSeparator() && plain(a->text()) == text) return a;
    return nullptr;
}

// The action a menu path ends at; every step before it must open a popup.
QAction* actionAt(const std::vector<std::string>& path, std::string& missing) {
    QMenuBar* bar = activeMenuBar();
    if (!bar) {
        missing = "no menu bar";
        return nullptr;
    }
    QList<QAction*> level = bar->actions();
    QAction* a = nullptr;
    for (std::size_t i = 0; i < path.size(); ++i) {
        a = findAction(level, path[i]);
        if (!a) {
            missing = path[i];
            return nullptr;
        }
        if (i + 1 < path.size()) {
            if (!a->menu()) {
                missing = path[i] + " (no popup)";
                return nullptr;
            }
            level = a->menu()->actions();
        }
    }
    return a;
}

Dialog* dialogOf(int id) { return findDialogById(id); }

plat::Control* controlOf(int dialog, int field) {
    Dialog* d = dialogOf(dialog);
    if (!d) return nullptr;
    Field* f = d->field(field);
    return f ? f->control : nullptr;
}

QWidget* targetWidget(const Target& t) {
    if (t.window >= 0) {
        const auto& client = WindowTable.client(t.window);
        return client ? widgetOf(client.get()) : nullptr;
    }
    if (t.field == 0) {
        Dialog* d = dialogOf(t.dialog);
        return d && d->host ? widgetOf(d->host.get()) : nullptr;
    }
    return widgetOf(controlOf(t.dialog, t.field));
}

// The deepest visible widget at a point of w, and the point in its pixels.
QWidget* widgetAt(QWidget* w, QPoint& p) {
    QWidget* child = w->childAt(p);
    if (!child) return w;
    p = child->mapFrom(w, p);
    return child;
}

QWindow* windowOf(QWidget* w, QPoint& p) {
    QWidget* top = w->window();
    p = w->mapTo(top, p);
    return top->windowHandle();
}

// The widget that takes typed keys: an open popup, else the focus widget's window.
QWindow* keyWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    if (QWidget* focus = QApplication::focusWidget()) return focus->window()->windowHandle();
    if (QWidget* active = QApplication::activeWindow()) return active->windowHandle();
    QWidget* main = mainWindowWidget();
    return main ? main->windowHandle() : nullptr;
}

Qt::MouseButton qtButton(int button) {
    return button == 3 ? Qt::RightButton : button == 2 ? Qt::MiddleButton : Qt::LeftButton;
}

std::string controlText(QWidget* w) {
    if (!w) return {};
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) return b->isChecked() ? "1" : "0";
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return plain(b->text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->currentItem() ? l->currentItem()->text().toStdString() : "";
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const std::string t = controlText(child);
        if (!t.empty()) return t;
    }
    return {};
}

QPoint centre(QWidget* w) { return w->rect().center(); }

}  // namespace

// ---- steps

namespace {

// Runs a job on the program's thread while it waits for input; false when the program has ended
// (before or meanwhile).
bool runWhileRunning(const std::function<void()>& job) {
    std::unique_lock lock(mutex);
    if (!programRunning) return false;
    auto pending = newJob(job);
    runWhenIdle(pending);
    return await(lock, *pending);
}

}  // namespace

void Program::onGui(const std::function<void()>& job) {
    if (ended()) ADD_FAILURE() << "the program has ended";
    else runWhileRunning(job);
}

namespace {

void settleOnDesktop(Program& p);

// An input step: posted to run when the program waits and awaited until it has begun, not until
// it has ended (it may open a modal dialog that runs until later steps close it); then the
// program is let settle, on the desktop until the X server, the window manager and the program
// agree again.
void post(Program& p, std::function<void()> input) {
    {
        std::unique_lock lock(mutex);
        if (!programRunning) {
            ADD_FAILURE() << "the program has ended";
            return;
        }
        auto job = newJob(std::move(input));
        runWhenIdle(job);
        if (!await(lock, *job, true)) return;
    }
    if (xdesktop::running()) settleOnDesktop(p);
    else p.settle();
}

}  // namespace

void Program::settle() {
    // Idle three times running without waiting: what the last input set off has run, and what it
    // posted in turn too.
    int calm = 0;
    while (calm < 3) {
        std::unique_lock lock(mutex);
        if (!programRunning) return;
        auto probe = newJob([] {});
        runWhenIdle(probe);
        if (!await(lock, *probe)) return;
        calm = probe->retried ? 0 : calm + 1;
    }
}

void Program::menu(const std::vector<std::string>& path) {
    // The title opens its popup with a press, each popup item further in with a click, the last
    // item is clicked.
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        bool ok = true;
        std::string why;
        onGui([&] {
            std::vector<std::string> prefix(path.begin(), path.begin() + static_cast<long>(depth) + 1);
            QAction* a = actionAt(prefix, why);
            if (!a) {
                ok = false;
                return;
            }
            if (!a->isEnabled()) {
                ok = false;
                why = path[depth] + " is greyed";
            }
        });
        if (!ok) {
            ADD_FAILURE() << "menu entry not available: " << why;
            if (read([] { return QApplication::activePopupWidget() != nullptr; })) key(Escape);
            return;
        }
        post(*this, [path, depth] {
            std::string why;
            std::vector<std::string> prefix(path.begin(), path.begin() + static_cast<long>(depth) + 1);
            QAction* a = actionAt(prefix, why);
            if (!a) return;
            if (depth == 0) {
                QMenuBar* bar = activeMenuBar();
                QPoint p = bar->actionGeometry(a).center();
                QWindow* w = windowOf(bar, p);
                QTest::mousePress(w, Qt::LeftButton, {}, p);
                return;
            }
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            const QPoint p = menu->actionGeometry(a).center();
            QTest::mouseMove(menu->windowHandle(), p);
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, p);
        });
        if (depth + 1 < path.size() && !read([] { return QApplication::activePopupWidget() != nullptr; })) {
            const std::string state = read([] {
                const auto name = [](QWidget* w) { return w ? w->metaObject()->className() + (" \"" + w->windowTitle().toStdString() + "\"") : std::string("none"); };
                return "active window " + name(QApplication::activeWindow()) + ", modal " + name(QApplication::activeModalWidget());
            });
            ADD_FAILURE() << "the menu \"" << path[depth] << "\" did not open (does a dialog hold the input?): " << state
                          << ", keyboard on " << (xdesktop::running() ? std::to_string(xdesktop::focusWindow()) : "-");
            return;
        }
    }
}

std::string Program::menuPrompt(const std::vector<std::string>& path) {
    // Opened as menu() opens it down to the popup that holds the last entry.
    if (path.size() > 1) menu(std::vector<std::string>(path.begin(), path.end() - 1));
    const std::size_t depth = path.size() - 1;
    post(*this, [path, depth] {
        std::string why;
        QAction* a = actionAt(path, why);
        if (!a) return;
        if (depth == 0) {
            QMenuBar* bar = activeMenuBar();
            QPoint p = bar->actionGeometry(a).center();
            QWindow* w = windowOf(bar, p);
            QTest::mousePress(w, Qt::LeftButton, {}, p);
            return;
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu) QTest::mouseMove(menu->windowHandle(), menu->actionGeometry(a).center());
    });
    const std::string shown = read([] {
        // The status bar of the innermost window around the open menu bar, or of the main window.
        QMenuBar* bar = activeMenuBar();
        for (int n = kMaxChildWindow; n >= 0; --n) {
            auto* status = dynamic_cast<plat::StatusBar*>(WindowTable.statusBar(n).get());
            QWidget* frame = WindowTable.frame(n) ? widgetOf(WindowTable.frame(n).get()) : nullptr;
            if (status && frame && bar && frame->isAncestorOf(bar)) return status->isSimple() ? status->simpleText() : "";
        }
        auto* main = dynamic_cast<plat::StatusBar*>(WindowTable.statusBar(0).get());
        return main && main->isSimple() ? main->simpleText() : std::string();
    });
    while (read([] { return QApplication::activePopupWidget() != nullptr; })) key(Escape);
    return shown;
}

bool Program::menuEnabled(const std::vector<std::string>& path) {
    return read([&] {
        std::string why;
        QAction* a = actionAt(path, why);
        if (!a) ADD_FAILURE() << "no menu entry " << why;
        return a && a->isEnabled();
    });
}

bool Program::menuChecked(const std::vector<std::string>& path) {
    return read([&] {
        std::string why;
        QAction* a = actionAt(path, why);
        if (!a) ADD_FAILURE() << "no menu entry " << why;
        return a && a->isChecked();
    });
}

std::vector<std::string> Program::menuItems(const std::vector<std::string>& path) {
    return read([&] {
        std::vector<std::string> items;
        std::string why;
        QAction* a = actionAt(path, why);
        if (!a || !a->menu()) {
            ADD_FAILURE() << "no popup " << why;
            return items;
        }
        for (QAction* item : a->menu()->actions())
            if (!item->isSeparator() && item->isVisible()) items.push_back(plain(item->text()));
        return items;
    });
}

namespace {

// Hovers over every tool button of the program's windows and returns the one whose tip reads
// so.
QToolButton* toolButtonWithTip(const std::string& tip) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QToolButton* b : top->findChildren<QToolButton*>()) {
            if (!b->isVisible()) continue;
            if (plain(b->toolTip()) == tip) return b;
            const QPoint c = b->rect().center();
            QHelpEvent hover(QEvent::ToolTip, c, b->mapToGlobal(c));
            QCoreApplication::sendEvent(b, &hover);
            const std::string shown = plain(QToolTip::text());
            QToolTip::hideText();
            if (shown == tip) return b;
        }
    }
    return nullptr;
}

}  // namespace

void Program::toolbar(const std::string& toolTip) {
    bool found = false;
    onGui([&] { found = toolButtonWithTip(toolTip) != nullptr; });
    if (!found) {
        ADD_FAILURE() << "no toolbar button with the tip \"" << toolTip << "\"";
        return;
    }
    post(*this, [toolTip] {
        if (QToolButton* b = toolButtonWithTip(toolTip)) {
            QPoint p = centre(b);
            QTest::mouseClick(windowOf(b, p), Qt::LeftButton, {}, p);
        }
    });
}

std::vector<std::string> Program::statusTexts() {
    return read([&] {
        std::vector<std::string> texts;
        auto* bar = dynamic_cast<plat::StatusBar*>(WindowTable.statusBar(0).get());
        if (bar)
            for (int i = 0; i < bar->partCount(); ++i) texts.push_back(bar->text(i));
        return texts;
    });
}

bool Program::dialogShown(int dialog) {
    return read([&] {
        Dialog* d = dialogOf(dialog);
        QWidget* w = d && d->host ? widgetOf(d->host.get()) : nullptr;
        return w && w->isVisible();
    });
}

std::vector<int> Program::shownDialogs() {
    return read([] {
        std::vector<int> ids;
        for (int slot = 1; slot <= dialogCount(); ++slot) {
            Dialog* d = dialogAtSlot(slot);
            QWidget* w = d && d->host ? widgetOf(d->host.get()) : nullptr;
            if (w && w->isVisible()) ids.push_back(d->record.dialogId);
        }
        return ids;
    });
}

void Program::closeDialog(int dialog) {
    if (!dialogShown(dialog)) {
        ADD_FAILURE() << "dialog " << dialog << " is not shown";
        return;
    }
    post(*this, [dialog] {
        Dialog* d = dialogOf(dialog);
        QWidget* w = d && d->frame ? widgetOf(d->frame.get()) : d && d->host ? widgetOf(d->host.get()) : nullptr;
        if (w) QCoreApplication::postEvent(w, new QCloseEvent);
    });
}

std::string Program::dialogCaption(int dialog) {
    return read([&] {
        Dialog* d = dialogOf(dialog);
        if (d && d->frame) return d->frame->title();
        QWidget* w = d && d->host ? widgetOf(d->host.get()) : nullptr;
        return w ? w->windowTitle().toStdString() : std::string();
    });
}

void Program::click(int dialog, int field) {
    const QPoint c = read([&] {
        QWidget* w = targetWidget(Target::dialogField(dialog, field));
        if (!w) return QPoint();
        // A combo box's field is as tall as its open list: the box itself is at the top.
        if (auto* combo = w->findChild<QComboBox*>()) return combo->mapTo(w, centre(combo));
        return centre(w);
    });
    click(Target::dialogField(dialog, field), c.x(), c.y());
}

namespace {

// A mouse action at a point of a target, delivered as window-system input to its window.
template <class Act>
void mouseAt(Program& p, const Target& at, int x, int y, Act act) {
    // The engineer reaches only what is on the screen.
    const std::string why = p.read([&] {
        QWidget* w = targetWidget(at);
        return !w ? "it does not exist" : !w->isVisible() ? "it is not shown" : !w->isEnabled() ? "it is greyed" : "";
    });
    if (!why.empty()) {
        ADD_FAILURE() << "cannot click dialog " << at.dialog << " field " << at.field << " window " << at.window << ": "
                      << why;
        return;
    }
    post(p, [at, x, y, act] {
        QWidget* w = targetWidget(at);
        if (!w) return;
        QPoint point(x, y);
        QWindow* window = windowOf(w, point);
        if (window) act(window, point);
    });
}

}  // namespace

void Program::click(const Target& at, int x, int y, int button, unsigned modifiers) {
    mouseAt(*this, at, x, y, [button, modifiers](QWindow* w, QPoint p) {
        QTest::mouseMove(w, p);
        QTest::mouseClick(w, qtButton(button), Qt::KeyboardModifiers(modifiers), p);
    });
}

void Program::doubleClick(const Target& at, int x, int y) {
    mouseAt(*this, at, x, y, [](QWindow* w, QPoint p) {
        QTest::mouseMove(w, p);
        QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    });
}

void Program::drag(const Target& at, int x1, int y1, int x2, int y2, int button) {
    mouseAt(*this, at, x1, y1, [button](QWindow* w, QPoint p) {
        QTest::mouseMove(w, p);
        QTest::mousePress(w, qtButton(button), {}, p);
    });
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const int x = x1 + (x2 - x1) * i / steps, y = y1 + (y2 - y1) * i / steps;
        mouseAt(*this, at, x, y, [](QWindow* w, QPoint p) { QTest::mouseMove(w, p); });
    }
    mouseAt(*this, at, x2, y2, [button](QWindow* w, QPoint p) { QTest::mouseRelease(w, qtButton(button), {}, p); });
}

void Program::wheel(const Target& at, int x, int y, int delta) {
    bool found = read([&] { return targetWidget(at) != nullptr; });
    if (!found) {
        ADD_FAILURE() << "nothing to turn the wheel over";
        return;
    }
    post(*this, [at, x, y, delta] {
        QWidget* w = targetWidget(at);
        if (!w) return;
        QPoint p(x, y);
        QWidget* under = widgetAt(w, p);
        auto* e = new QWheelEvent(QPointF(p), QPointF(under->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::postEvent(under, e);
    });
}

void Program::type(int dialog, int field, const std::string& text, bool replace) {
    click(dialog, field);
    if (replace) key('A', Control);
    typeText(text);
}

void Program::typeText(const std::string& text) {
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
        post(*this, [c] {
            QWindow* w = keyWindow();
            if (!w) return;
            // A letter beyond ASCII comes as a keyboard layout gives it: a key of no name of its
            // own, with the letter as its text.
            if (c < 0x80) QTest::keyClick(w, static_cast<char>(c));
            else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
        });
    }
}

void Program::key(int k, unsigned modifiers) {
    post(*this, [k, modifiers] {
        if (QWindow* w = keyWindow()) QTest::keyClick(w, static_cast<Qt::Key>(k), Qt::KeyboardModifiers(modifiers));
    });
}

namespace {

// Picks an item of the combo box that has the focus or an open list by the keys: its list
// opened when shut, the first item, down to the one wanted, Return.
void pickWithKeys(Program& p, int index) {
    if (!p.read([] { return QApplication::activePopupWidget() != nullptr; })) p.key(F4Key);
    p.key(Home);
    for (int i = 0; i < index; ++i) p.key(Down);
    p.key(Return);
}

}  // namespace

void Program::clickItem(int dialog, int field, const std::string& item) {
    // The item's centre in the field's own pixels; none when no item reads so.
    const auto place = read([&]() -> std::optional<QPoint> {
        QWidget* w = targetWidget(Target::dialogField(dialog, field));
        if (!w) return std::nullopt;
        const QString text = QString::fromStdString(item);
        auto* tabs = qobject_cast<QTabBar*>(w) ? qobject_cast<QTabBar*>(w) : w->findChild<QTabBar*>();
        if (tabs)
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i).remove('&') == text) return tabs->mapTo(w, tabs->tabRect(i).center());
        auto* list = qobject_cast<QListWidget*>(w) ? qobject_cast<QListWidget*>(w) : w->findChild<QListWidget*>();
        if (list)
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text() == text)
                    return list->viewport()->mapTo(w, list->visualItemRect(list->item(i)).center());
        return std::nullopt;
    });
    if (!place) {
        ADD_FAILURE() << "no item \"" << item << "\" in field " << field << " of dialog " << dialog;
        return;
    }
    click(Target::dialogField(dialog, field), place->x(), place->y());
}

void Program::choose(int dialog, int field, const std::string& item) {
    int index = -1;
    onGui([&] {
        QWidget* w = targetWidget(Target::dialogField(dialog, field));
        auto* combo = w ? (qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w) : w->findChild<QComboBox*>()) : nullptr;
        if (combo) index = combo->findText(QString::fromStdString(item));
    });
    if (index < 0) {
        ADD_FAILURE() << "no item \"" << item << "\" in field " << field << " of dialog " << dialog;
        return;
    }
    click(dialog, field);
    pickWithKeys(*this, index);
}

std::string Program::fieldText(int dialog, int field) {
    return read([&] { return controlText(targetWidget(Target::dialogField(dialog, field))); });
}

bool Program::fieldHasFocus(int dialog, int field) {
    return read([&] {
        plat::Control* c = controlOf(dialog, field);
        return c && c->hasFocus();
    });
}

std::vector<std::string> Program::fieldItems(int dialog, int field) {
    return read([&] {
        std::vector<std::string> items;
        QWidget* w = targetWidget(Target::dialogField(dialog, field));
        if (!w) return items;
        auto* combo = qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w) : w->findChild<QComboBox*>();
        auto* list = qobject_cast<QListWidget*>(w) ? qobject_cast<QListWidget*>(w) : w->findChild<QListWidget*>();
        if (combo)
            for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
        if (list)
            for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
        return items;
    });
}

// ---- grids

namespace {

// The centre of a cell shown in the grid's control (row and column 1-based), scrolled to
// nowhere: a cell out of view is not clicked.
bool cellCentre(int dialog, int grid, int row, int column, QPoint& p) {
    Dialog* d = dialogOf(dialog);
    Field* f = d ? d->field(grid) : nullptr;
    if (!f || !f->grid) return false;
    const GridRecord& g = *f->grid;
    const int c = column - 1, r = row - 1;
    if (!gridCellInside(g, c, r) || r < g.topRow || r >= g.topRow + g.rowSlotsInView || c < g.firstVisibleColumn ||
        c > g.lastVisibleColumn)
        return false;
    const int x = g.rowLabelWidth + gridColumnLeft(g, c);
    const int y = g.headerHeight + (r - g.topRow) * (g.rowHeight - 1);
    p = QPoint(x + g.columns[static_cast<std::size_t>(c)].width / 2, y + g.rowHeight / 2);
    return true;
}

}  // namespace

void Program::clickCell(int dialog, int grid, int row, int column) {
    QPoint p;
    bool shown = read([&] { return cellCentre(dialog, grid, row, column, p); });
    if (!shown) {
        ADD_FAILURE() << "cell " << row << ", " << column << " of grid " << grid << " is not shown";
        return;
    }
    click(Target::dialogField(dialog, grid), p.x(), p.y());
}

void Program::doubleClickCell(int dialog, int grid, int row, int column) {
    QPoint p;
    bool shown = read([&] { return cellCentre(dialog, grid, row, column, p); });
    if (!shown) {
        ADD_FAILURE() << "cell " << row << ", " << column << " of grid " << grid << " is not shown";
        return;
    }
    doubleClick(Target::dialogField(dialog, grid), p.x(), p.y());
}

void Program::typeCell(int dialog, int grid, int row, int column, const std::string& text) {
    clickCell(dialog, grid, row, column);
    key('A', Control);  // the click placed the caret: the whole text is typed over
    typeText(text);
}


void Program::chooseCell(int dialog, int grid, int row, int column, const std::string& option) {
    clickCell(dialog, grid, row, column);
    const int index = read([&] {
        QWidget* w = targetWidget(Target::dialogField(dialog, grid));
        auto* combo = w ? w->findChild<QComboBox*>() : nullptr;
        return combo ? combo->findText(QString::fromStdString(option)) : -1;
    });
    if (index < 0) {
        ADD_FAILURE() << "no option \"" << option << "\" in cell " << row << ", " << column;
        return;
    }
    pickWithKeys(*this, index);
}

std::string Program::cellText(int dialog, int grid, int row, int column) {
    return read([&] {
        Dialog* d = dialogOf(dialog);
        Field* f = d ? d->field(grid) : nullptr;
        std::string text;
        if (f && f->grid && gridCellInside(*f->grid, column - 1, row - 1))
            YYGridCellText(*f->grid, column - 1, row - 1, text, 0);
        return text;
    });
}

// ---- windows

std::string Program::windowTitle(int window) {
    return read([&] {
        const auto& frame = WindowTable.frame(window);
        return frame ? frame->title() : std::string();
    });
}

bool Program::windowOpen(int window) {
    return read([&] { return WindowTable.frame(window) != nullptr; });
}

void Program::closeWindow(int window) {
    if (!windowOpen(window)) {
        ADD_FAILURE() << "window " << window << " is not open";
        return;
    }
    post(*this, [window] {
        const auto& frame = WindowTable.frame(window);
        if (QWidget* w = frame ? widgetOf(frame.get()) : nullptr) QCoreApplication::postEvent(w, new QCloseEvent);
    });
}

std::vector<int> Program::openWindows() {
    return read([] {
        std::vector<int> numbers;
        for (int n = 0; n <= kMaxChildWindow; ++n)
            if (WindowTable.frame(n)) numbers.push_back(n);
        return numbers;
    });
}

QImage Program::grab(const Target& what) {
    return read([&] {
        QWidget* w = targetWidget(what);
        return w ? w->grab().toImage() : QImage();
    });
}

QImage Program::screen() {
    return read([] { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); });
}

QImage Program::clipboardImage() {
    return read([] { return QGuiApplication::clipboard()->image(); });
}

std::string Program::fieldToolTip(int dialog, int field) {
    return read([&] {
        QWidget* w = targetWidget(Target::dialogField(dialog, field));
        if (!w) {
            ADD_FAILURE() << "no field " << field << " in dialog " << dialog;
            return std::string();
        }
        // The pointer rests on the widget that carries the tip: the field's own, or the button
        // inside it.
        if (w->toolTip().isEmpty())
            for (QWidget* child : w->findChildren<QWidget*>())
                if (!child->toolTip().isEmpty()) w = child;
        const QPoint c = w->rect().center();
        QHelpEvent hover(QEvent::ToolTip, c, w->mapToGlobal(c));
        QCoreApplication::sendEvent(w, &hover);
        // The tip as read: its markup (a line kept whole) left out.
        const std::string shown =
            QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().toStdString() : "";
        QToolTip::hideText();
        return shown;
    });
}

std::string Program::toolTipText() {
    return read([] {
        const std::string balloon = plat::balloonText();
        if (!balloon.empty()) return balloon;
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    });
}

// ---- the desktop

namespace {

// Marks the program sends itself through the X server. The server hands each client its events
// in the order it made them, so once a mark has come back the program has taken in every event
// the server had for it before: keys and clicks given through the server, and what the window
// manager did with them and with the program's own requests.
class ServerMarks : public QAbstractNativeEventFilter {
public:
    // On the program's thread: sends the next mark and returns its number.
    std::uint32_t send() {
        if (!connection) start();
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = window;
        m.type = kind;
        m.data.data32[0] = ++sent;
        // No event mask: the server gives it to the client that made the window, the program.
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
        xcb_flush(connection);
        return sent;
    }
    // On the flow's thread: has the mark come back by the deadline (or the program ended)?
    bool awaitBack(std::uint32_t mark, std::chrono::seconds given) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, given, [&] { return back >= mark || !programRunning; });
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* m = static_cast<const xcb_client_message_event_t*>(message);
        if (m->window != window || m->type != kind) return false;
        std::lock_guard lock(mutex);
        back = m->data.data32[0];
        changed.notify_all();
        return true;
    }

private:
    // A window of the program's own that is never shown, for the marks to come back to.
    void start() {
        connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window = xcb_generate_id(connection);
        const uint32_t unmanaged = 1;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &unmanaged);
        const char name[] = "_VL_FLOW_MARK";
        xcb_intern_atom_reply_t* a =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        kind = a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(a);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t kind = 0;
    std::uint32_t sent = 0;
    std::uint32_t back = 0;  // under `mutex`
};
ServerMarks serverMarks;

// Until a mark sent now has come back to the program.
void markRoundTrip() {
    constexpr auto kGiven = 60s;
    std::uint32_t mark = 0;
    if (runWhileRunning([&] { mark = serverMarks.send(); }) && !serverMarks.awaitBack(mark, kGiven))
        ADD_FAILURE() << "the program did not take in the X server's events within " << kGiven.count() << " s";
}

// Until the X server has done what the program asked of it, the window manager has seen to all
// of it (a window mapped and framed, raised, focused, closed by its keys), and the program has
// taken in the events all that made.
void catchUpWithTheServer() {
    markRoundTrip();
    xdesktop::syncWithWindowManager();
    markRoundTrip();
}

// What the program and the X server disagree on, empty when nothing: a window the program shows
// that is not on the screen or one it hid that still is, or the window the program takes as the
// active one when the X server gives the keyboard to another of its windows.
std::string disagreement() {
    struct Window {
        unsigned long id = 0;
        bool shown = false;
        std::string title;
    };
    struct Seen {
        std::vector<Window> windows;
        unsigned long active = 0;
    };
    const unsigned long focus = xdesktop::focusWindow();
    Seen seen;
    const bool running = runWhileRunning([&seen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId())
                seen.windows.push_back({static_cast<unsigned long>(w->internalWinId()), w->isVisible() && !w->isMinimized(),
                                        w->metaObject()->className() + (" \"" + w->windowTitle().toStdString() + "\"")});
        if (QWidget* active = QApplication::activeWindow()) seen.active = static_cast<unsigned long>(active->winId());
    });
    if (!running) return {};
    const auto find = [&](unsigned long id) -> const Window* {
        for (const Window& w : seen.windows)
            if (w.id == id) return &w;
        return nullptr;
    };
    const auto named = [&](unsigned long id) { return find(id) ? find(id)->title : std::string("none of its windows"); };
    for (const Window& w : seen.windows)
        if (xdesktop::viewable(w.id) != w.shown)
            return "the program " + std::string(w.shown ? "shows " : "hid ") + w.title + ", the X server " +
                   (w.shown ? "does not" : "still shows it");
    // The keyboard on none of the program's windows: on a bare server that lasts only until the
    // program gives it to a window or lets go of its active one (Qt waits a moment for the focus
    // to come back first, and a menu opened meanwhile would close).
    if (find(focus) ? seen.active != focus : !xdesktop::hasWindowManager() && seen.active)
        return "the X server gives the keyboard to " + named(focus) + ", the program takes " + named(seen.active) +
               " as its active window";
    return {};
}

// Until the program, the X server and the window manager have all done what they were asked, and
// the program has taken in what the window manager did: they agree on the windows shown and on
// the one that has the keyboard.
void settleOnDesktop(Program& p) {
    constexpr auto kGiven = 20s;
    std::string why;
    for (const auto given = std::chrono::steady_clock::now() + kGiven; std::chrono::steady_clock::now() < given;) {
        p.settle();
        catchUpWithTheServer();
        p.settle();
        if (p.ended()) return;
        why = disagreement();
        if (why.empty()) return;
        std::this_thread::sleep_for(2ms);
    }
    if (!p.ended()) ADD_FAILURE() << "the program and the X server did not agree within " << kGiven.count() << " s: " << why;
}

unsigned long windowIdOf(Program& p, int window) {
    return p.read([window] {
        QWidget* w = WindowTable.frame(window) ? widgetOf(WindowTable.frame(window).get()) : nullptr;
        return w ? static_cast<unsigned long>(w->window()->winId()) : 0ul;
    });
}

bool onDesktop() {
    if (!xdesktop::running()) ADD_FAILURE() << "this step needs the desktop: a DESKTOP_FLOW";
    return xdesktop::running();
}

// A click through the X server at a point of a widget found on the program's thread (`at` gives
// the point in the widget's own pixels), where no other window covers it; `what` names the widget
// in a failure.
void clickShownWidget(Program& p, const std::function<QWidget*()>& find, const std::function<QPoint(QWidget*)>& at,
                      const std::string& what) {
    settleOnDesktop(p);
    struct Place {
        unsigned long window = 0;
        QPoint point;
    };
    const Place place = p.read([&] {
        QWidget* w = find();
        return w && w->isVisible() ? Place{static_cast<unsigned long>(w->window()->winId()), w->mapToGlobal(at(w))}
                                   : Place{};
    });
    if (!place.window) {
        ADD_FAILURE() << "cannot click " << what << ": it is not shown";
        return;
    }
    if (!xdesktop::showsAt(place.window, place.point.x(), place.point.y())) {
        ADD_FAILURE() << "another window lies over " << what << " at " << place.point.x() << ", " << place.point.y();
        return;
    }
    xdesktop::click(place.point.x(), place.point.y());
    settleOnDesktop(p);
}

}  // namespace

void Program::clickOnScreen(const Target& at, int x, int y) {
    if (!onDesktop()) return;
    clickShownWidget(
        *this, [&] { return targetWidget(at); }, [&](QWidget*) { return QPoint(x, y); },
        "dialog " + std::to_string(at.dialog) + " field " + std::to_string(at.field) + " window " +
            std::to_string(at.window));
}

void Program::clickOnScreen(const Target& at) {
    if (!onDesktop()) return;
    settleOnDesktop(*this);
    struct Scan {
        unsigned long window = 0;
        QPoint origin;
        QSize size;
    };
    const Scan scan = read([&] {
        QWidget* w = targetWidget(at);
        return w && w->isVisible()
                   ? Scan{static_cast<unsigned long>(w->window()->winId()), w->mapToGlobal(QPoint(0, 0)), w->size()}
                   : Scan{};
    });
    for (int y = 8; scan.window && y < scan.size.height(); y += 16)
        for (int x = 8; x < scan.size.width(); x += 16)
            if (xdesktop::showsAt(scan.window, scan.origin.x() + x, scan.origin.y() + y)) return clickOnScreen(at, x, y);
    ADD_FAILURE() << "no point of dialog " << at.dialog << " field " << at.field << " window " << at.window
                  << " can be seen";
}

void Program::toolbarOnScreen(const std::string& toolTip) {
    if (!onDesktop()) return;
    clickShownWidget(
        *this, [&]() -> QWidget* { return toolButtonWithTip(toolTip); }, [](QWidget* b) { return centre(b); },
        "the toolbar button \"" + toolTip + "\"");
}

void Program::keysOnScreen(const std::vector<std::string>& chords) {
    if (!onDesktop()) return;
    settleOnDesktop(*this);
    xdesktop::keys(chords);
    settleOnDesktop(*this);
}

int Program::serverWindows() {
    if (!onDesktop()) return 0;
    settleOnDesktop(*this);
    return xdesktop::windowCount();
}

void Program::clickTitleBar(int window) {
    if (!onDesktop()) return;
    settleOnDesktop(*this);
    struct Bar {
        unsigned long window = 0;
        QRect frame, inside;
    };
    const Bar bar = read([window] {
        QWidget* w = WindowTable.frame(window) ? widgetOf(WindowTable.frame(window).get()) : nullptr;
        return w && w->isVisible() ? Bar{static_cast<unsigned long>(w->winId()), w->frameGeometry(), w->geometry()} : Bar{};
    });
    const int y = (bar.frame.top() + bar.inside.top()) / 2;
    // Clear of the icon at its left end and the buttons at its right.
    for (int x = bar.frame.left() + 40; bar.window && bar.inside.top() > bar.frame.top() && x < bar.frame.right() - 100;
         x += 16) {
        if (!xdesktop::showsAt(bar.window, x, y)) continue;
        xdesktop::click(x, y);
        return settleOnDesktop(*this);
    }
    ADD_FAILURE() << "no point of window " << window << "'s title bar can be seen";
}

bool Program::stackedAbove(int upper, int lower) {
    if (!onDesktop()) return false;
    settleOnDesktop(*this);
    const unsigned long top = windowIdOf(*this, upper), bottom = windowIdOf(*this, lower);
    if (!top || !bottom) ADD_FAILURE() << "window " << (top ? lower : upper) << " is not open";
    return top && bottom && xdesktop::stackedAbove(top, bottom);
}

bool Program::dialogStackedAbove(int dialog, int lower) {
    if (!onDesktop()) return false;
    settleOnDesktop(*this);
    const unsigned long top = read([dialog] {
        Dialog* d = dialogOf(dialog);
        QWidget* w = d && d->host ? widgetOf(d->host.get()) : nullptr;
        return w ? static_cast<unsigned long>(w->window()->winId()) : 0ul;
    });
    const unsigned long bottom = windowIdOf(*this, lower);
    if (!top || !bottom) ADD_FAILURE() << (top ? "window " + std::to_string(lower) : "dialog " + std::to_string(dialog))
                                       << " is not open";
    return top && bottom && xdesktop::stackedAbove(top, bottom);
}

std::vector<Program::ShownBox> Program::boxesShown() {
    return read([] { return flowAnswers.shownBoxes; });
}

void Program::fileDialogOnScreen(const std::string& typed) {
    onGui([&] { flowAnswers.onScreenTyping.push_back(typed); });
}

std::vector<Program::ShownFileDialog> Program::fileDialogsShown() {
    return read([] { return flowAnswers.shownFileDialogs; });
}

// ---- answers and the end

plat::ScriptedAnswers& Program::answers() { return harness::answers(); }

std::vector<std::vector<std::string>> Program::statusWhileAsked() {
    return read([] { return flowAnswers.statusAsked; });
}

std::vector<std::string> Program::messages() {
    return read([] {
        std::vector<std::string> texts;
        for (const auto& q : harness::answers().asked())
            if (q.kind == plat::ScriptedAnswers::Kind::MessageBox) texts.push_back(q.text);
        return texts;
    });
}

bool Program::ended() const {
    std::lock_guard lock(mutex);
    return !programRunning;
}

void Program::closeMainWindow() {
    post(*this, [] {
        if (QWidget* main = mainWindowWidget()) QCoreApplication::postEvent(main, new QCloseEvent);
    });
}

std::string Program::path(const std::string& name) const {
    return (std::filesystem::path(harness::testDirectory()) / name).string();
}

// ---- the run

void runFlow(const std::vector<std::string>& arguments, const std::function<void(Program&)>& flow) {
    std::vector<std::string> commandLine{"vellisont"};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    vl::setCommandLine(commandLine);
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    if (suite.starts_with("FlowDesktop") && !xdesktop::running()) {
        ADD_FAILURE() << "a flow on the desktop: run it with VL_TEST_DESKTOP=openbox, as ctest does";
        return;
    }
    if (suite.starts_with("FlowBareX") && !xdesktop::running()) {
        ADD_FAILURE() << "a flow on a bare X server: run it with VL_TEST_DESKTOP=none, as ctest does";
        return;
    }
    relay();
    flowAnswers.finishing = false;
    flowAnswers.shownBoxes.clear();
    flowAnswers.shownFileDialogs.clear();
    flowAnswers.onScreenTyping.clear();
    flowAnswers.statusAsked.clear();
    plat::setAnswerSource(&flowAnswers);
    {
        std::lock_guard lock(mutex);
        programRunning = true;
        ++generation;
    }

    Program program;
    std::thread engineer([&] {
        program.settle();
        flow(program);
        if (program.ended()) return;
        // A modal dialog left open would keep the program from ending: a fault of the flow.
        bool modalOpen = false;
        program.onGui([&] { modalOpen = plat::waitDepth() > 1; });
        if (modalOpen) {
            ADD_FAILURE() << "the flow ended with a modal dialog open";
            std::fflush(nullptr);
            std::_Exit(1);
        }
        program.onGui([] { flowAnswers.finishing = true; });
        program.closeMainWindow();
    });

    // The program, as main runs it.
    RUDERI();
    {
        std::lock_guard lock(mutex);
        programRunning = false;
        changed.notify_all();
    }
    engineer.join();
    plat::setAnswerSource(&harness::answers());
    for (const std::string& u : harness::answers().unused()) ADD_FAILURE() << "unused scripted answer: " << u;
}

}  // namespace flows
