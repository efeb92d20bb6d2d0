#pragma once

#include <QObject>

class Dialogs;
class QLineEdit;

// Lets the first of a dialog's two postal-code fields (three and four digits)
// take a whole code as people type or paste it: "100-0005", "1000005",
// "〒100-0005" or full-width digits. As soon as the first field holds seven
// digits they are split into the two fields and the caret moves on to the
// second, where the dialog looks the code up as it always does. Leaving the
// first field with Tab or Enter while it holds more than a first part that
// does not make seven digits is refused with the usual notice.
class WholeZipCodeEntry : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the first field, which must take more than three characters.
    WholeZipCodeEntry(QLineEdit *first, QLineEdit *second, Dialogs &dialogs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void firstEdited();

    QLineEdit *mFirst;
    QLineEdit *mSecond;
    Dialogs &mDialogs;
};
