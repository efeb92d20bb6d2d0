/*
 * Starts the waybill as InitialSingleDataLines empty lines and takes the stores from the folders.
 */
#include "app/Session.h"

Session::Session(const EditionInfo &edition, const AppFolders &folders, Dialogs &dialogs)
    : singleData(InitialSingleDataLines, QString())
    , mEdition(edition)
    , mFolders(folders)
    , mStores(DataStores::inFolder(folders))
    , mDialogs(dialogs)
{}
