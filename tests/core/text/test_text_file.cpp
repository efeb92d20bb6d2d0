/*
 * Checks TextFile's choice of encoding and how it reports failure. writeLines uses CP932 with CRLF
 * line ends when every character fits, and otherwise UTF-8 with a BOM. readLines and decodeLines
 * recognise BOMs and split on bare CR or LF. A write onto a full disk reports failure and leaves
 * the existing file as it was.
 */
#include "support/FullDisk.h"
#include "text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the raw bytes so the tests can inspect the encoding without going through TextFile.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(TextFile, Cp932RoundTripKeepsFullWidthAndVendorCharacters)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    const QStringList lines{QStringLiteral("～〇－髙①"), QString(), QStringLiteral("abc")};
    ASSERT_TRUE(TextFile::writeLines(path, lines));

    const QByteArray bytes = readAll(path);
    EXPECT_EQ(bytes.left(2), QByteArray("\x81\x60", 2)) << "FULLWIDTH TILDE is 0x8160 in CP932";
    // The last line also ends in CRLF, and a CP932 file has no BOM.
    EXPECT_TRUE(bytes.endsWith("abc\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));

    const auto read = TextFile::readLines(path);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.lines, lines);
}

TEST(TextFile, TextOutsideCp932IsWrittenAsUtf8WithBom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.txt"));
    // The first character is outside CP932, so the whole file is written as UTF-8, including the
    // line that would fit.
    const QStringList lines{QStringLiteral("𠮷野家"), QStringLiteral("髙橋")};
    ASSERT_TRUE(TextFile::writeLines(path, lines));
    EXPECT_TRUE(readAll(path).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(TextFile::readLines(path).lines, lines);
}

TEST(TextFile, ReadsUtf16WithBomAndBareLineEnds)
{
    const QString text = QStringLiteral("一\n二\r三");
    QByteArray utf16("\xFF\xFE", 2);
    // The string's UTF-16 code units are appended after the FF FE BOM in host byte order.
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    EXPECT_EQ(TextFile::decodeLines(utf16),
              (QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}));
}

TEST(TextFile, MissingFileIsNotOk)
{
    // A file that cannot be opened gives ok false rather than an exception.
    EXPECT_FALSE(TextFile::readLines(QStringLiteral("/nonexistent/x.txt")).ok);
}

// A full disk leaves the old file whole and the write reports failure, both for
// a file that fits the write buffer (the failure only shows when it is flushed)
// and for one that does not.
TEST(TextFile, AFullDiskKeepsTheOldFile)
{
    FullDisk disk;
    SKIP_WITHOUT_FULL_DISK(disk);
    const QByteArray oldSmall = "old\r\n";
    const QByteArray oldLarge(60000, 'o');
    ASSERT_TRUE(disk.put(QStringLiteral("small.txt"), oldSmall));
    ASSERT_TRUE(disk.put(QStringLiteral("large.txt"), oldLarge));
    // The disk is filled only after both old files exist, so each following write lacks room for
    // its new content.
    disk.fill();
    EXPECT_FALSE(
        TextFile::writeLines(disk.filePath(QStringLiteral("small.txt")), {QStringLiteral("new")}));
    EXPECT_FALSE(TextFile::writeLines(disk.filePath(QStringLiteral("large.txt")),
                                      QStringList(10000, QStringLiteral("new line"))));
    QString error;
    // writeWhole also reports the failure through its error out-parameter.
    EXPECT_FALSE(TextFile::writeWhole(disk.filePath(QStringLiteral("small.txt")), "new", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(disk.contentOf(QStringLiteral("small.txt")), oldSmall);
    EXPECT_EQ(disk.contentOf(QStringLiteral("large.txt")), oldLarge);
}

} // namespace
