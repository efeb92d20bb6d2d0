/*
 * Shared helpers for the store tests: readable printing of QString in failure output, and a
 * one-call query that returns each result row as one text line.
 */
#pragma once

#include "store/DbAccess.h"

#include <QStringList>
#include <ostream>

// Readable failure output for texts in these tests.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline QStringList queryLines(const QString &path, const QString &sql,
                              const QVariantList &values = {})
{
    // The list is filled by dbQuery. The tests expect every field in a line to be followed by ";".
    QStringList rows;
    dbQuery(rows, path, sql, values);
    return rows;
}
