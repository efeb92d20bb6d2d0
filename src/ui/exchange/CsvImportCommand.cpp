/*
 * Runs an external CSV editor as a child process, waits for it in a local event loop, then imports
 * the rows it left in the configuration folder's temporary file into the address and member
 * stores. The session's csvImportRunning flag covers the wait, so a trigger during it does
 * nothing. importTempFile asks about duplicate names, reads the shop orders handed over beside the
 * rows, runs CsvImport under a progress dialog, and reports the result through summary and
 * ordersSummary. The orders hand-over file is deleted only after an import that was neither
 * refused nor failed.
 */
#include "exchange/CsvImportCommand.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "app/WorkProgress.h"
#include "exchange/CsvImport.h"
#include "exchange/ImportTempFile.h"
#include "orders/OrderHandOver.h"
#include "platform/ErrorBoundary.h"
#include "text/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <memory>

CsvImportCommand::CsvImportCommand(QAction *action, Session &session, Hooks hooks, QObject *parent)
    : QObject(parent)
    , mSession(session)
    , mHooks(std::move(hooks))
{
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, &CsvImportCommand::run);
}

QString CsvImportCommand::editorFileName()
{
    return QStringLiteral("csv_importXe2");
}

void CsvImportCommand::run()
{
    // The action can fire again while waitForEditor's event loop runs; returning here stops a
    // second editor and a second import.
    if (mSession.csvImportRunning)
        return;
    mHooks.showDestinationPage();
    const QString editor = mSession.folders().install + u'/' + editorFileName();
    // An editor that is absent or not executable gets the install message here, before any start
    // is attempted.
    if (!QFileInfo(editor).isExecutable()) {
        mSession.dialogs().messageBox(QStringLiteral("確認"),
                                      QStringLiteral("CSVエディタ－がインストールされていません\r\n"
                                                     "Orvanelのホームページから入手して下さい\r\n"
                                                     "https://www.orvanel.example/"));
        return;
    }
    // The flag spans only the wait; the import below runs after it is cleared.
    mSession.csvImportRunning = true;
    const bool ran = waitForEditor();
    mSession.csvImportRunning = false;
    // Any editor that started leads here, whatever its exit code; importTempFile returns quietly
    // when the editor left no readable file.
    if (ran)
        reportErrors(mSession.dialogs(), [this] { importTempFile(); });
}

bool CsvImportCommand::waitForEditor()
{
    QProcess editor;
    editor.setProgram(mSession.folders().install + u'/' + editorFileName());
    // A single argument holds the conf folder and the edition code, each followed by a comma, e.g.
    // "/conf" and 30 give "/conf,30,".
    editor.setArguments(
        {mSession.folders().confFolder() + u',' + QString::number(mSession.editionCode()) + u','});
    // The editor's output goes straight to this process's stdout and stderr, so nothing has to be
    // read from the pipes.
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    connect(&editor, &QProcess::finished, &loop, &QEventLoop::quit);
    // Only a failed start ends the loop from here; after other errors the loop keeps waiting for
    // finished.
    connect(&editor, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    // When the start fails at once, the state is already NotRunning and the quit may already have
    // happened, so exec is skipped rather than left waiting.
    editor.start();
    // The window keeps answering while the editor runs; closing it is refused.
    if (editor.state() != QProcess::NotRunning)
        loop.exec();
    if (editor.error() == QProcess::FailedToStart) {
        mSession.dialogs().messageBox(QStringLiteral("確認"),
                                      QStringLiteral("CSVエディタ－を起動できませんでした。\r\n") +
                                          editor.errorString());
        return false;
    }
    return true;
}

// The count of rows not imported adds the rows refused in the left-out file to the rows without a
// name, e.g. 2 refused and 1 nameless give 3, followed by a note that 1 of them had no name.
QString CsvImportCommand::summary(const CsvImport::Result &result,
                                  const ImportTempFile::LeftOut &leftOut)
{
    QString text = QStringLiteral("CSVファイルから取り込みました。\r\n"
                                  "お届け先を追加: %1件\r\n"
                                  "登録済みのお届け先と同じ人の行: %2行\r\n"
                                  "注文にまとめた行: %3行\r\n"
                                  "取り込めなかった行: %4行")
                       .arg(result.destinationsAdded)
                       .arg(result.destinationsFound)
                       .arg(leftOut.merged)
                       .arg(leftOut.refused + result.rowsWithoutName);
    if (result.rowsWithoutName > 0)
        text += QStringLiteral("（名前のない行 %1行を含む）").arg(result.rowsWithoutName);
    text += QStringLiteral("\r\n品名・金額: %1件を設定、%2件を置き換え")
                .arg(result.settingsAdded)
                .arg(result.settingsReplaced);
    return text;
}

QString CsvImportCommand::ordersSummary(const OrderStore::Result &orders)
{
    QString text = QStringLiteral("\r\n受注: %1件を登録、%2件は登録済み、%3件のお届け先を変更")
                       .arg(orders.added)
                       .arg(orders.unchanged)
                       .arg(orders.updated);
    // The printed orders whose destination changed follow their heading, one per line.
    if (!orders.changedAfterPrint.isEmpty())
        text += QStringLiteral("\r\n印刷済みのため変更していない受注（お届け先が変わっています）:\r\n") +
                orders.changedAfterPrint.join(QStringLiteral("\r\n"));
    return text;
}

void CsvImportCommand::importTempFile()
{
    Dialogs &dialogs = mSession.dialogs();
    const TextFile::ReadResult file =
        TextFile::readLines(mSession.folders().confFolder() + u'/' + ImportTempFile::fileName());
    // An unreadable temporary file ends the import with no message.
    if (!file.ok)
        return;
    CsvImport::Options options;
    options.edition = mSession.editionCode();
    // The answer is asked once and applies to every row of the file.
    options.duplicatesAsNew = dialogs.confirmYesNo(
        QStringLiteral("確認"),
        QStringLiteral("名前の重複している人がいる場合、別データとして取り込みますか？"));
    options.senderId = mHooks.selectedSenderId();
    const QString ordersPath = mSession.folders().confFolder() + u'/' + OrderHandOver::fileName();
    options.orders = OrderHandOver::read(ordersPath);

    // The progress dialog is reset right after run, so it is gone before any message box appears.
    std::unique_ptr<WorkProgress> progress = dialogs.progress();
    const CsvImport::Result result =
        CsvImport(mSession.stores().address, mSession.stores().members)
            .run(file.lines, options, progress.get());
    progress.reset();
    // A refusal is checked before a failure; both return before the orders file is removed, so it
    // stays in place.
    if (result.refusal) {
        dialogs.messageBox(
            QStringLiteral("確認"),
            *result.refusal +
                QStringLiteral("\r\n（CSVファイルの%1行目）").arg(result.refusedLine));
        return;
    }
    if (result.failure) {
        dialogs.messageBox(QStringLiteral("確認"), *result.failure);
        return;
    }
    QFile::remove(ordersPath);
    // The left-out file gives the counts of rows folded into orders and rows refused.
    const ImportTempFile::LeftOut leftOut = ImportTempFile::readLeftOut(
        mSession.folders().confFolder() + u'/' + ImportTempFile::leftOutFileName());
    QString text = summary(result, leftOut);
    // The orders lines are added only when the hand-over held shop orders.
    if (!options.orders.shop.isEmpty())
        text += ordersSummary(result.orders);
    dialogs.messageBox(QStringLiteral("確認"), text);
    // The destinations are reloaded after the summary has been closed.
    mHooks.reloadDestinations();
}
