// A dialog's own window as the window system treats it: its size grip and its activation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QSlider>
#include <QTabBar>
#include <QTextDocument>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/widgetimage.h"
#include "platform/qt/qtdialogcontrols.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/inputblock.h"
#include "platform/windows/userinput.h"

namespace {

std::unique_ptr<plat::DialogHost> popup(std::vector<plat::EventKind>& seen) {
    plat::DialogSpec spec;
    spec.caption = "Sized";
    spec.width = 200;
    spec.height = 120;
    auto host = plat::DialogHost::create(nullptr, spec);
    host->setHandler([&seen](plat::Widget&, const plat::Event& e) { seen.push_back(e.kind); });
    return host;
}

// A dialog of two edits, ids 1 and 2, one above the other.
struct TwoEdits {
    std::unique_ptr<plat::DialogHost> host;
    plat::Control& first;
    plat::Control& second;
};
TwoEdits twoEdits() {
    plat::DialogSpec spec;
    spec.width = 200;
    spec.height = 80;
    auto host = plat::DialogHost::create(nullptr, spec);
    plat::ControlSpec a;
    a.kind = plat::ControlKind::Edit;
    a.id = 1;
    a.rect = {5, 5, 80, 20};
    plat::Control& first = host->addControl(a);
    a.id = 2;
    a.rect = {5, 40, 80, 20};
    plat::Control& second = host->addControl(a);
    return {std::move(host), first, second};
}

TEST(DialogWindow, TheSizeGripGoesWhileMaximisedAndComesBackRestored) {
    std::vector<plat::EventKind> seen;
    auto host = popup(seen);
    host->addSizeGrip();
    host->setVisible(true);
    plat::processPendingEvents();
    EXPECT_TRUE(host->sizeGripShown());
    QWidget* w = plat::qtWidget(*host);
    w->showMaximized();
    plat::processPendingEvents();
    EXPECT_TRUE(host->hasSizeGrip());
    EXPECT_FALSE(host->sizeGripShown());
    w->showNormal();
    plat::processPendingEvents();
    EXPECT_TRUE(host->sizeGripShown());
}

TEST(DialogWindow, ActivationIsReported) {
    std::vector<plat::EventKind> seen;
    auto first = popup(seen);
    std::vector<plat::EventKind> other;
    auto second = popup(other);
    first->setVisible(true);
    first->activate();
    plat::processPendingEvents();
    second->setVisible(true);
    second->activate();
    plat::processPendingEvents();
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(std::find(seen.begin(), seen.end(), plat::EventKind::Activate), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), plat::EventKind::Deactivate), seen.end());
    EXPECT_NE(std::find(other.begin(), other.end(), plat::EventKind::Activate), other.end());
}

// Input goes back to the window the user came from: a window activated through any widget it
// holds; a hidden one is left alone.
TEST(DialogWindow, AWindowIsActivatedThroughItsWidget) {
    std::vector<plat::EventKind> seen, other;
    auto first = popup(seen);
    auto second = popup(other);
    first->setVisible(true);
    second->setVisible(true);
    second->activate();
    plat::processPendingEvents();
    ASSERT_TRUE(plat::qtWidget(*second)->isActiveWindow());
    first->activateWindow();
    plat::processPendingEvents();
    EXPECT_TRUE(plat::qtWidget(*first)->isActiveWindow());
    first->setVisible(false);
    first->activateWindow();
    plat::processPendingEvents();
    EXPECT_FALSE(plat::qtWidget(*first)->isVisible());
}

// A tree entry's check box as the user ticks it; boxes the program sets report nothing.
TEST(DialogWindow, ATreeReportsTheCheckBoxTheUserTicks) {
    std::vector<plat::EventKind> hostSeen;
    auto host = popup(hostSeen);
    plat::ControlSpec spec;
    spec.kind = plat::ControlKind::TreeView;
    spec.id = 7;
    spec.rect = {5, 5, 150, 100};
    plat::Control& tree = host->addControl(spec);
    std::vector<plat::Event> seen;
    tree.setHandler([&seen](plat::Widget&, const plat::Event& e) {
        if (e.kind == plat::EventKind::ItemChecked) seen.push_back(e);
    });
    tree.setTreeEntries({{"Loads", 1, true, 0}, {"Case 1", 2, false, 1}, {"Case 2", 2, false, 2}});
    EXPECT_TRUE(seen.empty());
    auto* view = plat::qtWidget(tree)->findChild<QTreeWidget*>();
    ASSERT_NE(view, nullptr);
    QTreeWidgetItem* loads = view->topLevelItem(0);
    EXPECT_FALSE(loads->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(loads->child(1)->checkState(0), Qt::Checked);
    loads->child(0)->setCheckState(0, Qt::Checked);
    loads->child(1)->setCheckState(0, Qt::Unchecked);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].x, 1);
    EXPECT_EQ(seen[0].y, 1);
    EXPECT_EQ(seen[1].x, 2);
    EXPECT_EQ(seen[1].y, 0);
    // The program changes the boxes of entries it keeps: the view follows, still without events.
    tree.setTreeEntries({{"Loads", 1, true, 0}, {"Case 1", 2, false, 2}, {"Case 2", 2, false, 0}});
    EXPECT_EQ(loads->child(0)->checkState(0), Qt::Checked);
    EXPECT_FALSE(loads->child(1)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(loads->child(1)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ(seen.size(), 2u);
    // Set back to what the program last gave, after the user ticked it: the view follows too.
    loads->child(0)->setCheckState(0, Qt::Unchecked);
    tree.setTreeEntries({{"Loads", 1, true, 0}, {"Case 1", 2, false, 2}, {"Case 2", 2, false, 0}});
    EXPECT_EQ(loads->child(0)->checkState(0), Qt::Checked);
}

// A control of the kind on a shown dialog of its own.
plat::Control& shownControl(std::unique_ptr<plat::DialogHost>& host, plat::ControlSpec spec) {
    std::vector<plat::EventKind> seen;
    host = popup(seen);
    host->setHandler(nullptr);
    spec.id = 7;
    spec.rect = {5, 5, 180, 60};
    plat::Control& c = host->addControl(spec);
    host->setVisible(true);
    plat::processPendingEvents();
    return c;
}

// Pixels darker than the face in the lowest third of a trackbar, left to right: where its ticks
// stand.
std::vector<int> tickColumns(const plat::Control& c) {
    const auto image = plat::widgetImage(c);
    std::vector<int> columns;
    for (int x = 0; x < image->width(); ++x)
        for (int y = image->height() * 2 / 3; y < image->height(); ++y) {
            const int p = image->pixel(x, y);
            if ((p & 0xFF) < 200 && ((p >> 8) & 0xFF) < 200 && ((p >> 16) & 0xFF) < 200) {
                columns.push_back(x);
                break;
            }
        }
    return columns;
}

TEST(DialogWindow, ATrackbarShowsTicksAtEveryStepAtItsEndsOrNone) {
    struct Case {
        bool autoTicks, noTicks;
        int tick;
        int ticks;  // columns with a tick, -1: more than 10
    };
    for (const Case& c : {Case{true, false, 1, -1}, Case{false, false, 1, 2}, Case{false, true, 1, 0}}) {
        std::unique_ptr<plat::DialogHost> host;
        plat::ControlSpec spec;
        spec.kind = plat::ControlKind::Trackbar;
        spec.autoTicks = c.autoTicks;
        spec.noTicks = c.noTicks;
        plat::Control& bar = shownControl(host, spec);
        bar.setRange(0, 20);
        bar.setSteps(1, 5, c.tick);
        plat::processPendingEvents();
        auto* slider = plat::qtWidget(bar)->findChild<QSlider*>();
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->tickInterval(), 1);
        const std::vector<int> columns = tickColumns(bar);
        if (c.ticks < 0) {
            EXPECT_GT(columns.size(), 10u) << "auto ticks";
        } else {
            // One column or two adjacent ones for each tick drawn.
            int runs = 0;
            for (std::size_t k = 0; k < columns.size(); ++k) runs += k == 0 || columns[k] > columns[k - 1] + 1;
            EXPECT_EQ(runs, c.ticks) << c.autoTicks << c.noTicks;
        }
    }
}

// A progress bar's highlight runs from its left (a vertical bar's: from its foot) over the share
// of its length that its position has of its range, in the highlight colour, and in grey while
// the bar is disabled; the groove beyond shows the base colour.
TEST(DialogWindow, AProgressBarShowsItsPositionsShare) {
    const auto highlighted = [](int c, bool grey) {
        const int r = c & 0xFF, b = (c >> 16) & 0xFF;
        return grey ? std::abs(r - b) < 8 && r < 200 : b > r + 60;
    };
    for (const bool vertical : {false, true}) {
        std::unique_ptr<plat::DialogHost> host;
        plat::ControlSpec spec;
        spec.kind = plat::ControlKind::Progress;
        spec.vertical = vertical;
        plat::Control& bar = shownControl(host, spec);
        bar.setRange(0, 200);
        for (const auto& [position, enabled] : {std::pair{0, true}, std::pair{50, true}, std::pair{150, false},
                                                std::pair{200, true}, std::pair{250, true}}) {
            SCOPED_TRACE(std::to_string(position) + (vertical ? " vertical" : "") + (enabled ? "" : " disabled"));
            bar.setEnabled(enabled);
            bar.setPosition(position);
            plat::processPendingEvents();
            const auto image = plat::widgetImage(bar);
            const int length = vertical ? image->height() : image->width();
            int lit = 0, first = -1;
            for (int k = 0; k < length; ++k) {
                const int along = vertical ? length - 1 - k : k;
                const int c = vertical ? image->pixel(image->width() / 2, along) : image->pixel(along, image->height() / 2);
                if (!highlighted(c, !enabled)) continue;
                ++lit;
                if (first < 0) first = k;
            }
            const int share = length * std::min(position, 200) / 200;
            EXPECT_NEAR(lit, share, 2);
            if (share > 0) {
                EXPECT_LE(first, 1);
            }
            // Beyond the highlight, the groove's base colour.
            if (share < length - 4) {
                const int c = vertical ? image->pixel(image->width() / 2, 3) : image->pixel(length - 4, image->height() / 2);
                EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF);
                EXPECT_GT(c & 0xFF, 200);
            }
        }
    }
}

// A tab that cannot be chosen shows its label embossed on a flat face: a light copy of the label
// one pixel right of and below its shadow-coloured one, inside the tab inset by 2 pixels, the
// label centred across the face with its top one pixel below the face's.
TEST(DialogWindow, ADisabledTabsLabelIsEmbossed) {
    std::unique_ptr<plat::DialogHost> host;
    plat::ControlSpec spec;
    spec.kind = plat::ControlKind::TabBar;
    plat::Control& tabs = shownControl(host, spec);
    tabs.setItems({"Basic", "Advanced"});
    tabs.setCurrent(0);
    tabs.setDisabledItems({0, 1});
    plat::processPendingEvents();
    EXPECT_FALSE(plat::itemEnabledOf(tabs, 1));
    const auto image = plat::widgetImage(tabs);
    const auto grey = [](int colour) { return colour & 0xFF; };
    const int face = grey(plat::systemColour(plat::SystemColour::Button));
    ASSERT_GT(grey(plat::systemColour(plat::SystemColour::Light)), face);
    ASSERT_LT(grey(plat::systemColour(plat::SystemColour::Dark)), face);
    const plat::Rect tab = tabs.itemRect(1);
    ASSERT_GT(tab.width, 10);
    const plat::Rect label{tab.x + 2, tab.y + 2, tab.width - 5, tab.height - 4};
    // The extent of the pixels lighter and of those darker than the face.
    plat::Rect light{label.right(), label.bottom(), 0, 0}, dark = light;
    const auto extend = [](plat::Rect& r, int x, int y) {
        const int right = std::max(r.right(), x + 1), bottom = std::max(r.bottom(), y + 1);
        r.x = std::min(r.x, x), r.y = std::min(r.y, y);
        r.width = right - r.x, r.height = bottom - r.y;
    };
    int lighter = 0, darker = 0;
    for (int y = label.y; y < label.bottom(); ++y)
        for (int x = label.x; x < label.right(); ++x) {
            const int p = grey(image->pixel(x, y));
            if (y == label.y) {
                EXPECT_EQ(p, face) << "a flat face above the label, at " << x;
            }
            if (p > face) {
                ++lighter;
                extend(light, x, y);
            }
            if (p < face) {
                ++darker;
                extend(dark, x, y);
            }
        }
    ASSERT_GT(darker, 20);
    ASSERT_GT(lighter, 10);
    EXPECT_NEAR(light.x, dark.x + 1, 1);
    EXPECT_NEAR(light.y, dark.y + 1, 1);
    EXPECT_NEAR(light.right(), dark.right() + 1, 1);
    EXPECT_NEAR(light.bottom(), dark.bottom() + 1, 1);
    const QFontMetrics metrics(plat::cp(tabs).tabs->font());
    const QRect ink = metrics.tightBoundingRect("Advanced");
    EXPECT_NEAR(dark.y, label.y + 1 + metrics.ascent() + ink.top(), 1);
    EXPECT_NEAR(dark.x, label.x + (label.width - metrics.horizontalAdvance("Advanced")) / 2.0 + ink.left(), 1.5);
}

// Up and Down on a tab bar go on to the dialog, as the bar leaves them, but nowhere while a tab is
// disabled; Left and Right are the bar's own.
TEST(DialogWindow, UpAndDownLeaveATabBarOnlyWhileNoTabIsDisabled) {
    std::unique_ptr<plat::DialogHost> host;
    plat::ControlSpec spec;
    spec.kind = plat::ControlKind::TabBar;
    plat::Control& tabs = shownControl(host, spec);
    tabs.setItems({"Basic", "Advanced", "Output"});
    tabs.setCurrent(0);
    int keys = 0;
    host->setHandler([&keys](plat::Widget&, const plat::Event& e) { keys += e.kind == plat::EventKind::KeyDown; });
    tabs.focusInput();
    plat::processPendingEvents();
    const auto reaching = [&](int key) {
        keys = 0;
        plat::postKey(tabs, key);
        plat::processPendingEvents();
        return keys;
    };
    EXPECT_EQ(reaching(plat::key::Down), 1);
    EXPECT_EQ(reaching(plat::key::Up), 1);
    EXPECT_EQ(reaching(plat::key::Right), 0);
    tabs.setDisabledItems({2});
    EXPECT_EQ(reaching(plat::key::Down), 0);
    EXPECT_EQ(reaching(plat::key::Up), 0);
    host->setHandler(nullptr);
}

// A read-only multi-line edit whose text outgrows it gets a vertical scroll bar, whatever its
// style, so that its last line can be read; one whose text fits shows none, and an edit the user
// types in keeps its style's choice (its caret leads down).
TEST(DialogWindow, AReadOnlyTextTallerThanItsEditGetsAScrollBar) {
    std::string lines;
    for (int k = 1; k <= 12; ++k) lines += (k > 1 ? "\nline " : "line ") + std::to_string(k);
    const struct {
        const char* name;
        bool readOnly;
        std::string text;
        bool bar;
    } cases[] = {
        {"read-only, taller", true, lines, true},
        {"read-only, fits", true, "one line", false},
        {"editable, taller", false, lines, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<plat::DialogHost> host;
        plat::ControlSpec spec;
        spec.kind = plat::ControlKind::MultiLineEdit;
        plat::Control& edit = shownControl(host, spec);
        edit.setText(c.text);
        edit.setReadOnly(c.readOnly);
        plat::processPendingEvents();
        auto* plain = plat::qtWidget(edit)->findChild<QPlainTextEdit*>();
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->verticalScrollBar()->isVisible(), c.bar);
        if (c.bar) {
            // Scrolled to its end, the field shows the last line at its foot.
            plain->verticalScrollBar()->setValue(plain->verticalScrollBar()->maximum());
            plat::processPendingEvents();
            const QPoint foot(5, plain->viewport()->height() - 5);
            EXPECT_EQ(plain->cursorForPosition(foot).block().text(), "line 12");
        }
    }
    // Made editable again, the edit goes back to its style's choice: no bar.
    std::unique_ptr<plat::DialogHost> host;
    plat::ControlSpec spec;
    spec.kind = plat::ControlKind::MultiLineEdit;
    plat::Control& edit = shownControl(host, spec);
    edit.setText(lines);
    edit.setReadOnly(true);
    edit.setReadOnly(false);
    plat::processPendingEvents();
    EXPECT_FALSE(plat::qtWidget(edit)->findChild<QPlainTextEdit*>()->verticalScrollBar()->isVisible());
}

// A read-only edit and a progress bar written again and again, as a long command writes its
// progress, are drawn again only where they changed: what the window system shows is pixel for
// pixel what the same fields drawn whole show, the text one line wide or wrapped, growing,
// shrinking, changed early or late in its line, shown again after another text or split
// elsewhere, in two paragraphs with tabs, under a label laid over its end, and the bar moved up
// and down.
TEST(DialogWindow, AnEditAndABarDrawnAgainWhereTheyChangedShowWhatTheyShowDrawnWhole) {
    plat::DialogSpec dialog;
    dialog.width = 480;
    dialog.height = 230;
    auto host = plat::DialogHost::create(nullptr, dialog);
    plat::ControlSpec spec;
    spec.kind = plat::ControlKind::MultiLineEdit;
    spec.id = 1;
    spec.rect = {8, 8, 460, 60};
    plat::Control& wide = host->addControl(spec);
    spec.id = 2;
    spec.rect = {8, 76, 180, 60};
    plat::Control& narrow = host->addControl(spec);
    spec.id = 4;
    spec.rect = {8, 144, 460, 40};
    plat::Control& covered = host->addControl(spec);
    spec.kind = plat::ControlKind::Progress;
    spec.id = 3;
    spec.rect = {8, 200, 460, 20};
    plat::Control& bar = host->addControl(spec);
    spec.kind = plat::ControlKind::Label;
    spec.id = 5;
    spec.text = "Over the words";
    spec.rect = {290, 146, 170, 30};
    host->addControl(spec);
    const std::vector<plat::Control*> edits{&wide, &narrow, &covered};
    for (plat::Control* edit : edits) {
        edit->setReadOnly(true);
        edit->setTabStops({60});
        edit->setText("Calculating.....");
    }
    host->setVisible(true);
    plat::processPendingEvents();

    std::vector<std::string> texts;
    const auto piles = [&texts](const char* lead) {
        for (int pile : {1, 2, 3, 9, 10, 11, 99, 100, 101, 7, 500})
            texts.push_back(lead + std::to_string(pile));
    };
    // The second pass of each shows its counts from their pictures.
    piles("Extracting Soil Resistance Information for Pile No: ");
    piles("Extracting Settlement and Twist Information for Pile No: ");
    piles("Extracting Soil Resistance Information for Pile No: ");
    piles("Extracting Settlement and Twist Information for Pile No: ");
    for (int iteration : {1, 2, 10})
        for (int column = 1; column <= 6; ++column)
            texts.push_back("Pile Group Analysis Iteration " + std::to_string(iteration) + "  Updating Stiffness Matrix " +
                            std::to_string(column) + " of 6");
    texts.push_back("Analysis:\tLateral force analysis is successfully completed.\r\nResults:\tClick OK Button.");
    texts.push_back("Analysis:\tLateral force analysis is successfully completed.\r\nResults:\tClick OK Button now.");
    texts.push_back("Extracting Soil Resistance Information for Pile No: 4");
    texts.push_back("Extracting Soil Resistance Information for Pile No: 4 and a word or two more, to wrap");
    texts.push_back("Extracting Soil Resistance Information for Pile No: 5");
    // A text shown again after a split at another of its words.
    for (const char* text : {"Pile No: 1 of 9", "Pile No: 2 of 9", "Pile No: 3 of 8", "Pile No: 3 of 9", "Pile No: 3 of 8"})
        texts.push_back(text);

    QWidget* window = plat::qtWidget(*host)->window();
    int position = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        for (plat::Control* edit : edits) {
            edit->setText(text);
            plat::paintWindowNow(*edit);
        }
        position = (position * 7 + 13) % 101;
        bar.setPosition(position);
        plat::paintWindowNow(bar);
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), whole.size());
        EXPECT_TRUE(shown == whole);
    }
}

// A read-only edit whose last words change from one write to the next (a count going up), drawn
// where they changed, holds the text it shows for whatever reads it: a selection the program
// sets, anything reading the edit itself once the program waits for events again, and the user
// typing into it while it is editable for a while, after which the program's next text is the
// text.
TEST(DialogWindow, AnEditWrittenInItsLastWordsHoldsTheTextItShows) {
    std::unique_ptr<plat::DialogHost> host;
    plat::ControlSpec spec;
    spec.kind = plat::ControlKind::MultiLineEdit;
    plat::Control& edit = shownControl(host, spec);
    edit.setReadOnly(true);
    auto* plain = plat::qtWidget(edit)->findChild<QPlainTextEdit*>();
    ASSERT_NE(plain, nullptr);
    const auto write = [&](int from, int to) {
        for (int pile = from; pile <= to; ++pile) {
            edit.setText("Pile No: " + std::to_string(pile));
            plat::paintWindowNow(edit);
        }
    };
    write(1, 12);
    edit.setTextSelection(9, 11);
    EXPECT_EQ(plain->textCursor().selectedText().toStdString(), "12");
    write(13, 20);
    plat::processPendingEvents();
    EXPECT_EQ(plain->toPlainText().toStdString(), "Pile No: 20");
    edit.setReadOnly(false);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier), typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "X");
    QApplication::sendEvent(plain, &home);
    QApplication::sendEvent(plain, &typed);
    ASSERT_EQ(plain->toPlainText().toStdString(), "XPile No: 20");
    edit.setReadOnly(true);
    write(21, 21);
    plat::processPendingEvents();
    EXPECT_EQ(plain->toPlainText().toStdString(), "Pile No: 21");
}

// A bar drawn from its faces shows at every length what it shows drawn part by part: the second
// drawn over the first changes no pixel.
TEST(DialogWindow, AProgressBarDrawnFromItsFacesIsTheBarDrawnPartByPart) {
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        plat::DialogSpec dialog;
        dialog.width = 260;
        dialog.height = 160;
        auto host = plat::DialogHost::create(nullptr, dialog);
        plat::ControlSpec spec;
        spec.kind = plat::ControlKind::Progress;
        spec.id = 1;
        spec.vertical = vertical;
        spec.rect = vertical ? plat::Rect{8, 8, 17, 120} : plat::Rect{8, 8, 203, 17};
        plat::Control& bar = host->addControl(spec);
        host->setVisible(true);
        plat::processPendingEvents();
        QWidget* box = plat::qtWidget(bar);
        const QPalette::ColorGroup group = box->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        const plat::ProgressColours colours{box->palette().color(group, QPalette::Base),
                                            box->palette().color(group, QPalette::Window),
                                            box->palette().color(group, QPalette::Highlight)};
        const QRect at(box->mapTo(box->window(), QPoint(0, 0)), box->size());
        for (int position : {0, 1, 2, 3, 50, 98, 99, 100, 4, 60, 0}) {
            SCOPED_TRACE(position);
            bar.setPosition(position);
            plat::paintWindowNow(bar);
            const QImage shown = box->window()->grab().toImage().copy(at).convertToFormat(QImage::Format_RGB32);
            QImage drawn = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            {
                QPainter p(&drawn);
                const int length = qRound((vertical ? at.height() : at.width()) * position / 100.0);
                plat::drawProgressFace(p, drawn.rect(), length, vertical, colours);
            }
            EXPECT_TRUE(drawn.convertToFormat(QImage::Format_RGB32) == shown);
        }
    }
}

TEST(DialogWindow, TabsInAnEditOrAListGoOnAtTheTabStops) {
    std::unique_ptr<plat::DialogHost> host;
    plat::ControlSpec spec;
    spec.kind = plat::ControlKind::MultiLineEdit;
    plat::Control& edit = shownControl(host, spec);
    auto* plain = plat::qtWidget(edit)->findChild<QPlainTextEdit*>();
    ASSERT_NE(plain, nullptr);
    edit.setTabStops({40});
    EXPECT_EQ(plain->document()->defaultTextOption().tabStopDistance(), 40);
    edit.setTabStops({30, 90});
    ASSERT_EQ(plain->document()->defaultTextOption().tabs().size(), 2);
    EXPECT_EQ(plain->document()->defaultTextOption().tabs()[1].position, 90);

    // A list item "x<tab>x": its second letter starts at the stop, nothing between.
    std::unique_ptr<plat::DialogHost> listHost;
    spec.kind = plat::ControlKind::ListBox;
    plat::Control& list = shownControl(listHost, spec);
    list.setItems({"x\tx"});
    list.setTabStops({120});
    plat::processPendingEvents();
    auto* view = plat::qtWidget(list)->findChild<QListWidget*>();
    ASSERT_NE(view, nullptr);
    const QRect item = view->visualItemRect(view->item(0));
    const QImage shown = view->viewport()->grab().toImage();
    std::vector<int> inked;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = item.top(); y <= item.bottom(); ++y)
            if (qGray(shown.pixel(x, y)) < 100) {
                inked.push_back(x);
                break;
            }
    ASSERT_FALSE(inked.empty());
    EXPECT_LT(inked.front(), 20);
    const auto second = std::find_if(inked.begin(), inked.end(), [](int x) { return x >= 20; });
    ASSERT_NE(second, inked.end());
    EXPECT_GE(*second, 120);
    EXPECT_LT(*second, 130);
}

// An edit's selection set while another control has the focus is not shown there (a computed
// field refreshed beside the one being typed in); it is when the focus comes to the edit.
TEST(DialogWindow, AnEditShowsItsSelectionOnlyWithTheFocus) {
    auto [host, typed, computed] = twoEdits();
    host->setVisible(true);
    host->activate();
    plat::processPendingEvents();
    typed.focusInput();
    plat::processPendingEvents();
    auto* line = plat::qtWidget(computed)->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    computed.setText("2.2000");
    computed.setTextSelection(0, 6);
    EXPECT_FALSE(line->hasSelectedText());
    computed.focusInput();
    plat::processPendingEvents();
    EXPECT_EQ(line->selectedText().toStdString(), "2.2000");
    // With the focus the selection shows at once.
    computed.setTextSelection(2, 4);
    EXPECT_EQ(line->selectedText().toStdString(), "20");
}

// A control losing the focus tells where it went: to a control of its dialog (x 1 and its id,
// y 0 within its window), for a moment only (y 1, and y 1 again as it comes back: a popup while
// it is open, a window that takes no input activated), out of the program's windows (y 2) or to
// another window of the program (y 3). The window that holds the focus itself knows it.
TEST(DialogWindow, AControlLosingTheFocusTellsWhereItWent) {
    auto [host, left, next] = twoEdits();
    std::vector<plat::Event> seen;
    left.setHandler([&seen](plat::Widget&, const plat::Event& e) {
        if (e.kind == plat::EventKind::FocusOut || e.kind == plat::EventKind::FocusIn) seen.push_back(e);
    });
    std::vector<plat::EventKind> ignored;
    auto other = popup(ignored);
    other->setVisible(true);
    host->setVisible(true);
    const auto focusLeft = [&] {
        QApplication::setActiveWindow(plat::qtWidget(*host));
        left.focusInput();
        plat::processPendingEvents();
        seen.clear();
    };
    struct Gone {
        int x, id, y;
    };
    const auto gone = [&seen]() -> Gone {
        for (const plat::Event& e : seen)
            if (e.kind == plat::EventKind::FocusOut) return {e.x, e.id, e.y};
        return {-1, -1, -1};
    };
    focusLeft();
    next.focusInput();
    plat::processPendingEvents();
    EXPECT_EQ(gone().x, 1);
    EXPECT_EQ(gone().id, 2);
    EXPECT_EQ(gone().y, 0);

    focusLeft();
    QApplication::setActiveWindow(plat::qtWidget(*other));
    plat::processPendingEvents();
    EXPECT_EQ(gone().x, 0);
    EXPECT_EQ(gone().y, 3);
    EXPECT_TRUE(other->hasFocusItself());  // no control in it takes the focus
    EXPECT_FALSE(host->hasFocusItself());

    focusLeft();
    QApplication::setActiveWindow(nullptr);
    plat::processPendingEvents();
    EXPECT_EQ(gone().y, 2);
    EXPECT_FALSE(other->hasFocusItself());

    focusLeft();
    plat::setInputBlocked(*other, true);
    QApplication::setActiveWindow(plat::qtWidget(*other));
    QApplication::setActiveWindow(plat::qtWidget(*host));  // handed back
    plat::processPendingEvents();
    plat::setInputBlocked(*other, false);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].y, 1);
    EXPECT_EQ(seen[1].kind, plat::EventKind::FocusIn);
    EXPECT_EQ(seen[1].y, 1);

    // The same when the window that takes no input gives the focus to a widget of its own as it
    // is activated (a main window does), before the window system hands the activation back.
    focusLeft();
    plat::setInputBlocked(*other, true);
    other->setHandler([&other](plat::Widget&, const plat::Event& e) {
        if (e.kind == plat::EventKind::Activate) other->setFocus();
    });
    QApplication::setActiveWindow(plat::qtWidget(*other));
    QApplication::setActiveWindow(plat::qtWidget(*host));
    plat::processPendingEvents();
    other->setHandler([&ignored](plat::Widget&, const plat::Event& e) { ignored.push_back(e.kind); });
    plat::setInputBlocked(*other, false);
    ASSERT_FALSE(seen.empty());
    for (const plat::Event& e : seen) EXPECT_EQ(e.y, 1);
    EXPECT_EQ(seen.back().kind, plat::EventKind::FocusIn);

    focusLeft();
    EXPECT_TRUE(left.hasFocusItself());
    EXPECT_FALSE(host->hasFocusItself());
    QWidget* line = QApplication::focusWidget();
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason), in(QEvent::FocusIn, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(line, &out);
    QCoreApplication::sendEvent(line, &in);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].y, 1);
    EXPECT_EQ(seen[1].kind, plat::EventKind::FocusIn);
    EXPECT_EQ(seen[1].y, 1);

    // A window being hidden is no longer visible to what its going focus tells on the way.
    focusLeft();
    bool visibleAtLeave = true;
    left.setHandler([&](plat::Widget&, const plat::Event& e) {
        if (e.kind == plat::EventKind::FocusOut) visibleAtLeave = host->isVisible() || left.isVisible();
    });
    host->setVisible(false);
    plat::processPendingEvents();
    EXPECT_FALSE(visibleAtLeave);
}

// A dialog embedded in another goes directly above a sibling in the stacking order, under the
// siblings that were above it; above all of them when the other is no sibling.
TEST(DialogWindow, AnEmbeddedDialogStacksDirectlyAboveASibling) {
    std::vector<plat::EventKind> seen;
    auto outer = popup(seen);
    plat::ControlSpec c;
    c.kind = plat::ControlKind::Edit;
    std::vector<plat::Control*> fields;
    for (int id = 1; id <= 3; ++id) {
        c.id = id;
        c.rect = {5, 5 + 25 * id, 80, 20};
        fields.push_back(&outer->addControl(c));
    }
    auto inner = popup(seen);
    inner->embed(*outer);
    auto elsewhere = popup(seen);
    const auto order = [&] {
        std::vector<QWidget*> widgets;
        for (QObject* o : plat::qtWidget(*outer)->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) widgets.push_back(w);
        return widgets;
    };
    QWidget* a = plat::qtWidget(*fields[0]);
    QWidget* b = plat::qtWidget(*fields[1]);
    QWidget* c3 = plat::qtWidget(*fields[2]);
    QWidget* page = plat::qtWidget(*inner);
    inner->stackAbove(*fields[0]);
    EXPECT_EQ(order(), (std::vector<QWidget*>{a, page, b, c3}));
    inner->stackAbove(*fields[1]);
    EXPECT_EQ(order(), (std::vector<QWidget*>{a, b, page, c3}));
    inner->stackAbove(*fields[2]);
    EXPECT_EQ(order(), (std::vector<QWidget*>{a, b, c3, page}));
    inner->stackAbove(*fields[0]);
    inner->stackAbove(*elsewhere);
    EXPECT_EQ(order(), (std::vector<QWidget*>{a, b, c3, page}));
}

}  // namespace
