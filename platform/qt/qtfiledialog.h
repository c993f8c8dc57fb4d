#pragma once
// The file dialog of the system dialogs. It lists its folders itself: a file name is bytes, and Qt's
// own listing leaves out every name that is not well-formed UTF-8. Each name is shown by the
// program's one rule for letters (platform/letters/windows1252: well-formed UTF-8 is UTF-8, any
// other name holds one-byte letters), and the path handed back is the file's own bytes.
#include <QDialog>
#include <QStringList>

#include <string>
#include <vector>

#include "platform/dialogs/answers.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace plat {

class FileDialog : public QDialog {
public:
    FileDialog(QWidget* owner, const FileRequest& request);

    // The folder listed, as its path shows.
    QString folderShown() const;
    // The files and folders listed, as shown, folders first.
    QStringList listedNames() const;
    // The types offered, as shown ("Vellisont File (*.grp)"), and the one chosen (0-based).
    QStringList nameFilters() const { return filters_; }
    int chosenFilter() const;
    // The files chosen, by their bytes (after accept).
    const std::vector<std::string>& chosenPaths() const { return chosen_; }

    void accept() override;

private:
    void enter(const std::string& folder);
    void list();
    void itemClicked(QListWidgetItem* item);
    void itemActivated(QListWidgetItem* item);
    void nameEdited(const QString& text);
    // The path a name typed or chosen stands for: each part is the listed entry shown so, else the
    // name proposed, else the letters typed as UTF-8.
    std::string pathOf(const QString& typed) const;
    QString shownSelection() const;

    FileRequest request_;
    std::string folder_;                        // the folder listed, its bytes
    std::string proposedBytes_;                 // the name proposed, its bytes
    QString proposedShown_;
    QStringList filters_;
    std::vector<std::string> chosen_;
    QLineEdit* lookIn_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* types_ = nullptr;
    QPushButton* accept_ = nullptr;
    QLabel* tooLong_ = nullptr;
};

}  // namespace plat
