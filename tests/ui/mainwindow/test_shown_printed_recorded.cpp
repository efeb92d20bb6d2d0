// The waybill on the preview is the one a single print prints and the history
// records, whatever way the user changed the current destination; where there
// is nothing sensible to print, the print and the record refuse.

#include "app/ScriptedDialogs.h"
#include "check/PrintCheckSettings.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewSurface.h"
#include "render/PrinterSettingsFile.h"
#include "store/DatabaseSchema.h"
#include "store/SQLiteDatabase.h"
#include "style/TextItemLine.h"
#include "text/TextFile.h"

#include "support/PrintedPdf.h"
#include "support/TempDataHome.h"
#include "support/ViewInput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The fixed texts written into the databases; each case compares the preview, the printed PDF and
// the history rows against them.
const QString Aoki = QStringLiteral("青木一郎");
const QString Ishida = QStringLiteral("石田二郎");
const QString AokiBuilding = QStringLiteral("丸の内ビル");
const QString Shop = QStringLiteral("丸の内商店");

// Builds the clipboard text that the paste commands read: a destination line with the name, a
// postal line with the address, a phone line and one item, all with CR LF line ends.
QString orderMail(const QString &name, const QString &address)
{
    return QStringLiteral("[送付先]  %1 (カナ) 様\r\n〒100-0001 %2\r\n(TEL) 090-1234-5678\r\n"
                          "[商品]\r\nりんご\r\n")
        .arg(name, address);
}

// Removes every whitespace character, so a name still matches when the PDF extraction breaks or
// pads it; for example "佐藤 花子 " becomes "佐藤花子".
QString withoutSpace(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// An edition-30 window on a fresh data home whose printer writes a PDF file,
// with a shop as sender 5 and two destinations: 青木一郎 (sender 5, an amount
// of 5000, a building) and 石田二郎. beforeStart may change the work folder
// before the window shows.
class Desk
{
public:
    // The window is built first because only it knows the folders. The printer file, both
    // databases, their rows and the print-check file are then written before show(), so they are
    // in place for the start-up and for the first command.
    explicit Desk(const std::function<void(const AppFolders &)> &beforeStart)
    {
        mWindow = std::make_unique<MainWindow>(QStringLiteral("vindra_xe2"),
                                               QStringLiteral(ORVANEL_DIST_DIR), &mDialogs);
        // The PDF goes into the temporary output folder; print() deletes it before each print and
        // reads it back afterwards.
        PrinterSettings printer;
        printer.outputFile = pdf();
        const AppFolders &folders = mWindow->session().folders();
        PrinterSettingsFile::write(folders.printerSettingsFile(), printer);
        createAddressDb(folders.addressDbPath());
        createMembersDb(folders.membersDbPath());
        SQLiteDatabase address(folders.addressDbPath());
        address.execSQL(QStringLiteral("INSERT INTO company(ID,NAMAE1,ZIPCODE,area,city,location,"
                                       "tel) VALUES(5,?,'1000005','東京都','千代田区','丸の内2-2',"
                                       "'03-1111-2222')"),
                        {Shop});
        address.execSQL(QStringLiteral("INSERT INTO address(ID,NAMAE1,zipcode,area,city,location,"
                                       "building,tel) VALUES(1,?,'1000005','東京都','千代田区',"
                                       "'丸の内1-1',?,'03-1234-5678')"),
                        {Aoki, AokiBuilding});
        address.execSQL(QStringLiteral("INSERT INTO address(ID,NAMAE1,zipcode,area,city,location,"
                                       "tel) VALUES(2,?,'1050011','東京都','港区','芝公園1-1',"
                                       "'03-5555-6666')"),
                        {Ishida});
        // A member row that links user 1 to kind 30, sender 5 and an amount of 5000; the 5000 the
        // cases expect comes from this row.
        SQLiteDatabase(folders.membersDbPath())
            .execSQL(QStringLiteral("INSERT INTO memberitem(userid,kind,companyID,daibiki,"
                                    "itemname1) VALUES(1,30,5,5000,'りんご')"));
        // The same labels go out several times and without an amount on
        // purpose: what the check before a print says of them is for
        // test_print_check_window.
        PrintCheckSettings unchecked;
        for (const FindingKind kind : FindingKinds::all())
            unchecked.setOn(kind, false);
        unchecked.write(folders.printCheckFile());
        // Runs after all data is written and before show(), so damageStyle can alter a file that
        // the start-up reads.
        if (beforeStart)
            beforeStart(folders);
        mWindow->show();
        QApplication::processEvents();
        // Checked once per Desk, before any case acts.
        EXPECT_TRUE(mWindow->findChild<QCheckBox *>(QStringLiteral("CheckBox4"))->isChecked());
        // Opens the destination list. The texts shown so far are then kept and cleared, so later
        // checks of shown dialogs count only what a case raised.
        trigger("ActionAtesaki");
        mStartMessages = mDialogs.shownTexts();
        mDialogs.clearShown();
    }
    // The window closes here, before the members are destroyed. Members go in reverse order, so
    // mWindow is destroyed before mDialogs, mOut and mHome.
    ~Desk() { mWindow->close(); }

    MainWindow &window() { return *mWindow; }
    ScriptedDialogs &dialogs() { return mDialogs; }
    // What the window told while it started.
    const QStringList &startMessages() const { return mStartMessages; }
    QString pdf() const { return mOut.filePath(QStringLiteral("label.pdf")); }

    // Triggers the named action and then processes pending events, so the action's effects are
    // visible when this returns.
    void trigger(const char *command)
    {
        mWindow->actions().action(QString::fromLatin1(command))->trigger();
        QApplication::processEvents();
    }
    QTreeView *list() { return mWindow->findChild<QTreeView *>(QStringLiteral("ListView1")); }
    void showPage(int index)
    {
        mWindow->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(index);
        QApplication::processEvents();
    }
    // Searches the list's first column, row by row, for an exact match of the name. It returns an
    // invalid index when no row matches, for example after a delete or after a search hid the row.
    QModelIndex rowOf(const QString &name)
    {
        QAbstractItemModel *model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == name)
                return model->index(row, 0);
        }
        return {};
    }
    void select(const QString &name) { clickIndex(list(), rowOf(name)); }
    // Ticks rows through the model's check-state role, in the given order; the selection is left
    // as it was.
    void tick(const QStringList &names)
    {
        for (const QString &name : names)
            list()->model()->setData(rowOf(name), Qt::Checked, Qt::CheckStateRole);
    }
    // Fills the dialog of that name once the command opened it, then clicks the button.
    void inDialog(const char *dialogName, const char *button,
                  const std::function<void(QDialog &)> &fill)
    {
        // A command that opens a modal dialog blocks inside the dialog's own event loop, and this
        // zero-delay timer fires from inside that loop. So inDialog must be called before the
        // trigger that opens the dialog.
        QTimer::singleShot(0, mWindow.get(), [this, dialogName, button, fill] {
            auto *dialog = mWindow->findChild<QDialog *>(QString::fromLatin1(dialogName));
            // A failing ASSERT here returns only from the lambda; the button is then not clicked.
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
    // Only arms the timer; a command that opens fcustomerEdit must follow for the rename to
    // happen.
    void renameIn(const QString &name)
    {
        inDialog("fcustomerEdit", "saveButton",
                 [name](QDialog &dialog) { set(dialog, "namae1", name); });
    }
    // Both the clipboard and the FDATAEDIT handler are set before ActionRakuten1 runs, because
    // that command reads the clipboard and then blocks in the dialog.
    void paste(const QString &mail, const std::function<void(QDialog &)> &fill)
    {
        mDialogs.setClipboard(mail);
        inDialog("FDATAEDIT", "operate_btn", fill);
        trigger("ActionRakuten1");
    }
    // The cash-on-delivery paste, its dialog saved as pasted, then the amount asked for.
    void pasteCollecting(const QString &mail, const QString &amount)
    {
        mDialogs.setClipboard(mail);
        // The queued answer is the amount that the command asks for after the dialog is saved.
        mDialogs.queueAnswer(amount);
        inDialog("FDATAEDIT", "operate_btn", [](QDialog &) {});
        trigger("ActionRakuten2");
    }

    // The three outputs.
    QString previewSlot(int slot) const
    {
        // Skips the first style line and looks in the others for the item whose field 2 equals the
        // slot number; that item's field 20 is returned. A missing slot gives "(no item)", which
        // never equals an expected empty text.
        for (const QString &line : mWindow->session().styleLines.mid(1)) {
            const TextItemLine item(line);
            if (item.field(2) == QString::number(slot))
                return item.field(20);
        }
        return QStringLiteral("(no item)");
    }
    // The text of the PDF printed by the command; empty when nothing was printed.
    QString print(const char *command)
    {
        // Deleting the old PDF first tells a refused print apart from one left over by an earlier
        // print.
        QFile::remove(pdf());
        mDialogs.queueAnswer(true); // the printer set-up
        trigger(command);
        if (!QFile::exists(pdf()))
            return {};
        // With "-" as the output, pdftotext writes the text to standard output, and that output is
        // returned.
        return PrintedPdf::run(QStringLiteral("pdftotext"), {pdf(), QStringLiteral("-")}).output;
    }
    // Name, building and amount of every history row.
    QList<QStringList> history() const
    {
        // Reads the history from the members database in ID order, which is the order in which the
        // rows were recorded.
        SQLiteTable table =
            SQLiteDatabase(mWindow->session().folders().membersDbPath())
                .getTable(QStringLiteral("SELECT namae1,address3,daibiki FROM sender ORDER BY ID"),
                          {});
        QList<QStringList> rows;
        for (; !table.eof(); table.next())
            rows.append({table.fieldAsString(0), table.fieldAsString(1), table.fieldAsString(2)});
        return rows;
    }
    void recordHistory()
    {
        mWindow->preview().recordHistoryButton()->click();
        QApplication::processEvents();
    }

private:
    // Declaration order fixes the order of destruction: the window goes before the dialogs and the
    // temporary folders.
    TempDataHome mHome;
    QTemporaryDir mOut;
    ScriptedDialogs mDialogs;
    std::unique_ptr<MainWindow> mWindow;
    QStringList mStartMessages;
};

// Puts a letter into a number of line 64 of the edition's form.
void damageStyle(const AppFolders &folders)
{
    const QString path = folders.styleFolder() + QStringLiteral("/vindra.sle");
    QStringList lines = TextFile::readLines(path).lines;
    // Fails the set-up if the form has 64 lines or fewer, rather than indexing past the end.
    ASSERT_GT(lines.size(), 64);
    TextItemLine item(lines[63]);
    item.setField(6, QStringLiteral("19x9.2"));
    lines[63] = item.toLine();
    ASSERT_TRUE(TextFile::writeLines(path, lines));
}

// One scenario. act runs on a fresh Desk, then the single print and the record button are compared
// with expected. When expected is empty, both must refuse.
struct Case
{
    const char *what;
    std::function<void(Desk &)> act;
    // The waybill a single print must show, print and record: name, building
    // and amount; no name: the print and the record refuse.
    QStringList expected;
    // Texts of an earlier waybill that must be on none of the outputs.
    QStringList stale;
    // Ticked before the batch print that the action ends with, in print order.
    QStringList batch = {};
    // Runs before the window shows; only the damaged-style case sets it.
    std::function<void(const AppFolders &)> beforeStart = {};
};

TEST(ShownPrintedRecorded, AllThreeAgreeWithTheCurrentDataOrThePrintRefuses)
{
    // The printed text is read back with poppler's pdftotext, so the test cannot run without it.
    ASSERT_TRUE(PrintedPdf::popplerInstalled());
    const QString renamed = QStringLiteral("青山一郎");
    // Wraps an opening command: the first destination is selected, the rename is armed for the
    // customer dialog, and then the command opens that dialog, which the timer saves under the new
    // name.
    const auto renameVia = [renamed](std::function<void(Desk &)> open) {
        return [renamed, open](Desk &desk) {
            desk.select(Aoki);
            desk.renameIn(renamed);
            open(desk);
        };
    };
    const Case cases[] = {
        {"a destination selected",
         [](Desk &desk) { desk.select(Aoki); },
         {Aoki, AokiBuilding, QStringLiteral("5000")},
         {}},
        {"edited after F5",
         renameVia([](Desk &desk) { desk.trigger("ActionPreviewEdit"); }),
         {renamed, AokiBuilding, QStringLiteral("5000")},
         {Aoki}},
        {"edited after a click on the preview",
         renameVia([](Desk &desk) {
             // A press and a release at (5,5), sent straight to the preview surface, act as the
             // click that must open the customer dialog armed by renameVia.
             PreviewSurface *surface = desk.window().preview().surface();
             const QPointF at(5, 5);
             QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at),
                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(surface, &press);
             QApplication::sendEvent(surface, &release);
             QApplication::processEvents();
         }),
         {renamed, AokiBuilding, QStringLiteral("5000")},
         {Aoki}},
        {"edited with the edit command",
         renameVia([](Desk &desk) { desk.trigger("ActionAtesakiEdit"); }),
         {renamed, AokiBuilding, QStringLiteral("5000")},
         {Aoki}},
        {"deleted",
         [](Desk &desk) {
             // The destination is both selected and ticked, and the confirmation is answered yes,
             // so the batch delete removes the row that the preview is showing.
             desk.select(Aoki);
             desk.tick({Aoki});
             desk.dialogs().queueAnswer(true);
             desk.trigger("Actionrenzokudelete");
         },
         {},
         {Aoki}},
        {"hidden by a search",
         [](Desk &desk) {
             // The search text matches only the other destination's address, so the selected row
             // is filtered out of the list.
             desk.select(Aoki);
             auto *search = desk.window().findChild<QLineEdit *>(QStringLiteral("addressSearch"));
             search->setText(QStringLiteral("芝公園"));
             pressKey(search, Qt::Key_Return);
         },
         {},
         {Aoki}},
        {"a second order mail pasted over the first",
         [](Desk &desk) {
             // The first paste sets an amount and a building. The second paste, saved as pasted,
             // must replace both, which is why 7000 and 山田 are listed as stale. The expected name
             // keeps the trailing space of the pasted name.
             desk.paste(orderMail(QStringLiteral("山田 太郎"), QStringLiteral("千代田区千代田1-1")),
                        [](QDialog &dialog) {
                            Desk::set(dialog, "z_kingaku", QStringLiteral("7000"));
                            Desk::set(dialog, "x_address3", QStringLiteral("山田ハイツ"));
                        });
             desk.paste(orderMail(QStringLiteral("佐藤 花子"), QStringLiteral("港区芝公園2-2")),
                        [](QDialog &) {});
         },
         {QStringLiteral("佐藤 花子 "), QString(), QString()},
         {QStringLiteral("7000"), QStringLiteral("山田")}},
        {"an order mail pasted for cash on delivery",
         [](Desk &desk) {
             // The paste replaces the selected destination; 8000 is the answer given when the
             // amount is asked for.
             desk.select(Aoki);
             desk.pasteCollecting(
                 orderMail(QStringLiteral("山田 太郎"), QStringLiteral("千代田区千代田1-1")),
                 QStringLiteral("8000"));
         },
         {QStringLiteral("山田 太郎 "), QString(), QStringLiteral("8000")},
         {Aoki, QStringLiteral("5000")}},
        {"a cash-on-delivery paste composed again",
         [](Desk &desk) {
             desk.pasteCollecting(
                 orderMail(QStringLiteral("山田 太郎"), QStringLiteral("千代田区千代田1-1")),
                 QStringLiteral("8000"));
             // Leaving for page 0 composes the label again, and the pasted data must survive that.
             desk.showPage(0);
         },
         {QStringLiteral("山田 太郎 "), QString(), QStringLiteral("8000")},
         {}},
        {"its sender deleted",
         [](Desk &desk) {
             // The shop row is made current and the sender dialog is armed to press DeleteButton.
             // The confirmation is queued as yes, and then Button43 opens the dialog.
             desk.select(Aoki);
             auto *senders = desk.window().findChild<QTreeWidget *>(QStringLiteral("ListView2"));
             senders->setCurrentItem(senders->findItems(Shop, Qt::MatchExactly, 1).value(0));
             desk.dialogs().queueAnswer(true); // "削除してもよろしいですか？"
             desk.inDialog("fsenderEdit", "DeleteButton", [](QDialog &) {});
             desk.window().findChild<QPushButton *>(QStringLiteral("Button43"))->click();
         },
         {},
         {Shop}},
        {"the list left for the print settings",
         [](Desk &desk) {
             // A selection with no ticks, left for page 0, leaves nothing to print.
             desk.select(Aoki);
             desk.showPage(0);
         },
         {},
         {Aoki}},
        {"a batch from the print settings",
         [](Desk &desk) {
             // The ticks go in print order, and the next case reverses them, so the batch must
             // follow tick order rather than list order.
             desk.tick({Aoki, Ishida});
             desk.showPage(0);
         },
         {},
         {},
         {Aoki, Ishida}},
        {"a batch from the layout page",
         [](Desk &desk) {
             desk.tick({Ishida, Aoki});
             desk.showPage(1);
         },
         {},
         {},
         {Ishida, Aoki}},
        {"a batch from the list",
         [](Desk &desk) {
             // With ticks and a selection together, the single print after the batch must still
             // show the selected destination.
             desk.tick({Aoki, Ishida});
             desk.select(Aoki);
         },
         {Aoki, AokiBuilding, QStringLiteral("5000")},
         {},
         {Aoki, Ishida}},
        {"a damaged style",
         [](Desk &desk) {
             desk.select(Aoki);
             // Told once at start-up, not again on every redraw.
             EXPECT_EQ(desk.startMessages().filter(QStringLiteral("64")).size(), 1)
                 << desk.startMessages().join(u'|').toStdString();
             // Zooming redraws the preview; no dialog may follow.
             desk.trigger("Zoom150");
             EXPECT_TRUE(desk.dialogs().shown().isEmpty());
         },
         {},
         {},
         {},
         damageStyle},
    };

    // Each case gets its own Desk, so no data home, window or history carries over from one case
    // to the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk(c.beforeStart);
        c.act(desk);
        // The history before any print; only rows added after it count for this case.
        QList<QStringList> recorded = desk.history();
        // A batch must print one page per ticked name and add one history row per label, in tick
        // order. recorded is then moved past those rows.
        if (!c.batch.isEmpty()) {
            const QString printed = withoutSpace(desk.print("ActionPrint2"));
            EXPECT_EQ(PrintedPdf::pages(desk.pdf()), c.batch.size());
            for (const QString &name : c.batch)
                EXPECT_TRUE(printed.contains(name)) << printed.toStdString();
            QStringList names;
            for (const QStringList &row : desk.history())
                names.append(row.value(0));
            EXPECT_EQ(names, c.batch);
            recorded = desk.history();
        }
        // Drops the dialogs raised by the batch, so the refusal check counts only the single print
        // and the record.
        desk.dialogs().clearShown();

        const QString printed = desk.print("ActionPrint1");
        desk.recordHistory();
        const QList<QStringList> added = desk.history().mid(recorded.size());
        // A refusing case must produce no PDF and no new row, and must show exactly two messages:
        // the print refusal first, then the record refusal.
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
            EXPECT_TRUE(added.isEmpty());
            const QStringList shown = desk.dialogs().shownTexts();
            ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
            EXPECT_TRUE(shown[0].startsWith(QStringLiteral("印刷できません。")))
                << shown[0].toStdString();
            EXPECT_TRUE(shown[1].startsWith(QStringLiteral("送付履歴に記録できません。")));
        } else {
            // Slot 6 must carry the name and slot 5 the building.
            EXPECT_EQ(desk.previewSlot(6), c.expected[0]);
            EXPECT_EQ(desk.previewSlot(5), c.expected[1]);
            // The edition ticks the yen mark: a mark before an amount, none alone.
            EXPECT_EQ(desk.previewSlot(41),
                      c.expected[2].isEmpty() ? QString() : QStringLiteral("\\") + c.expected[2]);
            EXPECT_TRUE(withoutSpace(printed).contains(withoutSpace(c.expected[0])))
                << printed.toStdString();
            // Two equal rows are expected, one written by the single print and one by the record
            // button.
            EXPECT_EQ(added, QList<QStringList>(2, c.expected)) << "the print and the button";
        }
        // No stale text may appear in the PDF, in any of these preview slots or in a row added
        // after the batch.
        for (const QString &text : c.stale) {
            EXPECT_FALSE(printed.contains(text)) << text.toStdString();
            for (int slot : {3, 4, 5, 6, 13, 16, 41})
                EXPECT_FALSE(desk.previewSlot(slot).contains(text)) << slot;
            for (const QStringList &row : desk.history().mid(recorded.size()))
                EXPECT_FALSE(row.join(u' ').contains(text));
        }
    }
}

// The batch composes every ticked label in turn; while the printer is set up
// and the end is told, the preview still shows the selected destination.
TEST(ShownPrintedRecorded, ABatchLeavesThePreviewOnTheCurrentWaybill)
{
    Desk desk({});
    desk.select(Aoki);
    desk.tick({Aoki, Ishida});
    const QImage before = desk.window().preview().surface()->image();
    QStringList differentWhile;
    // The comparison runs inside every dialog shown during the batch, so a preview that changes
    // and is restored before the end is still caught.
    desk.dialogs().whileShown([&](const ScriptedDialogs::Shown &shown) {
        if (desk.window().preview().surface()->image() != before)
            differentWhile.append(shown.kind + u' ' + shown.text);
    });
    EXPECT_FALSE(desk.print("ActionPrint2").isEmpty());
    // Removes the hook before the final checks.
    desk.dialogs().whileShown({});
    EXPECT_EQ(desk.dialogs().shown().size(), 2); // the printer set-up and the end
    EXPECT_TRUE(differentWhile.isEmpty()) << differentWhile.join(u'|').toStdString();
    EXPECT_EQ(desk.window().preview().surface()->image(), before);
}

} // namespace
