// The install folder's data as the build ships it: the form layouts open, draw on
// the preview and the printer, and take every datum the edition's data buttons
// name; every picture, help page and settings file the editions use is there.

#include "app/AppFolders.h"
#include "app/Edition.h"
#include "app/EditionPresentation.h"
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "app/UserSettings.h"
#include "render/PaperNumbers.h"
#include "render/RenderCanvas.h"
#include "render/RenderOptions.h"
#include "render/StyleRenderer.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"
#include "style/StyleDocument.h"
#include "style/StyleItemServices.h"
#include "style/TextItemLine.h"
#include "text/ConversionError.h"
#include "text/FieldList.h"
#include "text/TextFile.h"
#include "waybill/TimeSlots.h"
#include "waybill/WaybillComposer.h"
#include "support/RequiredResource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QString Dist = QStringLiteral(ORVANEL_DIST_DIR);

struct ShippedStyle
{
    const char *name; // for the test's name
    const char *file;
    int edition;          // the edition whose data buttons and composition apply
    QList<int> moreSlots; // slots the form has besides the data buttons'
};

void PrintTo(const ShippedStyle &style, std::ostream *out)
{
    *out << style.name;
}

// The cash-on-delivery papers keep the amount in slot 41 and the amount asked
// for when a cash-on-delivery order is pasted in slot 35.
const ShippedStyle Styles[] = {
    {"payment_slip", "払込取扱票.sle", 10, {}},
    {"orbeni", "orbeni.sle", 20, {}},
    {"vindra", "vindra.sle", 30, {}},
    {"draymo", "draymo.sle", 40, {}},
    {"quenlo", "quenlo.sle", 50, {}},
    {"draymo_cash_on_delivery", "d_draymo.sle", 40, {35, 41}},
    {"draymo2", "draymo2.sle", 40, {}},
    {"draymo2_cash_on_delivery", "d_draymo2.sle", 40, {35, 41}},
};

// A waybill with every one of its 42 lines filled.
QStringList fullWaybill(const QString &timeSlot)
{
    QStringList lines;
    for (int n = 0; n < 42; ++n)
        lines.append(QStringLiteral("データ%1").arg(n));
    lines[12] = QStringLiteral("1000005");
    lines[15] = QStringLiteral("03-1234-5678");
    lines[16] = QStringLiteral("15000");
    lines[22] = QStringLiteral("2024/3/15");
    lines[23] = timeSlot;
    lines[25] = QStringLiteral("12800");
    lines[26] = QStringLiteral("2");
    lines[29] = QStringLiteral("300000");
    return lines;
}

// The printed text of the first item of the slot; nothing when the style has none.
std::optional<QString> slotText(const QStringList &styleLines, int slot)
{
    for (qsizetype n = 1; n < styleLines.size(); ++n) {
        if (fieldAt(styleLines[n], 2) == QString::number(slot))
            return TextItemLine(styleLines[n]).field(20);
    }
    return std::nullopt;
}

// Draws the style at 96 dpi on a sheet larger than every form.
QImage draw(const QStringList &styleLines, bool printing)
{
    QImage image(1200, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderCanvas canvas;
    StyleRenderer renderer;
    RenderOptions options;
    options.styleLines = styleLines;
    renderer.drawStyle(canvas, painter, printing, Fixed4::fromInt(96), Fixed4::fromInt(96),
                       options);
    return image;
}

int inkedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (row[x] & 0xffffff) != 0xffffff;
    }
    return count;
}

class ShippedStyles : public ::testing::TestWithParam<ShippedStyle>
{
protected:
    void SetUp() override
    {
        const EditionInfo &edition = Editions::byCode(GetParam().edition);
        mFolders = AppFolders::compose(Dist, mHome.path(), edition, edition.exeName);
        ASSERT_TRUE(QDir().mkpath(mFolders.database));
        createAddressDb(mFolders.addressDbPath());
        SQLiteDatabase(mFolders.addressDbPath())
            .execSQL(QStringLiteral("UPDATE company SET NAMAE1=?,ZIPCODE=?,area=?,city=?,"
                                    "location=?,building=?,tel=?,tagchr1=?,tagchr2=?,tagchr3=? "
                                    "WHERE ID=1"),
                     {QStringLiteral("株式会社みなと商会"), QStringLiteral("5300001"),
                      QStringLiteral("大阪府"), QStringLiteral("大阪市北区"),
                      QStringLiteral("梅田三丁目1番1号"), QStringLiteral("梅田ビル10階"),
                      QStringLiteral("06-6345-6789"), QStringLiteral("00930"), QStringLiteral("6"),
                      QStringLiteral("123456")});
        mSession.emplace(edition, mFolders, mDialogs);
    }

    QString path() const { return Dist + QStringLiteral("/style/") + GetParam().file; }

    QTemporaryDir mHome;
    AppFolders mFolders;
    ScriptedDialogs mDialogs;
    std::optional<Session> mSession;
};

TEST_P(ShippedStyles, IsAStyleFileThatDrawsTheFormOnThePreviewOnly)
{
    // CP932 with CR LF and no byte-order mark, exactly as the program writes
    // styles, and without an empty line that would cut the style short.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path().toStdString();
    const QByteArray bytes = file.readAll();
    const QStringList lines = TextFile::decodeLines(bytes);
    EXPECT_EQ(TextFile::encodeLines(lines), bytes);
    EXPECT_FALSE(lines.contains(QString()));

    StyleDocument style(*mSession);
    ASSERT_TRUE(style.open(path())) << mDialogs.shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(mSession->styleLines, lines);

    // Before any datum arrives the preview shows the whole form and the printer
    // gets nothing: frames, boxes and captions are for the screen only.
    QImage preview;
    QImage print;
    EXPECT_NO_THROW(preview = draw(mSession->styleLines, false));
    EXPECT_NO_THROW(print = draw(mSession->styleLines, true));
    EXPECT_GT(inkedPixels(preview), 10000);
    EXPECT_EQ(inkedPixels(print), 0);
}

// The far corner of the ink, in pixels; (-1, -1) on a blank image.
QPoint inkExtent(const QImage &image)
{
    QPoint far(-1, -1);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xffffff) != 0xffffff)
                far = QPoint(std::max(far.x(), x), y);
        }
    }
    return far;
}

TEST_P(ShippedStyles, FitsThePaperItsHeaderNames)
{
    StyleDocument style(*mSession);
    ASSERT_TRUE(style.open(path()));
    const std::optional<QPageSize::PageSizeId> paper =
        PaperNumbers::pageSize(style.header().paperSize);
    ASSERT_TRUE(paper) << style.header().paperSize;
    QSizeF sheet = QPageSize(*paper).size(QPageSize::Millimeter);
    if (style.header().landscape)
        sheet.transpose();
    // Room for a printer that cannot print within 5 mm of any edge.
    constexpr double Unprintable = 2 * 5;
    const QPoint far = inkExtent(draw(mSession->styleLines, false));
    EXPECT_LE(far.x() * 25.4 / 96, sheet.width() - Unprintable);
    EXPECT_LE(far.y() * 25.4 / 96, sheet.height() - Unprintable);
}

TEST_P(ShippedStyles, TakesEveryDatumItsEditionsDataButtonsName)
{
    const int edition = GetParam().edition;
    StyleItemServices items(mSession->styleLines);
    WaybillComposer composer(*mSession, items);
    const QString data = mHome.filePath(QStringLiteral("singledata.txt"));
    composer.setDataFile(data);
    StyleDocument style(*mSession);
    style.setDateSlotReset(&WaybillComposer::resetDateItems);
    ASSERT_TRUE(style.open(path())) << mDialogs.shownTexts().join(u'\n').toStdString();

    QList<int> dataSlots = GetParam().moreSlots;
    for (const EditionPresentation::DataButton &button :
         EditionPresentation::forEdition(edition).dataButtons) {
        if (button.shown && button.slot > 0)
            dataSlots.append(button.slot);
    }
    ASSERT_FALSE(dataSlots.isEmpty());
    const auto isTimeSlot = [](int slot) {
        return slot >= TimeSlots::FirstSlot && slot <= TimeSlots::LastSlot;
    };

    CompositionOptions options;
    options.selectedSenderId = QStringLiteral("1");
    options.printDate = {QDate(2024, 3, 12), false};
    // One waybill per time slot of the edition, each marking its own slot.
    QStringList timeLabels = TimeSlots::labels(edition);
    QList<int> marked;
    if (timeLabels.isEmpty())
        timeLabels.append(QString());
    for (const QString &label : timeLabels) {
        ASSERT_TRUE(TextFile::writeLines(data, fullWaybill(label)));
        composer.clearSlots();
        EXPECT_NO_THROW(composer.currentData(QString(), options));
        if (const auto slot = TimeSlots::markedSlot(edition, label)) {
            EXPECT_EQ(slotText(mSession->styleLines, *slot), TimeSlots::mark()) << *slot;
            marked.append(*slot);
        }
        for (int slot : dataSlots) {
            if (isTimeSlot(slot))
                continue;
            const std::optional<QString> text = slotText(mSession->styleLines, slot);
            ASSERT_TRUE(text.has_value()) << "no item for slot " << slot;
            EXPECT_FALSE(text->isEmpty()) << "slot " << slot;
        }
        QImage print;
        EXPECT_NO_THROW(print = draw(mSession->styleLines, true));
        EXPECT_GT(inkedPixels(print), 1000);
    }
    for (int slot : dataSlots) {
        if (isTimeSlot(slot))
            EXPECT_TRUE(marked.contains(slot)) << "no time slot marks slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ShippedStyles, ::testing::ValuesIn(Styles),
                         [](const auto &info) { return std::string(info.param.name); });

// One edition as the README's table describes it.
struct ReadmeEdition
{
    int code = 0;
    QString program;
    QString title;
    QString icon;
    QString picture;
    QString banner;
    QString startStyle;
    QString helpFolder;
};

// The rows of the edition table in README.md, the program's documentation of
// its editions, by the names of its columns: a program cell reads
// "`tamsel_xe2`", a picture cell "`tamsel.ico`, `tamsel.png`, `bar2.bmp`" or
// "`orbeni.*`, `bar3.bmp`" for the icon and picture of one name.
QList<ReadmeEdition> readmeEditions()
{
    QFile readme(QStringLiteral(ORVANEL_FIXTURES "/../../README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression quoted(QStringLiteral("`([^`]*)`"));
    const auto quotedIn = [](const QString &cell) {
        QStringList texts;
        for (const QRegularExpressionMatch &match : quoted.globalMatch(cell))
            texts.append(match.captured(1));
        return texts;
    };
    QStringList columns;
    QList<ReadmeEdition> editions;
    for (const QString &line : QString::fromUtf8(readme.readAll()).split(u'\n')) {
        QStringList cells = line.split(u'|');
        if (cells.size() < 3 || !line.startsWith(u'|')) {
            columns.clear();
            continue;
        }
        cells = cells.mid(1, cells.size() - 2);
        for (QString &cell : cells)
            cell = cell.trimmed();
        if (cells.value(0) == QStringLiteral("Edition")) {
            columns = cells;
            continue;
        }
        if (columns.isEmpty() || cells.size() != columns.size() || cells[0].startsWith(u'-'))
            continue;
        const auto cell = [&](const char *column) {
            return cells.value(columns.indexOf(QString::fromLatin1(column)));
        };
        ReadmeEdition edition;
        edition.code = cell("Edition").toInt();
        edition.program = quotedIn(cell("Program")).value(0);
        edition.title = cell("Title");
        QStringList pictures = quotedIn(cell("Icon, picture, banner"));
        if (pictures.size() == 2 && pictures[0].endsWith(QStringLiteral(".*"))) {
            const QString stem = pictures[0].chopped(2);
            pictures = {stem + QStringLiteral(".ico"), stem + QStringLiteral(".png"), pictures[1]};
        }
        edition.icon = pictures.value(0);
        edition.picture = pictures.value(1);
        edition.banner = pictures.value(2);
        edition.startStyle = quotedIn(cell("Starts with")).value(0);
        edition.helpFolder = quotedIn(cell("Help")).value(0);
        editions.append(edition);
    }
    return editions;
}

// Each edition is what the README's table says: started under its program
// name it has its title, pictures, first form and help page, all shipped.
TEST(ShippedData, EveryEditionIsTheReadmesAndFindsItsPicturesAndHelp)
{
    const QString images = Dist + QStringLiteral("/images/");
    EXPECT_FALSE(QImage(images + QStringLiteral("bar1.bmp")).isNull());
    const QList<ReadmeEdition> editions = readmeEditions();
    ASSERT_EQ(editions.size(), 6) << "the README's edition table";
    for (const ReadmeEdition &row : editions) {
        SCOPED_TRACE(row.program.toStdString());
        const EditionInfo &edition = Editions::detect(row.program);
        EXPECT_EQ(edition.code, row.code);
        EXPECT_TRUE(QFileInfo::exists(Dist + u'/' + row.program));
        const EditionPresentation look = EditionPresentation::forEdition(edition.code);
        const QString title = look.title.isEmpty() ? Editions::programTitle() : look.title;
        EXPECT_EQ(title.toStdString(), row.title.toStdString());
        EXPECT_EQ(look.iconFile.toStdString(), row.icon.toStdString());
        EXPECT_EQ(look.pictureFile.toStdString(), row.picture.toStdString());
        EXPECT_EQ(look.banner.toStdString(), row.banner.toStdString());
        EXPECT_EQ(look.defaultStyle.toStdString(), row.startStyle.toStdString());
        EXPECT_TRUE(QFileInfo::exists(Dist + QStringLiteral("/style/") + row.startStyle));

        const QIcon icon(images + row.icon);
        EXPECT_FALSE(icon.availableSizes().isEmpty()) << row.icon.toStdString();
        EXPECT_FALSE(icon.pixmap(32, 32).isNull());
        EXPECT_FALSE(QImage(images + row.picture).isNull()) << row.picture.toStdString();
        EXPECT_FALSE(QImage(images + row.banner).isNull()) << row.banner.toStdString();

        EXPECT_EQ(edition.helpPage().toStdString(),
                  (row.helpFolder + QStringLiteral("index.html")).toStdString());
        QFile help(Dist + u'/' + row.helpFolder + QStringLiteral("index.html"));
        ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << help.fileName().toStdString();
        const QString page = QString::fromUtf8(help.readAll());
        EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
        EXPECT_TRUE(page.contains(row.title));
        // Opened from the install folder with nothing else: no outside resources.
        EXPECT_FALSE(page.contains(QStringLiteral("http")));
    }
}

TEST(ShippedData, EveryEditionHasFirstSettingsInTheProgramsOwnForm)
{
    for (const EditionInfo &edition : Editions::all()) {
        const QString path = Dist + QStringLiteral("/conf/") + edition.exeName + ".conf";
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(TextFile::encodeLines(TextFile::decodeLines(bytes)), bytes);
        // Read as the program reads it and written back, the file is unchanged:
        // every key is present, in the program's order and spelling.
        EXPECT_EQ(UserSettings::read(path, UserSettings()).toLines(),
                  TextFile::readLines(path).lines);
    }
}

const QString Source = QStringLiteral(ORVANEL_FIXTURES "/../..");

// Runs one of the install-folder data generators into `out`.
void runGenerator(const char *script, const QString &out)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    REQUIRE_RESOURCE(!python.isEmpty(), "python3, to run the generator");
    QProcess generator;
    generator.start(python, {Source + QStringLiteral("/tools/shipdata/") + script, out});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
}

void expectSameFile(const QString &written, const QString &committed, const char *script)
{
    SCOPED_TRACE(committed.toStdString());
    QFile a(written);
    QFile b(committed);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll()) << "run tools/shipdata/" << script << " after changing it";
}

// The help pages and the forms are generated; the committed ones are what the
// generators write.
TEST(ShippedData, HelpPagesAreWhatTheirGeneratorWrites)
{
    QTemporaryDir out;
    runGenerator("make_help.py", out.path());
    if (HasFailure() || IsSkipped())
        return;
    for (const EditionInfo &edition : Editions::all())
        expectSameFile(out.filePath(QStringLiteral("%1/index.html").arg(edition.word)),
                       Source + QStringLiteral("/data/") + edition.helpPage(), "make_help.py");
}

TEST(ShippedData, FormsAreWhatTheirGeneratorWrites)
{
    QTemporaryDir out;
    runGenerator("make_styles.py", out.path());
    if (HasFailure() || IsSkipped())
        return;
    const QStringList committed =
        QDir(Source + QStringLiteral("/data/style")).entryList(QDir::Files);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), committed);
    for (const QString &name : committed)
        expectSameFile(out.filePath(name), Source + QStringLiteral("/data/style/") + name,
                       "make_styles.py");
}

} // namespace
