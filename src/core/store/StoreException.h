#pragma once

#include <QString>
#include <stdexcept>

// The one error the stores raise, whichever engine keeps them. The message is
// composed for the user (what failed, the engine's code and text, the SQL);
// the kind groups the engines' many codes into what the user can do about them.
class StoreException : public std::runtime_error
{
public:
    enum class Kind
    {
        Busy,       // another program holds what the statement needs
        ReadOnly,   // no right to write
        Unopenable, // the file or the server cannot be reached
        Full,       // no room left
        Corrupt,    // the stored data is damaged
        Other       // the statement itself was refused, or the layer found the fault
    };

    // A fault the layer found itself when engineCode is empty.
    StoreException(const QString &message, Kind kind = Kind::Other,
                   const QString &engine = {}, const QString &engineCode = {})
        : std::runtime_error(message.toStdString())
        , mMessage(message)
        , mKind(kind)
        , mEngine(engine)
        , mEngineCode(engineCode)
    {}

    const QString &message() const { return mMessage; }
    Kind kind() const { return mKind; }
    // "SQLite" or "PostgreSQL", with the engine's own code for the fault
    // ("19", "23505"); both empty when the layer found the fault itself.
    const QString &engine() const { return mEngine; }
    const QString &engineCode() const { return mEngineCode; }
    // Where the store lives: its file, or the server; empty when unknown.
    const QString &file() const { return mFile; }

    StoreException withFile(const QString &file) const
    {
        StoreException error(*this);
        error.mFile = file;
        return error;
    }

private:
    QString mMessage;
    Kind mKind;
    QString mEngine;
    QString mEngineCode;
    QString mFile;
};
