#include "text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    const QStringList lines{QStringLiteral("𠮷野家"), QStringLiteral("髙橋")};
    ASSERT_TRUE(TextFile::writeLines(path, lines));
    EXPECT_TRUE(readAll(path).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(TextFile::readLines(path).lines, lines);
}

TEST(TextFile, ReadsUtf16WithBomAndBareLineEnds)
{
    const QString text = QStringLiteral("一\n二\r三");
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    EXPECT_EQ(TextFile::decodeLines(utf16),
              (QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}));
}

TEST(TextFile, MissingFileIsNotOk)
{
    EXPECT_FALSE(TextFile::readLines(QStringLiteral("/nonexistent/x.txt")).ok);
}

} // namespace
