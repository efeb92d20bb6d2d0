/*
 * Round-trips printer settings through a settings file with CurrentPrinter's DevModeSaveToFile and
 * DevModeLoadFromFile, once for PDF output and once for an installed queue. It also checks that
 * every unusable file puts the default printer back with one 確認 message. ScriptedDialogs records
 * every message, so an empty shown() list proves that a load said nothing.
 */
#include "app/ScriptedDialogs.h"
#include "printing/CurrentPrinter.h"
#include "render/PrinterSettingsFile.h"
#include "support/RequiredResource.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Settings no fresh printer has, so that a load that applies them shows.
void configure(QPrinter &printer)
{
    // B5 landscape, millimetre margins, 600 dpi, manual feed, grayscale and 3 copies: all
    // different from what a new printer starts with.
    printer.setPageSize(QPageSize(QPageSize::B5));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(3, 4, 5, 6), QPageLayout::Millimeter);
    printer.setResolution(600);
    printer.setPaperSource(QPrinter::Manual);
    printer.setColorMode(QPrinter::GrayScale);
    printer.setCopyCount(3);
}

TEST(CurrentPrinter, SettingsFileBringsBackThePdfPrinter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("draymo_xe2.prt"));
    CurrentPrinter chosen;
    chosen.selectPdf(dir.filePath(QStringLiteral("伝票.pdf")));
    configure(chosen.printer());
    ASSERT_TRUE(chosen.DevModeSaveToFile(path));

    ScriptedDialogs dialogs;
    CurrentPrinter next;
    next.DevModeLoadFromFile(path, dialogs);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // B5 is 176 by 250 mm, so in landscape its physical width is 250.
    EXPECT_EQ(next.settings(), chosen.settings());
    EXPECT_EQ(next.printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(next.printer().resolution(), 600);
    EXPECT_EQ(next.metrics().physWmm, 250);

    // No file: nothing changes and nothing is said.
    next.DevModeLoadFromFile(dir.filePath(QStringLiteral("none.prt")), dialogs);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(next.settings(), chosen.settings());
}

TEST(CurrentPrinter, SettingsFileBringsBackAnInstalledPrinter)
{
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    REQUIRE_RESOURCE(!installed.isEmpty(),
                     "an installed printer (scripts/start-cups.sh sets up OrvanelPDF)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("draymo_xe2.prt"));
    CurrentPrinter chosen;
    // The last listed printer is used, so the saved settings name a real queue.
    ASSERT_TRUE(chosen.selectPrinter(installed.last()));
    chosen.printer().setPageOrientation(QPageLayout::Landscape);
    chosen.printer().setCopyCount(2);
    ASSERT_TRUE(chosen.DevModeSaveToFile(path));

    ScriptedDialogs dialogs;
    CurrentPrinter next;
    // The loader starts on PDF output, so restoring must switch it to the native printer named in
    // the file.
    next.selectPdf(dir.filePath(QStringLiteral("x.pdf")));
    next.DevModeLoadFromFile(path, dialogs);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(next.printer().outputFormat(), QPrinter::NativeFormat);
    EXPECT_EQ(next.printer().printerName(), installed.last());
    EXPECT_EQ(next.settings(), chosen.settings());
}

TEST(CurrentPrinter, UnusableSettingsFileSelectsTheDefaultPrinterAndSaysSo)
{
    QTemporaryDir dir;
    PrinterSettings gone;
    gone.printerName = QStringLiteral("撤去したプリンタ");
    // A valid encoding that names a printer which is not installed; its first 1000 bytes make the
    // truncated case.
    const QByteArray good = PrinterSettingsFile::encode(gone);
    const struct
    {
        const char *what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"a printer that is no longer installed", good,
         QStringLiteral("プリンタ「撤去したプリンタ」が見つかりません。")},
        {"a truncated file", good.left(1000),
         QStringLiteral("プリンタ設定ファイルを読み込めませんでした。")},
        {"a foreign file", QByteArray(4000, '\x55'),
         QStringLiteral("プリンタ設定ファイルを読み込めませんでした。")},
    };
    // A fresh CurrentPrinter gives the settings every failed load must return to.
    const PrinterSettings defaults = CurrentPrinter().settings();
    for (const auto &c : cases) {
        // The same path is rewritten for each case, truncating whatever the previous case left
        // there.
        const QString path = dir.filePath(QStringLiteral("draymo_xe2.prt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();

        ScriptedDialogs dialogs;
        CurrentPrinter printer;
        printer.selectPdf(dir.filePath(QStringLiteral("x.pdf")));
        // The printer is moved off its defaults first, so a load that reverted nothing would fail
        // the check.
        configure(printer.printer());
        printer.DevModeLoadFromFile(path, dialogs);
        EXPECT_EQ(printer.settings(), defaults) << c.what;
        ASSERT_EQ(dialogs.shown().size(), 1) << c.what;
        EXPECT_EQ(dialogs.shown().first().heading, QStringLiteral("確認"));
        EXPECT_TRUE(dialogs.shown().first().text.startsWith(c.message))
            << dialogs.shown().first().text.toStdString();
        EXPECT_TRUE(dialogs.shown().first().text.endsWith(
            QStringLiteral("通常使うプリンタで印刷します。")));
        // The file is left for the user to replace through the printer set-up.
        EXPECT_TRUE(QFile::exists(path));
    }
}

} // namespace
