/*
 * Finds the text items of a loaded style that print a datum and keeps each one's box, so many
 * labels composed from one style are checked without reading the boxes again. texts() searches the
 * style again only when its size or first line differs from the style last seen. For each item it
 * rebuilds the box only when the text around the item's own text has changed.
 */
#include "check/SlotBoxes.h"

#include "style/TextItemLine.h"
#include "text/NumberText.h"

namespace {

constexpr int PitchField = 18;

// An item line cut around its text, the 20th of its fields separated by ";".
struct Parts
{
    QStringView head; // up to the ";" before the text
    QStringView text;
    QStringView tail; // from the ";" after it
};

// Example: for "f1;…;f19;ABC;f21" the head is "f1;…;f19;", the text is "ABC" and the tail is
// ";f21". A line with fewer than 19 ";" is all head, with an empty text that texts() skips.
Parts parts(const QString &line)
{
    constexpr int TextField = 20;
    qsizetype start = 0;
    for (int field = 1; field < TextField; ++field) {
        start = line.indexOf(u';', start);
        if (start < 0)
            return {QStringView(line), {}, {}};
        ++start;
    }
    qsizetype end = line.indexOf(u';', start);
    if (end < 0)
        end = line.size();
    const QStringView whole(line);
    return {whole.first(start), whole.sliced(start, end - start), whole.sliced(end)};
}

} // namespace

QList<SlotBoxes::Text> SlotBoxes::texts(const QStringList &styleLines)
{
    // The size and the first line are what decide whether the style is a new one; a style that
    // differs only in later lines keeps the slots already found.
    if (styleLines.size() != mLineCount || styleLines.value(0) != mHeader)
        find(styleLines);
    QList<Text> texts;
    for (Slot &slot : mSlots) {
        const QString &line = styleLines.at(slot.line);
        const Parts cut = parts(line);
        // An item whose text is empty on this label yields no entry, so nothing is measured for
        // it.
        if (cut.text.isEmpty())
            continue;
        // An unchanged head and tail means the item's other fields are unchanged, so its box still
        // holds; only the text between them changes from label to label.
        if (cut.head != slot.head || cut.tail != slot.tail) {
            slot.head = cut.head.toString();
            slot.tail = cut.tail.toString();
            slot.box = TextBox(line);
            // A nonzero value in the pitch field marks the item as drawn one character at a time.
            slot.stepped = TextItemLine(line).field(PitchField).toDouble() != 0.0;
        }
        texts.append({cut.text.toString(), &slot.box, slot.stepped});
    }
    return texts;
}

void SlotBoxes::find(const QStringList &styleLines)
{
    mHeader = styleLines.value(0);
    mLineCount = styleLines.size();
    mSlots.clear();
    for (qsizetype n = 1; n < styleLines.size(); ++n) {
        const QString &line = styleLines.at(n);
        const TextItemLine item(line);
        const QString &kind = item.field(5);
        // Only items of kind "char" or "data" whose field 2 reads as a positive number become
        // slots.
        if ((kind == u"char" || kind == u"data") && strToIntDef(item.field(2), 0) > 0) {
            const Parts cut = parts(line);
            mSlots.push_back({n, cut.head.toString(), cut.tail.toString(), TextBox(line),
                              item.field(PitchField).toDouble() != 0.0});
        }
    }
}
