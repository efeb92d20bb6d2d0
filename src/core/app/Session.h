#pragma once

#include "app/AppFolders.h"
#include "app/Edition.h"
#include "store/DataStores.h"

#include <QList>
#include <QStringList>

class Dialogs;

// What one run of the program shares between its parts: the edition, the
// folders and the run-time lists. The main window owns it and hands it down.
class Session
{
public:
    static constexpr int InitialSingleDataLines = 101;

    Session(const EditionInfo &edition, const AppFolders &folders, Dialogs &dialogs);

    const EditionInfo &edition() const { return mEdition; }
    int editionCode() const { return mEdition.code; }
    const AppFolders &folders() const { return mFolders; }
    // Where the address book and the members' data are kept: the database
    // folder's files unless the run was pointed elsewhere.
    const DataStores &stores() const { return mStores; }
    void setStores(const DataStores &stores) { mStores = stores; }
    Dialogs &dialogs() const { return mDialogs; }

    QStringList styleLines; // the loaded style, line 0 the header
    QStringList singleData; // the current waybill, addressed by line number
    QStringList queryRows;  // the rows of the last query, "v1;v2;...;"
    QList<int> checkedIds;  // destinations ticked for batch printing, in ticking order
    QString styleName;      // the style file (in style/) opened at start-up and restored;
                            // the paper-variant switch changes it for the rest of the run
    bool ready = false;     // set once start-up has composed the first waybill
    bool csvImportRunning = false;

private:
    EditionInfo mEdition;
    AppFolders mFolders;
    DataStores mStores;
    Dialogs &mDialogs;
};
