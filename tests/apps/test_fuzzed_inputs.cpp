#include "app/UserSettings.h"
#include "app/WindowPlacement.h"
#include "render/PrinterSettingsFile.h"
#include "render/RenderCanvas.h"
#include "render/RenderOptions.h"
#include "render/StyleRenderer.h"
#include "text/TextFile.h"
#include "waybill/SingleDataFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <exception>
#include <random>

// Seeded mutants of the shipped forms, a waybill file and the settings files go
// through the readers and the renderer: a bad file may be refused, but must not
// crash, hang or reach undefined behaviour (the sanitizer build checks that).
// Inputs that once failed are kept in fixtures/fuzz.
namespace {

// Field values that once broke or nearly broke the arithmetic.
const char *const Extremes[] = {
    "99999999999999",
    "-99999999999999",
    "99999999999999.9999",
    "2147483647",
    "-2147483648",
    "2147483648",
    "9223372036854775807",
    "0",
    "-1",
    "",
    "abc",
    "1e9",
    "  7",
    "0.00005",
    "32767",
    "65536",
    "\xEF\xBC\x91",
    "\\",
    "0x10",
};

class Mutator
{
public:
    explicit Mutator(unsigned seed)
        : mRandom(seed)
    {}

    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(mRandom)); }

    // One field of one line replaced by an extreme, or lines dropped or doubled.
    QStringList lines(QStringList lines)
    {
        const int changes = 1 + below(3);
        for (int c = 0; c < changes && !lines.isEmpty(); ++c) {
            const int at = below(int(lines.size()));
            switch (below(6)) {
            case 0:
                lines.removeAt(at);
                break;
            case 1:
                lines.insert(at, lines.at(below(int(lines.size()))));
                break;
            default: {
                QStringList fields = lines.at(at).split(u';');
                fields[below(int(fields.size()))] =
                    QString::fromUtf8(Extremes[below(std::size(Extremes))]);
                lines[at] = fields.join(u';');
            }
            }
        }
        return lines;
    }

    // Bytes flipped, cut off or repeated.
    QByteArray bytes(QByteArray bytes)
    {
        if (bytes.isEmpty())
            return bytes;
        switch (below(3)) {
        case 0:
            for (int i = 0; i < 1 + below(8); ++i)
                bytes[below(int(bytes.size()))] = char(below(256));
            break;
        case 1:
            bytes.truncate(below(int(bytes.size())));
            break;
        default:
            bytes.insert(below(int(bytes.size())), bytes.left(1 + below(64)));
        }
        return bytes;
    }

private:
    std::mt19937 mRandom;
};

QStringList shippedForms()
{
    QStringList forms;
    const QDir folder(QStringLiteral(ORVANEL_DIST_DIR "/style"));
    for (const QString &name : folder.entryList({QStringLiteral("*.sle")}, QDir::Files))
        forms.append(folder.filePath(name));
    return forms;
}

// Renders on the preview and for the printer; a refused form is fine.
void render(const QStringList &lines, const QString &styleFolder)
{
    StyleRenderer renderer;
    RenderCanvas canvas;
    RenderOptions options;
    options.styleLines = lines;
    options.styleFolder = styleFolder;
    options.previewResolutionX = 105;
    for (const bool printing : {false, true}) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const Fixed4 dpi = Fixed4::fromInt(printing ? 300 : 105);
        try {
            renderer.drawStyle(canvas, painter, printing, dpi, dpi, options);
        } catch (const std::exception &) {
        }
    }
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FuzzedInputs, KeptFailuresStillPass)
{
    const QDir folder(QStringLiteral(ORVANEL_FIXTURES "/fuzz"));
    for (const QString &name : folder.entryList({QStringLiteral("*.sle")}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        render(TextFile::readLines(folder.filePath(name)).lines, folder.path());
    }
}

TEST(FuzzedInputs, MutatedFormsRenderOrAreRefused)
{
    const QStringList forms = shippedForms();
    ASSERT_FALSE(forms.isEmpty());
    Mutator mutate(20);
    for (int round = 0; round < 300; ++round) {
        const QString &form = forms.at(round % forms.size());
        const QStringList lines = mutate.lines(TextFile::readLines(form).lines);
        SCOPED_TRACE(QStringLiteral("round %1: %2").arg(round).arg(form).toStdString());
        render(lines, QFileInfo(form).absolutePath());
    }
}

TEST(FuzzedInputs, MutatedWaybillAndSettingsFilesReadOrFallBack)
{
    QTemporaryDir dir;
    const QString waybill = dir.filePath(QStringLiteral("singledata.txt"));
    const QString settings = dir.filePath(QStringLiteral("settings.txt"));
    const QString placement = dir.filePath(QStringLiteral("placement.xml"));
    const QString printer = dir.filePath(QStringLiteral("printer.dat"));
    ASSERT_TRUE(UserSettings().write(settings));
    const WindowPlacement saved{800, 600, 10, 20};
    ASSERT_TRUE(saved.write(placement, QStringLiteral("draymo_xe2")));
    ASSERT_TRUE(PrinterSettingsFile::write(printer, PrinterSettings()));
    const QByteArray originals[] = {
        contentOf(QStringLiteral(ORVANEL_FIXTURES "/waybill/singledata.txt")), contentOf(settings),
        contentOf(placement), contentOf(printer)};
    Mutator mutate(20);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        for (const auto &[path, original] :
             {std::pair{waybill, originals[0]}, std::pair{settings, originals[1]},
              std::pair{placement, originals[2]}, std::pair{printer, originals[3]}})
            ASSERT_TRUE(TextFile::writeWhole(path, mutate.bytes(original)));
        SingleDataFile::read(waybill);
        UserSettings::read(settings, UserSettings());
        WindowPlacement::read(placement);
        PrinterSettingsFile::read(printer);
    }
}

} // namespace
