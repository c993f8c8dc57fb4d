// InteractiveAnswers (answers.h): the system dialogs (message boxes, file, folder, colour, font, printer dialogs) shown to the user.
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <unistd.h>

#include "platform/dialogs/answers.h"
#include "platform/dialogs/dialogowner.h"
#include "platform/dialogs/dialogplace.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/printers.h"
#include "platform/qt/qtfonts.h"
#include "platform/qt/qtmenus.h"
#include "platform/qt/qttext.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

InteractiveAnswers interactive;
AnswerSource* installed = nullptr;

// The file dialog greys its button, without a word, while the name typed is longer than the
// file system takes: a line under the name says why.
void sayWhenTheNameIsTooLong(QFileDialog& d) {
    auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* grid = qobject_cast<QGridLayout*>(d.layout());
    if (!edit || !grid) return;
    auto* note = new QLabel(&d);
    note->setObjectName(QStringLiteral("nameTooLong"));
    note->setWordWrap(true);
    note->hide();
    grid->addWidget(note, grid->rowCount(), 0, 1, grid->columnCount());
    QObject::connect(edit, &QLineEdit::textChanged, note, [&d, note](const QString& text) {
        const long most = ::pathconf(QFile::encodeName(d.directory().absolutePath()).constData(), _PC_NAME_MAX);
        const QString name = text.section(QLatin1Char('/'), -1);
        note->setText(QStringLiteral("The name is too long for the system: a file name may have at most %1 "
                                     "characters.").arg(most));
        note->setVisible(most > 0 && name.size() > most);
    });
}
QString qs(const std::string& s) { return QString::fromStdString(s); }

// The dialogs the toolkit places go where it asked.
int run(QDialog& d) {
    if (const std::optional<Point> at = dialogPlace()) {
        d.adjustSize();
        d.move(at->x, at->y);
    }
    return d.exec();
}

QColor unpack(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
int pack(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

QPrinter& printer(const std::string& name) {
    static QPrinter p(QPrinter::HighResolution);
    const std::string chosen = name.empty() ? defaultPrintTarget() : name;
    if (isPdfPrinter(chosen)) {
        p.setOutputFormat(QPrinter::PdfFormat);
        if (chosen.size() > 4 && chosen.ends_with(".pdf")) p.setOutputFileName(qs(chosen));
    } else {
        p.setPrinterName(qs(chosen));
    }
    return p;
}

// The name the toolkit keeps for the printer chosen: the PDF printer by its file when it has one.
std::string printerNameOf(const QPrinter& p) {
    if (p.outputFormat() == QPrinter::NativeFormat) return p.printerName().toStdString();
    return p.outputFileName().isEmpty() ? std::string(kPdfPrinterName) : p.outputFileName().toStdString();
}

// A folder dialog that returns a folder that does not exist as well: the toolkit decides what
// becomes of it (it may offer to create it).
class FolderDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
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
    return ButtonOk;
}

FileAnswer InteractiveAnswers::selectFile(const FileRequest& r) {
    QFileDialog d(systemDialogOwner(), qtText(r.title));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(r.save ? QFileDialog::AnyFile
                         : r.multiple ? QFileDialog::ExistingFiles
                         : r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (r.save && !r.confirmOverwrite) d.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const auto& [desc, patterns] : r.filters) {
        QString p = qs(patterns);
        p.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The dialog reads the patterns from the parentheses that end the entry; a description
        // that ends with them already ("Rich Text Files (*.RTF)") is shown as it is.
        const QString named = QStringLiteral("(%1)").arg(p);
        const QString d = qs(desc).trimmed();
        filters << (d.endsWith(named, Qt::CaseInsensitive) ? d : QStringLiteral("%1 %2").arg(d, named));
    }
    if (!filters.isEmpty()) {
        d.setNameFilters(filters);
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) d.selectNameFilter(filters[r.filterIndex - 1]);
    }
    if (!r.directory.empty()) d.setDirectory(qs(r.directory));
    sayWhenTheNameIsTooLong(d);
    if (!r.name.empty()) d.selectFile(qs(r.name));
    FileAnswer a = cancelledAnswer(r);
    if (d.exec() != QDialog::Accepted) return a;
    a.confirmed = true;
    const int chosen = static_cast<int>(filters.indexOf(d.selectedNameFilter()));
    if (chosen >= 0) a.filterIndex = chosen + 1;
    for (QString path : d.selectedFiles()) {
        if (r.addFilterSuffix && QFileInfo(path).suffix().isEmpty() && chosen >= 0) {
            const QString first = qs(r.filters[static_cast<std::size_t>(chosen)].second).section(QLatin1Char(';'), 0, 0);
            if (first.startsWith(QLatin1String("*.")) && first.size() > 2 && first.indexOf(QLatin1Char('*'), 1) < 0)
                path += first.mid(1);
        }
        a.paths.push_back(path.toStdString());
    }
    return a;
}

ColourAnswer InteractiveAnswers::selectColour(const ColourRequest& r) {
    for (int i = 0; i < static_cast<int>(r.custom.size()) && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, unpack(r.custom[static_cast<std::size_t>(i)]));
    QColorDialog d(unpack(r.colour), systemDialogOwner());
    d.setWindowTitle(qtText(r.title));
    d.setOption(QColorDialog::DontUseNativeDialog);
    ColourAnswer a = cancelledAnswer(r);
    if (run(d) != QDialog::Accepted) return a;
    a.confirmed = true;
    a.colour = pack(d.selectedColor());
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
    initial.setPointSize(r.pointSize);
    initial.setUnderline(r.underline);
    QFontDialog d(initial, systemDialogOwner());
    d.setWindowTitle(qtText(r.title));
    d.setOption(QFontDialog::DontUseNativeDialog);
    if (r.underlineOnlyRemoved && !r.underline)
        for (QCheckBox* box : d.findChildren<QCheckBox*>())
            if (box->text().remove('&') == "Underline") box->setEnabled(false);
    FontAnswer a = cancelledAnswer(r);
    if (run(d) != QDialog::Accepted) return a;
    const QFont f = d.selectedFont();
    a.confirmed = true;
    a.face = f.family().toStdString();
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
        d.setDirectory(folder.absolutePath());
        d.selectFile(folder.fileName());
    }
    if (run(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return cancelledAnswer(r);
    return FolderAnswer{true, d.selectedFiles().first().toStdString()};
}

PrintAnswer InteractiveAnswers::choosePrinter(const PrintRequest& r) {
    QPrinter& p = printer(r.printer);
    p.setPageOrientation(r.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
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
    const QPageSize size(QSizeF(r.paperWidth / 100.0, r.paperHeight / 100.0), QPageSize::Millimeter);
    p.setPageLayout(QPageLayout(size, r.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(r.left / 100.0, r.top / 100.0, r.right / 100.0, r.bottom / 100.0),
                                QPageLayout::Millimeter));
    p.setCopyCount(std::max(1, r.copies));
    QPageSetupDialog d(&p, systemDialogOwner());
    PageSetupAnswer a = cancelledAnswer(r);
    if (d.exec() != QDialog::Accepted) return a;
    const QPageLayout l = p.pageLayout();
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
    return chosen && !chosen->menu() ? commandOf(chosen) : 0;
}

}  // namespace plat
