#include "zipcode/ZipGuideDialog.h"

#include "app/Dialogs.h"
#include "platform/ErrorBoundary.h"
#include "store/ZipCodeText.h"
#include "store/ZipCodes.h"
#include "store/ZipImport.h"
#include "platform/ProgressWindow.h"
#include "zipcode/ZipRecordModel.h"

#include "ui_ZipGuideDialog.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>

ZipGuideDialog::ZipGuideDialog(Dialogs &dialogs, const QString &zipDbPath,
                               const QString &installFolder, QWidget *parent)
    : QDialog(parent)
    , mDialogs(dialogs)
    , mZipDbPath(zipDbPath)
    , mInstallFolder(installFolder)
    , mUi(std::make_unique<Ui::ZipGuideDialog>())
    , mModel(new ZipRecordModel(this))
{
    mUi->setupUi(this);
    for (QLabel *&panel : mPanels) {
        panel = new QLabel(this);
        mUi->StatusBar1->addWidget(panel, 1);
    }
    QTableView *grid = mUi->StringGrid1;
    grid->setModel(mModel);
    // Every row has the same height, so the view never measures the rows.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->setFixedWidth(12); // the blank fixed column
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 80);
    grid->setColumnWidth(1, 90);
    grid->setColumnWidth(2, 160);

    connect(mUi->Button1, &QPushButton::clicked, this, &ZipGuideDialog::search);
    // Enter in the search field searches and goes no further: the dialog has
    // no default button for it to press.
    connect(mUi->Edit1, &QLineEdit::returnPressed, this, &ZipGuideDialog::search);
    connect(grid, &QTableView::doubleClicked, this, &QDialog::accept);
}

ZipGuideDialog::~ZipGuideDialog() = default;

void ZipGuideDialog::searchFor(const QString &text)
{
    mUi->Edit1->setText(text);
    mUi->Edit1->selectAll();
    mUi->Edit1->setFocus();
    mUi->StringGrid1->setCurrentIndex({});
    // An empty text would list the whole country; a missing file is imported
    // on showing, which then searches.
    if (text.isEmpty() || !QFile::exists(mZipDbPath))
        mModel->clear();
    else
        search();
}

QString ZipGuideDialog::cell(int column) const
{
    const QModelIndex current = mUi->StringGrid1->currentIndex();
    if (!current.isValid() || column < 1 || column > ZipRecords::FieldCount)
        return {};
    return mModel->records().field(current.row(), ZipRecords::Field(column - 1)).toString();
}

QString ZipGuideDialog::statusText(int panel) const
{
    return mPanels[panel]->text();
}

void ZipGuideDialog::search()
{
    mModel->clear();
    QString text = mUi->Edit1->text();
    // A code typed as "100-0005" or in full-width digits is searched as its digits.
    if (ZipCodeText::looksLikeCode(text)) {
        text = ZipCodeText::normalized(text);
        if (text.size() > ZipCodeText::Length) {
            mDialogs.messageBox(QStringLiteral("確認"),
                                ZipCodeText::notSevenDigitsMessage(mUi->Edit1->text()));
            return;
        }
    }
    reportErrors(mDialogs, [&] {
        ZipRecords records = zipSearch(mZipDbPath, text);
        QTableView *grid = mUi->StringGrid1;
        grid->setUpdatesEnabled(false);
        mModel->setRecords(std::move(records));
        grid->setUpdatesEnabled(true);
    });
    const int found = mModel->rowCount();
    mPanels[0]->setText(found > 0 ? QStringLiteral("%1件").arg(found)
                                  : QStringLiteral("該当する住所はありません"));
}

void ZipGuideDialog::importIfMissing()
{
    if (QFile::exists(mZipDbPath))
        return;
    const QString listPath =
        mDialogs.openFileName(QStringLiteral("郵便番号データの選択"), mInstallFolder, QString());
    if (listPath.isEmpty())
        return;
    if (!createZipTable(mDialogs, mZipDbPath)) {
        QFile::remove(mZipDbPath);
        return;
    }
    ZipImportResult result;
    {
        ProgressWindow progress(this);
        result = importZipList(listPath, mZipDbPath, &progress);
    }
    if (!result.ok) {
        // A file left with an empty table would never be offered the import again.
        QFile::remove(mZipDbPath);
        mDialogs.messageBox(QStringLiteral("確認"),
                            QStringLiteral("郵便番号データの取込を中止しました。\n") +
                                result.error);
        return;
    }
    reportErrors(mDialogs, [&] { createZipIndex(mZipDbPath); });
    mPanels[1]->setText(QStringLiteral("%1件を取り込みました").arg(result.rows));
    search();
}

void ZipGuideDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Queued, so the window is on the screen before the file choice opens.
    if (!event->spontaneous() && !QFile::exists(mZipDbPath))
        QMetaObject::invokeMethod(this, &ZipGuideDialog::importIfMissing, Qt::QueuedConnection);
}
