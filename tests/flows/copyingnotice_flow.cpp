// The "Copying" notice of the clipboard copies as the engineer sees it: on the screen with its
// message while the copy waits, and the picture put on the clipboard only once it is gone.
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/qt/qtwidget.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kView3D = 181, kCopyScreen = 40087, kNotice = 162;

// Notes, on the program's thread, each time the notice comes or goes and each time the clipboard
// changes, in the order they happen; and what the notice shows once it is up.
class NoticeWatch : public QObject {
public:
    std::vector<std::string> seen;
    QImage shownNotice;

    NoticeWatch() {
        connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
                [this] { seen.push_back(std::string("copied, notice ") + (shown ? "up" : "gone")); });
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) note();
        return false;
    }

private:
    bool shown = false;

    static QWidget* notice() {
        const Dialog* d = findDialogById(kNotice);
        return d && d->host ? plat::qtWidget(*d->host) : nullptr;
    }
    void note() {
        QWidget* w = notice();
        const bool now = w && w->isVisible();
        if (now == shown) return;
        shown = now;
        seen.push_back(now ? "notice up" : "notice gone");
        if (!now) return;
        // The next turn of the loop: the copy is waiting, if it waits for the notice at all.
        QTimer::singleShot(0, this, [this] {
            QWidget* up = notice();
            if (!up || !up->isVisible()) return;
            seen.push_back(QApplication::clipboard()->image().isNull() ? "no picture yet" : "a picture already");
            shownNotice = up->grab().toImage();
        });
    }
};

}  // namespace

FLOW(CopyingNotice, IsShownWithItsMessageAndTheCopyComesOnceItIsGone) {
    flows::newProjectAndRun(p);
    NoticeWatch* watch = nullptr;
    p.onGui([&] {
        QApplication::clipboard()->setText("before");
        watch = new NoticeWatch;
        qApp->installEventFilter(watch);
    });
    const QImage pane = p.grab(flows::Target::dialogArea(kView3D));
    p.answers().answerMenu(kCopyScreen);
    p.click(flows::Target::dialogArea(kView3D), pane.width() / 2, pane.height() / 2, 3);

    const std::vector<std::string> seen = p.read([&] { return watch->seen; });
    EXPECT_EQ(seen, (std::vector<std::string>{"notice up", "no picture yet", "notice gone", "copied, notice gone"}));
    const QImage notice = p.read([&] { return watch->shownNotice; });
    ASSERT_FALSE(notice.isNull());
    // Its message and icon drawn: more than the dialog's own colours.
    EXPECT_GT(flows::colourCount(notice), 4);
    EXPECT_GT(flows::colourCount(p.clipboardImage()), 8);
    p.onGui([&] {
        qApp->removeEventFilter(watch);
        delete watch;
    });
}
