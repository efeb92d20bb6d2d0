#pragma once

#include <QString>

// Splitters for the ";"-separated records that style items, query rows and
// list entries are made of. Fields are numbered from 1; no quoting exists, so a
// field never contains its separator. Their behaviour past the last field differs
// on purpose and callers rely on it (see the comments in FieldList.cpp).

// The n-th ";" field; past the end, the last field (a missing final ";" is allowed).
QString fieldAt(const QString &text, int n);
// The n-th ";" field; past the end, the empty text.
QString strictFieldAt(const QString &text, int n);
// The n-th field that is followed by `separator`; a trailing field without one is never found.
QString separatedField(QString text, const QString &separator, int n);
// The n-th "-" group of a postal code or telephone number.
QString dashField(const QString &text, int n);
// The n-th "/" group of a date.
QString slashField(const QString &text, int n);
// The n-th "," field; the text after the last "," is never returned.
QString commaField(QString text, int n);
// The text with every CR and LF removed.
QString removeLineBreaks(QString text);
