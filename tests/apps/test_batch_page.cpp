/*
 * Checks pixel for pixel that page two of a three-destination batch print from the command-line
 * tool matches a stored grey rendering at 100 dpi. The fixture builds a private data home holding
 * an address book whose company row and three destination rows have every field set, a members
 * file with one edition-40 item per destination, and the fixture form copied in as the style.
 * printBatch runs the tool against that home and returns the PDF path, which the test rasterises
 * and compares.
 */
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"
#include "support/PrintedPdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace PrintedPdf;

// The second page of a batch of three on edition 40's form as it was shipped
// before its texts fitted their boxes, every slot of it filled, as the batch
// print drew it before its speed work: poppler's rendering at 100 dpi in grey.
// Printable lines of every kind follow the texts on the form, so a pen or brush
// that a text leaves wrong shows as well.
const QString Form = QStringLiteral(ORVANEL_FIXTURES "/cli/batch-form.sle");
const QString Reference = QStringLiteral(ORVANEL_FIXTURES "/cli/batch-page-2.png");
constexpr int Dpi = 100;

class BatchPageTest : public ::testing::Test
{
protected:
    BatchPageTest()
    {
        // Both folders sit under the temporary directory that printBatch passes as XDG_DATA_HOME,
        // so the tool reads only these files.
        const QString database = mHome.filePath(QStringLiteral("orvanel/database"));
        const QString style = mHome.filePath(QStringLiteral("orvanel/draymo_xe2/style"));
        QDir().mkpath(database);
        QDir().mkpath(style);
        const QString addressPath = database + QStringLiteral("/addressXe2.db3");
        const QString membersPath = database + QStringLiteral("/membersXe2.db3");
        createAddressDb(addressPath);
        createMembersDb(membersPath);
        SQLiteDatabase address(addressPath);
        address.execSQL(
            QStringLiteral("UPDATE company SET NAMAE1=?,ZIPCODE=?,AREA=?,CITY=?,LOCATION=?,"
                           "BUILDING=?,TEL=? WHERE ID=1"),
            {QStringLiteral("株式会社みなと商会"), QStringLiteral("5300001"),
             QStringLiteral("大阪府"), QStringLiteral("大阪市北区"),
             QStringLiteral("梅田三丁目1番1号"), QStringLiteral("梅田ビル3F"),
             QStringLiteral("06-6345-6789")});
        SQLiteDatabase members(membersPath);
        // Each i varies the name suffix, street number, floor and phone ending, so every slot
        // differs between destinations. The amount is i times 10000, for example 20000 for the
        // second.
        for (int i = 1; i <= 3; ++i) {
            const QString n = QString::number(i);
            address.execSQL(
                QStringLiteral("INSERT INTO address(NAMAE1,NAMAE2,ZIPCODE,AREA,CITY,LOCATION,"
                               "BUILDING,TEL) VALUES(?,?,?,?,?,?,?,?)"),
                {QStringLiteral("山田") + n, QStringLiteral("商店"), QStringLiteral("1000005"),
                 QStringLiteral("東京都"), QStringLiteral("千代田区"),
                 QStringLiteral("丸の内一丁目%1番地").arg(i),
                 QStringLiteral("サンプルビル%1階").arg(i), QStringLiteral("03-1234-100") + n});
            members.execSQL(QStringLiteral("INSERT INTO memberitem VALUES(?,40,1,'0','書籍',"
                                           "'文具','雑貨','食品','','2031/12/24','','0',?,'',"
                                           "'',?,'')"),
                            {i, n, QString::number(i * 10000)});
        }
        QFile::copy(Form, style + QStringLiteral("/draymo.sle"));
    }

    // The batch of the three destinations as a PDF; empty when it failed.
    QString printBatch() const
    {
        const QString pdf = mHome.filePath(QStringLiteral("batch.pdf"));
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.path());
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"),
                  {QStringLiteral("print"), QStringLiteral("--edition"), QStringLiteral("40"),
                   QStringLiteral("--all"), QStringLiteral("--no-history"), QStringLiteral("--pdf"),
                   pdf});
        // A run that hangs past 60 seconds or exits non-zero is reported with the tool's standard
        // error and yields an empty path.
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
            ADD_FAILURE() << cli.readAllStandardError().toStdString();
            return {};
        }
        return pdf;
    }

    QTemporaryDir mHome;
};

TEST_F(BatchPageTest, PageIsTheDrawingItWasBeforeTheSpeedWork)
{
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;
    const QImage reference(Reference);
    ASSERT_FALSE(reference.isNull()) << Reference.toStdString();
    const QString pdf = printBatch();
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(pages(pdf), 3);
    // Page 2 is rendered at the reference's resolution, clipped to its size and converted to its
    // format, so pixel values compare directly.
    const QImage page = rasterise(pdf, 2, Dpi, QRect(QPoint(0, 0), reference.size()))
                            .convertToFormat(reference.format());
    ASSERT_EQ(page.size(), reference.size());

    int differing = 0;
    QPoint first;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // The post-increment tests the old count, so first records only the first mismatch in
            // row-major order while differing counts all of them.
            if (page.pixel(x, y) != reference.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
        }
    }
    if (differing > 0) {
        // The page drawn now is saved to the temporary folder for inspection, and the test still
        // fails.
        const QString kept = QDir::temp().filePath(QStringLiteral("batch-page-2-actual.png"));
        page.save(kept);
        ADD_FAILURE() << differing << " pixels differ, the first at (" << first.x() << ", "
                      << first.y() << "); the page drawn now is kept at " << kept.toStdString();
    }
}

} // namespace
