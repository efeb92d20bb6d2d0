#pragma once

#include "render/TextFit.h"
#include "text/Fixed4.h"

#include <QFont>
#include <QHash>
#include <QString>

// The box of one text item, read once from the item's line, that the texts
// the item prints are fitted into (see TextFit). It remembers the widths of
// the texts it has measured, so a text printed on many labels (the sender,
// the items, a town) is measured once.
class TextBox
{
public:
    // The item's own text (field 20) plays no part.
    explicit TextBox(const QString &itemLine);

    TextFit fit(const QString &text);
    // The item's maximum length cuts the text (TextFit::cut without measuring).
    bool cuts(const QString &text) const
    {
        return mMaximumLength > 0 && text.size() > mMaximumLength;
    }
    // The item draws its text a character at a time (a pitch).
    bool stepped() const { return mPitch != Fixed4(); }

private:
    qreal measuredWidth(const QString &text);

    int mMaximumLength = 0;
    bool mHasBox = false; // horizontal, unrotated, readable numbers, a far corner ahead
    Fixed4 mWidth;
    int mLines = 0;
    Fixed4 mPitch;
    qreal mEm = 0; // the size's em in mm
    bool mFilled = false;
    QFont mFont;
    QHash<QString, qreal> mWidths; // in mm, of the texts measured so far
};
