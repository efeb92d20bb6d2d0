#include "platform/JapaneseTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace {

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
    ASSERT_NE(QLocale::system().language(), QLocale::Japanese) << "needs a non-Japanese locale";
    ASSERT_TRUE(JapaneseTranslations::install(*qApp)) << "qt6-translations-l10n is installed";

    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), QStringLiteral("本文"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));

    QInputDialog input;
    input.show();
    EXPECT_TRUE(buttonTexts(input).contains(QStringLiteral("キャンセル")))
        << buttonTexts(input).join(u' ').toStdString();
    input.hide();

    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog print(&printer);
    EXPECT_EQ(print.windowTitle(), QStringLiteral("印刷")) << print.windowTitle().toStdString();
    const QStringList printButtons = buttonTexts(print);
    EXPECT_TRUE(printButtons.contains(QStringLiteral("印刷(&P)")) ||
                printButtons.contains(QStringLiteral("印刷")))
        << printButtons.join(u' ').toStdString();
    EXPECT_TRUE(printButtons.contains(QStringLiteral("キャンセル")));

    // The calendar of the date pickers: Japanese month and day names.
    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2026, 12, 12));
    EXPECT_EQ(calendar.locale().language(), QLocale::Japanese);
    EXPECT_EQ(calendar.locale().monthName(12), QStringLiteral("12月"));
    EXPECT_EQ(calendar.locale().dayName(6, QLocale::ShortFormat), QStringLiteral("土"));
}

} // namespace
