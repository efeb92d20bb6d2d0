#pragma once

#include "style/HeldItem.h"

class TextItemLine;

#include <QHash>
#include <QStringList>

// The way every part of the program reaches the text items of the loaded
// style: select the item of a slot and hold its values, write the held values
// back, and set the printed text of a slot. The lines are the session's style;
// the selection lives as long as this object, which the main window owns.
class StyleItemServices
{
public:
    explicit StyleItemServices(QStringList &styleLines);

    // The preview's zoom and its canvas resolution, for measuring texts.
    void setPreviewMetrics(int zoomPercent, int dpiX, int dpiY);

    // Selects the first item of the slot and loads its values, or appends a
    // new "char" item for the slot, copied from the held values but without a
    // text, which the slot's datum fills when the waybill is composed. Throws
    // ConversionError, selecting nothing new, when a position or pitch field of
    // the item is not a number.
    void dataselect(int slot);
    // Writes the held values into the selected item; nothing without a selection.
    void chchange();
    // Whether dataselect would find an item for the slot rather than add one.
    bool hasItem(int slot) const { return findSlot(slot) > 0; }
    // Takes the selected item out of the style; nothing is selected afterwards.
    void removeSelected();
    // Sets the printed text of the first item of the slot; nothing when no item
    // has the slot. A ";" becomes "；" and line breaks are dropped, so the text
    // can never split the item's line.
    void chrchange(int slot, const QString &text);
    // chrchange for many slots in one pass over the style, as a composition
    // writes them.
    void chrchange(const QHash<int, QString> &texts);
    // Computes the held far corner from the held font, size, pitch, mode and text.
    // On a style that fits its texts the far corner is the item's box instead,
    // which moves with the held anchor and keeps its size.
    void itemExtent();
    void clearSelection();

    bool hasSelection() const { return mSelectedLine > 0; }
    int selectedSlot() const { return mSelectedSlot; }
    int selectedLine() const { return mSelectedLine; }
    HeldItem &held() { return mHeld; }
    const HeldItem &held() const { return mHeld; }

    // The text as an item can hold it.
    static QString storableText(const QString &text);

private:
    // The index of the first text item of the slot before any empty line, or -1.
    // chrchange fills the same items, so a shape whose second field holds the
    // number is never selected and rebuilt as text.
    int findSlot(int slot) const;
    HeldItem loadHeld(const QString &line) const;
    void applyDefaults();
    void appendItem(int slot);
    // The held position, far corner, shadow, font, pitch and colours into line.
    void storeHeld(TextItemLine &line) const;
    bool fitsTexts() const;

    QStringList &mLines;
    HeldItem mHeld;
    int mSelectedSlot = 0;
    int mSelectedLine = 0;
    // Where the held box's anchor was when the box was last placed.
    Fixed4 mBoxAnchorX;
    Fixed4 mBoxAnchorY;
    int mZoom = 100;
    int mDpiX = 96;
    int mDpiY = 96;
};
