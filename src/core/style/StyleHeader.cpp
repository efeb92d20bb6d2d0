#include "style/StyleHeader.h"

#include "text/ConversionError.h"
#include "text/FieldCursor.h"
#include "text/FieldList.h"
#include "text/NumberText.h"

namespace {

Fixed4 offsetTenths(const QString &text)
{
    try {
        // Fixed4::parse throws ConversionError for text that is no number, and the catch turns it
        // into 0.
        return Fixed4::parse(text).truncatedToTenth();
    } catch (const ConversionError &) {
        return {};
    }
}

} // namespace

QString StyleHeader::newStyleLine()
{
    // This line has no paper source or fit field, so it reads as paper size 0, portrait, source 0
    // and fitTexts false.
    return QStringLiteral("header;Ver1.1;0;0;0;0;401;100;");
}

StyleHeader StyleHeader::read(const QString &line)
{
    FieldCursor cursor(line);
    cursor.takeField();
    const QString rest = cursor.rest();
    // n counts the fields of the whole line from 1, with "header" as field 1; rest no longer holds
    // it, hence n - 1.
    const auto field = [&rest](int n) { return separatedField(rest, QStringLiteral(";"), n - 1); };

    StyleHeader header;
    header.version = field(2);
    header.offsetX = offsetTenths(field(3));
    header.offsetY = offsetTenths(field(4));
    // Unlike the other fields there is no default, so a non-integer paper size throws and open
    // fails.
    header.paperSize = strToInt(field(5));
    header.landscape = strToIntDef(field(6), 0) == 1;
    header.paperSource = strToIntDef(field(9), 0);
    // The whole line is passed so that fitsTexts can check that it is a header.
    header.fitTexts = fitsTexts(line);
    return header;
}

bool StyleHeader::fitsTexts(const QString &line)
{
    FieldCursor cursor(line);
    if (cursor.takeField() != u"header")
        return false;
    return separatedField(cursor.rest(), QStringLiteral(";"), 9) == u"1";
}

QString StyleHeader::line(const QString &offsetXText, const QString &offsetYText, int panelWidth,
                          int zoom) const
{
    // The panel width and zoom come from the arguments, because the header never keeps them.
    return QStringLiteral("header;Ver1.2;%1;%2;%3;%4;%5;%6;%7;%8;;")
        .arg(offsetXText, offsetYText, QString::number(paperSize), landscape ? u"1" : u"0",
             QString::number(panelWidth), QString::number(zoom), QString::number(paperSource), fitTexts ? u"1" : u"0");
}
