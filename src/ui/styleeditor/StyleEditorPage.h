#pragma once

#include <QWidget>

class QAbstractButton;
class QCheckBox;
class StyleItemPanel;

// The left-hand page "印刷位置調整": the panel of the selected style item above
// the data buttons that pick the item of a slot, in the three groups of the
// form (destination, sender, items), and whether the form fits its texts into
// their boxes.
class StyleEditorPage : public QWidget
{
    Q_OBJECT

public:
    explicit StyleEditorPage(QWidget *parent = nullptr);

    // The slot a data button stands for; 0 means no item.
    static int slotOf(const QAbstractButton *button);
    static void setSlot(QAbstractButton *button, int slot);

    StyleItemPanel *panel() const { return mPanel; }
    QCheckBox *fitTextsBox() const { return mFitTexts; }

signals:
    void dataButtonPressed(int slot, const QString &caption);

private:
    StyleItemPanel *mPanel;
    QCheckBox *mFitTexts;
};
