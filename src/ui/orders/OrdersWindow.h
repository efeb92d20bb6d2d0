#pragma once

#include "orders/OrderBook.h"
#include "printing/PrintJobs.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QTableWidget;
class Session;

// "受注一覧": the orders of the edition's book with their shop, date,
// destination, items and state, filtered by shop and state. Ticked orders
// print as "連票印刷" prints, each label from its order's own items and
// amounts; after a print the printed labels wait for their slip numbers
// ("伝票番号の読み取り"). "出荷報告ファイルの作成" writes the chosen shop's
// shipment confirmation of the orders not yet reported.
class OrdersWindow : public QDialog
{
public:
    // Prints the labels through the main window's batch print.
    using Print = std::function<PrintJobs::Result(const QList<PrintJobs::OrderLabel> &)>;

    OrdersWindow(Session &session, Print print, QWidget *parent = nullptr);
    ~OrdersWindow() override;

    // Reads the book again, keeping the filters.
    void reload();

private:
    QList<OrderBook::Entry> checkedEntries() const;
    void setAllChecked(bool checked);
    void printChecked();
    void readSlips();
    void readSlipsOf(const QList<OrderBook::PrintedLabel> &labels);
    void writeConfirmation();
    QString chosenShop() const;
    // The shop chosen, or else the only shop with orders waiting for their report.
    QString confirmationShop();

    Session &mSession;
    Print mPrint;
    std::unique_ptr<OrderBook> mBook;
    QList<OrderBook::Entry> mEntries;
    QComboBox *mShop;
    QComboBox *mState;
    QTableWidget *mTable;
    QLabel *mCount;
};
