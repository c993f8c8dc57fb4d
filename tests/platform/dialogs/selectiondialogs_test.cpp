// The real selection dialogs, with a timer playing the user: what the file dialog lists, where
// the placed dialogs go; the cursors of widgets; what the PDF printer tells about itself.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/dialogs/answers.h"
#include "platform/dialogs/dialogplace.h"
#include "platform/drawing/printers.h"
#include "platform/qt/qtfiledialog.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/cursor.h"
#include "resources/resources.h"
#include "tests/harness/guiharness.h"

namespace {

// Runs the action on the first modal dialog of type D that appears.
template <class D>
void whenShown(std::function<void(D&)> action) {
    // The select calls below do not return until their dialog closes, so this must be armed before
    // them: the timer then fires inside the dialog's own event loop. The action is copied into the
    // lambda, but what it captures by reference has to outlive the dialog, as the locals of each
    // test do.
    QTimer::singleShot(10, [action] {
        // With no modal widget, or one of another type, the cast gives null and the wait starts
        // again for another 10 ms.
        if (auto* d = dynamic_cast<D*>(QApplication::activeModalWidget())) {
            action(*d);
            return;
        }
        whenShown<D>(action);
    });
}

TEST(SelectionDialogs, FilterPatternsMatchRegardlessOfCase) {
    const std::filesystem::path dir = std::filesystem::path(harness::testDirectory()) / "pictures";
    std::filesystem::create_directory(dir);
    // Two names differ from each other in the case of their ending, and the third has another
    // ending, so the test sees both what the filter takes and what it leaves out.
    for (const char* name : {"ResultCopy.bmp", "plan.BMP", "notes.txt"}) std::ofstream(dir / name) << "x";
    plat::FileRequest r;
    r.title = "Save BMP File for Analysis Results";
    r.filters = {{"BMP File", "*.BMP"}};
    r.directory = dir.string();
    r.save = true;
    // A set, because the order of the listing does not matter here, only which names are in it.
    std::set<std::string> listed;
    std::string title;
    whenShown<plat::FileDialog>([&](plat::FileDialog& d) {
        title = d.windowTitle().toStdString();
        for (const QString& name : d.listedNames()) listed.insert(name.toStdString());
        d.reject();
    });
    const plat::FileAnswer a = plat::InteractiveAnswers().selectFile(r);
    EXPECT_FALSE(a.confirmed);
    EXPECT_EQ(title, r.title);
    EXPECT_EQ(listed, (std::set<std::string>{"ResultCopy.bmp", "plan.BMP"}));
}

// Names of one-byte letters, which the system's listing leaves out, are listed and proposed as
// every window shows them; a name chosen or typed as shown is handed back as the file's own bytes.
TEST(SelectionDialogs, NamesOfOneByteLettersAreListedAsShownAndHandedBackAsTheirBytes) {
    // E9 and F4 are é and ô as single Latin-1 bytes and are not valid UTF-8 here; the folder's
    // name has them too, not only the files'. A hex escape swallows every hex digit after it, so a
    // letter from a to f straight after one would change the name.
    const std::filesystem::path dir = std::filesystem::path(harness::testDirectory()) / "d\xE9p\xF4ts";
    std::filesystem::create_directory(dir);
    for (const char* name : {"caf\xE9.grp", "d\xE9p\xF4t.grp", "quai.grp", "caf\xE9.txt"}) std::ofstream(dir / name) << "x";
    plat::FileRequest r;
    r.title = "Input File for Pile Group Analysis";
    r.filters = {{"Vellisont File", "*.grp"}};
    // No directory is set: the full path in the name has to bring the dialog to the folder and
    // leave only the last part as the proposal.
    r.name = (dir / "caf\xE9.grp").string();
    struct Case {
        const char* how;
        std::function<void(plat::FileDialog&)> choose;
        std::string chosen;
    };
    // Each row is one way of choosing, with the bytes it must give back. QFileDialog's accept is
    // protected, so the rows call it by name through the meta-object.
    const std::vector<Case> cases = {
        {"the name proposed", [](plat::FileDialog& d) { QMetaObject::invokeMethod(&d, "accept"); }, "caf\xE9.grp"},
        {"typed as shown",
         [](plat::FileDialog& d) {
             d.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromUtf8("d\u00e9p\u00f4t.grp"));
             QMetaObject::invokeMethod(&d, "accept");
         },
         "d\xE9p\xF4t.grp"},
        {"double-clicked in the list",
         [](plat::FileDialog& d) {
             auto* list = d.findChild<QListWidget*>("listView");
             // Only the signal is raised and accept is not called, so activating an item has to
             // confirm the dialog by itself.
             Q_EMIT list->itemActivated(list->findItems(QString::fromUtf8("d\u00e9p\u00f4t.grp"), Qt::MatchExactly).value(0));
         },
         "d\xE9p\xF4t.grp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QString folder, proposed;
        QStringList listed;
        // Folder, list and proposal are read before the choice is made, since choosing closes the
        // dialog and may change the name field.
        whenShown<plat::FileDialog>([&](plat::FileDialog& d) {
            folder = d.folderShown();
            listed = d.listedNames();
            proposed = d.findChild<QLineEdit*>("fileNameEdit")->text();
            c.choose(d);
        });
        const plat::FileAnswer a = plat::InteractiveAnswers().selectFile(r);
        EXPECT_TRUE(folder.endsWith(QString::fromUtf8("/d\u00e9p\u00f4ts"))) << folder.toStdString();
        // The .txt file is filtered out, and the list is compared in order, unlike the set in the
        // test above.
        EXPECT_EQ(listed, (QStringList{QString::fromUtf8("caf\u00e9.grp"), QString::fromUtf8("d\u00e9p\u00f4t.grp"), "quai.grp"}));
        EXPECT_EQ(proposed, QString::fromUtf8("caf\u00e9.grp"));
        ASSERT_TRUE(a.confirmed);
        // Exactly one path, with the one-byte letters of both folder and file intact, although the
        // dialog showed and took Unicode text.
        EXPECT_EQ(a.paths, std::vector<std::string>{(dir / c.chosen).string()});
    }
}

// A description that names its patterns already is not followed by them a second time.
TEST(SelectionDialogs, EachFilterNamesItsPatternsOnce) {
    plat::FileRequest r;
    r.title = "Save As";
    // The first two descriptions already hold their patterns and stay as they are, while "BMP
    // File" gains "(*.BMP)". The last names only *.png but filters on two patterns, so the full
    // list is added, its semicolon turned into a space.
    r.filters = {{"Rich Text Files (*.RTF)", "*.RTF"}, {"Text Files (*.TXT)", "*.TXT"}, {"BMP File", "*.BMP"},
                 {"Pictures (*.png)", "*.PNG;*.JPG"}};
    r.save = true;
    QStringList shown;
    whenShown<plat::FileDialog>([&](plat::FileDialog& d) {
        shown = d.nameFilters();
        d.reject();
    });
    plat::InteractiveAnswers().selectFile(r);
    EXPECT_EQ(shown, (QStringList{"Rich Text Files (*.RTF)", "Text Files (*.TXT)", "BMP File (*.BMP)",
                                  "Pictures (*.png) (*.PNG *.JPG)"}));
}

// A name longer than the file system takes greys the Save button; a line says why, and goes
// with the name.
TEST(SelectionDialogs, ANameTooLongForTheSystemIsSaidToBe) {
    plat::FileRequest r;
    r.title = "Save As";
    r.filters = {{"Text Files (*.TXT)", "*.TXT"}};
    r.directory = harness::testDirectory();
    r.save = true;
    // Each flag starts at the value that fails its check, so an action that never reached the
    // reading cannot pass.
    bool shownWhenLong = false, saveGreyed = false, shownWhenShort = true;
    std::string said;
    whenShown<plat::FileDialog>([&](plat::FileDialog& d) {
        auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
        auto* note = d.findChild<QLabel*>("nameTooLong");
        ASSERT_TRUE(edit && note);
        // 260 letters and ".txt" make 264 bytes, over the 255 that the note has to mention.
        edit->setText(QString(260, 'a') + ".txt");
        shownWhenLong = note->isVisible();
        said = note->text().toStdString();
        // The button is found by its label with the mnemonic mark dropped, so "&Save" and "Save"
        // both match.
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text().remove('&') == "Save") saveGreyed = !b->isEnabled();
        edit->setText("report.txt");
        shownWhenShort = note->isVisible();
        d.reject();
    });
    plat::InteractiveAnswers().selectFile(r);
    EXPECT_TRUE(saveGreyed);
    EXPECT_TRUE(shownWhenLong);
    EXPECT_NE(said.find("too long for the system"), std::string::npos) << said;
    EXPECT_NE(said.find("255"), std::string::npos) << said;
    EXPECT_FALSE(shownWhenShort);
}

TEST(SelectionDialogs, TheFolderDialogShowsTheFolderAndReturnsOneThatDoesNotExist) {
    const std::filesystem::path dir = std::filesystem::path(harness::testDirectory()) / "jobs";
    std::filesystem::create_directory(dir);
    std::string shown;
    whenShown<QFileDialog>([&](QFileDialog& d) {
        auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        shown = edit->text().toStdString();
        // The user clicks off the folder selected and types another name.
        d.findChild<QAbstractItemView*>("listView")->clearSelection();
        // setText emits textChanged but not textEdited, which Qt keeps for the user's typing,
        // hence the signal raised by hand next.
        edit->setText("results");
        Q_EMIT edit->textEdited(edit->text());  // as typing it does
        QMetaObject::invokeMethod(&d, "accept");  // as the Choose button does
    });
    const plat::FolderAnswer a = plat::InteractiveAnswers().selectFolder(plat::FolderRequest{"Select Directory", dir.string()});
    EXPECT_EQ(shown, "jobs");
    ASSERT_TRUE(a.confirmed);
    // The name typed is taken beside "jobs", not inside it: the dialog opens on the parent folder
    // with "jobs" as its selected entry. Nothing creates "results" in this test.
    EXPECT_EQ(a.directory, (dir.parent_path() / "results").string());
}

TEST(SelectionDialogs, PlacedDialogsGoWhereTheToolkitSays) {
    // The place outlasts a single dialog, so it is cleared again below, before the first ASSERT
    // that could leave the test early.
    plat::setDialogPlace(plat::Point{140, 90});
    QPoint at;
    std::string title;
    whenShown<QColorDialog>([&](QColorDialog& d) {
        at = d.pos();
        title = d.windowTitle().toStdString();
        // Three different channel values, so that swapping red and blue would show in the result.
        d.setCurrentColor(QColor(0x10, 0x20, 0x30));
        d.accept();
    });
    plat::ColourRequest r;
    r.title = "Soil Layer Color";
    // Colours are numbers with red in the lowest byte, so this is pure red and the custom ones are
    // green.
    r.colour = 0x0000FF;
    r.custom.assign(16, 0x00FF00);
    const plat::ColourAnswer a = plat::InteractiveAnswers().selectColour(r);
    plat::setDialogPlace(std::nullopt);
    EXPECT_EQ(at, QPoint(140, 90));
    EXPECT_EQ(title, "Soil Layer Color");
    ASSERT_TRUE(a.confirmed);
    // 16 + 8192 + 3145728 = 3153936, which is 0x302010: the channels in reverse of the usual
    // RRGGBB writing.
    EXPECT_EQ(a.colour, 0x10 + 256 * 0x20 + 65536 * 0x30);
    ASSERT_EQ(a.custom.size(), 16u);
    EXPECT_EQ(a.custom[3], 0x00FF00);
}

// The editor's font dialog: it starts from the underline it is given and hands back the
// colour, for it offers none; where underlining may only be removed, a box that starts clear
// cannot be ticked.
TEST(SelectionDialogs, TheFontDialogTakesUnderlineAndMayOnlyRemoveIt) {
    struct Case {
        bool underline;
        bool boxEnabled;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        // Both start opposite to what is expected, so a dialog in which no Underline box is found
        // fails the test.
        bool enabled = !c.boxEnabled, ticked = !c.underline;
        whenShown<QFontDialog>([&](QFontDialog& d) {
            for (QCheckBox* box : d.findChildren<QCheckBox*>())
                if (box->text().remove('&') == "Underline") {
                    enabled = box->isEnabled();
                    ticked = box->isChecked();
                }
            // Accepted without touching the box, so the underline handed back must be the one
            // given.
            d.accept();
        });
        plat::FontRequest r;
        r.face = "Arial";
        r.pointSize = 12;
        r.underline = c.underline;
        r.underlineOnlyRemoved = true;
        r.colour = 0x804000;
        const plat::FontAnswer a = plat::InteractiveAnswers().selectFont(r);
        EXPECT_EQ(enabled, c.boxEnabled) << c.underline;
        EXPECT_EQ(ticked, c.underline);
        ASSERT_TRUE(a.confirmed);
        EXPECT_EQ(a.underline, c.underline);
        EXPECT_EQ(a.colour, 0x804000);
    }
}

TEST(Cursors, ShapesAreTheSystemCursorsOrTheResourceCursor) {
    QWidget q;
    plat::WrappedWidget w(&q);
    // The position in this table is the shape number, so the order matters, and kSystemCursorCount
    // must not exceed its 14 entries.
    const Qt::CursorShape expected[] = {
        Qt::ArrowCursor,   Qt::WaitCursor,     Qt::BusyCursor,      Qt::CrossCursor,    Qt::IBeamCursor,
        Qt::ForbiddenCursor, Qt::SizeAllCursor, Qt::SizeVerCursor,  Qt::SizeHorCursor,  Qt::SizeBDiagCursor,
        Qt::SizeFDiagCursor, Qt::UpArrowCursor, Qt::PointingHandCursor, Qt::WhatsThisCursor};
    for (int shape = 0; shape < plat::kSystemCursorCount; ++shape) {
        plat::setWidgetCursor(w, shape);
        EXPECT_EQ(q.cursor().shape(), expected[shape]) << shape;
        EXPECT_EQ(plat::widgetCursor(w), shape);
    }
    // Qt reports any picture cursor as BitmapCursor, so the number has to be read back through
    // widgetCursor to tell which one is set.
    plat::setWidgetCursor(w, 2047, res::findCursor(2047));
    EXPECT_EQ(q.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(q.cursor().hotSpot(), QPoint(16, 16));
    EXPECT_EQ(plat::widgetCursor(w), 2047);
    // Shape 0 shows the arrow as well, yet -1 reads back as -1: the number cannot be worked out
    // from Qt's shape alone.
    plat::setWidgetCursor(w, -1);
    EXPECT_EQ(q.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(plat::widgetCursor(w), -1);
}

TEST(Printers, ThePdfPrinterPrintsTheWholePageInColour) {
    const std::string file = harness::testDirectory() + "/report.pdf";
    // Both a path ending in .pdf and the printer's own name count as the PDF printer; the test
    // creates no such file beforehand.
    EXPECT_TRUE(plat::isPdfPrinter(file));
    EXPECT_TRUE(plat::isPdfPrinter(plat::kPdfPrinterName));
    EXPECT_FALSE(plat::defaultPrintTarget().empty());
    plat::PrinterMetrics m;
    ASSERT_TRUE(plat::printerMetrics(file, m));
    EXPECT_GE(m.dpiX, 300);
    EXPECT_EQ(m.dpiX, m.dpiY);
    EXPECT_EQ(m.offsetX, 0);
    EXPECT_EQ(m.printableWidth, m.physicalWidth);
    // A4 is 210 mm wide: at 300 dpi, for example, 210 / 25.4 * 300 = 2480.3, rounded to 2480 dots.
    EXPECT_EQ(m.physicalWidth, qRound(210 / 25.4 * m.dpiX));  // A4
    // 256 * 256 * 256, the colours of 24 bits.
    EXPECT_EQ(m.colours, 16777216);
    const plat::PaperSize a4 = plat::defaultPaper(file);
    EXPECT_EQ(a4.number, 9);
    // Paper sizes are in tenths of a millimetre, so 2100 is 210 mm, and Legal's 14 in below are
    // 355.6 mm, or 3556.
    EXPECT_EQ(a4.width, 2100);
    EXPECT_EQ(plat::paperOfNumber(file, 5).height, 3556);  // Legal, 14 in
    EXPECT_EQ(plat::paperOfNumber(file, 5000).number, 9);  // an unknown code: the default paper
}

}  // namespace
