#pragma once

#include <QString>
#include <QStringView>

// One statement prepared once and run many times, for work over many rows
// (filling or reading a whole table) where preparing per row would dominate.
// Values are bound as text to the "?" parameters, numbered from 1. Every
// failure raises StoreException.
class StoreStatement
{
public:
    virtual ~StoreStatement() = default;

    // The text must stay unchanged until the statement is stepped. An empty
    // text binds as '' and never as NULL.
    virtual void bindText(int parameter, QStringView text) = 0;
    // True when a row is ready, false when the statement has finished.
    virtual bool step() = 0;
    // Makes the statement ready to run again with new values.
    virtual void reset() = 0;

    virtual int columnCount() const = 0;
    // The column's value of the current row as text; NULL reads as empty. The
    // view is valid until the next step or reset.
    virtual QStringView columnText(int column) const = 0;
    // The ID of the row the last step inserted, for statements made by
    // Store::prepareInsert.
    virtual qint64 insertedId() const = 0;
};
