/*
 * Checks that ShapedTextCache::draw writes the same PDF bytes as QPainter::drawText. pdfOf draws
 * one A4 page at 1200 dpi through a draw function it is given and returns the file without its
 * creation date. The test runs it once with plain drawText and once with one shared cache, then
 * compares the two byte strings.
 */
#include "render/ShapedTextCache.h"

#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using DrawText = std::function<void(QPainter &, QPointF, const QString &)>;

// A page of texts each drawn three times (met once, shaped, kept), some of
// them condensed, in two fonts, as PDF bytes without the writing time.
QByteArray pdfOf(const QString &path, const DrawText &draw)
{
    {
        // Writer and painter live in this inner block, so the PDF is finished and closed before
        // the file is read back.
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        const QStringList texts{
            QStringLiteral("1"),          QStringLiteral("0"),
            QStringLiteral("東京都千代田区丸の内"), QStringLiteral("office fi ffl AV"),
            QStringLiteral("한국 ✓ ﾊﾝｶｸ"),   QStringLiteral("tab\there"),
            QStringLiteral(" trailing  ")};
        int y = 200;
        for (const char *family : {"IPAexMincho", "IPAexGothic"}) {
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(150);
            font.setKerning(false);
            font.setStyleStrategy(QFont::NoAntialias);
            painter.setFont(font);
            // Rounds 0 and 1 draw each text first met and then shaped; round 2 draws it condensed
            // to 70 % width. Two fonts × 3 rounds × 7 texts give 42 rows, the last at y = 200 + 41
            // × 190 = 7990.
            for (int round = 0; round < 3; ++round) {
                for (const QString &text : texts) {
                    painter.save();
                    if (round == 2) {
                        painter.translate(300, 0);
                        painter.scale(0.7, 1.0);
                    }
                    // The x shifts 7 pixels each round, so the drawn text moves while the string
                    // stays the same.
                    draw(painter, QPointF(300 + 7 * round, y), text);
                    painter.restore();
                    y += 190;
                }
            }
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // Removes the date's value up to its ')' so that two runs can compare equal.
    const qsizetype date = bytes.indexOf("/CreationDate (");
    if (date >= 0)
        bytes.remove(date, bytes.indexOf(')', date) - date);
    return bytes;
}

TEST(ShapedTextCache, PdfPageIsByteForByteTheOneDrawTextWrites)
{
    QTemporaryDir folder;
    const QByteArray expected = pdfOf(folder.filePath(QStringLiteral("text.pdf")),
                                      [](QPainter &painter, QPointF at, const QString &text) {
                                          painter.drawText(at, text);
                                      });
    ShapedTextCache cache;
    const QByteArray drawn = pdfOf(folder.filePath(QStringLiteral("cached.pdf")),
                                   [&cache](QPainter &painter, QPointF at, const QString &text) {
                                       cache.draw(painter, at, text);
                                   });
    // A failed open returns empty bytes, so this keeps two empty results from passing as equal.
    ASSERT_GT(expected.size(), 1000);
    EXPECT_TRUE(drawn == expected);
}

} // namespace
