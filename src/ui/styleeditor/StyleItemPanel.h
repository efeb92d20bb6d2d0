#pragma once

#include <QGroupBox>

class NumberEdit;
class QLabel;
class QLineEdit;
class QPushButton;
struct HeldItem;

// The panel "設定値": the caption of the chosen data button, the position,
// pitch and font of the selected text item, the four arrow buttons and the
// button that opens the font dialog.
class StyleItemPanel : public QGroupBox
{
    Q_OBJECT

public:
    enum class Arrow
    {
        Left,
        Right,
        Up,
        Down
    };

    explicit StyleItemPanel(QWidget *parent = nullptr);

    // Shows the caption and makes it the subject of the arrow buttons' hints.
    void setCaption(const QString &caption);
    QString caption() const;
    void showItem(const HeldItem &item);

    NumberEdit *cx() const { return mCx; }
    NumberEdit *cy() const { return mCy; }
    NumberEdit *cm() const { return mCm; }

signals:
    // Shift or Ctrl as they were held with the click or key that pressed it.
    void arrowPressed(Arrow arrow, Qt::KeyboardModifiers modifiers);
    // "設定" or one of the font fields was clicked.
    void fontDialogRequested();
    // "この項目を削除" was clicked.
    void removeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildArrows();
    QPushButton *arrow(const char *name, const QString &text, Arrow direction);

    QLabel *mLabel12;
    NumberEdit *mCx;
    NumberEdit *mCy;
    NumberEdit *mCm;
    QLineEdit *mCs;
    QLineEdit *mCf;
    QLineEdit *mCb;
    QLabel *mCc;
    QPushButton *mButton41;
    QPushButton *mRemoveButton;
    QList<QPushButton *> mArrows; // in the order of Arrow
    Qt::KeyboardModifiers mArrowModifiers;
};
