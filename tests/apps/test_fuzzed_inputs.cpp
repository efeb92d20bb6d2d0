#include "app/UserSettings.h"
#include "app/WindowPlacement.h"
#include "exchange/BackupFiles.h"
#include "exchange/CsvImport.h"
#include "exchange/CsvReader.h"
#include "exchange/DatabaseRestore.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportRowCheck.h"
#include "exchange/ImportTempFile.h"
#include "exchange/SQLiteFileCopy.h"
#include "render/PrinterSettingsFile.h"
#include "render/RenderCanvas.h"
#include "render/RenderOptions.h"
#include "render/StyleRenderer.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"
#include "text/ConversionError.h"
#include "text/TextFile.h"
#include "waybill/SingleDataFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>

// Seeded mutants of the shipped forms, a waybill file, the settings files and
// a backup go through the readers, the renderer and the restore: a bad file
// may be refused, but must not crash, hang or reach undefined behaviour (the
// sanitizer build checks that).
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

// Draws the form on the preview and for the printer. A form may be refused,
// but only with a conversion error that names the line it stopped at; anything
// else thrown fails the test. Returns the line each pass stopped at, 0 for a
// pass that drew the whole form.
QList<int> render(const QStringList &lines, const QString &styleFolder)
{
    StyleRenderer renderer;
    RenderCanvas canvas;
    RenderOptions options;
    options.styleLines = lines;
    options.styleFolder = styleFolder;
    options.previewResolutionX = 105;
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)行目: \\S"));
    QList<int> stoppedAt;
    for (const bool printing : {false, true}) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const Fixed4 dpi = Fixed4::fromInt(printing ? 300 : 105);
        try {
            renderer.drawStyle(canvas, painter, printing, dpi, dpi, options);
            stoppedAt.append(0);
        } catch (const ConversionError &error) {
            const QRegularExpressionMatch match = numbered.match(error.message());
            EXPECT_TRUE(match.hasMatch()) << error.message().toStdString();
            const int line = match.captured(1).toInt();
            EXPECT_TRUE(line >= 1 && line <= lines.size()) << error.message().toStdString();
            stoppedAt.append(line);
        }
    }
    return stoppedAt;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each kept form once overflowed the arithmetic; its one item now either
// draws or is refused at its line, on both passes.
TEST(FuzzedInputs, KeptFailuresStillPass)
{
    const QDir folder(QStringLiteral(ORVANEL_FIXTURES "/fuzz"));
    // Every item places something 99999999999999 mm from the corner (its
    // position, its end or its character pitch): beyond any paper, refused at
    // line 2, the item's line.
    const struct
    {
        const char *file;
        int stoppedAt; // the item's line, or 0 when it draws
    } kept[] = {
        {"overflow1.sle", 2}, {"overflow2.sle", 2}, {"overflow3.sle", 2}, {"overflow4.sle", 2},
        {"overflow5.sle", 2}, {"overflow6.sle", 2}, {"overflow7.sle", 2},
    };
    ASSERT_EQ(folder.entryList({QStringLiteral("*.sle")}, QDir::Files).size(), std::size(kept))
        << "every kept form has its outcome here";
    for (const auto &form : kept) {
        SCOPED_TRACE(form.file);
        const TextFile::ReadResult lines =
            TextFile::readLines(folder.filePath(QString::fromLatin1(form.file)));
        ASSERT_TRUE(lines.ok);
        EXPECT_EQ(render(lines.lines, folder.path()), QList<int>(2, form.stoppedAt));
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

// The waybill file is read as it is stored, whatever its lines hold.
void expectLinesAsStored(const QString &path)
{
    const std::optional<QStringList> read = SingleDataFile::read(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, TextFile::decodeLines(contentOf(path)));
}

// Each option is the default it was read over or comes from the file's own
// line for it.
void expectSettingsFromFileOrDefaults(const QString &path)
{
    UserSettings defaults;
    defaults.zipChange = 1;
    defaults.items = {QStringLiteral("既定1"), QStringLiteral("既定2"), QStringLiteral("既定3"),
                      QStringLiteral("既定4")};
    defaults.fixKingaku = QStringLiteral("既定額");
    defaults.copies = 7;
    const UserSettings read = UserSettings::read(path, defaults);
    const QStringList lines = TextFile::readLines(path).lines;
    const auto hasKey = [&lines](const char *key) {
        return std::any_of(lines.begin(), lines.end(), [key](const QString &line) {
            return line.startsWith(QString::fromLatin1(key) + u'=');
        });
    };
    const auto fromFileOrDefault = [&lines](const QString &key, const QString &value,
                                            const QString &fallback) {
        return value == fallback || lines.contains(key + u'=' + value);
    };
    EXPECT_TRUE(read.zipChange == 1 || (read.zipChange == 0 && hasKey("[ZIP_CHANGE]")));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(fromFileOrDefault(QStringLiteral("[ITEM%1]").arg(i + 1), read.items.value(i),
                                      defaults.items.at(i)))
            << i;
    EXPECT_TRUE(
        fromFileOrDefault(QStringLiteral("[FixKingaku]"), read.fixKingaku, defaults.fixKingaku));
    EXPECT_TRUE(read.copies == defaults.copies || hasKey("[COPYS]")) << read.copies;
}

// A malformed placement file, or a value that is missing or not a number,
// gives the defaults: every value is its default or written in the file.
void expectPlacementFromFileOrDefaults(const QString &path)
{
    const WindowPlacement read = WindowPlacement::read(path);
    const WindowPlacement defaults;
    const QByteArray bytes = contentOf(path);
    const std::pair<int, int> values[] = {{read.width, defaults.width},
                                          {read.height, defaults.height},
                                          {read.left, defaults.left},
                                          {read.top, defaults.top}};
    for (const auto &[value, fallback] : values)
        EXPECT_TRUE(value == fallback || bytes.contains(QByteArray::number(value))) << value;
}

// A damaged printer-settings file is reported as such, with no settings taken from it.
void expectPrinterSettingsOrAProblem(const QString &path)
{
    const PrinterSettingsFile::ReadResult read = PrinterSettingsFile::read(path);
    EXPECT_NE(read.problem, PrinterSettingsFile::Problem::Missing);
    if (read.problem != PrinterSettingsFile::Problem::None)
        EXPECT_EQ(read.settings, PrinterSettings());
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
        expectLinesAsStored(waybill);
        expectSettingsFromFileOrDefaults(settings);
        expectPlacementFromFileOrDefaults(placement);
        expectPrinterSettingsOrAProblem(printer);
    }
}

int destinationCount(const QString &addressDb)
{
    return SQLiteDatabase(addressDb)
        .getTable(QStringLiteral("SELECT count(*) FROM address"))
        .fieldAsString(0)
        .toInt();
}

// Mutated CSV files in each encoding the reader takes: a file is read or
// refused at a line and byte, and what is read imports with every row
// counted once, as added, found or naming no one, and nothing else stored.
TEST(FuzzedInputs, MutatedCsvFilesReadOrAreRefusedAndEveryImportedRowIsCounted)
{
    QTemporaryDir dir;
    const QString address = dir.filePath(QStringLiteral("address.db3"));
    const QString members = dir.filePath(QStringLiteral("members.db3"));
    createAddressDb(address);
    createMembersDb(members);
    const QString text = QStringLiteral(
        "\"名前1\",\"名前2\",\"郵便番号\",\"都道府県\",\"市区\",\"番地\",\"建物\",\"電話番号\",\r\n"
        "\"小林\",\"由美\",\"1000005\",\"東京都\",\"千代田区\",\"1-1\",\"\",\"03-1111-1111\",\r\n"
        "\"小林\",\"由美\",\"5300001\",\"大阪府\",\"大阪市北区\",\"2-2\",\"A棟\",\"\",\r\n"
        "\"髙橋\",\"'=1+2\",\"0100005\",\"秋田県\",\"秋田市\",\"3-3\",\"\",\"\",\r\n");
    const QByteArray originals[] = {
        QStringEncoder("windows-31j").encode(text),
        "\xEF\xBB\xBF" + QString(text).replace(QStringLiteral("髙"), QStringLiteral("𠮷")).toUtf8(),
        QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(text),
    };
    static const QRegularExpression place(QStringLiteral("\\d+行目の\\d+バイト目|UTF-16"));
    Mutator mutate(26);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const CsvTable table = CsvReader::read(mutate.bytes(originals[round % 3]));
        if (!table.error.isEmpty()) {
            EXPECT_TRUE(place.match(table.error).hasMatch()) << table.error.toStdString();
            continue;
        }
        const auto mapping = ImportMapping::forOwnExport(table.rows.value(0));
        if (!mapping)
            continue; // a damaged header is no export of ours
        QStringList lines;
        const auto checked = ImportRowCheck::checkRows(*mapping, table.rows.mid(1));
        for (int r = 0; r < checked.size(); ++r) {
            if (checked[r].importable())
                lines.append(ImportTempFile::line(checked[r].fields, r + 2));
        }
        const int before = destinationCount(address);
        const CsvImport::Result result =
            CsvImport(address, members).run(lines, {40, round % 2 == 1, QStringLiteral("1")});
        if (result.refusal) {
            EXPECT_EQ(destinationCount(address), before);
            continue;
        }
        EXPECT_EQ(result.destinationsAdded + result.destinationsFound + result.rowsWithoutName,
                  lines.size());
        EXPECT_EQ(destinationCount(address), before + result.destinationsAdded);
    }
}

// A restore takes a damaged backup whole or not at all: either it refuses
// and the live files keep every byte, or the files it put in place pass the
// full check themselves.
TEST(FuzzedInputs, MutatedBackupsAreRefusedOrRestoreWhole)
{
    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("live"));
    const QString good = dir.filePath(QStringLiteral("good"));
    const QString backup = dir.filePath(QStringLiteral("backup"));
    for (const QString &folder : {live, good, backup})
        ASSERT_TRUE(QDir().mkpath(folder));
    const QList<BackupFile> &files = BackupFile::all();
    for (const QString &folder : {live, good}) {
        createAddressDb(folder + u'/' + files[0].name);
        createMembersDb(folder + u'/' + files[1].name);
    }
    {
        SQLiteDatabase address(good + u'/' + files[0].name);
        SQLiteDatabase members(good + u'/' + files[1].name);
        for (int id = 1; id <= 200; ++id) {
            address.execSQL(QStringLiteral("INSERT INTO address(NAMAE1,notes) VALUES(?,?)"),
                            {QStringLiteral("宛先%1").arg(id), QString(40, u'x')});
            members.execSQL(QStringLiteral("INSERT INTO memberitem(userid,kind,itemname1) "
                                           "VALUES(?,20,'品')"),
                            {id});
        }
    }
    const QByteArray originals[] = {contentOf(good + u'/' + files[0].name),
                                    contentOf(good + u'/' + files[1].name)};

    Mutator mutate(27);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const int damaged = mutate.below(2);
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(
                TextFile::writeWhole(backup + u'/' + files[i].name,
                                     i == damaged ? mutate.bytes(originals[i]) : originals[i]));
        const QByteArray before[] = {contentOf(live + u'/' + files[0].name),
                                     contentOf(live + u'/' + files[1].name)};
        if (DatabaseRestore::restore(live, backup).isEmpty()) {
            for (const BackupFile &file : files)
                EXPECT_EQ(SQLiteFileCopy::problem(live + u'/' + file.name, file.tables), QString());
        } else {
            EXPECT_EQ(contentOf(live + u'/' + files[0].name), before[0]);
            EXPECT_EQ(contentOf(live + u'/' + files[1].name), before[1]);
        }
    }
}

} // namespace
