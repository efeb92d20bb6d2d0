#include "style/TextItemLine.h"

#include <QStringList>

TextItemLine::TextItemLine(const QString &line)
{
    QStringList fields = line.split(u';');
    // The ";" after the last field does not start another one.
    if (line.endsWith(u';'))
        fields.removeLast();
    for (int i = 0; i < FieldCount && i < fields.size(); ++i)
        mFields[i] = fields.at(i);
}

QString TextItemLine::toLine() const
{
    QString line;
    for (const QString &field : mFields)
        line += field + u';';
    return line;
}
