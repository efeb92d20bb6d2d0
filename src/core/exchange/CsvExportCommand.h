#pragma once

#include "exchange/CsvExport.h"

class Dialogs;
struct AppFolders;

// "CSVファイル出力" and the sender list's "CSV出力": ask for the file, write
// the table and tell the user. Cancelling the file dialog does nothing.
namespace CsvExportCommand {

// True when the file was written.
bool run(Dialogs &dialogs, const AppFolders &folders, const StoreLocation &address,
         CsvExport::Table table);

// The completion message; it names the encoding when the file is UTF-8.
QString doneMessage(bool utf8);

} // namespace CsvExportCommand
