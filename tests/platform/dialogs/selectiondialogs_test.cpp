// The real selection dialogs, with a timer playing the user: what the file dialog lists, where
// the placed dialogs go; the cursors of widgets; what the PDF printer tells about itself.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/dialogs/answers.h"
#include "platform/dialogs/dialogplace.h"
#include "platform/drawing/printers.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/cursor.h"
#include "resources/resources.h"
#include "tests/harness/guiharness.h"

namespace {

// Runs the action on the first modal dialog of type D that appears.
template <class D>
void whenShown(std::function<void(D&)> action) {
    QTimer::singleShot(10, [action] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            action(*d);
            return;
        }
        whenShown<D>(action);
    });
}

// The enabled files the dialog's list shows once its folder has been read (a bounded number of
// looks, not a time).
void whenListed(QFileDialog& d, int looksLeft, std::function<void(const std::set<std::string>&)> done) {
    auto* model = d.findChild<QFileSystemModel*>();
    std::set<std::string> names;
    if (model) {
        const QModelIndex root = model->index(d.directory().absolutePath());
        for (int i = 0; i < model->rowCount(root); ++i) {
            const QModelIndex item = model->index(i, 0, root);
            if (model->flags(item) & Qt::ItemIsEnabled) names.insert(model->fileName(item).toStdString());
        }
    }
    if ((names.empty() || (model && model->canFetchMore(model->index(d.directory().absolutePath())))) && looksLeft > 0) {
        QTimer::singleShot(10, &d, [&d, looksLeft, done] { whenListed(d, looksLeft - 1, done); });
        return;
    }
    done(names);
}

TEST(SelectionDialogs, FilterPatternsMatchRegardlessOfCase) {
    const std::filesystem::path dir = std::filesystem::path(harness::testDirectory()) / "pictures";
    std::filesystem::create_directory(dir);
    for (const char* name : {"ResultCopy.bmp", "plan.BMP", "notes.txt"}) std::ofstream(dir / name) << "x";
    plat::FileRequest r;
    r.title = "Save BMP File for Analysis Results";
    r.filters = {{"BMP File", "*.BMP"}};
    r.directory = dir.string();
    r.save = true;
    std::set<std::string> listed;
    std::string title;
    whenShown<QFileDialog>([&](QFileDialog& d) {
        title = d.windowTitle().toStdString();
        whenListed(d, 300, [&](const std::set<std::string>& names) {
            listed = names;
            d.reject();
        });
    });
    const plat::FileAnswer a = plat::InteractiveAnswers().selectFile(r);
    EXPECT_FALSE(a.confirmed);
    EXPECT_EQ(title, r.title);
    EXPECT_EQ(listed, (std::set<std::string>{"ResultCopy.bmp", "plan.BMP"}));
}

// A description that names its patterns already is not followed by them a second time.
TEST(SelectionDialogs, EachFilterNamesItsPatternsOnce) {
    plat::FileRequest r;
    r.title = "Save As";
    r.filters = {{"Rich Text Files (*.RTF)", "*.RTF"}, {"Text Files (*.TXT)", "*.TXT"}, {"BMP File", "*.BMP"},
                 {"Pictures (*.png)", "*.PNG;*.JPG"}};
    r.save = true;
    QStringList shown;
    whenShown<QFileDialog>([&](QFileDialog& d) {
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
    bool shownWhenLong = false, saveGreyed = false, shownWhenShort = true;
    std::string said;
    whenShown<QFileDialog>([&](QFileDialog& d) {
        auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
        auto* note = d.findChild<QLabel*>("nameTooLong");
        ASSERT_TRUE(edit && note);
        edit->setText(QString(260, 'a') + ".txt");
        shownWhenLong = note->isVisible();
        said = note->text().toStdString();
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
        edit->setText("results");
        Q_EMIT edit->textEdited(edit->text());  // as typing it does
        QMetaObject::invokeMethod(&d, "accept");  // as the Choose button does
    });
    const plat::FolderAnswer a = plat::InteractiveAnswers().selectFolder(plat::FolderRequest{"Select Directory", dir.string()});
    EXPECT_EQ(shown, "jobs");
    ASSERT_TRUE(a.confirmed);
    EXPECT_EQ(a.directory, (dir.parent_path() / "results").string());
}

TEST(SelectionDialogs, PlacedDialogsGoWhereTheToolkitSays) {
    plat::setDialogPlace(plat::Point{140, 90});
    QPoint at;
    std::string title;
    whenShown<QColorDialog>([&](QColorDialog& d) {
        at = d.pos();
        title = d.windowTitle().toStdString();
        d.setCurrentColor(QColor(0x10, 0x20, 0x30));
        d.accept();
    });
    plat::ColourRequest r;
    r.title = "Soil Layer Color";
    r.colour = 0x0000FF;
    r.custom.assign(16, 0x00FF00);
    const plat::ColourAnswer a = plat::InteractiveAnswers().selectColour(r);
    plat::setDialogPlace(std::nullopt);
    EXPECT_EQ(at, QPoint(140, 90));
    EXPECT_EQ(title, "Soil Layer Color");
    ASSERT_TRUE(a.confirmed);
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
        bool enabled = !c.boxEnabled, ticked = !c.underline;
        whenShown<QFontDialog>([&](QFontDialog& d) {
            for (QCheckBox* box : d.findChildren<QCheckBox*>())
                if (box->text().remove('&') == "Underline") {
                    enabled = box->isEnabled();
                    ticked = box->isChecked();
                }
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
    const Qt::CursorShape expected[] = {
        Qt::ArrowCursor,   Qt::WaitCursor,     Qt::BusyCursor,      Qt::CrossCursor,    Qt::IBeamCursor,
        Qt::ForbiddenCursor, Qt::SizeAllCursor, Qt::SizeVerCursor,  Qt::SizeHorCursor,  Qt::SizeBDiagCursor,
        Qt::SizeFDiagCursor, Qt::UpArrowCursor, Qt::PointingHandCursor, Qt::WhatsThisCursor};
    for (int shape = 0; shape < plat::kSystemCursorCount; ++shape) {
        plat::setWidgetCursor(w, shape);
        EXPECT_EQ(q.cursor().shape(), expected[shape]) << shape;
        EXPECT_EQ(plat::widgetCursor(w), shape);
    }
    plat::setWidgetCursor(w, 2047, res::findCursor(2047));
    EXPECT_EQ(q.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(q.cursor().hotSpot(), QPoint(16, 16));
    EXPECT_EQ(plat::widgetCursor(w), 2047);
    plat::setWidgetCursor(w, -1);
    EXPECT_EQ(q.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(plat::widgetCursor(w), -1);
}

TEST(Printers, ThePdfPrinterPrintsTheWholePageInColour) {
    const std::string file = harness::testDirectory() + "/report.pdf";
    EXPECT_TRUE(plat::isPdfPrinter(file));
    EXPECT_TRUE(plat::isPdfPrinter(plat::kPdfPrinterName));
    EXPECT_FALSE(plat::defaultPrintTarget().empty());
    plat::PrinterMetrics m;
    ASSERT_TRUE(plat::printerMetrics(file, m));
    EXPECT_GE(m.dpiX, 300);
    EXPECT_EQ(m.dpiX, m.dpiY);
    EXPECT_EQ(m.offsetX, 0);
    EXPECT_EQ(m.printableWidth, m.physicalWidth);
    EXPECT_EQ(m.physicalWidth, qRound(210 / 25.4 * m.dpiX));  // A4
    EXPECT_EQ(m.colours, 16777216);
    const plat::PaperSize a4 = plat::defaultPaper(file);
    EXPECT_EQ(a4.number, 9);
    EXPECT_EQ(a4.width, 2100);
    EXPECT_EQ(plat::paperOfNumber(file, 5).height, 3556);  // Legal, 14 in
    EXPECT_EQ(plat::paperOfNumber(file, 5000).number, 9);  // an unknown code: the default paper
}

}  // namespace
