#include "exchange/OrderMailReader.h"

#include "addressbook/Prefectures.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString ShippingMarker = QStringLiteral("[送付先]");
const QString GoodsMarker = QStringLiteral("[商品]");

// The index of the last line holding the marker, or -1.
qsizetype lastLineWith(const QStringList &lines, const QString &marker)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines.at(i).trimmed().contains(marker))
            return i;
    }
    return -1;
}

// Characters from..to, counted from 1, trimmed; what exists of them.
QString characters(const QString &text, int from, int to)
{
    return text.mid(from - 1, to - from + 1).trimmed();
}

QString nameOf(QString line)
{
    line = line.remove(ShippingMarker).trimmed();
    const qsizetype bracket = line.indexOf(u'(');
    return bracket < 0 ? QString() : line.left(bracket);
}

void readAddressLine(QString line, const OrderMailReader::Options &options, OrderMail &mail)
{
    OrderMail::ZipCode zipCode = options.currentZipCode;
    if (line.contains(u'〒')) {
        line = line.remove(u'〒').trimmed();
        zipCode = {characters(line, 1, 3), characters(line, 5, 8)};
        mail.zipCode = zipCode;
    }
    // Only a whole code is removed: a lone "-" would cut the house number apart.
    if (!zipCode.first.isEmpty() && !zipCode.second.isEmpty())
        line.remove(zipCode.first + u'-' + zipCode.second);
    mail.address = line.trimmed();
    if (options.leavePrefectureOut)
        mail.address = OrderMailReader::withoutPrefecture(mail.address);
}

} // namespace

OrderMailReader::Outcome OrderMailReader::read(const QString &text, const Options &options,
                                               OrderMail &mail)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // A line break at the very end closes the last line and starts none.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const qsizetype shipping = lastLineWith(lines, ShippingMarker);
    const qsizetype goods = lastLineWith(lines, GoodsMarker);
    if (shipping < 0 || goods < 0)
        return Outcome::NotOrderMail;
    if (shipping + 2 >= lines.size() || goods + 1 >= lines.size())
        return Outcome::CutShort;

    mail.goods = lines.at(goods + 1).trimmed();
    splitTelephone(QString(lines.at(shipping + 2)).remove(QStringLiteral("(TEL)")).trimmed(),
                   mail.tel);
    mail.name = nameOf(lines.at(shipping));
    readAddressLine(lines.at(shipping + 1).trimmed(), options, mail);
    return Outcome::Read;
}

QString OrderMailReader::withoutPrefecture(const QString &address)
{
    for (const QString &prefecture : prefectureNames()) {
        if (address.startsWith(prefecture))
            return address.mid(prefecture.size());
    }
    return address;
}

void OrderMailReader::splitTelephone(const QString &line, QString (&tel)[3])
{
    // Numbers written with two "-" split there, whatever the length of their
    // groups (03-1234-5678, 090-1234-5678); others by the 3-3-4 positions.
    const QStringList groups = line.split(u'-');
    if (groups.size() == 3) {
        for (int i = 0; i < 3; ++i)
            tel[i] = groups.at(i).trimmed();
        return;
    }
    tel[0] = characters(line, 1, 3);
    tel[1] = characters(line, 5, 7);
    tel[2] = characters(line, 9, 12);
}
