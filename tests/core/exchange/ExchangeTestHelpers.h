/*
 * Shared helpers for exchange tests: a googletest printer that shows a QString in quotes, and a
 * whole-file reader that returns empty bytes when the file cannot be opened.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
