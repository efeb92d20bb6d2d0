#pragma once

#include <QString>
#include <QTreeWidget>

// A report-style list of senders with the columns "ID" and "お名前": whole-row
// selection, grid lines, read-only. A click on a heading sorts by that column,
// ascending first and descending on the next click; both columns compare as
// text with the locale's collation.
class SenderTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit SenderTree(QWidget *parent = nullptr);

    void addSender(const QString &id, const QString &name);
    // Replaces the items with a copy of other's, in other's order.
    void copyFrom(const SenderTree &other);

    // 0 unsorted; +k ascending and -k descending by column k (1 "ID", 2 "お名前").
    int sortState() const { return mSortState; }
    void sortByColumn(int column);
    // Sorts again by the current state, after the items were replaced.
    void resort();

    // The selected row as an index into the list, or -1.
    int selectedIndex() const;
    void selectIndex(int index);
    // The selected sender's ID and name; empty without a selection.
    QString selectedId() const;
    QString selectedName() const;

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &options,
                 const QModelIndex &index) const override;

private:
    int mSortState = 0;
};
