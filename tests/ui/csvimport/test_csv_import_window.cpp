/*
 * Drives the CSV import window end to end against real files. Each test writes a CP932
 * (windows-31j) CSV into a temporary folder, opens it in a CsvImportWindow whose questions
 * ScriptedDialogs answers, sets or checks the field combo boxes and calls importRows. Results are
 * read back from csvImport.tmp and the left-out counts in the same folder. A second window built
 * on that folder shows which mapping was remembered. The first window lives in its own block, so
 * it is destroyed before the temp file is read or the next window opens.
 */
#include "app/ScriptedDialogs.h"
#include "csvimport/CsvGridModel.h"
#include "csvimport/CsvImportWindow.h"
#include "exchange/ImportFields.h"
#include "exchange/ImportTempFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CsvImportWindowTest : public ::testing::Test
{
protected:
    // Always writes to in.csv, so a second call overwrites the first; a failed open is only an
    // EXPECT, so the test continues and the write then fails.
    QString writeCsv(const QString &text)
    {
        const QString path = mDir.filePath(QStringLiteral("in.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringEncoder("windows-31j").encode(text));
        return path;
    }

    // importRows leaves the accepted rows here; the first test shows the file is absent after a
    // refused import and before the next one.
    QString temp() const { return mDir.filePath(QStringLiteral("csvImport.tmp")); }
    QString tempText() const
    {
        QFile file(temp());
        return file.open(QIODevice::ReadOnly)
                   ? QString(QStringDecoder("windows-31j").decode(file.readAll()))
                   : QStringLiteral("<none>");
    }

    // One fresh folder per test, used as the window's working folder and for the CSV, the temp
    // file and the left-out file.
    QTemporaryDir mDir;
    // Answers yes/no questions from a queue and records every text shown.
    ScriptedDialogs mDialogs;
};

TEST_F(CsvImportWindowTest, MappedColumnsAreWrittenRepairedAndTheMappingRemembered)
{
    const QString csv =
        writeCsv(QStringLiteral("番号,お客様,〒,所在地,TEL,品\r\n"
                                "1,山田,100005,東京都千代田区,312345678,\"米, 5kg\"\r\n"
                                "2,\"佐藤\r\n花子\",530-0001,大阪府,06-1-2,茶\r\n"));
    {
        CsvImportWindow window(mDir.path(), 20, mDialogs);
        ASSERT_TRUE(window.openFile(csv));
        window.headerBox()->setChecked(true);
        using namespace ImportFields;
        const int columns[][2] = {{Name1, 1}, {ZipCode, 2}, {City, 3}, {Tel, 4}, {Item1, 5}};
        for (const auto &c : columns)
            window.fieldColumn(c[0])->setCurrentIndex(c[1] + 1);
        ASSERT_EQ(window.gridModel().rowCount(), 2);
        // The first data row is refused by the window before any import is tried.
        EXPECT_TRUE(window.gridModel().mark(0).startsWith(QStringLiteral("取込不可")));

        // Declining to go on without the refused row makes importRows return false and write no
        // temp file.
        mDialogs.queueAnswer(false); // not without the refused row
        EXPECT_FALSE(window.importRows());
        EXPECT_FALSE(QFile::exists(temp()));
        mDialogs.queueAnswer(true);
        EXPECT_TRUE(window.importRows());
    }
    // The row's number in the file follows its values, for the import's messages.
    EXPECT_EQ(tempText(), QStringLiteral("佐藤 花子,,5300001,,大阪府,,,06-1-2,,,茶,,,,3\r\n"));
    // One refused row and no folded ones; the import command adds these counts to its summary.
    const ImportTempFile::LeftOut leftOut =
        ImportTempFile::readLeftOut(mDir.filePath(ImportTempFile::leftOutFileName()));
    EXPECT_EQ(leftOut.refused, 1);
    EXPECT_EQ(leftOut.merged, 0);

    // The next run opens with the remembered mapping, and its cancel leaves no file.
    CsvImportWindow again(mDir.path(), 20, mDialogs);
    EXPECT_FALSE(QFile::exists(temp()));
    ASSERT_TRUE(again.openFile(csv));
    // Header ticked and Tel still on index 5, though this window was only constructed, so the
    // mapping was stored in the folder by the earlier import.
    EXPECT_TRUE(again.headerBox()->isChecked());
    EXPECT_EQ(again.fieldColumn(ImportFields::Tel)->currentIndex(), 5);
}

TEST_F(CsvImportWindowTest, TheProgramsOwnExportImportsBackUnchanged)
{
    const QString csv = writeCsv(
        QStringLiteral("\"名前1\",\"名前2\",\"郵便番号\",\"都道府県\",\"市区\",\"番地\",\"建物\","
                       "\"電話番号\",\r\n\"山田\",\"様\",\"0100005\",\"秋田県\",\"秋田市\",\"1-1\","
                       "\"A棟\",\"018-123-4567\",\r\n"));
    CsvImportWindow window(mDir.path(), 30, mDialogs);
    ASSERT_TRUE(window.openFile(csv));
    ASSERT_TRUE(window.importRows());
    EXPECT_EQ(tempText(),
              QStringLiteral("山田,様,0100005,秋田県,秋田市,1-1,A棟,018-123-4567,,,,,,,2\r\n"));
    // An empty list means nothing was refused and no question was asked.
    EXPECT_TRUE(mDialogs.shownTexts().isEmpty());
}

TEST_F(CsvImportWindowTest, AFileWithoutAnEarlierMappingIsMappedByItsColumnNames)
{
    // 郵便番号 and 番地 are also names of the program's own export; the preset
    // that knows more of the columns wins.
    const QString csv =
        writeCsv(QStringLiteral("氏名,郵便番号,番地,電話\r\n山田,100-0005,1-1,0312345678\r\n"));
    CsvImportWindow window(mDir.path(), 20, mDialogs);
    ASSERT_TRUE(window.openFile(csv));
    EXPECT_TRUE(window.headerBox()->isChecked());
    // 氏名 is column 0, so index 1; 電話 is column 3, so index 4.
    EXPECT_EQ(window.fieldColumn(ImportFields::Name1)->currentIndex(), 1);
    EXPECT_EQ(window.fieldColumn(ImportFields::Tel)->currentIndex(), 4);
    ASSERT_EQ(window.gridModel().rowCount(), 1);
    EXPECT_EQ(window.gridModel().mark(0), QString()) << "a hyphen is no damage";
}

// Rows sharing 注文番号 are folded into the first, whose items fill successive item fields, and split
// name, zip and phone columns are joined by the preset.
TEST_F(CsvImportWindowTest, AMarketplaceOrderFileIsMappedJoinedAndFoldedByOrder)
{
    const QString csv = writeCsv(QStringLiteral(
        "注文番号,商品名,送付先郵便番号1,送付先郵便番号2,送付先住所都道府県,送付先住所郡市区,"
        "送付先住所それ以降の住所,送付先姓,送付先名,送付先電話番号1,送付先電話番号2,"
        "送付先電話番号3\r\n"
        "A-1,煎茶,980,0811,宮城県,仙台市青葉区,一番町1-1,高橋,次郎,022,123,4567\r\n"
        "A-1,玉露,980,0811,宮城県,仙台市青葉区,一番町1-1,高橋,次郎,022,123,4567\r\n"));
    {
        CsvImportWindow window(mDir.path(), 40, mDialogs);
        ASSERT_TRUE(window.openFile(csv));
        EXPECT_EQ(window.fieldColumn(ImportFields::Name1)->currentText(),
                  QStringLiteral("8: 送付先姓 ＋ 9: 送付先名"));
        // Index 1 selects column 0, 注文番号, with the same +1 offset as the field boxes.
        EXPECT_EQ(window.orderColumn()->currentIndex(), 1);
        ASSERT_EQ(window.gridModel().rowCount(), 2);
        // "1行目" counts grid rows, not file lines.
        EXPECT_EQ(window.gridModel().mark(1), QStringLiteral("同じ注文: 1行目にまとめました"));
        ASSERT_TRUE(window.importRows());
    }
    // Name parts join with a full-width space, phone parts with hyphens and zip parts directly;
    // the trailing 2 is the first row's file line.
    EXPECT_EQ(tempText(), QStringLiteral("高橋　次郎,,9800811,宮城県,仙台市青葉区,一番町1-1,,"
                                         "022-123-4567,,,煎茶,玉露,,,2\r\n"));
    EXPECT_EQ(ImportTempFile::readLeftOut(mDir.filePath(ImportTempFile::leftOutFileName())).merged,
              1);

    // The joined columns come back from the remembered mapping.
    CsvImportWindow again(mDir.path(), 40, mDialogs);
    ASSERT_TRUE(again.openFile(csv));
    EXPECT_EQ(again.fieldColumn(ImportFields::Tel)->currentText(),
              QStringLiteral("10: 送付先電話番号1 ＋ 11: 送付先電話番号2 ＋ 12: 送付先電話番号3"));
    EXPECT_EQ(again.orderColumn()->currentIndex(), 1);
}

TEST_F(CsvImportWindowTest, ColumnsJoinedByHandFeedOneField)
{
    const QString csv = writeCsv(QStringLiteral(
        "名字,名前,郵便番号,住所1,住所2\r\n山田,花子,1000005,千代田区丸の内1-1,A棟\r\n"));
    CsvImportWindow window(mDir.path(), 20, mDialogs);
    ASSERT_TRUE(window.openFile(csv));
    EXPECT_EQ(window.fieldColumn(ImportFields::Name1)->currentText(),
              QStringLiteral("1: 名字 ＋ 2: 名前"));
    // Index 0 unmaps Location before its column is joined into City.
    window.fieldColumn(ImportFields::Location)->setCurrentIndex(0);
    // Takes the 0-based column, so 4 adds the one labelled "5: 住所2"; the repeat adds nothing.
    window.joinColumn(ImportFields::City, 4);
    window.joinColumn(ImportFields::City, 4); // once is enough
    EXPECT_EQ(window.fieldColumn(ImportFields::City)->currentText(),
              QStringLiteral("4: 住所1 ＋ 5: 住所2"));
    ASSERT_TRUE(window.importRows());
    // Columns joined into City are separated by a half-width space, unlike the full-width space
    // between name parts.
    EXPECT_EQ(tempText(),
              QStringLiteral("山田　花子,,1000005,,千代田区丸の内1-1 A棟,,,,,,,,,,2\r\n"));
}

// A field of ten million characters is refused with the abort text and shown cut to its first 200
// characters plus its length; a file with invalid UTF-8 fails to open and leaves the earlier grid
// in place.
TEST_F(CsvImportWindowTest, AHugeFieldIsRefusedAndShownByItsStartAndABrokenFileIsNotShown)
{
    const QString huge(10'000'000, u'x');
    const QString csv =
        writeCsv(QStringLiteral("名前1,番地\r\n") + huge + QStringLiteral(",1-1\r\n"));
    CsvImportWindow window(mDir.path(), 20, mDialogs);
    ASSERT_TRUE(window.openFile(csv));
    ASSERT_EQ(window.gridModel().rowCount(), 1);
    const QString mark = window.gridModel().mark(0);
    EXPECT_TRUE(
        mark.startsWith(QStringLiteral("取込不可: [取込を中止しました]名前1が長すぎます。")));
    EXPECT_TRUE(mark.endsWith(QStringLiteral("…（10000000文字）")));
    EXPECT_LT(mark.size(), 200);
    const QString cell =
        window.gridModel().data(window.gridModel().index(0, 1), Qt::DisplayRole).toString();
    EXPECT_EQ(cell, QString(200, u'x') + QStringLiteral("…（10000000文字）"));
    // The only row is refused, so there is nothing to import.
    EXPECT_FALSE(window.importRows()); // nothing else to import

    QFile broken(mDir.filePath(QStringLiteral("broken.csv")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QStringLiteral("名前1,番地\n山田花子,丸の内1-1\n佐藤").toUtf8() + "\xE8\x8A" +
                 QStringLiteral(",梅田\n").toUtf8());
    broken.close();
    // Drops earlier messages so the count of one covers only this open.
    mDialogs.clearShown();
    EXPECT_FALSE(window.openFile(broken.fileName()));
    ASSERT_EQ(mDialogs.shownTexts().size(), 1);
    EXPECT_TRUE(mDialogs.shownTexts()[0].contains(
        QStringLiteral("UTF-8として読めないバイトがあります（3行目の7バイト目、0xE8）")));
    EXPECT_EQ(window.gridModel().rowCount(), 1); // the file shown before stays
}

} // namespace
