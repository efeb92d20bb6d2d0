/*
 * Checks the binary printer settings format. A fixed header holds three UTF-16LE name fields of
 * 520 bytes, at offsets 0, 520 and 1040, and a little-endian block length at 1560. The block after
 * it starts with an eight-byte signature and a 16-bit version. encode and decode round-trip
 * PrinterSettings, and read and write add the file. decode reports Truncated when bytes run short
 * and Foreign when the bytes are there but do not fit the format.
 */
#include "render/PrinterSettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Problem = PrinterSettingsFile::Problem;

constexpr int Header = PrinterSettingsFile::HeaderSize;

PrinterSettings sample()
{
    PrinterSettings s;
    s.printerName = QStringLiteral("ラベル用プリンタ");
    s.driverName = QStringLiteral("Generic CUPS-PDF Printer");
    s.portName = QStringLiteral("cups-pdf:/");
    s.paperId = QPageSize::Custom;
    s.paperName = QStringLiteral("送り状 (102 x 152 mm)");
    s.paperSizeMm = QSizeF(102, 152.5);
    s.orientation = QPageLayout::Landscape;
    s.paperSource = 3;
    s.marginsMm = QMarginsF(3.5, 4, 5, 6.25);
    s.resolution = 600;
    s.duplex = 2;
    s.colorMode = 0;
    s.copies = 4;
    return s;
}

// Reads UTF-16LE units up to the first zero or the end of the field's 520 bytes, that is 260
// units.
QString nameField(const QByteArray &bytes, int offset)
{
    QString name;
    for (int i = offset; i < offset + 520; i += 2) {
        const auto unit = qFromLittleEndian<quint16>(bytes.constData() + i);
        if (unit == 0)
            break;
        name += QChar(unit);
    }
    return name;
}

// The block length sits right after the three name fields, at 3 × 520 = 1560.
quint32 declaredLength(const QByteArray &bytes)
{
    return qFromLittleEndian<quint32>(bytes.constData() + 1560);
}

void setDeclaredLength(QByteArray &bytes, quint32 length)
{
    qToLittleEndian<quint32>(length, bytes.data() + 1560);
}

// A header with empty names around a block of another kind.
QByteArray framed(const QByteArray &block)
{
    // Zero bytes give empty names and only the length is set, so decode sees a well-formed header
    // around a foreign block.
    QByteArray bytes(Header, '\0');
    setDeclaredLength(bytes, quint32(block.size()));
    return bytes + block;
}

TEST(PrinterSettingsFile, HeaderCarriesTheNamesAndTheBlockLength)
{
    const QByteArray bytes = PrinterSettingsFile::encode(sample());
    EXPECT_EQ(nameField(bytes, 0), QStringLiteral("ラベル用プリンタ"));
    EXPECT_EQ(nameField(bytes, 520), QStringLiteral("Generic CUPS-PDF Printer"));
    EXPECT_EQ(nameField(bytes, 1040), QStringLiteral("cups-pdf:/"));
    EXPECT_EQ(bytes.at(16), '\0'); // the NUL after the eight units of the name
    ASSERT_GT(bytes.size(), Header);
    EXPECT_EQ(declaredLength(bytes), quint32(bytes.size() - Header));
    EXPECT_EQ(bytes.mid(Header, 8), QByteArray("OrvPrtSt"));

    const auto back = PrinterSettingsFile::decode(bytes);
    EXPECT_EQ(back.problem, Problem::None);
    EXPECT_EQ(back.settings, sample());
}

TEST(PrinterSettingsFile, WritesWholeFilesAndReadsThemBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("draymo_xe2.prt"));
    EXPECT_EQ(PrinterSettingsFile::read(path).problem, Problem::Missing);

    ASSERT_TRUE(PrinterSettingsFile::write(path, sample()));
    // A default PrinterSettings with only an output file. Writing it over the first file must
    // replace the earlier contents entirely.
    PrinterSettings pdf; // the PDF printer: no printer name, an output file
    pdf.outputFile = dir.filePath(QStringLiteral("伝票.pdf"));
    ASSERT_TRUE(PrinterSettingsFile::write(path, pdf));
    const auto back = PrinterSettingsFile::read(path);
    EXPECT_EQ(back.problem, Problem::None);
    EXPECT_EQ(back.settings, pdf);

    // Writing into a folder that does not exist must report failure.
    EXPECT_FALSE(PrinterSettingsFile::write(dir.filePath(QStringLiteral("none/x.prt")), pdf));
}

// A name longer than its header field is cut there and kept whole in the block.
TEST(PrinterSettingsFile, LongPrinterNameSurvivesInTheBlock)
{
    PrinterSettings s = sample();
    s.printerName = QString(300, u'名');
    const QByteArray bytes = PrinterSettingsFile::encode(s);
    // The header field keeps 259 units so that the 260th can be the terminating zero. decode takes
    // the full 300 units from the block.
    EXPECT_EQ(nameField(bytes, 0), QString(259, u'名'));
    EXPECT_EQ(PrinterSettingsFile::decode(bytes).settings.printerName, s.printerName);
}

// A later version appends fields; this version reads the ones it knows.
TEST(PrinterSettingsFile, ReadsTheKnownFieldsOfALaterVersion)
{
    QByteArray bytes = PrinterSettingsFile::encode(sample());
    // Raises the version right after the signature and appends four unknown bytes. The declared
    // length is adjusted to match, so the file stays whole.
    qToLittleEndian<quint16>(2, bytes.data() + Header + 8);
    bytes += QByteArray("\x01\x02\x03\x04", 4);
    setDeclaredLength(bytes, declaredLength(bytes) + 4);
    const auto back = PrinterSettingsFile::decode(bytes);
    EXPECT_EQ(back.problem, Problem::None);
    EXPECT_EQ(back.settings, sample());
}

TEST(PrinterSettingsFile, RefusesTruncatedAndForeignFiles)
{
    const QByteArray good = PrinterSettingsFile::encode(sample());
    // Copies the good bytes and applies one edit, so each case breaks a single thing.
    const auto edited = [&good](const std::function<void(QByteArray &)> &edit) {
        QByteArray bytes = good;
        edit(bytes);
        return bytes;
    };
    PrinterSettings noCopies = sample();
    noCopies.copies = 0;

    // Bytes too few for the header or for the declared length count as Truncated, and the text
    // file is shorter than the header. Complete but inconsistent input is Foreign: an impossible
    // length, a wrong signature, a name with no terminator, a header name that disagrees with the
    // block, a block too short for its fields, or zero copies.
    const struct
    {
        const char *what;
        QByteArray bytes;
        Problem problem;
    } cases[] = {
        {"empty file", QByteArray(), Problem::Truncated},
        {"header cut short", good.left(Header - 1), Problem::Truncated},
        {"block cut short", good.chopped(1), Problem::Truncated},
        {"a text file", QByteArray("[COPYS]=1\r\n[RirekiWrite]=False\r\n"), Problem::Truncated},
        {"huge declared length", edited([](QByteArray &b) { setDeclaredLength(b, 0xFFFFFFFFu); }),
         Problem::Foreign},
        {"no signature", edited([](QByteArray &b) { b[Header] = 'X'; }), Problem::Foreign},
        {"a platform device-mode block", framed(QByteArray(220, '\x7f')), Problem::Foreign},
        {"name without its NUL",
         edited([](QByteArray &b) { b.replace(0, 520, QByteArray(520, 'A')); }), Problem::Foreign},
        {"header names another printer", edited([](QByteArray &b) { b[0] = 'X'; }),
         Problem::Foreign},
        {"block ends inside its fields", edited([](QByteArray &b) {
             b.chop(20);
             setDeclaredLength(b, declaredLength(b) - 20);
         }),
         Problem::Foreign},
        {"a copy count no printer takes", PrinterSettingsFile::encode(noCopies), Problem::Foreign},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrinterSettingsFile::decode(c.bytes).problem, c.problem) << c.what;
}

} // namespace
