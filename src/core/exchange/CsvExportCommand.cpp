/*
 * Asks for a file name in the work folder, adds ".csv" when the name has no suffix, writes the
 * chosen table, and shows either the error together with the path or the completion message.
 */
#include "exchange/CsvExportCommand.h"

#include "app/AppFolders.h"
#include "app/Dialogs.h"

#include <QFileInfo>

namespace CsvExportCommand {

QString doneMessage(bool utf8)
{
    QString text = QStringLiteral("CSVファイル出力しました。");
    // The encoding note is added only for a UTF-8 file; a CP932 file gets the plain message.
    if (utf8)
        text += QStringLiteral("\r\nShift_JISで書けない文字があるため、"
                               "文字コードをUTF-8（BOM付き）にしました。");
    return text;
}

bool run(Dialogs &dialogs, const AppFolders &folders, const StoreLocation &address,
         CsvExport::Table table)
{
    QString path = dialogs.saveFileName(QStringLiteral("CSVファイル出力"), folders.work,
                                        QStringLiteral("CSVファイル(csv) (*.csv)"));
    if (path.isEmpty())
        return false;
    // "list" becomes "list.csv", while "list.txt" is kept as it was given.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const CsvExport::Result result = CsvExport::write(table, address, path);
    if (!result.written) {
        dialogs.messageBox(QStringLiteral("確認"),
                           QStringLiteral("CSVファイルを書き込めませんでした。\r\n%1\r\n%2")
                               .arg(path, result.error));
        return false;
    }
    dialogs.messageBox(QStringLiteral("確認"), doneMessage(result.utf8));
    return true;
}

} // namespace CsvExportCommand
