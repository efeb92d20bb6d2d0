#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class Dialogs;
class QLabel;
class ZipRecordModel;
namespace Ui {
class ZipGuideDialog;
}

// "郵便番号表": finds postal codes by any part of the code or address. The
// dialogs that take a code start it on their text (searchFor), open it
// modally and, when it returns Accepted (a double click on a row), read the
// row's cells. When the postal-code file is missing, showing the guide first
// offers to import a comma-separated postal-code list into a new file. Opened
// without a text (from the menu), it still shows the rows of its last search.
class ZipGuideDialog : public QDialog
{
    Q_OBJECT

public:
    // zipDbPath is the postal-code file; the import's file choice starts in
    // installFolder.
    ZipGuideDialog(Dialogs &dialogs, const QString &zipDbPath, const QString &installFolder,
                   QWidget *parent = nullptr);
    ~ZipGuideDialog() override;

    // Puts the text in the search field and shows its rows, so that the
    // guide never opens on another search's rows; an empty text shows none.
    // The field takes the focus, so Enter searches again at once.
    void searchFor(const QString &text);
    // The selected row's cell: 1 code, 2 prefecture, 3 city, 4 town area; any
    // other column, or no selected row, reads as empty.
    QString cell(int column) const;
    // The texts of the two status panels (0: query time, 1: import time).
    QString statusText(int panel) const;

    void search();
    // Offers the import when the postal-code file does not exist.
    void importIfMissing();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Dialogs &mDialogs;
    QString mZipDbPath;
    QString mInstallFolder;
    std::unique_ptr<Ui::ZipGuideDialog> mUi;
    ZipRecordModel *mModel;
    QLabel *mPanels[2];
};
