/*
 * Reads and writes the printer-settings file. encode writes three fixed-width little-endian UTF-16
 * name fields and the block's length, then a block written with QDataStream. decode checks the
 * file in order: overall size, a bound on the declared length, the bytes that are actually
 * present, a NUL in each name field, then the block's signature, version, enumeration ranges,
 * stream status and plausibility. Last of all it checks that the header's device name matches the
 * printer name in the block. read tells a missing file apart from one it cannot open, and reads no
 * more than a header plus the largest block decode accepts.
 */
#include "render/PrinterSettingsFile.h"

#include "text/TextFile.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

#include <optional>

namespace {

using Problem = PrinterSettingsFile::Problem;
using ReadResult = PrinterSettingsFile::ReadResult;

// 260 units of two bytes give 520 bytes per name, so the length field sits at byte 1560 and the
// header ends at 1564.
constexpr int NameUnits = PrinterSettingsFile::NameUnits;
constexpr int NameBytes = NameUnits * 2;
constexpr int LengthOffset = 3 * NameBytes;
const QByteArray Signature("OrvPrtSt", 8);
// Far more than any version of the block needs; a larger length is not ours.
constexpr quint32 MaxBlockSize = 1 << 20;

// Cut to 259 units so at least one zero unit always ends the field; the rest of the field stays
// zero, and an empty name gives 520 zero bytes.
void appendName(QByteArray &header, const QString &name)
{
    const QString cut = name.left(NameUnits - 1);
    QByteArray field(NameBytes, '\0');
    for (qsizetype i = 0; i < cut.size(); ++i)
        qToLittleEndian<quint16>(cut.at(i).unicode(), field.data() + 2 * i);
    header += field;
}

// The name up to its NUL; nothing when the field has no NUL.
std::optional<QString> nameAt(const QByteArray &bytes, int offset)
{
    // Reads within the field only; decode has already checked that the header is whole, so offset
    // + 520 bytes exist.
    QString name;
    for (int i = 0; i < NameUnits; ++i) {
        const auto unit = qFromLittleEndian<quint16>(bytes.constData() + offset + 2 * i);
        if (unit == 0)
            return name;
        name += QChar(unit);
    }
    return std::nullopt;
}

// Both encodeBlock and decodeBlock go through this, so they agree on byte order, stream version
// and double size; QDataStream's own default byte order is big-endian.
QDataStream &prepared(QDataStream &stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setVersion(QDataStream::Qt_6_0);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    return stream;
}

QByteArray encodeBlock(const PrinterSettings &s)
{
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    prepared(stream);
    // The signature is written raw, without a length prefix, so it can be compared byte for byte
    // on reading.
    stream.writeRawData(Signature.constData(), Signature.size());
    // Version 1. New fields go after the last one, with a higher version.
    stream << PrinterSettingsFile::Version << s.printerName << qint32(s.paperId) << s.paperName
           << s.paperSizeMm.width() << s.paperSizeMm.height() << qint32(s.orientation)
           << qint32(s.paperSource) << s.marginsMm.left() << s.marginsMm.top()
           << s.marginsMm.right() << s.marginsMm.bottom() << qint32(s.resolution)
           << qint32(s.duplex) << qint32(s.colorMode) << qint32(s.copies) << s.outputFile;
    return block;
}

// Inclusive at both ends.
bool between(double value, double low, double high)
{
    return value >= low && value <= high;
}

// Values a damaged or foreign block could carry that no printer takes.
bool plausible(const PrinterSettings &s)
{
    return between(s.paperSizeMm.width(), 1, 10000) && between(s.paperSizeMm.height(), 1, 10000) &&
           between(s.paperSource, 0, 14) && between(s.marginsMm.left(), 0, 1000) &&
           between(s.marginsMm.top(), 0, 1000) && between(s.marginsMm.right(), 0, 1000) &&
           between(s.marginsMm.bottom(), 0, 1000) && between(s.resolution, 0, 100000) &&
           between(s.duplex, 0, 3) && between(s.colorMode, 0, 1) && between(s.copies, 1, 9999);
}

// settings comes in with the driver and port names from the header; the block fills in the rest.
// Any problem returns default settings instead of a partly filled set.
ReadResult decodeBlock(const QByteArray &block, PrinterSettings settings)
{
    QDataStream stream(block);
    prepared(stream);
    QByteArray signature(Signature.size(), '\0');
    quint16 version = 0;
    if (stream.readRawData(signature.data(), signature.size()) != Signature.size() ||
        signature != Signature)
        return {Problem::Foreign, {}};
    stream >> version;
    // Only versions below 1 are rejected; a higher version reads the version-1 fields and leaves
    // its later bytes unread.
    if (version < 1)
        return {Problem::Foreign, {}};

    // Enumerations are read as plain integers first, so values out of range can be rejected before
    // they are converted.
    qint32 paperId = 0, orientation = 0, paperSource = 0, resolution = 0, duplex = 0, colorMode = 0,
           copies = 0;
    double width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0;
    stream >> settings.printerName >> paperId >> settings.paperName >> width >> height >>
        orientation >> paperSource >> left >> top >> right >> bottom >> resolution >> duplex >>
        colorMode >> copies >> settings.outputFile;
    // An enumeration cannot hold a number outside it: those are checked as numbers.
    if (!between(paperId, 0, QPageSize::LastPageSize) ||
        !between(orientation, QPageLayout::Portrait, QPageLayout::Landscape))
        return {Problem::Foreign, {}};
    settings.paperId = QPageSize::PageSizeId(paperId);
    settings.paperSizeMm = QSizeF(width, height);
    settings.orientation = QPageLayout::Orientation(orientation);
    settings.paperSource = paperSource;
    settings.marginsMm = QMarginsF(left, top, right, bottom);
    settings.resolution = resolution;
    settings.duplex = duplex;
    settings.colorMode = colorMode;
    settings.copies = copies;
    // A block that ends early sets the stream's status and leaves the later values at zero or
    // empty. One status check after every read covers them all, and the zeros fail plausible in
    // any case, since copies must be at least 1.
    if (stream.status() != QDataStream::Ok || !plausible(settings))
        return {Problem::Foreign, {}};
    return {Problem::None, settings};
}

} // namespace

QByteArray PrinterSettingsFile::encode(const PrinterSettings &settings)
{
    const QByteArray block = encodeBlock(settings);
    QByteArray bytes;
    bytes.reserve(HeaderSize + block.size());
    appendName(bytes, settings.printerName);
    appendName(bytes, settings.driverName);
    appendName(bytes, settings.portName);
    char length[4];
    // The length goes in little-endian, as decode reads it back.
    qToLittleEndian<quint32>(quint32(block.size()), length);
    bytes.append(length, 4);
    return bytes + block;
}

PrinterSettingsFile::ReadResult PrinterSettingsFile::decode(const QByteArray &bytes)
{
    // Checked first, because every later read from the header assumes its 1564 bytes are present.
    if (bytes.size() < HeaderSize)
        return {Problem::Truncated, {}};
    // The declared length is checked against what is there before anything is
    // taken from the block, so a damaged header cannot ask for a huge block.
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + LengthOffset);
    if (length > MaxBlockSize)
        return {Problem::Foreign, {}};
    // Bytes beyond the declared length are allowed; mid below takes exactly length bytes and
    // ignores the rest.
    if (quint64(bytes.size() - HeaderSize) < length)
        return {Problem::Truncated, {}};

    const auto device = nameAt(bytes, 0);
    const auto driver = nameAt(bytes, NameBytes);
    const auto port = nameAt(bytes, 2 * NameBytes);
    // A name field with no NUL is taken as foreign data, not as a truncated file.
    if (!device || !driver || !port)
        return {Problem::Foreign, {}};
    PrinterSettings header;
    header.driverName = *driver;
    header.portName = *port;
    ReadResult result = decodeBlock(bytes.mid(HeaderSize, length), header);
    // The header holds at most 259 units, so the block's name is cut the same way before the
    // comparison: a 300-unit name matches its first 259 units.
    if (result.problem == Problem::None &&
        result.settings.printerName.left(NameUnits - 1) != *device)
        return {Problem::Foreign, {}};
    return result;
}

bool PrinterSettingsFile::write(const QString &path, const PrinterSettings &settings)
{
    return TextFile::writeWhole(path, encode(settings));
}

PrinterSettingsFile::ReadResult PrinterSettingsFile::read(const QString &path)
{
    QFile file(path);
    // A path that exists but cannot be opened counts as Foreign, not Missing.
    if (!file.exists())
        return {Problem::Missing, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {Problem::Foreign, {}};
    // A larger file is read only this far; anything past the declared block is ignored anyway.
    return decode(file.read(HeaderSize + MaxBlockSize));
}
