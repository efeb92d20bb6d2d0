/*
 * Shows the order book in a table filtered by shop and state, and runs the commands on the ticked
 * rows. reload is the hub. It reopens the OrderBook from the session's members store and edition
 * code, refills mEntries and rebuilds the table, keeping ticks by entry key, and every command
 * that changes the book ends in it. After each reload, table row i stands for mEntries[i], which
 * checkedEntries relies on. Printing goes through the Print callback and then hands the labels
 * this print recorded to the slip reader. The confirmation command picks a shop, asks for a
 * carrier where the shop needs one, and writes the file through ShipmentConfirmation.
 */
#include "orders/OrdersWindow.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "app/WorkProgress.h"
#include "orders/OrderSettings.h"
#include "orders/ShipmentConfirmation.h"
#include "orders/ShopOrderReader.h"
#include "orders/SlipReaderDialog.h"
#include "platform/ErrorBoundary.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum Column
{
    // These are the table's column indexes; Columns is their count (8) and sizes the table.
    Shop,
    Number,
    State,
    Slip,
    Date,
    Collect,
    Destination,
    Items,
    Columns
};

} // namespace

OrdersWindow::OrdersWindow(Session &session, Print print, QWidget *parent)
    : QDialog(parent)
    , mSession(session)
    , mPrint(std::move(print))
{
    setWindowTitle(QStringLiteral("受注一覧"));
    mShop = new QComboBox;
    mShop->setAccessibleName(QStringLiteral("ショップ"));
    // The "all" item carries no data, so chosenShop() returns an empty string for it, which means
    // no shop filter.
    mShop->addItem(QStringLiteral("すべてのショップ"));
    for (const QString &shop : ShopOrderReader::shops())
        mShop->addItem(ShopOrderReader::shopLabel(shop), shop);
    mState = new QComboBox;
    mState->setAccessibleName(QStringLiteral("状態"));
    mState->addItem(QStringLiteral("すべての状態"));
    for (const OrderState state : {OrderState::New, OrderState::Printed, OrderState::Numbered,
                                   OrderState::Reported})
        mState->addItem(OrderStates::label(state), OrderStates::word(state));

    mTable = new QTableWidget(0, Columns);
    mTable->setObjectName(QStringLiteral("orders"));
    mTable->setHorizontalHeaderLabels({QStringLiteral("ショップ"), QStringLiteral("受注番号"),
                                       QStringLiteral("状態"), QStringLiteral("伝票番号"),
                                       QStringLiteral("注文日"), QStringLiteral("代引金額"),
                                       QStringLiteral("お届け先"), QStringLiteral("品名")});
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->verticalHeader()->hide();
    mCount = new QLabel;
    // The hint of an empty book gives way to the filters rather than widening the window.
    mCount->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("ショップ:")));
    filters->addWidget(mShop);
    filters->addWidget(new QLabel(QStringLiteral("状態:")));
    filters->addWidget(mState);
    // Stretch 1 gives the count label all the room left after the filters, at the right end of the
    // row.
    filters->addWidget(mCount, 1);

    const auto button = [](const QString &text) {
        auto *b = new QPushButton(text);
        // With auto-default off, pressing Enter in the dialog does not press whichever button has
        // focus.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *all = button(QStringLiteral("すべて選択"));
    QPushButton *none = button(QStringLiteral("すべて解除"));
    QPushButton *printButton = button(QStringLiteral("チェックした受注を印刷"));
    QPushButton *slips = button(QStringLiteral("伝票番号の読み取り"));
    QPushButton *confirm = button(QStringLiteral("出荷報告ファイルの作成"));
    QPushButton *close = button(QStringLiteral("閉じる"));
    auto *commands = new QHBoxLayout;
    for (QPushButton *b : {all, none, printButton, slips, confirm})
        commands->addWidget(b);
    commands->addStretch(1);
    commands->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(mTable, 1);
    layout->addLayout(commands);
    resize(900, 520);

    // Changing either filter rebuilds the table; ticks carry over for orders that are still shown.
    connect(mShop, &QComboBox::currentIndexChanged, this, &OrdersWindow::reload);
    connect(mState, &QComboBox::currentIndexChanged, this, &OrdersWindow::reload);
    connect(all, &QPushButton::clicked, this, [this] { setAllChecked(true); });
    connect(none, &QPushButton::clicked, this, [this] { setAllChecked(false); });
    connect(printButton, &QPushButton::clicked, this, &OrdersWindow::printChecked);
    connect(slips, &QPushButton::clicked, this, &OrdersWindow::readSlips);
    connect(confirm, &QPushButton::clicked, this, &OrdersWindow::writeConfirmation);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // This first reload is what creates mBook, which the commands use later.
    reload();
}

OrdersWindow::~OrdersWindow() = default;

QString OrdersWindow::chosenShop() const
{
    // This is empty for "すべてのショップ" and holds the shop id otherwise.
    return mShop->currentData().toString();
}

QString OrdersWindow::confirmationShop()
{
    if (const QString chosen = chosenShop(); !chosen.isEmpty())
        return chosen;
    // Without a shop chosen, the one shop whose orders wait for their report.
    QSet<QString> waiting;
    if (mBook)
        reportErrors(mSession.dialogs(), [&] {
            for (const OrderBook::Entry &entry : mBook->entries({}, OrderState::Numbered))
                waiting.insert(entry.shop);
        });
    // Waiting orders from shops a, a and b give a set of size 2 and so an empty string, as does a
    // set with no shops. writeConfirmation then asks the user to choose a shop.
    return waiting.size() == 1 ? *waiting.begin() : QString();
}

void OrdersWindow::reload()
{
    QSet<QString> ticked;
    // Ticks are gathered by key before the table is rebuilt, so an order keeps its tick even if
    // its row moves.
    for (const OrderBook::Entry &entry : checkedEntries())
        ticked.insert(entry.key);
    reportErrors(mSession.dialogs(), [this] {
        // Opened anew each time: a restore puts another members file in place.
        mBook = std::make_unique<OrderBook>(mSession.stores().members,
                                            mSession.editionCode());
        const QString state = mState->currentData().toString();
        // An empty state word ("すべての状態") becomes nullopt, which reads the orders in every state.
        mEntries = mBook->entries(chosenShop(), state.isEmpty()
                                                    ? std::nullopt
                                                    : OrderStates::fromWord(state));
    });
    mTable->setRowCount(int(mEntries.size()));
    for (int row = 0; row < mEntries.size(); ++row) {
        const OrderBook::Entry &entry = mEntries[row];
        const QStringList texts{ShopOrderReader::shopLabel(entry.shop),
                                entry.number,
                                OrderStates::label(entry.state),
                                entry.slip,
                                entry.date,
                                entry.collect,
                                entry.name + QStringLiteral("　") + entry.address,
                                entry.items.join(QStringLiteral("、"))};
        for (int column = 0; column < Columns; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            // Only the two long columns get a tooltip, since Destination may be cut to 320 below
            // and Items may run past the window.
            if (column == Destination || column == Items)
                item->setToolTip(texts[column]);
            if (column == Shop) {
                // Only the Shop column carries the check box that setAllChecked and checkedEntries
                // read.
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(ticked.contains(entry.key) ? Qt::Checked : Qt::Unchecked);
            }
            if (column == Collect)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            mTable->setItem(row, column, item);
        }
    }
    mTable->resizeColumnsToContents();
    // A long address is cut short rather than pushing the items out of sight;
    // the whole text is the cell's tooltip.
    mTable->setColumnWidth(Destination, std::min(mTable->columnWidth(Destination), 320));
    mTable->horizontalHeader()->setStretchLastSection(true);
    // Index 0 of each combo is its "all" item. The import hint shows only when the whole book is
    // empty; an empty filtered result reads "0件".
    const bool unfiltered = mShop->currentIndex() == 0 && mState->currentIndex() == 0;
    mCount->setText(mEntries.isEmpty() && unfiltered
                        ? QStringLiteral("受注はまだありません。「CSVファイルから取り込む」で"
                                         "注文ファイルを取り込んでください。")
                        : QStringLiteral("%1件").arg(mEntries.size()));
}

void OrdersWindow::setAllChecked(bool checked)
{
    // This touches only the rows shown, so orders hidden by the filters keep no tick.
    for (int row = 0; row < mTable->rowCount(); ++row)
        mTable->item(row, Shop)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QList<OrderBook::Entry> OrdersWindow::checkedEntries() const
{
    QList<OrderBook::Entry> entries;
    for (int row = 0; row < mTable->rowCount(); ++row) {
        if (mTable->item(row, Shop)->checkState() == Qt::Checked)
            entries.append(mEntries[row]);
    }
    return entries;
}

void OrdersWindow::printChecked()
{
    const QList<OrderBook::Entry> entries = checkedEntries();
    if (entries.isEmpty()) {
        mSession.dialogs().messageBox(QStringLiteral("確認"),
                                      QStringLiteral("印刷したい受注にチェックを入れてください"));
        return;
    }
    QList<PrintJobs::OrderLabel> labels;
    for (const OrderBook::Entry &entry : entries)
        labels.append({entry.destinationId, OrderBook::content(entry)});
    int before = 0;
    // The last history id is taken before printing, so that printedAfter can find this print's
    // records later; if it cannot be read, nothing is printed.
    if (!reportErrors(mSession.dialogs(), [&] { before = mBook->lastHistoryId(); }))
        return;
    const PrintJobs::Result result = mPrint(labels);
    // Printed orders are ticked no more, so that the next print cannot take them again.
    if (result.completed)
        setAllChecked(false);
    // The table is reloaded after any print so that the states shown catch up, but only a
    // completed print goes on to slip reading.
    reload();
    if (!result.completed)
        return;
    QList<OrderBook::PrintedLabel> printed;
    reportErrors(mSession.dialogs(), [&] { printed = mBook->printedAfter(before); });
    // If before is 41 and the print records 42 to 44, printedAfter(41) yields those three labels,
    // which go straight to the slip reader.
    if (!printed.isEmpty())
        readSlipsOf(printed);
}

void OrdersWindow::readSlips()
{
    QList<OrderBook::PrintedLabel> labels;
    for (const OrderBook::Entry &entry : checkedEntries()) {
        // Only orders with a print record (historyId above 0) can have a slip read; ticked orders
        // not yet printed are skipped, and a message appears only when none are left.
        if (entry.historyId > 0)
            labels.append({entry.historyId, entry.name, entry.number, entry.slip});
    }
    if (labels.isEmpty()) {
        mSession.dialogs().messageBox(
            QStringLiteral("確認"),
            QStringLiteral("伝票番号を読み取る、印刷済みの受注にチェックを入れてください"));
        return;
    }
    readSlipsOf(labels);
}

void OrdersWindow::readSlipsOf(const QList<OrderBook::PrintedLabel> &labels)
{
    const bool checkDigit =
        OrderSettings(mSession.folders().confFolder(), mSession.editionCode()).slipCheckDigit();
    SlipReaderDialog dialog(*mBook, checkDigit, labels, mSession.dialogs(), this);
    dialog.exec();
    // The reload after the modal dialog shows whatever the dialog changed in the book.
    reload();
}

void OrdersWindow::writeConfirmation()
{
    Dialogs &dialogs = mSession.dialogs();
    const QString shop = confirmationShop();
    if (shop.isEmpty()) {
        dialogs.messageBox(QStringLiteral("確認"),
                           QStringLiteral("出荷報告ファイルを作るショップを、上の「ショップ:」で"
                                          "選んでください。"));
        return;
    }
    // An empty reason means the shop is supported; otherwise the reason is shown and nothing is
    // written.
    if (const QString reason = ShipmentConfirmation::unsupported(shop); !reason.isEmpty()) {
        dialogs.messageBox(QStringLiteral("確認"), reason);
        return;
    }
    OrderSettings settings(mSession.folders().confFolder(), mSession.editionCode());
    QString carrier = settings.carrier(shop);
    // Only shops whose report names a carrier are asked. The field starts from the saved carrier,
    // and a trimmed answer is saved for that shop before the file is made. Cancelling or leaving
    // it blank ends the command.
    if (ShipmentConfirmation::namesCarrier(shop)) {
        QString prompt = QStringLiteral("%1の出荷報告に書く配送会社（%1での名前またはコード）")
                             .arg(ShopOrderReader::shopLabel(shop));
        if (const QStringList codes = ShipmentConfirmation::carrierCodes(shop); !codes.isEmpty())
            prompt += QStringLiteral("\nコード: %1。ほかの配送会社は名前を入力してください。")
                          .arg(codes.join(QStringLiteral("、")));
        const std::optional<QString> given =
            dialogs.inputText(QStringLiteral("配送会社"), prompt, carrier);
        if (!given || given->trimmed().isEmpty())
            return;
        carrier = given->trimmed();
        settings.setCarrier(shop, carrier);
    }
    bool again = false;
    int waiting = 0;
    reportErrors(dialogs, [&] { waiting = int(mBook->entries(shop, OrderState::Numbered).size()); });
    // With no numbered orders left to report, the user may rebuild the file from the reported
    // ones; again = true tells ShipmentConfirmation::make to use those.
    if (waiting == 0) {
        if (!dialogs.confirmYesNo(QStringLiteral("確認"),
                                  QStringLiteral("新しく報告する受注（伝票番号登録済）はありません。\r\n"
                                                 "報告済みの受注で出荷報告ファイルを作り直しますか？")))
            return;
        again = true;
    }
    // amazon gets a .txt file and every other shop a .csv. The suggested name is
    // shipment-<shop>-<today as yyyyMMdd>.<suffix> in the home folder.
    const QString suffix = shop == u"amazon" ? QStringLiteral("txt") : QStringLiteral("csv");
    const QString path = dialogs.saveFileName(
        QStringLiteral("出荷報告ファイルの作成"),
        QDir::home().filePath(QStringLiteral("shipment-%1-%2.%3")
                                  .arg(shop, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                                       suffix)),
        QStringLiteral("出荷報告ファイル (*.%1)").arg(suffix));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    ShipmentConfirmation::Result result;
    reportErrors(dialogs, [&] {
        // The progress display exists only while make runs and goes away when the lambda returns.
        const std::unique_ptr<WorkProgress> progress = dialogs.progress();
        result = ShipmentConfirmation::make(*mBook, shop, carrier, path, QDate::currentDate(),
                                            again, progress.get());
    });
    // The table reloads before the message so it already shows the new states. The messages are
    // checked in order: stopped, refused, no orders, then success with the count and path.
    reload();
    if (result.stopped)
        dialogs.messageBox(QStringLiteral("確認"), ShipmentConfirmation::stoppedText());
    else if (!result.refusal.isEmpty())
        dialogs.messageBox(QStringLiteral("確認"), result.refusal);
    else if (result.orders == 0)
        dialogs.messageBox(QStringLiteral("確認"), QStringLiteral("報告する受注はありません。"));
    else
        dialogs.messageBox(QStringLiteral("確認"),
                           QStringLiteral("出荷報告ファイルを作成しました（%1件）。\r\n%2")
                               .arg(result.orders)
                               .arg(path));
}
