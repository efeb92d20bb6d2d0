#pragma once

#include "text/Fixed4.h"

#include <QString>

class QFont;

// How a text fits the box its text item prints into. On a style that fits its
// texts (StyleHeader::fitTexts) the far corner of a text item (fields 8 and 9)
// is the corner of its box opposite the anchor. A horizontal text wider than
// its box is condensed (長体) down to FloorPercent of its width; a text drawn
// in steps (a pitch) fits when its characters fit the box's steps and is never
// condensed. Vertical and rotated texts have no box.
class TextFit
{
public:
    static constexpr int FloorPercent = 60;

    // `text` as the text item `itemLine` prints it: cut to the item's maximum
    // length, in its font, size and writing mode, measured on the paper
    // whatever the target's resolution. An item whose fields are not numbers
    // has no box.
    static TextFit ofItem(const QString &itemLine, const QString &text);
    // The text the item holds (field 20). Many texts of one item are fitted
    // faster by a TextBox.
    static TextFit ofItem(const QString &itemLine);

    // The horizontal scale that brings a text `natural` wide into `room`:
    // 1 when it fits, never below the floor.
    static qreal condensing(qreal natural, qreal room);
    // The width, in the font's pixels, that the renderer draws a horizontal text
    // in: a bold made up by the program is as wide as the regular face; a filled
    // text (writing modes 2 and 3) is as wide as the bold face.
    static qreal drawnWidth(const QFont &font, const QString &text, bool filled);

    bool hasBox() const { return mHasBox; }
    // The box's width in mm, and how many lines of the item's size its height holds.
    Fixed4 boxWidth() const { return mBoxWidth; }
    int boxLines() const { return mBoxLines; }
    // The text's width uncondensed, in mm.
    qreal textWidth() const { return mTextWidth; }
    // The width it is drawn at, in percent of its own: 100 when it fits or
    // cannot be condensed, FloorPercent at the narrowest.
    int percent() const { return mPercent; }
    // Wider than its box even at the floor, or more characters than steps.
    bool overflows() const { return mOverflows; }
    // The item's maximum length cut the text.
    bool cut() const { return mCut; }

private:
    friend class TextBox;

    bool mHasBox = false;
    Fixed4 mBoxWidth;
    int mBoxLines = 0;
    qreal mTextWidth = 0;
    int mPercent = 100;
    bool mOverflows = false;
    bool mCut = false;
};
