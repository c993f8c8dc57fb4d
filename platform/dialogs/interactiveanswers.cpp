// InteractiveAnswers (answers.h): the system dialogs (message boxes, file, folder, colour, font, printer dialogs) shown to the user.
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <filesystem>

#include "platform/dialogs/answers.h"
#include "platform/dialogs/dialogowner.h"
#include "platform/dialogs/dialogplace.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/printers.h"
#include "platform/qt/qtfiledialog.h"
#include "platform/qt/qtfonts.h"
#include "platform/qt/qtmenus.h"
#include "platform/qt/qttext.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

namespace fs = std::filesystem;

InteractiveAnswers interactive;
// Not owned: whoever installs a source must keep it alive until another one or null is set. Null
// selects the interactive dialogs.
AnswerSource* installed = nullptr;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The dialogs the toolkit places go where it asked.
int run(QDialog& d) {
    // The size is settled before the move, and both come before exec shows the dialog. Without a
    // place asked for, Qt positions the dialog itself.
    if (const std::optional<Point> at = dialogPlace()) {
        d.adjustSize();
        d.move(at->x, at->y);
    }
    return d.exec();
}

// Colours are plain integers with red in the lowest byte, then green, then blue. 33023 is
// 0x0080FF, which gives red 255, green 128, blue 0; pack turns it back as 255 + 256 * 128 + 0 =
// 33023.
QColor unpack(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
int pack(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

// One QPrinter serves both the print and the page-setup dialog and lives until the program ends,
// so settings carry over from call to call. Callers therefore set orientation and copies anew each
// time. An empty name means the default target.
QPrinter& printer(const std::string& name) {
    static QPrinter p(QPrinter::HighResolution);
    const std::string chosen = name.empty() ? defaultPrintTarget() : name;
    if (isPdfPrinter(chosen)) {
        p.setOutputFormat(QPrinter::PdfFormat);
        // A PDF target can be named by its file, such as "out.pdf", and the name then becomes the
        // output file. The length test keeps a bare ".pdf" from being taken as one.
        if (chosen.size() > 4 && chosen.ends_with(".pdf")) p.setOutputFileName(qs(chosen));
    } else {
        p.setPrinterName(qs(chosen));
    }
    return p;
}

// The name the toolkit keeps for the printer chosen: the PDF printer by its file when it has one.
std::string printerNameOf(const QPrinter& p) {
    // This reverses the naming in printer(), so a returned name can be passed in again with the
    // next request.
    if (p.outputFormat() == QPrinter::NativeFormat) return p.printerName().toStdString();
    return p.outputFileName().isEmpty() ? std::string(kPdfPrinterName) : p.outputFileName().toStdString();
}

// A folder dialog that returns a folder that does not exist as well: the toolkit decides what
// becomes of it (it may offer to create it).
class FolderDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    // In directory mode QFileDialog::accept complains about a missing folder and stays open.
    // Calling QDialog::accept directly skips that check and closes the dialog with the typed path
    // still selected.
    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty() && !QFileInfo::exists(chosen.first())) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

}  // namespace

// Looked up on each call, so a source set later takes effect with the next question.
AnswerSource& answers() { return installed ? *installed : interactive; }
void setAnswerSource(AnswerSource* source) { installed = source; }

int InteractiveAnswers::messageBox(const MessageBoxRequest& r) {
    QMessageBox box(systemDialogOwner());
    box.setWindowTitle(qtText(r.title));
    box.setText(qtText(r.text));
    switch (r.icon) {
        case MessageIcon::Stop: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::None: break;
    }
    // Pairs the ids of the request with Qt's buttons and is read in both directions: to add the
    // buttons, and to turn the clicked one back into an id. An id without an entry here adds no
    // button.
    struct Named { int id; QMessageBox::StandardButton qt; };
    const Named names[] = {{ButtonOk, QMessageBox::Ok}, {ButtonCancel, QMessageBox::Cancel},
                           {ButtonAbort, QMessageBox::Abort}, {ButtonRetry, QMessageBox::Retry},
                           {ButtonIgnore, QMessageBox::Ignore}, {ButtonYes, QMessageBox::Yes},
                           {ButtonNo, QMessageBox::No}};
    for (int b : r.buttons)
        for (const auto& n : names)
            if (n.id == b) {
                QPushButton* button = box.addButton(n.qt);
                if (b == r.defaultButton) box.setDefaultButton(button);
            }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& n : names)
        if (clicked && box.standardButton(clicked) == n.qt) return n.id;
    // Closed without a button (Escape, the close box): the cancelling answer.
    if (const int b = cancellingButton(r.buttons)) return b;
    // Reached when no button was clicked and the request has no cancelling button either.
    return ButtonOk;
}

FileAnswer InteractiveAnswers::selectFile(const FileRequest& r) {
    FileDialog d(systemDialogOwner(), r);
    FileAnswer a = cancelledAnswer(r);
    if (d.exec() != QDialog::Accepted) return a;
    a.confirmed = true;
    const int chosen = d.chosenFilter();
    // The dialog counts filters from 0 with a negative value for none, while the answer counts
    // from 1. Without a chosen filter the index from cancelledAnswer stays.
    if (chosen >= 0) a.filterIndex = chosen + 1;
    for (std::string path : d.chosenPaths()) {
        if (r.addFilterSuffix && chosen >= 0 && fs::path(path).extension().empty()) {
            const std::string& patterns = r.filters[static_cast<std::size_t>(chosen)].second;
            const std::string first = patterns.substr(0, patterns.find(';'));
            // Only a plain first pattern gives a suffix. With "*.txt;*.log" the first pattern is
            // "*.txt", so "notes" becomes "notes.txt". "*.*" has a second star and "*." has
            // nothing after the dot, so both leave the path as it is.
            if (first.starts_with("*.") && first.size() > 2 && first.find('*', 1) == std::string::npos) path += first.substr(1);
        }
        a.paths.push_back(path);
    }
    return a;
}

ColourAnswer InteractiveAnswers::selectColour(const ColourRequest& r) {
    // Custom colours are static in QColorDialog and shared by the whole program, so they are set
    // before the dialog is built. Slots beyond the request keep what they held.
    for (int i = 0; i < static_cast<int>(r.custom.size()) && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, unpack(r.custom[static_cast<std::size_t>(i)]));
    QColorDialog d(unpack(r.colour), systemDialogOwner());
    d.setWindowTitle(qtText(r.title));
    d.setOption(QColorDialog::DontUseNativeDialog);
    ColourAnswer a = cancelledAnswer(r);
    if (run(d) != QDialog::Accepted) return a;
    a.confirmed = true;
    a.colour = pack(d.selectedColor());
    // The answer prepared for cancelling may already hold colours, so it is emptied before the
    // dialog's slots, at most 16, are read back.
    a.custom.clear();
    for (int i = 0; i < QColorDialog::customCount() && i < 16; ++i) a.custom.push_back(pack(QColorDialog::customColor(i)));
    return a;
}

FontAnswer InteractiveAnswers::selectFont(const FontRequest& r) {
    FontSpec spec;
    spec.face = r.face;
    spec.pointSize = r.pointSize;
    spec.weight = r.bold ? 700 : 400;
    spec.italic = r.italic;
    QFont initial = qtFont(spec);
    // The size and the underline are set on the QFont itself; the spec above is given no
    // underline.
    initial.setPointSize(r.pointSize);
    initial.setUnderline(r.underline);
    QFontDialog d(initial, systemDialogOwner());
    d.setWindowTitle(qtText(r.title));
    d.setOption(QFontDialog::DontUseNativeDialog);
    // A font that starts without underline must not gain one, so the box is disabled. It is found
    // by its label with the mnemonic mark removed, which needs Qt's own dialog, since a native one
    // has no such child widgets.
    if (r.underlineOnlyRemoved && !r.underline)
        for (QCheckBox* box : d.findChildren<QCheckBox*>())
            if (box->text().remove('&') == "Underline") box->setEnabled(false);
    FontAnswer a = cancelledAnswer(r);
    if (run(d) != QDialog::Accepted) return a;
    const QFont f = d.selectedFont();
    a.confirmed = true;
    a.face = f.family().toStdString();
    // QFont reports -1 when its size is set in pixels; the requested size then stands.
    a.pointSize = f.pointSize() > 0 ? f.pointSize() : r.pointSize;
    a.bold = f.bold();
    a.italic = f.italic();
    a.underline = f.underline();
    return a;
}

FolderAnswer InteractiveAnswers::selectFolder(const FolderRequest& r) {
    FolderDialog d(systemDialogOwner(), qtText(r.title));
    d.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::Directory);
    // The folder passed in is the one selected, shown among its neighbours.
    if (!r.directory.empty()) {
        const QFileInfo folder(qs(r.directory));
        // For "/home/docs" the dialog opens "/home" and selects "docs".
        d.setDirectory(folder.absolutePath());
        d.selectFile(folder.fileName());
    }
    if (run(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return cancelledAnswer(r);
    return FolderAnswer{true, d.selectedFiles().first().toStdString()};
}

PrintAnswer InteractiveAnswers::choosePrinter(const PrintRequest& r) {
    QPrinter& p = printer(r.printer);
    p.setPageOrientation(r.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // At least one copy is asked for, even when the request says 0. The dialog writes its result
    // into p, so the answer is read from there and not from d.
    p.setCopyCount(std::max(1, r.copies));
    QPrintDialog d(&p, systemDialogOwner());
    PrintAnswer a = cancelledAnswer(r);
    if (run(d) != QDialog::Accepted) return a;
    a.confirmed = true;
    a.printer = printerNameOf(p);
    a.orientation = p.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
    a.copies = p.copyCount();
    return a;
}

PageSetupAnswer InteractiveAnswers::setUpPage(const PageSetupRequest& r) {
    QPrinter& p = printer(r.printer);
    // Paper and margins travel in hundredths of a millimetre: 21000 becomes 210.0 mm here.
    const QPageSize size(QSizeF(r.paperWidth / 100.0, r.paperHeight / 100.0), QPageSize::Millimeter);
    p.setPageLayout(QPageLayout(size, r.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(r.left / 100.0, r.top / 100.0, r.right / 100.0, r.bottom / 100.0),
                                QPageLayout::Millimeter));
    p.setCopyCount(std::max(1, r.copies));
    QPageSetupDialog d(&p, systemDialogOwner());
    PageSetupAnswer a = cancelledAnswer(r);
    if (d.exec() != QDialog::Accepted) return a;
    const QPageLayout l = p.pageLayout();
    // The page size is the sheet before orientation is applied, so A4 turned to landscape still
    // gives 21000 by 29700, with orientation 1. The products are rounded because a conversion
    // through floating point may fall just short of the whole number.
    const QSizeF paper = l.pageSize().size(QPageSize::Millimeter);
    const QMarginsF m = l.margins(QPageLayout::Millimeter);
    a.confirmed = true;
    a.printer = printerNameOf(p);
    a.paperWidth = qRound(paper.width() * 100);
    a.paperHeight = qRound(paper.height() * 100);
    a.left = qRound(m.left() * 100);
    a.top = qRound(m.top() * 100);
    a.right = qRound(m.right() * 100);
    a.bottom = qRound(m.bottom() * 100);
    a.orientation = l.orientation() == QPageLayout::Landscape ? 1 : 0;
    a.copies = p.copyCount();
    return a;
}

int InteractiveAnswers::trackMenu(const MenuRequest& r) {
    if (!r.menu) return 0;
    // exec runs the menu's own loop; the command comes back as the call's answer.
    const QAction* chosen = qtMenu(*r.menu)->exec(QPoint(r.x, r.y));
    // Null means the menu was dismissed, and an action with a submenu is no command; both give 0.
    return chosen && !chosen->menu() ? commandOf(chosen) : 0;
}

}  // namespace plat
