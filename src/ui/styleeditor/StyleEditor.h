#pragma once

#include "styleeditor/StyleItemPanel.h"
#include "text/Fixed4.h"

#include <QObject>

#include <functional>

class Dialogs;
class StyleEditorPage;
class StyleItemServices;

// What the page "印刷位置調整" does: a data button selects the text item of
// its slot; the arrow buttons and keys, the typed position and pitch and the
// font dialog change the selected item, and "この項目を削除" removes it. Every change is written
// back into the loaded style at once and the preview redrawn.
class StyleEditor : public QObject
{
    Q_OBJECT

public:
    StyleEditor(StyleEditorPage &page, StyleItemServices &items, Dialogs &dialogs,
                std::function<void()> redraw, QObject *parent = nullptr);

    // 0.1 mm with Shift, else 10 mm with Ctrl, else 1 mm.
    static Fixed4 stepFor(Qt::KeyboardModifiers modifiers);

    // Selects the slot's item; where the form has none, asks before adding one.
    void dataButtonPressed(int slot, const QString &caption);
    // Takes the selected item off the form, after a confirmation.
    void removeItem();
    void move(StyleItemPanel::Arrow arrow, Qt::KeyboardModifiers modifiers);
    // Enter in the position or pitch field.
    void typedValuesEntered();
    void chooseFont();
    // Another style is loaded: its selection is gone.
    void styleReplaced();

signals:
    // A data button added an item to the form; it is empty until the waybill
    // is composed again.
    void itemAdded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool selectionOrMessage();
    // Writes the held values back, shows them as written and redraws.
    void writeBack();
    bool isValueField(QObject *object) const;

    StyleItemPanel &mPanel;
    StyleItemServices &mItems;
    Dialogs &mDialogs;
    std::function<void()> mRedraw;
};
