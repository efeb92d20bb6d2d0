/*
 * Drives the command-line tool's compose command in a child process. It writes minimal style files
 * made of one header and text items, composes a destination or a waybill data file onto them, and
 * compares the written items slot by slot. A second test points the output at a full disk and
 * expects failure with the previous file intact.
 */
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"
#include "support/FullDisk.h"
#include "text/TextFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Header = QStringLiteral("header;Ver1.2;0;0;0;0;401;100;0;0;;");

// Builds one semicolon-separated text item with the slot in the second field and the text in the
// twentieth. An expected item therefore differs from its input only in that field.
QString textItem(int slot, const QString &text = QStringLiteral("old"))
{
    return QStringLiteral("0;%1;0;0;char;10;10;10;10;0;0;0;0;ＭＳ 明朝;12;;0;0;0;%2;0;0;")
        .arg(slot)
        .arg(text);
}

struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

CliResult compose(const QString &dataHome, const QStringList &arguments)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"),
              QStringList{QStringLiteral("compose")} + arguments);
    // A run past 30 seconds returns exit code -1, which fails every exit-code check.
    if (!cli.waitForFinished(30000))
        return {};
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

// A destination in the user's address book, composed onto a style file by the
// command-line tool as the main window would compose it.
TEST(CliCompose, ComposesADestinationOrAWaybillFileOntoAStyle)
{
    QTemporaryDir home;
    QTemporaryDir files;
    const QString database = home.filePath(QStringLiteral("orvanel/database"));
    ASSERT_TRUE(QDir().mkpath(database));
    createAddressDb(database + QStringLiteral("/addressXe2.db3"));
    SQLiteDatabase(database + QStringLiteral("/addressXe2.db3"))
        .execSQL(QStringLiteral("INSERT INTO address(NAMAE1,namae2,tel) VALUES(?,?,?)"),
                 {QStringLiteral("山田"), QStringLiteral("太郎"), QStringLiteral("03-1234-5678")});

    const QString style = files.filePath(QStringLiteral("vindra.sle"));
    // Slot 29 starts filled so that the emptying of the date items shows. The other slots start as
    // "old" and must all be rewritten.
    ASSERT_TRUE(TextFile::writeLines(style, {Header, textItem(6), textItem(8), textItem(16),
                                             textItem(29, QStringLiteral("filled")), textItem(41),
                                             textItem(62), textItem(121)}));
    const QString out = files.filePath(QStringLiteral("out.sle"));
    CliResult run =
        compose(home.path(), {QStringLiteral("--edition"), QStringLiteral("30"), style,
                              QStringLiteral("--destination"), QStringLiteral("1"),
                              QStringLiteral("--yen"), QStringLiteral("--date"),
                              QStringLiteral("2024-03-05"), QStringLiteral("--out"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The phone number is written without its hyphens, and slot 121 takes the year from --date.
    EXPECT_EQ(
        TextFile::readLines(out).lines,
        (QStringList{Header, textItem(6, QStringLiteral("山田太郎")),
                     textItem(8, QStringLiteral("0312345678")),
                     textItem(16, QStringLiteral("会社名1")),
                     // the date items are emptied when the style is opened
                     QStringLiteral("0;29;0;0;char;10;10;10;10;0;0;0;0;ＭＳ 明朝;12;;0;0;0;;0;0;"),
                     // no amount: no yen mark alone
                     textItem(41, QString()), textItem(62, QString()),
                     textItem(121, QStringLiteral("2024"))}));
    // The missing members file was created as start-up creates it.
    EXPECT_TRUE(QFile::exists(database + QStringLiteral("/membersXe2.db3")));

    // A waybill file, composed for another edition and written to standard output.
    const QString data = files.filePath(QStringLiteral("singledata.txt"));
    QStringList lines(42);
    lines[8] = QStringLiteral("鈴木");
    lines[23] = QStringLiteral("午前中");
    ASSERT_TRUE(TextFile::writeLines(data, lines));
    run = compose(home.path(), {QStringLiteral("--edition"), QStringLiteral("20"), style,
                                QStringLiteral("--data"), data, QStringLiteral("--sender"),
                                QStringLiteral("2"), QStringLiteral("--no-date")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Skipping empty parts drops the trailing newline. The 8 lines are the header and the seven
    // items in order, so index 1 is slot 6.
    const QStringList printed = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(printed.size(), 8);
    EXPECT_EQ(printed.at(1), textItem(6, QStringLiteral("鈴木")));
    // With --sender 2, slot 16 reads 会社名2, where the first run, given no sender, read 会社名1.
    EXPECT_EQ(printed.at(3), textItem(16, QStringLiteral("会社名2")));
    EXPECT_EQ(printed.at(6), textItem(62, QString())); // 午前中 is slot 61 in this edition
    // --no-date leaves the year slot empty.
    EXPECT_EQ(printed.at(7), textItem(121, QString()));

    // Errors: a style that cannot be opened, and a request that names no data.
    run = compose(home.path(), {QStringLiteral("--edition"), QStringLiteral("20"),
                                files.filePath(QStringLiteral("none.sle")),
                                QStringLiteral("--destination"), QStringLiteral("1")});
    // An unopenable style exits 1 with nothing on standard output. A request that names no
    // destination or data exits 2 with the usage text.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("スタイルファイルを開けませんでした。")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    run = compose(home.path(), {QStringLiteral("--edition"), QStringLiteral("20"), style});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("usage: orvanel-cli compose")));
}

// An output that does not fit the disk fails the command and keeps the old file.
TEST(CliCompose, AFullDiskFailsAndKeepsTheOldOutput)
{
    FullDisk disk;
    // The test is skipped where no full disk can be set up.
    SKIP_WITHOUT_FULL_DISK(disk);
    QTemporaryDir home;
    QTemporaryDir files;
    const QString style = files.filePath(QStringLiteral("orbeni.sle"));
    // Long enough that the output does not fit the write buffer either.
    QStringList lines{Header};
    for (int i = 0; i < 400; ++i)
        lines.append(textItem(6));
    ASSERT_TRUE(TextFile::writeLines(style, lines));
    const QString data = files.filePath(QStringLiteral("singledata.txt"));
    ASSERT_TRUE(TextFile::writeLines(data, QStringList(42)));
    // The old output is put in place before the disk is filled, so only the new write runs out of
    // space.
    ASSERT_TRUE(disk.put(QStringLiteral("out.sle"), "old"));
    disk.fill();

    const CliResult run =
        compose(home.path(),
                {QStringLiteral("--edition"), QStringLiteral("20"), style, QStringLiteral("--data"),
                 data, QStringLiteral("--out"), disk.filePath(QStringLiteral("out.sle"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write"))) << run.err.toStdString();
    // The failed write must leave out.sle exactly as it was, neither truncated nor partly
    // replaced.
    EXPECT_EQ(disk.contentOf(QStringLiteral("out.sle")), "old");
}

} // namespace
