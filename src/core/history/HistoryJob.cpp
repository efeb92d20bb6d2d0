#include "history/HistoryJob.h"

#include "app/Session.h"
#include "store/DatabaseTrouble.h"
#include "store/DatabaseUseLock.h"
#include "store/Store.h"

namespace {

const QString InsertSql = QStringLiteral(
    "INSERT INTO sender(orderid,senderdate,kind,userid,namae1,furigana1,namae2,furigana2,"
    "zipcode,address1,address2,address3,tel,uriage,itemname1,itemname2,itemname3,itemname4,"
    "itemname5,arrivedate,timeselect,number,daibiki,num,kg,charge,hoken,notes,snamae1,szipcode,"
    "saddress1,saddress2,stel,sfax,snumber1,snumber2,snumber3,paynotes) VALUES(?,?,?,?,?,?,?,?,"
    "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

} // namespace

HistoryJob::HistoryJob(Session &session, Store *shared)
    : mSession(session)
    , mShared(shared)
{}

HistoryJob::~HistoryJob()
{
    abandon();
}

Store *HistoryJob::database()
{
    if (mShared)
        return mShared;
    if (!mOwn)
        mOwn = mSession.stores().members.open();
    return mOwn.get();
}

void HistoryJob::abandon()
{
    if (mInTransaction) {
        try {
            database()->rollback();
        } catch (const StoreException &) {
            // A rollback that fails leaves the engine rolling back on its own.
        }
    }
    mInTransaction = false;
    mOwn.reset();
    mInUse.reset();
}

void HistoryJob::add(const QVariantList &row)
{
    ++mRows;
    if (mFailed)
        return;
    try {
        if (!mInTransaction) {
            mInUse = std::make_unique<DatabaseUseLock>(mSession.folders().database,
                                                       DatabaseUseLock::Mode::Shared,
                                                       DatabaseUseLock::UsualWait);
            // A restore that is putting other files in place: the rows wait no longer.
            if (!mInUse->held())
                throw StoreException(QStringLiteral("The database files are being restored"),
                                     StoreException::Kind::Busy);
            database()->expectLongTransaction();
            database()->beginTransaction();
            mInTransaction = true;
        }
        database()->execSQL(InsertSql, row);
    } catch (const StoreException &error) {
        // Nothing of the job will be written; the user hears of it at the commit.
        mFailed = true;
        mFailedError = error;
    }
}

bool HistoryJob::commit()
{
    if (mRows == 0)
        return true;
    if (!mFailed) {
        try {
            database()->commit();
            mInTransaction = false;
            mOwn.reset();
            mInUse.reset();
            mRows = 0;
            return true;
        } catch (const StoreException &error) {
            mFailedError = error;
        }
    }
    // Rolled back before the caller's message, so nothing stays locked behind it.
    abandon();
    mFailure = QStringLiteral("送信記録の登録に失敗しました\r\n") +
               DatabaseTrouble::message(
                   mFailedError->withFile(mSession.stores().members.name()), QString());
    return false;
}
