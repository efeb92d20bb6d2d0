#pragma once

#include "addressbook/ItemReplacement.h"

#include <QDialog>

#include <memory>

class PhraseListDialog;
namespace Ui {
class ItemSelectDialog;
}

// "Titemselect": the values that replace the item names, amount, delivery date
// and time slot of every ticked destination, each group with a box saying
// whether it is replaced. Which groups an edition offers follows its form.
class ItemSelectDialog : public QDialog
{
    Q_OBJECT

public:
    ItemSelectDialog(int edition, PhraseListDialog &phrases, QWidget *parent = nullptr);
    ~ItemSelectDialog() override;

    // The ticked groups with their values.
    ItemReplacement replacement() const;
    // Puts a phrase from the phrase list into item field 1 to 5.
    void pickItem(int number);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyEdition(int edition);

    PhraseListDialog &mPhrases;
    std::unique_ptr<Ui::ItemSelectDialog> mUi;
};
