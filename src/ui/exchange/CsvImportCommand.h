#pragma once

#include "exchange/CsvImport.h"
#include "exchange/ImportTempFile.h"

#include <QObject>

#include <functional>

class QAction;
class Session;

// "CSVファイルから取り込む": starts the CSV editor of the install folder, waits
// for it with the window still answering, and imports the rows it left in the
// temporary file as destinations with the edition's item settings.
class CsvImportCommand : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<void()> showDestinationPage;
        std::function<QString()> selectedSenderId;
        std::function<void()> reloadDestinations;
    };

    CsvImportCommand(QAction *action, Session &session, Hooks hooks, QObject *parent = nullptr);

    static QString editorFileName(); // "csv_importXe2"

    void run();

    // The message after an import: rows that added a destination, found one
    // already there, were folded into an order, or were not imported.
    static QString summary(const CsvImport::Result &result, const ImportTempFile::LeftOut &leftOut);
    // The lines about a shop file's orders that follow the summary.
    static QString ordersSummary(const OrderStore::Result &orders);

private:
    // False when the editor could not be started.
    bool waitForEditor();
    void importTempFile();

    Session &mSession;
    Hooks mHooks;
};
