#pragma once

#include <QString>
#include <QStringList>

// The 47 prefecture names in the order of their official codes, "北海道" to
// "沖縄県", as the address dialogs offer them.
const QStringList &prefectureNames();

struct PrefectureSplit
{
    QString prefecture; // empty when the line names none
    QString rest;
};

// An address line taken apart: the first prefecture name, in code order, that
// occurs in it, and the line with every occurrence of that name removed. A
// line without a prefecture name is all rest.
PrefectureSplit splitPrefecture(const QString &addressLine);
