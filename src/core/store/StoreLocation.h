#pragma once

#include <QString>

#include <memory>

class Store;

// Where one store of the program's tables lives. Today that is an SQLite
// file, named by its path (so a path converts to a location where one is
// asked for). Opening gives a connection for the caller's work: a file is
// opened afresh for each caller, so every call sees what earlier calls wrote
// and no file stays open between them.
class StoreLocation
{
public:
    StoreLocation() = default;
    // An SQLite file, created with the first write when it is missing.
    StoreLocation(const QString &filePath) // NOLINT: a path names its file's store
        : mFile(filePath)
    {}

    std::shared_ptr<Store> open() const;
    // False for a file not made yet, which opening would create.
    bool exists() const;
    // This store with the tables of other reachable as alias.table in the same
    // statements and transactions.
    std::shared_ptr<Store> openWith(const StoreLocation &other, const QString &alias) const;

    // The store's file, for messages and for the locks that keep a restore
    // out; empty when the store is not a file.
    const QString &filePath() const { return mFile; }
    // The name the user knows the store by: the file's path.
    QString name() const { return mFile; }

private:
    QString mFile;
};
