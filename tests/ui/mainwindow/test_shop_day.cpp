/*
 * Runs one shop day per edition through a real MainWindow. ScriptedDialogs answers the printer
 * set-up and file or folder choices from queued values, and ScriptedShell records shell requests.
 * typeInto queues a zero-time timer before the command that opens a modal dialog, so the filling
 * and clicking happen inside that command's call. The day's printing goes to a PDF through the
 * printer settings file written before show, so pages and text can be read back. A second window
 * on the same data home then checks what the first one saved.
 */
#include "app/ScriptedDialogs.h"
#include "app/ScriptedShell.h"
#include "app/UserSettings.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "render/PrinterSettingsFile.h"
#include "text/TextFile.h"

#include "support/PrintedPdf.h"
#include "support/TempDataHome.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A shop's whole day in each edition, through the real main window with
// scripted answers: senders and destinations typed into their dialogs, two
// labels printed in one batch, the history, the CSV export, a backup and its
// restore, one label printed again from the history, and the next morning's start.
class ShopDay : public ::testing::TestWithParam<const char *>
{
protected:
    // The test parameter, an ASCII executable name, as a QString.
    QString exe() const { return QString::fromLatin1(GetParam()); }

    // Shows the window of the given name once the command opened it, lets
    // fill() type into it, then clicks the button.
    void typeInto(MainWindow &window, const char *dialogName, const char *button,
                  const std::function<void(QDialog &)> &fill)
    {
        // dialogName, button and fill are copied into the lambda because it runs after typeInto
        // returns; only the window is held by reference.
        QTimer::singleShot(0, &window, [&window, dialogName, button, fill] {
            auto *dialog = window.findChild<QDialog *>(QString::fromLatin1(dialogName));
            // An ASSERT here returns only from the lambda, so a missing dialog leaves the
            // command's own dialog open.
            ASSERT_TRUE(dialog && dialog->isVisible()) << dialogName;
            fill(*dialog);
            dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        });
    }
    static void set(QDialog &dialog, const char *field, const QString &text)
    {
        auto *edit = dialog.findChild<QLineEdit *>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        edit->setText(text);
    }
    // Asserts the command is enabled first, since triggering a disabled QAction does nothing and
    // the test would go on unaware.
    static void trigger(MainWindow &window, const char *command)
    {
        QAction *action = window.actions().action(QString::fromLatin1(command));
        ASSERT_TRUE(action->isEnabled()) << command;
        action->trigger();
    }

    void addSender(MainWindow &window)
    {
        // Queued before Button4 is clicked, because the click opens fsenderEdit and the timer
        // fires while it runs.
        typeInto(window, "fsenderEdit", "SaveButton", [](QDialog &dialog) {
            set(dialog, "y_namae", QStringLiteral("丸の内商店"));
            set(dialog, "tagkey1", QStringLiteral("00120"));
        });
        window.findChild<QPushButton *>(QStringLiteral("Button4"))->click();
    }

    void addDestination(MainWindow &window, const QString &name, const QString &city)
    {
        // The [&] capture of name and city holds because the dialog opens and closes inside the
        // trigger at the end of this call.
        typeInto(window, "fcustomerEdit", "saveButton", [&](QDialog &dialog) {
            set(dialog, "namae1", name);
            set(dialog, "zipcode1", QStringLiteral("100"));
            set(dialog, "zipcode2", QStringLiteral("0005"));
            set(dialog, "city", city);
            set(dialog, "location", QStringLiteral("丸の内1-1"));
            set(dialog, "tel1", QStringLiteral("03"));
            set(dialog, "tel2", QStringLiteral("1234"));
            set(dialog, "tel3", QStringLiteral("5678"));
            // The edition's waybill collects cash on delivery: a label without
            // the amount is held back by the check before a print.
            if (exe() == QStringLiteral("vindra_xe2"))
                set(dialog, "z_kingaku", QStringLiteral("3000"));
        });
        // Opens fcustomerEdit, where the queued filler types the fields and clicks saveButton.
        trigger(window, "ActionNewAtesaki");
    }

    // Ticks the list's rows whose name is one of names.
    static void tick(MainWindow &window, const QStringList &names)
    {
        // Compares column 0 text with the names and ticks matching rows through the check-state
        // role.
        auto *list = window.findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
        QAbstractItemModel *model = list->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex name = model->index(row, 0);
            if (names.contains(name.data().toString()))
                model->setData(name, Qt::Checked, Qt::CheckStateRole);
        }
    }

    TempDataHome mHome;
    QTemporaryDir mOut;
    ScriptedDialogs mDialogs;
    ScriptedShell mShell;
};

TEST_P(ShopDay, FromAnEmptyDataHomeToTheNextMorning)
{
    const QString dist = QStringLiteral(ORVANEL_DIST_DIR);
    const QString pdf = mOut.filePath(QStringLiteral("batch.pdf"));
    // Kept outside the scope so the next morning's window can be compared with where this one
    // closed.
    QRect closedAt;
    AppFolders folders;
    {
        MainWindow window(exe(), dist, &mDialogs, &mShell);
        folders = window.session().folders();
        // The shop's printer writes PDF files.
        PrinterSettings printer;
        printer.outputFile = pdf;
        // Written before show, so the print dialogs read a PDF output file.
        ASSERT_TRUE(PrinterSettingsFile::write(folders.printerSettingsFile(), printer));
        window.show();
        QApplication::processEvents();
        ASSERT_TRUE(window.session().ready);

        addSender(window);
        auto *senders = window.findChild<QTreeWidget *>(QStringLiteral("ListView2"));
        ASSERT_EQ(senders->topLevelItemCount(), 5) << "four placeholders and the new sender";
        // Column 1 of the fifth top-level item holds the new sender's name.
        EXPECT_EQ(senders->topLevelItem(4)->text(1), QStringLiteral("丸の内商店"));

        const QStringList names = {QStringLiteral("青木一郎"), QStringLiteral("石田二郎"),
                                   QStringLiteral("上野三郎")};
        for (const QString &name : names)
            addDestination(window, name, QStringLiteral("千代田区"));
        // N27 refreshes the destination list, which must now hold the three added rows.
        trigger(window, "N27");
        auto *list = window.findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
        ASSERT_EQ(list->model()->rowCount(), 3);

        tick(window, {names[0], names[2]});
        // The session tracks the ticks, two of three names.
        ASSERT_EQ(window.session().checkedIds.size(), 2);
        window.findChild<QLineEdit *>(QStringLiteral("fixitem1"))
            ->setText(QStringLiteral("りんご"));

        mDialogs.clearShown();
        // Only the printer set-up is answered; the labels are complete, so no findings list needs
        // an answer.
        mDialogs.queueAnswer(true); // the printer set-up: print
        trigger(window, "ActionPrint2");
        EXPECT_EQ(mDialogs.shownTexts().last(), QStringLiteral("送信記録を登録しました"))
            << mDialogs.shownTexts().join(u'|').toStdString();
        // One page per ticked label.
        EXPECT_EQ(PrintedPdf::pages(pdf), 2);
        // Whitespace is stripped from the pdftotext output, so a name broken across lines or
        // spaced out still matches.
        const QString printed =
            PrintedPdf::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                .output.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(printed.contains(names[0])) << printed.toStdString();
        EXPECT_TRUE(printed.contains(names[2]));
        EXPECT_FALSE(printed.contains(names[1])) << "not ticked";

        trigger(window, "ActionSofu");
        auto *history = window.findChild<QTableView *>(QStringLiteral("rirekiGrid"));
        // One history row per printed label.
        ASSERT_EQ(history->model()->rowCount(), 2);
        QStringList recorded;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < history->model()->columnCount(); ++column)
                recorded.append(history->model()->index(row, column).data().toString());
        EXPECT_TRUE(recorded.join(u' ').contains(names[0]));
        EXPECT_TRUE(recorded.join(u' ').contains(names[2]));

        // The address book goes out as CSV, and into a backup.
        const QString csv = mOut.filePath(QStringLiteral("destinations.csv"));
        // Answers the export's file choice with the CSV path.
        mDialogs.queueAnswer(csv);
        trigger(window, "ActionCsvOut");
        const QString exported = TextFile::readLines(csv).lines.join(u'\n');
        for (const QString &name : names)
            EXPECT_TRUE(exported.contains(name)) << name.toStdString();
        // The backup goes into the output folder, which the restore below reads from.
        mDialogs.queueAnswer(mOut.path());
        trigger(window, "ActionBackup");
        EXPECT_TRUE(
            mDialogs.shownTexts().last().startsWith(QStringLiteral("バックアップしました。\r\n")));

        // A destination typed by mistake goes away with the restore.
        addDestination(window, QStringLiteral("間違い"), QStringLiteral("港区"));
        // The list shows the fourth row after the add, without another N27.
        ASSERT_EQ(list->model()->rowCount(), 4);
        // Two answers: the folder to restore from, then confirmation.
        mDialogs.queueAnswer(mOut.path());
        mDialogs.queueAnswer(true);
        trigger(window, "ActionRestore");
        EXPECT_EQ(mDialogs.shownTexts().last(), QStringLiteral("リストアしました。"));
        // The restore drops 間違い, leaving the three destinations from the backup.
        EXPECT_EQ(list->model()->rowCount(), 3);

        // One label again, from its history row: it comes back as the current
        // waybill, shown in the data edit dialog, and prints alone.
        trigger(window, "ActionSofu");
        // Selects each row containing names[2] in any column; if several match, the last one ends
        // up selected.
        for (int row = 0; row < history->model()->rowCount(); ++row) {
            for (int column = 0; column < history->model()->columnCount(); ++column)
                if (history->model()->index(row, column).data().toString() == names[2])
                    history->selectRow(row);
        }
        // Queued before ActionRirekiPrint, which opens FDATAEDIT; nothing is typed, the button is
        // just clicked.
        typeInto(window, "FDATAEDIT", "IconButton1", [](QDialog &) {});
        trigger(window, "ActionRirekiPrint");
        mDialogs.queueAnswer(true);
        trigger(window, "ActionPrint1");
        // One page: the batch PDF at the same path now holds only the reprint.
        EXPECT_EQ(PrintedPdf::pages(pdf), 1);
        const QString reprinted =
            PrintedPdf::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                .output.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(reprinted.contains(names[2])) << reprinted.toStdString();
        EXPECT_FALSE(reprinted.contains(names[0]));

        // Moved and resized before the close so the saved placement differs from any default.
        window.move(31, 17);
        window.resize(1240, 700);
        closedAt = window.frameGeometry();
        ASSERT_TRUE(window.close());
    }

    // The next morning: everything where it was left.
    MainWindow window(exe(), dist, &mDialogs, &mShell);
    window.show();
    QApplication::processEvents();
    // The reopened window takes the exact frame it closed with, position included.
    EXPECT_EQ(window.frameGeometry(), closedAt);
    EXPECT_EQ(closedAt.topLeft(), QPoint(31, 17));
    EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("fixitem1"))->text(),
              QStringLiteral("りんご"));
    EXPECT_EQ(window.findChild<QTreeWidget *>(QStringLiteral("ListView2"))->topLevelItemCount(), 5);
    trigger(window, "N27");
    EXPECT_EQ(
        window.findChild<QAbstractItemView *>(QStringLiteral("ListView1"))->model()->rowCount(), 3);
    // No shell request was made during the whole day.
    EXPECT_TRUE(mShell.requests().isEmpty());
    window.close();
}

// Six editions, without the capitalised variant the lifecycle test adds.
INSTANTIATE_TEST_SUITE_P(Editions, ShopDay,
                         ::testing::Values("tamsel_xe2", "orbeni_xe2", "vindra_xe2", "draymo_xe2",
                                           "quenlo_xe2", "ferrowe_xe2"));

} // namespace
