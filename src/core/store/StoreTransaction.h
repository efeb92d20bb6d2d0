#pragma once

#include "store/Store.h"

// A transaction that is rolled back unless committed, so a statement that
// raises on the way leaves nothing of the transaction behind, also on a
// connection that stays open for the next caller.
class StoreTransaction
{
public:
    enum class Mode
    {
        Read,
        Write // the write locks taken at the start
    };

    explicit StoreTransaction(Store &store, Mode mode = Mode::Write)
        : mStore(store)
    {
        if (mode == Mode::Write)
            mStore.beginWriteTransaction();
        else
            mStore.beginTransaction();
    }
    ~StoreTransaction()
    {
        if (mOpen) {
            try {
                mStore.rollback();
            } catch (const std::exception &) {
                // A connection that cannot roll back has lost the transaction anyway.
            }
        }
    }
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    void commit()
    {
        mStore.commit();
        mOpen = false;
    }

private:
    Store &mStore;
    bool mOpen = true;
};
