#pragma once

#include <QString>
#include <QVariantList>

// The statement that reads the history grid's rows from table sender: one
// edition's rows, either filtered by a search text (newest first, whatever the
// sort key) or ordered by the sort key. Values are bound, never spliced.
struct HistoryQuery
{
    QString sql;
    QVariantList values;

    static HistoryQuery build(int edition, const QString &search, int sortKey);
};
