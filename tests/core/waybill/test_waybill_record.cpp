/*
 * Tests that a single-data file read and written back gives the same lines and the expected raw
 * bytes, and that TimeSlots maps a time label to a slot only for the edition that owns it.
 */
#include "waybill/SingleDataFile.h"
#include "waybill/SingleDataLine.h"
#include "waybill/TimeSlots.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QString Fixture = QStringLiteral(ORVANEL_FIXTURES "/waybill/singledata.txt");

// Returns an empty array when the file cannot be opened.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SingleDataFile, ReadAndWrittenBackGivesTheSameFile)
{
    const std::optional<QStringList> lines = SingleDataFile::read(Fixture);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), SingleDataLine::LineCount);
    EXPECT_EQ(lines->at(SingleDataLine::TimeSelect), QStringLiteral("14時\uFF5E16時"));
    EXPECT_EQ(lines->at(SingleDataLine::Address3), QStringLiteral("髙橋ビル①"));
    EXPECT_TRUE(lines->at(SingleDataLine::Address3 - 1).isEmpty());

    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("singledata.txt"));
    ASSERT_TRUE(SingleDataFile::write(copy, *lines));
    EXPECT_EQ(SingleDataFile::read(copy), lines);
    // Written as the Japanese desktop writes text: CP932, CR LF, no byte-order mark.
    const QByteArray bytes = bytesOf(copy);
    // One CR LF per line, the last one included.
    EXPECT_EQ(bytes.count("\r\n"), SingleDataLine::LineCount);
    // The fixture's first line is empty, so the file starts with a line break.
    EXPECT_TRUE(bytes.startsWith("\r\n"));
    // Checked on the raw bytes, because reading the file back would hide a wrong encoding.
    EXPECT_TRUE(bytes.contains("14\x8E\x9E\x81\x60"
                               "16"));

    // A missing file gives an empty optional, not an empty list.
    EXPECT_FALSE(SingleDataFile::read(dir.filePath(QStringLiteral("missing.txt"))));
}

// The same label can map to different slots or to none: "午前中" gives 61 in edition 20, 62 in 30,
// and nothing in 10, 40 or 60.
TEST(TimeSlots, OnlyALabelOfTheRunningEditionIsMarked)
{
    const struct
    {
        int edition;
        QString label;
        std::optional<int> slot;
    } cases[] = {
        {20, "午前中", 61},
        {20, "20時\uFF5E21時", 66},
        {20, "希望しない", 67},
        {30, "指定なし", 61},
        {30, "午前中", 62},
        {30, "19時\uFF5E21時", 66},
        {30, "20時\uFF5E21時", std::nullopt}, // a label of edition 20
        {50, "10時\uFF5E12時", 61},
        {50, "18時\uFF5E20時", 65},
        {50, "20時\uFF5E21時", std::nullopt},
        {20, "12時~14時", std::nullopt}, // an ASCII tilde is another text
        {20, "印刷しない", std::nullopt},
        {20, "", std::nullopt},
        {10, "午前中", std::nullopt},
        {40, "午前中", std::nullopt},
        {60, "午前中", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeSlots::markedSlot(c.edition, c.label), c.slot)
            << c.edition << ' ' << c.label.toStdString();
    EXPECT_EQ(TimeSlots::mark(), QStringLiteral("\u3007"));
}

} // namespace
