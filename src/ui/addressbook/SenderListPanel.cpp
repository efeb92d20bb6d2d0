/*
 * Shows the sender list with add and edit buttons and fills the list from a SenderStore. The add
 * and edit buttons open the shared SenderEditDialog modally, for a new sender or for the selected
 * one. After the dialog closes, the list is read again, the old row index is selected again, and
 * senderChosen and then sendersEdited are emitted. The CSV button is created disabled and is only
 * handed out through csvExportButton.
 */
#include "addressbook/SenderListPanel.h"

#include "addressbook/SenderEditDialog.h"
#include "addressbook/SenderStore.h"
#include "addressbook/SenderTree.h"
#include "platform/ErrorBoundary.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SenderListPanel::SenderListPanel(Dialogs &dialogs, const StoreLocation &address,
                                 SenderEditDialog &editor, QWidget *parent)
    : QWidget(parent)
    , mDialogs(dialogs)
    , mAddress(address)
    , mEditor(editor)
    , mList(new SenderTree)
{
    mList->setObjectName(QStringLiteral("ListView2"));
    mList->setToolTip(QStringLiteral("クリックするとプレビューされます"));
    auto *add = new QPushButton(QStringLiteral("+新規追加"));
    add->setObjectName(QStringLiteral("Button4"));
    auto *edit = new QPushButton(QStringLiteral("編　集"));
    edit->setObjectName(QStringLiteral("Button43"));
    mCsvExport = new QPushButton(QStringLiteral("CSV出力"));
    mCsvExport->setObjectName(QStringLiteral("Button8"));
    mCsvExport->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(edit);
    buttons->addWidget(mCsvExport);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mList);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &SenderListPanel::addSender);
    connect(edit, &QPushButton::clicked, this, &SenderListPanel::editSelected);
    connect(mList, &SenderTree::itemClicked, this, [this] {
        // A click emits senderChosen only when a row is really selected, so a click never sends an
        // empty ID.
        if (!mList->selectedId().isEmpty()) {
            emit senderChosen(mList->selectedId());
        }
    });
}

void SenderListPanel::dataRead()
{
    QList<SenderStore::Entry> entries;
    // entries lives outside the lambda so the read can fill it; if the read does not complete,
    // entries stays empty and the list below ends up cleared.
    reportErrors(mDialogs, [&] { entries = SenderStore(mDialogs, mAddress).list(); });
    mList->clear();
    for (const SenderStore::Entry &entry : entries) {
        mList->addSender(entry.id, entry.name);
    }
    // clear does not reset the tree's sort state, so resort orders the fresh rows by the column
    // last chosen; with none chosen they keep the store's order.
    mList->resort();
}

QString SenderListPanel::selectedId() const
{
    if (const QString id = mList->selectedId(); !id.isEmpty()) {
        return id;
    }
    const QTreeWidgetItem *first = mList->topLevelItem(0);
    return first ? first->text(0) : QString();
}

void SenderListPanel::showEditor(const QString &id)
{
    // The row index is taken before exec because dataRead clears the list and its selection.
    const int remembered = mList->selectedIndex();
    mEditor.setSenderId(id);
    mEditor.exec();
    dataRead();
    reselect(remembered);
    emit sendersEdited();
}

void SenderListPanel::editSelected()
{
    const QString id = mList->selectedId();
    if (!id.isEmpty()) {
        showEditor(id);
    }
}

void SenderListPanel::addSender()
{
    showEditor(QString());
}

void SenderListPanel::reselect(int index)
{
    const int count = mList->topLevelItemCount();
    // Example: after deleting the last of five senders (index 4), four remain, index equals count
    // and row 3 is chosen; with an empty list, 0 equals 0, selectIndex(-1) clears the selection
    // and an empty ID goes out.
    mList->selectIndex(index == count ? count - 1 : index);
    if (mList->selectedIndex() < 0 && count > 0) {
        mList->selectIndex(0);
    }
    emit senderChosen(mList->selectedId());
}
