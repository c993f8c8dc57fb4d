// FileDialog (platform/qt/qtfiledialog.h): the file dialog, listing its folders itself.
#include "platform/qt/qtfiledialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "platform/qt/qttext.h"

namespace plat {

namespace {

namespace fs = std::filesystem;

// A list item shows its name as text but also carries the name's bytes and whether it is a folder.
// Paths to listed entries are built from the bytes, since the shown text need not lead back to the
// same bytes.
constexpr int kBytesRole = Qt::UserRole, kFolderRole = Qt::UserRole + 1;

// The error_code form does not throw: a path that is missing or cannot be examined simply counts
// as no folder.
bool isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// The root already ends with a slash, so "/" and "etc" give "/etc" and not "//etc".
std::string joined(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// Works on the text alone and expects no slash at the end: "/srv/data" gives "/srv", while "/srv"
// and "/" both give "/", so going up stops at the root.
std::string parentOf(const std::string& folder) {
    const std::size_t last = folder.find_last_of('/');
    if (last == std::string::npos || last == 0) return "/";
    return folder.substr(0, last);
}

// A path as shown: each of its names by the rule on its own, so that one name of one-byte letters
// does not change how the others read.
QString shownPath(const std::string& path) {
    QString shown;
    std::size_t from = 0;
    // The bound is inclusive and a missing slash counts as the end of the path, so the last name
    // goes through the same steps: "/a" yields an empty name, a slash, then "a".
    while (from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        shown += qtText(std::string_view(path).substr(from, slash - from));
        if (slash < path.size()) shown += QLatin1Char('/');
        from = slash + 1;
    }
    return shown;
}

// A pattern of the filters ("*.grp", "*.*") against a name's bytes; letters of either case match.
bool matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        // The star is tried against every tail of the name, the empty one included, so "*.grp"
        // still matches "a.b.grp" after the shorter tries fail.
        for (std::size_t i = 0; i <= name.size(); ++i)
            if (matches(pattern.substr(1), name.substr(i))) return true;
        return false;
    }
    if (name.empty()) return false;
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // A question mark stands for one byte, so a letter of two UTF-8 bytes needs two of them.
    if (pattern.front() != '?' && lower(pattern.front()) != lower(name.front())) return false;
    return matches(pattern.substr(1), name.substr(1));
}

// The patterns are separated by semicolons, and one match is enough. An empty pattern matches no
// file, as it fits only an empty name.
bool matchesAny(const std::string& patterns, const std::string& name) {
    std::size_t from = 0;
    while (from <= patterns.size()) {
        const std::size_t end = std::min(patterns.find(';', from), patterns.size());
        // Taken literally, "*.*" would demand a dot and leave out a name such as "README"; hence
        // its own test before the general match.
        const std::string_view p = std::string_view(patterns).substr(from, end - from);
        // "*.*" is every file, as the filters of the program mean it.
        if (p == "*" || p == "*.*" || matches(p, name)) return true;
        from = end + 1;
    }
    return false;
}

QString typeShown(const std::pair<std::string, std::string>& filter) {
    QString patterns = QString::fromStdString(filter.second);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // The patterns follow the description in parentheses; a description that ends with them
    // already ("Rich Text Files (*.RTF)") is shown as it is.
    const QString named = QStringLiteral("(%1)").arg(patterns);
    const QString description = qtText(filter.first).trimmed();
    // Both values go in with one arg call, so a "%2" inside a description stays as it is. "Groups"
    // with "*.grp;*.ini" reads "Groups (*.grp *.ini)".
    return description.endsWith(named, Qt::CaseInsensitive) ? description : QStringLiteral("%1 %2").arg(description, named);
}

}  // namespace

// The widgets are all made before the first folder is entered, because listing reads the type box
// and a change of the name sets the warning line and the accept button.
FileDialog::FileDialog(QWidget* owner, const FileRequest& request) : QDialog(owner), request_(request) {
    setWindowTitle(qtText(request.title));
    setObjectName(QStringLiteral("fileDialog"));
    auto* grid = new QGridLayout(this);

    grid->addWidget(new QLabel(QStringLiteral("Look in:"), this), 0, 0);
    lookIn_ = new QLineEdit(this);
    lookIn_->setObjectName(QStringLiteral("lookIn"));
    lookIn_->setReadOnly(true);
    grid->addWidget(lookIn_, 0, 1);
    auto* up = new QToolButton(this);
    up->setObjectName(QStringLiteral("toParentButton"));
    up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    up->setToolTip(QStringLiteral("Parent folder"));
    connect(up, &QToolButton::clicked, this, [this] { enter(parentOf(folder_)); });
    grid->addWidget(up, 0, 2);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("listView"));
    list_->setSelectionMode(request.multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    connect(list_, &QListWidget::itemClicked, this, &FileDialog::itemClicked);
    connect(list_, &QListWidget::itemActivated, this, &FileDialog::itemActivated);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const QString shown = shownSelection();
        // A selection without files gives an empty text; the name typed so far then stays, for
        // instance while the user picks a folder.
        if (!shown.isEmpty()) name_->setText(shown);
    });
    grid->addWidget(list_, 1, 0, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("File name:"), this), 2, 0);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("fileNameEdit"));
    connect(name_, &QLineEdit::textChanged, this, &FileDialog::nameEdited);
    grid->addWidget(name_, 2, 1);
    accept_ = new QPushButton(request.save ? QStringLiteral("&Save") : QStringLiteral("&Open"), this);
    accept_->setDefault(true);
    connect(accept_, &QPushButton::clicked, this, &FileDialog::accept);
    grid->addWidget(accept_, 2, 2);

    grid->addWidget(new QLabel(QStringLiteral("Files of type:"), this), 3, 0);
    types_ = new QComboBox(this);
    types_->setObjectName(QStringLiteral("fileTypeCombo"));
    for (const auto& f : request.filters) filters_ << typeShown(f);
    types_->addItems(filters_);
    // The request counts filters from 1, the box from 0. An index out of range leaves the first
    // filter chosen.
    if (request.filterIndex >= 1 && request.filterIndex <= filters_.size()) types_->setCurrentIndex(request.filterIndex - 1);
    // Connected only after the box is filled and set, so that those changes do not start a listing
    // while no folder has been entered.
    connect(types_, &QComboBox::currentIndexChanged, this, [this] { list(); });
    grid->addWidget(types_, 3, 1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(cancel, 3, 2);

    // The system greys the button, without a word, for a name longer than it takes: a line says why.
    tooLong_ = new QLabel(this);
    tooLong_->setObjectName(QStringLiteral("nameTooLong"));
    tooLong_->setWordWrap(true);
    tooLong_->hide();
    grid->addWidget(tooLong_, 4, 0, 1, 3);

    // The name proposed may carry its folder; the folder asked for, else the current one, is listed.
    std::string name = request.name;
    std::string folder = request.directory;
    // "/srv/a/x.txt" lists "/srv/a" and proposes "x.txt". If that folder does not exist, the name
    // still loses it and the requested directory is used.
    if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) {
        const std::string itsFolder = slash == 0 ? "/" : name.substr(0, slash);
        if (isFolder(itsFolder)) folder = itsFolder;
        name.erase(0, slash + 1);
    }
    std::error_code ec;
    if (folder.empty() || !isFolder(folder)) folder = fs::current_path(ec).string();
    // Both forms are kept so that pathOf can give back the exact bytes when the user accepts the
    // proposal unchanged.
    proposedBytes_ = name;
    proposedShown_ = qtText(name);
    // The path is made absolute and freed of "." and ".." because parentOf only cuts text. This
    // comes before the name is set, as the length check asks for the limit of the current folder.
    enter(fs::absolute(folder, ec).lexically_normal().string());
    name_->setText(proposedShown_);
    name_->setFocus();
    resize(600, 380);
}

QString FileDialog::folderShown() const { return shownPath(folder_); }

QStringList FileDialog::listedNames() const {
    QStringList names;
    for (int i = 0; i < list_->count(); ++i) names << list_->item(i)->text();
    return names;
}

// Counted from 0, unlike the request's filterIndex; -1 when the request has no filters.
int FileDialog::chosenFilter() const { return types_->currentIndex(); }

// Every change of folder passes through here, which keeps the current folder, the path line and
// the list in step. One slash at the end is dropped, except for the root, as parentOf needs.
void FileDialog::enter(const std::string& folder) {
    folder_ = folder.size() > 1 && folder.ends_with('/') ? folder.substr(0, folder.size() - 1) : folder;
    lookIn_->setText(shownPath(folder_));
    list();
}

// Reads, filters and sorts the entries before it refills the list. A folder that cannot be opened
// shows as empty; an error midway keeps the entries read so far.
void FileDialog::list() {
    struct Entry {
        QString shown;
        std::string bytes;
        bool folder;
    };
    std::vector<Entry> entries;
    const int type = types_->currentIndex();
    std::error_code ec;
    for (fs::directory_iterator it(folder_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string bytes = it->path().filename().string();
        // Names starting with a dot are not listed, but can still be typed.
        if (bytes.starts_with('.')) continue;
        std::error_code unreadable;  // an entry whose type cannot be read is listed as a file
        const bool folder = it->is_directory(unreadable);
        // Folders pass whatever the filter, so that the user can always move on through them. With
        // no filters the index is -1 and every file passes.
        if (!folder && type >= 0 && !matchesAny(request_.filters[static_cast<std::size_t>(type)].second, bytes)) continue;
        entries.push_back({qtText(bytes), bytes, folder});
    }
    // Folders come first, then names regardless of case. The bytes settle ties such as "A" and
    // "a", so the order does not depend on how the system returns the entries.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder) return a.folder;
        const int c = a.shown.compare(b.shown, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.bytes < b.bytes;
    });
    list_->clear();
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon), fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const Entry& e : entries) {
        // Giving the list as parent both appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(e.folder ? folderIcon : fileIcon, e.shown, list_);
        item->setData(kBytesRole, QByteArray::fromStdString(e.bytes));
        item->setData(kFolderRole, e.folder);
    }
}

// One file is given bare, several as "a.txt" "b.txt" in quotes; folders are left out. accept()
// compares the name field with this very text, so both uses depend on its form.
QString FileDialog::shownSelection() const {
    QStringList files;
    for (QListWidgetItem* item : list_->selectedItems())
        if (!item->data(kFolderRole).toBool()) files << item->text();
    if (files.size() <= 1) return files.value(0);
    for (QString& f : files) f = QStringLiteral("\"%1\"").arg(f);
    return files.join(QLatin1Char(' '));
}

void FileDialog::itemClicked(QListWidgetItem* item) {
    // Clicking an item already selected changes no selection; this brings its name back after the
    // user has typed over it. With multiple selection it would overwrite the quoted names.
    if (!item->data(kFolderRole).toBool() && !request_.multiple) name_->setText(item->text());
}

void FileDialog::itemActivated(QListWidgetItem* item) {
    if (item->data(kFolderRole).toBool()) {
        // Entering refills the list and deletes this item, so it must not be touched afterwards;
        // the path is built before that.
        enter(joined(folder_, item->data(kBytesRole).toByteArray().toStdString()));
        return;
    }
    name_->setText(item->text());
    accept();
}

void FileDialog::nameEdited(const QString& text) {
    // pathconf gives -1 when there is no limit or it cannot tell; the name is then not checked for
    // length.
    const long most = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
    const QString name = text.section(QLatin1Char('/'), -1);
    const bool tooLong = most > 0 && name.size() > most;
    tooLong_->setText(QStringLiteral("The name is too long for the system: a file name may have at most %1 characters.").arg(most));
    tooLong_->setVisible(tooLong);
    accept_->setEnabled(!tooLong);
}

// Walks the typed path name by name, from the root or the current folder. In "/srv/a",
// "../b/x.txt" becomes "/srv/b/x.txt"; doubled slashes and one at the end vanish.
std::string FileDialog::pathOf(const QString& typed) const {
    std::string path = typed.startsWith(QLatin1Char('/')) ? "/" : folder_;
    const QStringList parts = typed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            path = parentOf(path);
            continue;
        }
        // The name proposed keeps its bytes; another is the entry of UTF-8 bytes, else the entry
        // that shows so.
        std::string bytes = programText(part);
        if (parts.size() == 1 && part == proposedShown_) {
            bytes = proposedBytes_;
        } else if (!exists(joined(path, bytes))) {
            std::error_code ec;
            // Reached only when the typed name's own bytes name nothing here. If no entry shows
            // that way either, those bytes stay, which is how a new file gets its name.
            for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
                if (qtText(it->path().filename().string()) == part) {
                    bytes = it->path().filename().string();
                    break;
                }
        }
        path = joined(path, bytes);
    }
    return path;
}

// Closes the dialog only once a choice stands: an empty name, a folder or a declined replacement
// leaves it open with the earlier result untouched.
void FileDialog::accept() {
    const QString typed = name_->text();
    if (typed.isEmpty()) return;
    std::vector<std::string> chosen;
    // The selection counts only while the field still holds its text; once edited, the field is
    // read as a path. As the text is not empty, at least one file is selected, so the first choice
    // below exists.
    if (request_.multiple && list_->selectedItems().size() > 1 && typed == shownSelection()) {
        for (QListWidgetItem* item : list_->selectedItems())
            if (!item->data(kFolderRole).toBool()) chosen.push_back(joined(folder_, item->data(kBytesRole).toByteArray().toStdString()));
    } else {
        const std::string path = pathOf(typed);
        // A folder named is opened, as the dialog's list opens one.
        if (isFolder(path)) {
            enter(path);
            name_->clear();
            return;
        }
        chosen.push_back(path);
    }
    if (request_.save && request_.confirmOverwrite && exists(chosen.front()) &&
        QMessageBox::question(this, windowTitle(),
                              QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(shownPath(chosen.front()))) !=
            QMessageBox::Yes)
        return;
    // Stored before the base class closes the dialog, so that whoever is told of the acceptance
    // finds the paths ready.
    chosen_ = std::move(chosen);
    QDialog::accept();
}

}  // namespace plat
