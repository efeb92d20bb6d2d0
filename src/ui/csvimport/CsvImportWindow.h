#pragma once

#include "exchange/CsvReader.h"
#include "orders/OrderHandOver.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportRowCheck.h"

#include <QWidget>

#include <array>

class Dialogs;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class CsvGridModel;

// The CSV editor: opens a CSV file, shows it, lets the user say which column
// feeds which field, marks the rows the import would refuse, and on "取込"
// leaves the rows in the temporary file that the main program imports.
// Cancelling writes nothing.
class CsvImportWindow : public QWidget
{
    Q_OBJECT

public:
    CsvImportWindow(const QString &confFolder, int edition, Dialogs &dialogs,
                    QWidget *parent = nullptr);

    // False when the file cannot be read; the message was shown.
    bool openFile(const QString &path);
    // Adds a column to the field's columns; the values are joined ("＋" beside the field).
    void joinColumn(int field, int column);
    // Writes the rows that can be imported and closes; false when nothing was written.
    bool importRows();

    QComboBox *fieldColumn(int field) const { return mFieldColumns[field]; }
    QComboBox *orderColumn() const { return mOrderColumn; }
    QCheckBox *headerBox() const { return mHeader; }
    const CsvGridModel &gridModel() const { return *mModel; }

private:
    QString tempFilePath() const;
    QString leftOutFilePath() const;
    // Where a shop file's orders go beside the rows, and those orders.
    QString ordersFilePath() const;
    OrderHandOver::Orders shopOrders() const;
    QString mappingFilePath() const;
    void chooseFile();
    void applyPreset(int index);
    ImportMapping initialMapping(QString *source) const;
    QList<QComboBox *> allColumnBoxes() const;
    void selectColumns(QComboBox *combo, const QList<int> &columns);
    void showMapping(const ImportMapping &mapping);
    ImportMapping currentMapping() const;
    void saveMapping() const;
    QList<QStringList> dataRows() const;
    void refresh();

    QString mConfFolder;
    Dialogs &mDialogs;
    CsvTable mTable;
    QStringList mColumnNames; // "3: 送付先姓" for each column of the file
    QList<ImportRowCheck::CheckedRow> mChecked;
    bool mShowing = false; // while the controls are set from a mapping

    QLabel *mFileInfo;
    QCheckBox *mHeader;
    QComboBox *mPresets;
    std::array<QComboBox *, ImportFields::Count> mFieldColumns;
    QComboBox *mOrderColumn;
    CsvGridModel *mModel;
    QTableView *mGrid;
    QLabel *mStatus;
    QPushButton *mImport;
};
