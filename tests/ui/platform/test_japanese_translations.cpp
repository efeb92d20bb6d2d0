/*
 * Checks that JapaneseTranslations::install puts Qt's own dialog texts into Japanese while the
 * process runs under a non-Japanese locale. It covers message-box and input-dialog buttons, the
 * print dialog, calendar month and day names, and the non-native file dialog. Each test calls
 * install first and requires it to return true. The file-dialog test waits for the file system
 * model to fill in asynchronously, then gathers every text the dialog shows and rejects any that
 * contains an English word.
 */
#include "platform/JapaneseTranslations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Gathers the non-empty caption of every button under the widget, sorted so that failure output
// lists them in a stable order.
QStringList buttonTexts(const QWidget &dialog)
{
    QStringList texts;
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (!button->text().isEmpty())
            texts.append(button->text());
    texts.sort();
    return texts;
}

// The tests run under the C locale (LC_ALL=C.UTF-8); Qt's standard texts still
// come out in Japanese.
TEST(JapaneseTranslations, StandardDialogsSpeakJapaneseUnderTheCLocale)
{
    // Under a Japanese system locale Qt would show Japanese texts anyway, and the checks would
    // prove nothing.
    ASSERT_NE(QLocale::system().language(), QLocale::Japanese) << "needs a non-Japanese locale";
    ASSERT_TRUE(JapaneseTranslations::install(*qApp)) << "qt6-translations-l10n is installed";

    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), QStringLiteral("本文"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // Yes and No keep their keyboard mnemonics in parentheses, while OK stays as it is.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));

    QInputDialog input;
    input.show();
    EXPECT_TRUE(buttonTexts(input).contains(QStringLiteral("キャンセル")))
        << buttonTexts(input).join(u' ').toStdString();
    input.hide();

    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog print(&printer);
    // The print dialog's accept button may come with or without its mnemonic, so either caption
    // passes.
    EXPECT_EQ(print.windowTitle(), QStringLiteral("印刷")) << print.windowTitle().toStdString();
    const QStringList printButtons = buttonTexts(print);
    EXPECT_TRUE(printButtons.contains(QStringLiteral("印刷(&P)")) ||
                printButtons.contains(QStringLiteral("印刷")))
        << printButtons.join(u' ').toStdString();
    EXPECT_TRUE(printButtons.contains(QStringLiteral("キャンセル")));

    // The calendar of the date pickers: Japanese month and day names.
    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2026, 12, 12));
    // The calendar picks up a Japanese locale even though the system locale is not Japanese. Day 6
    // is Saturday in Qt's numbering, hence 土.
    EXPECT_EQ(calendar.locale().language(), QLocale::Japanese);
    EXPECT_EQ(calendar.locale().monthName(12), QStringLiteral("12月"));
    EXPECT_EQ(calendar.locale().dayName(6, QLocale::ShortFormat), QStringLiteral("土"));
}

// Qt's file dialog, not the desktop's: every word it shows of its own is
// Japanese, the type column included, which Qt's catalogue leaves as "Folder".
// (Sizes and dates follow the machine's locale.)
TEST(JapaneseTranslations, FileDialogShowsNoEnglishWord)
{
    ASSERT_TRUE(JapaneseTranslations::install(*qApp)) << "qt6-translations-l10n is installed";
    QTemporaryDir folder;
    // One folder and one text file, so the type column must show both a folder type and a file
    // type.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("送り状")));
    QFile text(folder.filePath(QStringLiteral("宛名.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("宛名\n");
    text.close();

    QFileDialog dialog(nullptr, QStringLiteral("開く"), folder.path(),
                       QStringLiteral("テキスト (*.txt);;すべて (*)"));
    // Forces Qt's widget-based dialog, whose texts come from Qt and the installed translations
    // rather than from the desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto *view = dialog.findChild<QTreeView *>();
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel *model = view->model();
    // In the file system model the columns are name, size, type and date modified, so type is
    // column 2.
    constexpr int TypeColumn = 2;
    QMap<QString, QString> types; // name -> type, once both entries have theirs
    const QDeadlineTimer deadline(10000);
    // The model fills in its rows and their types asynchronously. Each pass processes events for
    // up to 50 ms and rebuilds the map from scratch. The loop stops once both entries have a type,
    // or after 10 seconds.
    while (types.size() < 2 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        types.clear();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex name = model->index(row, 0, view->rootIndex());
            const QString type = name.siblingAtColumn(TypeColumn).data().toString();
            if (!type.isEmpty())
                types.insert(name.data().toString(), type);
        }
    }
    EXPECT_EQ(types.value(QStringLiteral("送り状")).toStdString(), "フォルダ");
    EXPECT_TRUE(types.contains(QStringLiteral("宛名.txt")));

    // Every text the dialog shows of its own is collected: the types, the column headers, each
    // widget's tooltip, button and label texts, and action texts.
    QStringList shown = types.values();
    for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
        shown.append(model->headerData(column, Qt::Horizontal).toString());
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        shown.append(widget->toolTip());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            shown.append(button->text());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            shown.append(label->text());
    }
    for (const QAction *action : dialog.findChildren<QAction *>())
        shown.append(action->text());
    // Two or more Latin letters in a row count as an English word; a single letter does not.
    const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{2,}"));
    for (const QString &text : shown)
        EXPECT_FALSE(text.contains(englishWord)) << text.toStdString();
}

} // namespace
