#pragma once

#include "waybill/DataEditFields.h"
#include "waybill/DataEditLayout.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class Session;
class ZipGuideDialog;
namespace Ui {
class DataEditDialog;
}

// "送り状編集" ("払込取扱票編集" in the payment-slip edition): one waybill typed
// or corrected by hand. Opening it loads the waybill file into the session's
// current waybill and fills the fields from it; "保　存" writes the fields back,
// saves the file and announces it, so the opener composes the waybill again.
// The sender is not edited here: it is the one chosen on the print-settings page.
//
// Open it with exec(); the preview edit command, the reprint from the history
// and the order-mail paste all do, after preparing the waybill file.
class DataEditDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens the phrase list and gives the chosen phrase; nothing when it was
    // closed without one.
    using PhrasePicker = std::function<std::optional<QString>()>;
    // Whether an address filled in from a postal code starts with the prefecture.
    using PrefectureOption = std::function<bool()>;

    DataEditDialog(Session &session, ZipGuideDialog &zipGuide, PhrasePicker phrasePicker,
                   PrefectureOption prefectureFirst, QWidget *parent = nullptr);
    ~DataEditDialog() override;

    // The session's current waybill into the fields.
    void edit_set();
    // The fields into the session's current waybill.
    void setBack();
    DataEditFields fields() const;
    // Every field, the weight and the time slot among them; a time slot that
    // is not an entry of this edition selects none.
    void setFields(const DataEditFields &fields);

    // "保　存": the fields into the waybill and its file, then closes. A file
    // that cannot be written is reported and the dialog stays open.
    void save();
    // "全クリアー": empties the fields except the fifth item and the weight.
    void clearAll();
    // "選択" beside item field number 1 to 5.
    void pickPhrase(int number);
    // The address of the typed postal code; both lines empty for an unknown code.
    void convertZipCode();
    // "郵便番号検索": the postal-code guide, preset with what is typed.
    void searchZipCode();

signals:
    // The waybill file was written: compose the current waybill again.
    void saved();
    // An item field took a phrase: write the selected style item back and redraw.
    void phrasePicked();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLayout();
    void showTexts(const DataEditFields &fields);
    QString addressOf(const QString &prefecture, const QString &city, const QString &town) const;

    Session &mSession;
    ZipGuideDialog &mZipGuide;
    PhrasePicker mPickPhrase;
    PrefectureOption mPrefectureFirst;
    DataEditLayout mLayout;
    std::unique_ptr<Ui::DataEditDialog> mUi;
    std::array<QLineEdit *, 3> mTel;
    std::array<QLineEdit *, 5> mGoods;
};
