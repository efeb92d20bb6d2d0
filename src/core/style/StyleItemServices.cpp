/*
 * Edits the text items held in a style's lines. dataselect selects an item by its slot, loading it
 * into mHeld or appending a new one, and records the box anchor. chchange writes the held values
 * back to the selected line, and chrchange puts data texts into the first text item of many slots
 * in one pass. mSelectedLine indexes mLines and is kept only while a slot is selected. Without
 * fitTexts the far corner is measured with the zoom and resolution from setPreviewMetrics.
 */
#include "style/StyleItemServices.h"

#include "style/StyleHeader.h"
#include "style/TextExtent.h"
#include "style/TextItemLine.h"
#include "text/FieldCursor.h"
#include "text/FieldList.h"
#include "text/NumberText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Fields are counted from 1, the frame mark being the text before the first ";", as TextItemLine
// and the helpers below count them.
enum Field
{
    FrameMark = 1,
    Slot = 2,
    Unused3 = 3,
    Unused4 = 4,
    Kind = 5,
    X = 6,
    Y = 7,
    X2 = 8,
    Y2 = 9,
    ShadowDx = 10,
    ShadowDy = 11,
    Rotation = 12,
    SecondColour = 13,
    FontName = 14,
    FontSize = 15,
    Decoration = 16,
    WritingMode = 17,
    Pitch = 18,
    Colour = 19,
    Text = 20,
    NoPrint = 21,
    MaxLength = 22,
};

const QString DefaultFont = QStringLiteral("ＭＳ 明朝");
const QString DefaultSize = QStringLiteral("12");

// Field 2 of a line as fieldAt reads it, without copying: a composition looks
// up every slot this way across the whole style.
QStringView slotField(QStringView line)
{
    const QChar separator(u';');
    const QChar *first = std::find(line.begin(), line.end(), separator);
    // A line without ";" is a single field and is returned whole, which no slot number matches
    // unless it is just digits.
    if (first == line.end())
        return line;
    return QStringView(first + 1, std::find(first + 1, line.end(), separator));
}

// Only text items print a slot's datum; a shape whose second field happens to
// hold the same number is not one of them.
bool isTextItem(QStringView line)
{
    const QChar separator(u';');
    const QChar *start = line.begin();
    // Skips four separators to reach field 5, the kind; a line with fewer fields is not a text
    // item.
    for (int field = 1; field < Kind; ++field) {
        start = std::find(start, line.end(), separator);
        if (start == line.end())
            return false;
        ++start;
    }
    const QStringView kind(start, std::find(start, line.end(), separator));
    return kind == u"char" || kind == u"data";
}

// The slot a field names, written as QString::number writes it; nothing else
// ("06", " 6", "-0") names a slot.
std::optional<int> slotNumber(QStringView field)
{
    const bool negative = field.startsWith(u'-');
    const QStringView digits = negative ? field.sliced(1) : field;
    // More than nine digits are refused, so the value always fits in an int; "06" is refused by
    // the leading zero.
    if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == u'0'))
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    // "-0" is refused here, since it is not how QString::number writes 0.
    if (negative && value == 0)
        return std::nullopt;
    return negative ? -value : value;
}

// The item's text field replaced, the line otherwise as TextItemLine writes it.
// A line of exactly the item's fields, each ended by ";", keeps every other
// character, so only the text is spliced in, and a line that holds the text
// already is left as it is.
void replaceText(QString &line, const QString &text)
{
    // Where each field ends, as long as there are no more ";" than fields.
    std::array<qsizetype, TextItemLine::FieldCount + 1> ends{};
    int separators = 0;
    for (qsizetype i = 0; i < line.size() && separators < int(ends.size()); ++i) {
        if (line.at(i) == u';')
            ends[separators++] = i;
    }
    // This path needs exactly FieldCount separators with the last at the line's end; ends holds
    // one more slot so that a line with extra fields fails the test.
    if (separators == TextItemLine::FieldCount && ends[separators - 1] == line.size() - 1) {
        const qsizetype start = ends[Text - 2] + 1;
        const qsizetype length = ends[Text - 1] - start;
        if (QStringView(line).sliced(start, length) != text)
            line.replace(start, length, text);
        return;
    }
    // Any other line is rebuilt through TextItemLine, which may change characters other than the
    // text.
    TextItemLine item(line);
    item.setField(Text, text);
    line = item.toLine();
}

} // namespace

StyleItemServices::StyleItemServices(QStringList &styleLines)
    : mLines(styleLines)
{}

void StyleItemServices::setPreviewMetrics(int zoomPercent, int dpiX, int dpiY)
{
    mZoom = zoomPercent;
    mDpiX = dpiX;
    mDpiY = dpiY;
}

void StyleItemServices::dataselect(int slot)
{
    const int found = findSlot(slot);
    if (found > 0) {
        // If loadHeld throws on a field that is no number, mHeld and the selection stay as they
        // were.
        mHeld = loadHeld(mLines.at(found));
        // The anchor is the position as stored, truncated to the tenth, so later fit-mode moves
        // shift the box by the change alone.
        mBoxAnchorX = mHeld.x.truncatedToTenth();
        mBoxAnchorY = mHeld.y.truncatedToTenth();
    }
    mSelectedSlot = slot;
    if (found > 0) {
        mSelectedLine = found;
        itemExtent();
        return;
    }
    // A new item keeps the held values of the previous one, with defaults filled in, and its far
    // corner as held rather than measured.
    applyDefaults();
    appendItem(slot);
}

void StyleItemServices::chchange()
{
    // Nothing happens when no slot is selected or when the selected index is past the end of the
    // lines.
    if (!hasSelection() || mSelectedLine >= mLines.size())
        return;
    // Defaults come first so the extent is measured with a font and size.
    applyDefaults();
    itemExtent();

    TextItemLine line(mLines.at(mSelectedLine));
    line.setField(Slot, QString::number(mSelectedSlot));
    // storeHeld leaves the kind, rotation, text, writing mode, no-print and max length as the line
    // has them.
    storeHeld(line);
    mLines[mSelectedLine] = line.toLine();
}

void StyleItemServices::removeSelected()
{
    if (hasSelection() && mSelectedLine < mLines.size())
        mLines.removeAt(mSelectedLine);
    // The selection is cleared even when nothing was removed, since the indices of later lines
    // have shifted.
    clearSelection();
}

void StyleItemServices::chrchange(int slot, const QString &text)
{
    chrchange(QHash<int, QString>{{slot, text}});
}

void StyleItemServices::chrchange(const QHash<int, QString> &texts)
{
    // The slots whose first text item has its text; a composition sets some sixty.
    QVarLengthArray<int, 128> filled;
    for (QString &line : mLines) {
        // Each slot fills once, so the loop stops as soon as every given slot has its text; slots
        // missing from the style let it run to the end.
        if (filled.size() == texts.size())
            return;
        // The header's second field is a version such as "Ver1.2", which no slot number matches.
        const std::optional<int> slot = slotNumber(slotField(line));
        if (!slot)
            continue;
        const auto found = texts.constFind(*slot);
        if (found == texts.constEnd() || filled.contains(*slot) || !isTextItem(line))
            continue;
        // storableText takes out line breaks and turns ";" into the full-width "；", so the text
        // cannot break the field list.
        replaceText(line, storableText(*found));
        filled.append(*slot);
    }
}

void StyleItemServices::itemExtent()
{
    // In fit mode the box keeps its stored size and moves with the position: if the anchor was
    // 10.0 and x is now 12.3, x2 grows by 2.3 and the anchor becomes 12.3.
    if (fitsTexts()) {
        const Fixed4 x = mHeld.x.truncatedToTenth();
        const Fixed4 y = mHeld.y.truncatedToTenth();
        mHeld.x2 = mHeld.x2 + (x - mBoxAnchorX);
        mHeld.y2 = mHeld.y2 + (y - mBoxAnchorY);
        mBoxAnchorX = x;
        mBoxAnchorY = y;
        return;
    }
    const auto [x2, y2] = TextExtent(mZoom, mDpiX, mDpiY).farCorner(mHeld);
    mHeld.x2 = x2;
    mHeld.y2 = y2;
}

void StyleItemServices::clearSelection()
{
    mSelectedSlot = 0;
    mSelectedLine = 0;
}

QString StyleItemServices::storableText(const QString &text)
{
    QString storable = removeLineBreaks(text);
    storable.replace(u';', QChar(0xFF1B));
    return storable;
}

int StyleItemServices::findSlot(int slot) const
{
    const QString slotText = QString::number(slot);
    for (int n = 1; n < mLines.size(); ++n) {
        // The search stops at the first empty line, so lines after it are never found.
        if (mLines.at(n).isEmpty())
            break;
        FieldCursor cursor(mLines.at(n));
        cursor.takeField();
        // The text is compared with QString::number's form, so "06" never matches slot 6; only the
        // first text item is returned.
        if (cursor.takeField() == slotText && isTextItem(mLines.at(n)))
            return n;
    }
    return -1;
}

HeldItem StyleItemServices::loadHeld(const QString &text) const
{
    const TextItemLine line(text);
    // Starting from mHeld keeps x2 and y2 when the style does not fit texts, and itemExtent then
    // measures them again.
    HeldItem held = mHeld;
    held.x = Fixed4::parse(line.field(X));
    held.y = Fixed4::parse(line.field(Y));
    held.shadowDx = Fixed4::parse(line.field(ShadowDx));
    held.shadowDy = Fixed4::parse(line.field(ShadowDy));
    held.pitch = Fixed4::parse(line.field(Pitch));
    held.secondColour = strToIntDef(line.field(SecondColour), 0);
    held.colour = strToIntDef(line.field(Colour), 0);
    held.writingMode = strToIntDef(line.field(WritingMode), 0);
    held.fontName = line.field(FontName);
    held.sizeText = line.field(FontSize);
    held.decoration = line.field(Decoration);
    held.text = line.field(Text);
    // Only in fit mode do the stored corners count; otherwise they are measured.
    if (fitsTexts()) {
        held.x2 = Fixed4::parse(line.field(X2));
        held.y2 = Fixed4::parse(line.field(Y2));
    }
    return held;
}

void StyleItemServices::applyDefaults()
{
    // A size of "0", such as apply writes for a size that is not a whole number, counts as
    // missing.
    if (mHeld.sizeText.isEmpty() || mHeld.sizeText == QStringLiteral("0"))
        mHeld.sizeText = DefaultSize;
    if (mHeld.fontName.isEmpty())
        mHeld.fontName = DefaultFont;
}

void StyleItemServices::storeHeld(TextItemLine &line) const
{
    // Positions are stored cut to the tenth, so 12.37 is written as "12.3"; the far corner and the
    // other values are stored as held.
    line.setField(X, mHeld.x.truncatedToTenth().toShortText());
    line.setField(Y, mHeld.y.truncatedToTenth().toShortText());
    line.setField(X2, mHeld.x2.toShortText());
    line.setField(Y2, mHeld.y2.toShortText());
    line.setField(ShadowDx, mHeld.shadowDx.toShortText());
    line.setField(ShadowDy, mHeld.shadowDy.toShortText());
    line.setField(SecondColour, QString::number(mHeld.secondColour));
    line.setField(FontName, mHeld.fontName);
    line.setField(FontSize, mHeld.sizeText);
    line.setField(Decoration, mHeld.decoration);
    line.setField(Pitch, mHeld.pitch.toShortText());
    line.setField(Colour, QString::number(mHeld.colour));
}

bool StyleItemServices::fitsTexts() const
{
    return !mLines.isEmpty() && StyleHeader::fitsTexts(mLines.first());
}

void StyleItemServices::appendItem(int slot)
{
    // The new item takes the look and place of the previously selected one,
    // but not its text: that is another datum, which this slot must not print.
    mHeld.text.clear();
    TextItemLine line(QString{});
    line.setField(FrameMark, QStringLiteral("0"));
    line.setField(Slot, QString::number(slot));
    line.setField(Unused3, QStringLiteral("0"));
    line.setField(Unused4, QStringLiteral("0"));
    line.setField(Kind, QStringLiteral("char"));
    storeHeld(line);
    // A new item gets no rotation, is printed and has no length limit, with the writing mode taken
    // from the held values.
    line.setField(Rotation, QStringLiteral("0"));
    line.setField(WritingMode, QString::number(mHeld.writingMode));
    line.setField(NoPrint, QStringLiteral("0"));
    line.setField(MaxLength, QStringLiteral("0"));
    mLines.append(line.toLine());
    // The new item is the last line, and it is the one selected from now on.
    mSelectedLine = int(mLines.size()) - 1;
}
