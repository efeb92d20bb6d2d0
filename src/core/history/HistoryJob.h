#pragma once

#include "store/StoreException.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

class DatabaseUseLock;
class Session;
class Store;

// The history of one print job. Each label's row goes into one transaction
// on the members store as the label is printed, and the transaction is
// committed once the spooler has the whole job: a job that fails, or a crash,
// leaves none of its rows, and a long batch holds no row in memory.
class HistoryJob
{
public:
    // The rows go through `shared` when given (a connection a batch keeps open,
    // which the job's own write would otherwise lock out), else through a
    // connection of the job's own.
    explicit HistoryJob(Session &session, Store *shared = nullptr);
    // Rolls back whatever was not committed.
    ~HistoryJob();
    HistoryJob(const HistoryJob &) = delete;
    HistoryJob &operator=(const HistoryJob &) = delete;

    void add(const QVariantList &row);
    // True when every row added is written; otherwise none is, and failure()
    // says why. The caller tells the user, in one message with the labels the
    // history is missing.
    bool commit();
    int rows() const { return mRows; }
    // "送信記録の登録に失敗しました" and the reason, for the user; empty until a
    // commit fails.
    QString failure() const { return mFailure; }

private:
    Store *database();
    void abandon();

    Session &mSession;
    Store *mShared;
    // Held from the first row to the commit, so no restore swaps the file
    // the rows are going into.
    std::unique_ptr<DatabaseUseLock> mInUse;
    std::shared_ptr<Store> mOwn;
    bool mInTransaction = false;
    int mRows = 0;
    bool mFailed = false;
    std::optional<StoreException> mFailedError;
    QString mFailure;
};
