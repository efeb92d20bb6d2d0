#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

// What the font dialog shows and gives back: a face, a size in whole points,
// the style and the text colour.
struct FontChoice
{
    QString family;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor colour = Qt::black;
};

Q_DECLARE_METATYPE(FontChoice)
