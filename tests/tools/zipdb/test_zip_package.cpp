/*
 * Tests ZipPackage against the zipcode-package fixture. Reading gives rows in code order. listLine
 * turns each row into a line that importZipList loads into an SQLite table which zipLookup can
 * search. A missing zip7.json, or a code whose city is unknown, is refused with a readable error.
 * Rows are compared as text through describe.
 */
#include "ZipPackage.h"

#include "store/SQLiteDatabase.h"
#include "store/ZipCodes.h"
#include "store/ZipImport.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Package = QStringLiteral(ORVANEL_FIXTURES "/zipcode-package");

// Joins city code, code, prefecture, city and town with single spaces, so a row with an empty town
// ends in a trailing space, as several expected lines do.
QStringList describe(const QList<ZipPackage::Row> &rows)
{
    QStringList lines;
    for (const ZipPackage::Row &row : rows)
        lines.append(
            QStringList{row.cityCode, row.code, row.prefecture, row.city, row.town}.join(u' '));
    return lines;
}

TEST(ZipPackage, GivesEveryCodeWithItsTownAreasInCodeOrder)
{
    ZipPackage package;
    // The error is streamed so that a failed read shows its reason, not just false.
    ASSERT_TRUE(package.read(Package)) << package.error().toStdString();
    // The city of a code comes from its 5-digit prefix unless its own row
    // names one; a prefix row with a town area adds it before the code's own.
    EXPECT_EQ(describe(package.rows()), (QStringList{
                                            "01101 0600000 北海道 札幌市中央区 ",
                                            "13101 1000001 東京都 千代田区 千代田",
                                            "13101 1000005 東京都 千代田区 丸の内",
                                            "13101 1000099 東京都 千代田区 \"本館\",別館",
                                            "13101 1006090 東京都 千代田区 霞が関霞が関ビル",
                                            "13101 1006090 東京都 千代田区 ",
                                            "13228 1900100 東京都 あきる野市 ",
                                            "13305 1900100 東京都 西多摩郡日の出町 ",
                                        }));
}

TEST(ZipPackage, ListLinesLoadThroughTheImportAsTheyWere)
{
    ZipPackage package;
    ASSERT_TRUE(package.read(Package));
    QStringList lines;
    for (const ZipPackage::Row &row : package.rows())
        lines.append(ZipPackage::listLine(row));
    // The fourth row's town holds quotes and a comma, so the line wraps that field in quotes and
    // doubles the quotes inside it. The kana fields come from the package, and the second field
    // stays an empty quoted value.
    EXPECT_EQ(lines[3],
              QStringLiteral(
                  R"(13101,"","1000099","ﾄｳｷｮｳﾄ","ﾁﾖﾀﾞｸ","","東京都","千代田区","""本館"",別館")"));

    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("zipcode.csv"));
    const QString db = dir.filePath(QStringLiteral("zipcode.db3"));
    ASSERT_TRUE(TextFile::writeLines(list, lines));
    // The table has to exist before importZipList loads into it.
    SQLiteDatabase(db).execSQL(zipTableCreation());
    const ZipImportResult result = importZipList(list, db);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // 8 is one imported row per package row, including the two rows that share 1006090.
    EXPECT_EQ(result.rows, 8);

    QStringList found;
    zipLookup(found, db, QStringLiteral("1000099"));
    // A lookup row joins prefecture, city and town with semicolons, and the town keeps its quotes
    // and comma as they were stored.
    EXPECT_EQ(found, QStringList{QStringLiteral("東京都;千代田区;\"本館\",別館;;")});
    zipLookup(found, db, QStringLiteral("1900100"));
    // 1900100 belongs to two cities, so the lookup gives one row for each, in the package's order.
    EXPECT_EQ(found, (QStringList{QStringLiteral("東京都;あきる野市;;;"),
                                  QStringLiteral("東京都;西多摩郡日の出町;;;")}));
}

TEST(ZipPackage, RefusesACodeOfAnUnknownCityAndAMissingFile)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("master"));
    // Only three of the four master files are copied, so the first read fails and its error names
    // zip7.json.
    for (const char *name : {"pref", "city", "zip5"})
        QFile::copy(Package + QStringLiteral("/master/%1.json").arg(QLatin1String(name)),
                    dir.filePath(QStringLiteral("master/%1.json").arg(QLatin1String(name))));
    ZipPackage package;
    EXPECT_FALSE(package.read(dir.path()));
    EXPECT_TRUE(package.error().contains(QStringLiteral("zip7.json")));

    QFile zip7(dir.filePath(QStringLiteral("master/zip7.json")));
    ASSERT_TRUE(zip7.open(QIODevice::WriteOnly));
    // A single code whose city code 99999 is not in the copied city.json.
    zip7.write(R"({"zip7":{"9999999":[99999,"どこか"]}})");
    zip7.close();
    // An unknown city does not make read return false here: it succeeds, yields no rows, and keeps
    // the reason in error().
    ASSERT_TRUE(package.read(dir.path()));
    EXPECT_TRUE(package.rows().isEmpty());
    EXPECT_EQ(package.error(), QStringLiteral("code 9999999 names the unknown city \"99999\""));
}

} // namespace
