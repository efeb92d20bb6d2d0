/*
 * Keeps the ITEMS phrases of the members store in a two-column grid, ID then phrase. The grid is
 * reloaded on each non-spontaneous show and after each stored add or change. Add and change both
 * go through storePhrase, which asks for the text and runs its SQL with it. The selected row
 * decides what change and delete act on.
 */
#include "addressbook/PhraseListDialog.h"

#include "app/Dialogs.h"
#include "platform/ErrorBoundary.h"
#include "store/DbAccess.h"

#include "ui_PhraseListDialog.h"

#include <QApplication>
#include <QMouseEvent>
#include <QShowEvent>

namespace {

const QString Heading = QStringLiteral("確認");

QString applicationTitle()
{
    return QApplication::applicationDisplayName();
}

} // namespace

PhraseListDialog::PhraseListDialog(Dialogs &dialogs, const StoreLocation &members, QWidget *parent)
    : QDialog(parent)
    , mDialogs(dialogs)
    , mMembers(members)
    , mUi(std::make_unique<Ui::PhraseListDialog>())
{
    mUi->setupUi(this);
    // Column 0 holds the ID and is kept narrow.
    mUi->StringGrid1->setColumnWidth(0, 60);
    mUi->StringGrid1->viewport()->installEventFilter(this);
    connect(mUi->AddButton, &QPushButton::clicked, this, &PhraseListDialog::addPhrase);
    connect(mUi->ChangeButton, &QPushButton::clicked, this, &PhraseListDialog::changePhrase);
    connect(mUi->DeleteButton, &QPushButton::clicked, this, &PhraseListDialog::deletePhrase);
    connect(mUi->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on any row accepts, the blank row included, and that row's phrase reads
    // empty.
    connect(mUi->StringGrid1, &QTableWidget::doubleClicked, this, &QDialog::accept);
}

PhraseListDialog::~PhraseListDialog() = default;

void PhraseListDialog::setHeading(const QString &heading)
{
    mHeading = heading;
}

QString PhraseListDialog::cell(int column) const
{
    const QTableWidgetItem *item = mUi->StringGrid1->item(mUi->StringGrid1->currentRow(), column);
    return item ? item->text() : QString();
}

QString PhraseListDialog::selectedId() const
{
    return cell(0);
}

void PhraseListDialog::load()
{
    QTableWidget *grid = mUi->StringGrid1;
    // The current row is kept so the same row can be selected again after the reload.
    const int current = grid->currentRow();
    grid->clearContents();
    QStringList rows;
    reportErrors(mDialogs, [&] {
        dbQuery(rows, mMembers,
                QStringLiteral("SELECT id,namae as \"cnt::text\" FROM ITEMS;"));
    });
    // An empty list still shows one blank row.
    grid->setRowCount(std::max<int>(int(rows.size()), 1));
    for (int row = 0; row < rows.size(); ++row) {
        const QString &line = rows[row];
        // The ID never holds ";", the phrase may: it is the rest of the line.
        const qsizetype separator = line.indexOf(u';');
        // Example: the line "12;abc;" gives ID "12" and phrase "abc", because the phrase runs from
        // after the first ';' to the end of the line less its last character.
        grid->setItem(row, 0, new QTableWidgetItem(line.left(separator)));
        grid->setItem(row, 1, new QTableWidgetItem(line.mid(separator + 1).chopped(1)));
    }
    // A lost selection (-1) goes to row 0, and a row past the end goes to the last row: with 3
    // rows left, a former row 5 becomes row 2.
    grid->setCurrentCell(std::clamp(current, 0, grid->rowCount() - 1), 0);
}

void PhraseListDialog::storePhrase(const QString &initial, const QString &sql,
                                   const QVariantList &extra)
{
    const std::optional<QString> text = mDialogs.inputText(
        applicationTitle(), QStringLiteral("登録する文字列を入力してください。"), initial);
    // A cancelled input stores nothing and skips the reload.
    if (!text)
        return;
    // The typed text binds first, so for UPDATE the text fills NAMAE=? and the ID in extra fills
    // ID=?.
    dbExec(mDialogs, mMembers, sql, QVariantList{*text} + extra);
    load();
}

void PhraseListDialog::addPhrase()
{
    storePhrase(QString(), QStringLiteral("INSERT INTO ITEMS(NAMAE) VALUES(?)"), {});
}

void PhraseListDialog::changePhrase()
{
    const QString id = selectedId();
    if (id.isEmpty()) {
        mDialogs.messageBox(Heading, QStringLiteral("修正する行を選択してください。"));
        return;
    }
    storePhrase(cell(1), QStringLiteral("UPDATE ITEMS SET NAMAE=? WHERE ID=?"), {id.toLongLong()});
}

void PhraseListDialog::deletePhrase()
{
    const QString id = selectedId();
    // With no ID (no row, or the blank row) nothing is asked and nothing is deleted.
    if (id.isEmpty() ||
        !mDialogs.confirmOkCancel(Heading, QStringLiteral("削除してもよろしいですか？")))
        return;
    // The grid is reloaded only when exactly one row was removed; any other count shows the
    // failure message and leaves the grid as it was.
    if (dbExec(mDialogs, mMembers, QStringLiteral("DELETE FROM ITEMs  WHERE ID=?"),
               {id.toLongLong()}) == 1)
        load();
    else
        mDialogs.messageBox(Heading, QStringLiteral("削除に失敗しました"));
}

void PhraseListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, raised by the window system, keeps the grid and selection as they are.
    if (event->spontaneous())
        return;
    setWindowTitle(applicationTitle());
    load();
    // Without a heading, the form's own label text stays.
    if (!mHeading.isEmpty())
        mUi->Label4->setText(mHeading);
}

bool PhraseListDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A click with Shift held changes the clicked phrase; on the blank row it does nothing.
    if (watched == mUi->StringGrid1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ShiftModifier) &&
            mUi->StringGrid1->indexAt(mouse->position().toPoint()).isValid() &&
            !selectedId().isEmpty())
            changePhrase();
    }
    // The release always goes on to the base filter, so the view still handles it.
    return QDialog::eventFilter(watched, event);
}
