/*
 * Finds a result column's declared type as its CREATE TABLE spelled it. of() asks SQLite for the
 * reported type and the column's origin. Only for the standard names, which SQLite upper-cases,
 * lookUp reads the table's creation text from sqlite_master through creationText, and writtenType
 * picks out the word after the column name. Creation texts are cached by database.table and
 * answers by statement and column, both until forget().
 */
#include "store/DeclaredTypes.h"

#include <sqlite3.h>

#include <memory>

namespace {

// The names SQLite upper-cases when a column's whole type is one of them.
bool isStandardName(const char *type)
{
    // The match is exact: "TEXT" is standard, while "VARCHAR(10)" is not and comes back as
    // reported.
    static const QByteArray names[] = {"INT", "INTEGER", "REAL", "TEXT", "BLOB", "ANY"};
    for (const QByteArray &name : names) {
        if (name == type)
            return true;
    }
    return false;
}

QString unquoted(QString name)
{
    // Takes off the first and last characters without checking the closing one: "[name]" gives
    // "name". A single character is kept.
    if (name.size() >= 2) {
        const QChar first = name.front();
        if (first == u'"' || first == u'`' || first == u'\'' || first == u'[')
            return name.mid(1, name.size() - 2);
    }
    return name;
}

// Splits the column list of a CREATE TABLE text at its top-level commas.
QStringList columnDefinitions(const QString &creation)
{
    QStringList parts;
    // The first "(" of a CREATE TABLE text opens its column list.
    const qsizetype open = creation.indexOf(u'(');
    if (open < 0)
        return parts;
    int depth = 0;
    QChar quote;
    QString current;
    for (qsizetype i = open + 1; i < creation.size(); ++i) {
        const QChar c = creation.at(i);
        // Inside a quote, commas and parentheses are kept until its closing character ("]" for
        // "["), so quoted names never split.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'' || c == u'`') {
            quote = c;
        } else if (c == u'[') {
            quote = u']';
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            // A ")" at depth 0 closes the column list. Inner ones only lower the depth: "t(a
            // INTEGER, b NUMERIC(10,2))" gives "a INTEGER" and " b NUMERIC(10,2)".
            if (depth-- == 0)
                break;
        } else if (c == u',' && depth == 0) {
            parts.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    parts.append(current);
    return parts;
}

} // namespace

QString DeclaredTypes::writtenType(const QString &creation, const QString &column)
{
    for (const QString &definition : columnDefinitions(creation)) {
        // A definition with a name but no type word has fewer than two words and is passed over.
        // For " b NUMERIC(10,2)" the words are "b" and "NUMERIC(10,2)".
        const QStringList words = definition.simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.size() >= 2 && unquoted(words.at(0)).compare(column, Qt::CaseInsensitive) == 0)
            return words.at(1);
    }
    return {};
}

QString DeclaredTypes::of(sqlite3_stmt *statement, int column)
{
    const char *reported = sqlite3_column_decltype(statement, column);
    // Null here means an expression, and columnTypeCode then falls back to the value's own type.
    if (!reported)
        return {};
    const char *database = sqlite3_column_database_name(statement, column);
    const char *table = sqlite3_column_table_name(statement, column);
    const char *origin = sqlite3_column_origin_name(statement, column);
    // A query run again, row after row, asks the same for every column.
    const std::pair key{statement, column};
    const auto known = mAnswers.constFind(key);
    if (known != mAnswers.cend() && known->matches(reported, database, table, origin))
        return known->type;
    const QString type = lookUp(reported, database, table, origin);
    mAnswers.insert(key, {reported, database, table, origin, type});
    return type;
}

bool DeclaredTypes::Answer::matches(const char *reportedName, const char *databaseName,
                                    const char *tableName, const char *originName) const
{
    return reported == reportedName && database == databaseName && table == tableName &&
           origin == originName;
}

QString DeclaredTypes::lookUp(const char *reported, const char *database, const char *table,
                              const char *origin)
{
    const QString type = QString::fromUtf8(reported);
    // Only a standard name can have been upper-cased. Without all three origin names there is no
    // table to read, so the reported text stands.
    if (!isStandardName(reported) || !table || !origin || !database)
        return type;
    const QString written =
        writtenType(creationText(QString::fromUtf8(database), QString::fromUtf8(table)),
                    QString::fromUtf8(origin));
    // The written spelling is used only when it is the same word: reported "INTEGER" and written
    // "integer" give "integer". A column not found gives empty, which keeps "INTEGER".
    return written.compare(type, Qt::CaseInsensitive) == 0 ? written : type;
}

QString DeclaredTypes::creationText(const QString &database, const QString &table)
{
    const QString key = database + u'.' + table;
    const auto found = mCreations.constFind(key);
    if (found != mCreations.cend())
        return *found;

    QString quotedDatabase = database;
    // The database name goes into the SQL text, so its quotes are doubled; the table name is bound
    // instead.
    quotedDatabase.replace(u'"', QStringLiteral("\"\""));
    const QByteArray sql = QStringLiteral("SELECT sql FROM \"%1\".sqlite_master "
                                          "WHERE type='table' AND name=?")
                               .arg(quotedDatabase)
                               .toUtf8();
    const QByteArray name = table.toUtf8();
    sqlite3_stmt *raw = nullptr;
    QString creation;
    if (sqlite3_prepare_v2(mDb, sql.constData(), int(sql.size()), &raw, nullptr) == SQLITE_OK) {
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement(raw,
                                                                               sqlite3_finalize);
        // SQLITE_STATIC holds because name is declared before statement and so is destroyed after
        // the finalize.
        sqlite3_bind_text(raw, 1, name.constData(), int(name.size()), SQLITE_STATIC);
        if (sqlite3_step(raw) == SQLITE_ROW)
            creation =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(raw, 0)));
    }
    // An empty text, from a failed prepare or a missing table, is cached as well and not asked for
    // again until forget().
    mCreations.insert(key, creation);
    return creation;
}
