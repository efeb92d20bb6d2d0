/*
 * Builds the bound statement for the history grid. The edition is always the first value, and a
 * non-empty search adds one LIKE test per searched column, each bound to the same escaped pattern.
 */
#include "history/HistoryQuery.h"

#include "history/HistorySort.h"

namespace {

const QString Select = QStringLiteral(
    "select id,senderdate,namae1,address1,address2,address3,tel,uriage,number,itemname1,"
    "itemname2,itemname3,itemname4,arrivedate,hoken,userid,daibiki from sender");

const char16_t *const SearchedColumns[] = {
    u"namae1", u"namae2", u"zipcode",   u"address1",  u"address2",  u"address3",  u"tel",
    u"number", u"charge", u"itemname1", u"itemname2", u"itemname3", u"itemname4",
};

// The search matches the text as typed: "%", "_" and the escape character
// itself lose their wildcard meaning.
QString likePattern(const QString &search)
{
    QString escaped;
    escaped.reserve(search.size() + 2);
    // For "50%" the pattern is "%50\%%": the typed percent sign matches only itself, and the outer
    // ones match any text around it.
    for (QChar c : search) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return u'%' + escaped + u'%';
}

} // namespace

HistoryQuery HistoryQuery::build(int edition, const QString &search, int sortKey)
{
    HistoryQuery query;
    query.values.append(QString::number(edition));
    if (search.isEmpty()) {
        query.sql =
            Select + QStringLiteral(" where kind=?") + HistorySort::orderClause(sortKey, edition);
        return query;
    }
    QStringList tests;
    const QString pattern = likePattern(search);
    // Thirteen columns give thirteen copies of the pattern after the edition, fourteen values in
    // all, in the order of the placeholders.
    for (const char16_t *column : SearchedColumns) {
        tests.append(QString::fromUtf16(column) + QStringLiteral(" like ? escape '\\'"));
        query.values.append(pattern);
    }
    query.sql = Select + QStringLiteral(" where (kind=?) and (") +
                tests.join(QStringLiteral(" or ")) +
                QStringLiteral(") order by id desc,senderdate desc");
    return query;
}
