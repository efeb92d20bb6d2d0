#pragma once

#include "store/StoreLocation.h"

#include <QDialog>
#include <QString>

#include <memory>

class Dialogs;
namespace Ui {
class PhraseListDialog;
}

// The phrase list (table items of the members file): short texts kept for
// item-name and message fields. Opened for upkeep it adds, changes (button, or
// a click with Shift held) and deletes phrases; opened as a picker it returns
// Accepted only on a double click on a row, whose phrase the caller then reads.
class PhraseListDialog : public QDialog
{
    Q_OBJECT

public:
    PhraseListDialog(Dialogs &dialogs, const StoreLocation &members, QWidget *parent = nullptr);
    ~PhraseListDialog() override;

    // The heading above the list: the caption of the main window's phrase-list
    // button, which differs by edition.
    void setHeading(const QString &heading);
    // The selected row's cell: 0 its ID, 1 its phrase; empty without a row.
    QString cell(int column) const;
    QString selectedPhrase() const { return cell(1); }

    void load();
    void addPhrase();
    void changePhrase();
    void deletePhrase();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The selected row's ID, or empty when there is no row or it is the blank one.
    QString selectedId() const;
    // Asks for the phrase and runs sql with it and the extra values; reloads.
    void storePhrase(const QString &initial, const QString &sql, const QVariantList &extra);

    Dialogs &mDialogs;
    StoreLocation mMembers;
    QString mHeading;
    std::unique_ptr<Ui::PhraseListDialog> mUi;
};
