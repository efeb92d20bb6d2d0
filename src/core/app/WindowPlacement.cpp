#include "app/WindowPlacement.h"

#include "text/NumberText.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString Section = QStringLiteral("Form");

// The values of the first "Form" section below the root, by their Name
// attribute; the first element of a name wins.
QHash<QString, QString> readValues(QFile &file)
{
    QHash<QString, QString> values;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || !xml.readNextStartElement())
        return {};
    while (xml.name() != Section) {
        xml.skipCurrentElement();
        if (!xml.readNextStartElement())
            return {};
    }
    while (xml.readNextStartElement()) {
        const QString name = xml.attributes().value(QStringLiteral("Name")).toString();
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (xml.hasError())
            return {};
        if (!values.contains(name))
            values.insert(name, text);
    }
    if (xml.hasError())
        return {};
    return values;
}

} // namespace

WindowPlacement WindowPlacement::read(const QString &path)
{
    WindowPlacement placement;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return placement;
    const QHash<QString, QString> values = readValues(file);
    const auto take = [&values](const char *key, int fallback) {
        return strToIntDef(values.value(QString::fromLatin1(key)), fallback);
    };
    placement.width = take("Width", placement.width);
    placement.height = take("Height", placement.height);
    placement.left = take("LEFT", placement.left);
    placement.top = take("TOP", placement.top);
    return placement;
}

bool WindowPlacement::write(const QString &path, const QString &rootName) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(rootName);
    xml.writeStartElement(Section);
    const std::pair<const char *, int> entries[] = {
        {"Width", width}, {"Height", height}, {"TOP", top}, {"LEFT", left}};
    for (const auto &[key, value] : entries) {
        xml.writeStartElement(Section);
        xml.writeAttribute(QStringLiteral("Name"), QString::fromLatin1(key));
        xml.writeCharacters(QString::number(value));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError() && file.commit();
}
