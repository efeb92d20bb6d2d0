#pragma once

#include "render/CanvasStyles.h"
#include "text/Fixed4.h"

#include <QColor>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <optional>

class DrawContext;
class FilledTextCache;
class ShapedTextCache;
class ItemFieldReader;
class PictureCache;
class QPainter;
class RenderCanvas;
struct RenderOptions;

// One drawing of a style on one target: walks the item lines in order and draws
// each by its kind. A bad number in an item ends the pass with ConversionError.
class RenderPass
{
public:
    // unprintedLines: the lines print passes have left out so far, by index,
    // kept by the renderer from pass to pass.
    RenderPass(RenderCanvas &canvas, QPainter &painter, DrawContext &context,
               const RenderOptions &options, PictureCache &pictures, FilledTextCache &filledTexts,
               ShapedTextCache &shapedTexts, QList<QString> &unprintedLines);

    void run();

private:
    void drawItem(const QString &line);
    // drawItem, with the line's number in the message of a conversion error.
    void drawNumbered(const QString &line, qsizetype index);
    void drawLine(ItemFieldReader &fields, bool fourSides);
    void drawRoundRect(ItemFieldReader &fields);
    void drawEllipse(ItemFieldReader &fields);
    void drawArc(ItemFieldReader &fields, bool chord);
    void drawFillRect(ItemFieldReader &fields, bool framed);
    void drawImage(ItemFieldReader &fields, bool framed);
    void drawPicture(const QString &file, Fixed4 x, Fixed4 y, Fixed4 width, Fixed4 height,
                     bool fitted);
    void applyFormOffset();

    // The pen, brush and no-print fields that closed shapes end with; false when
    // the item is not printed.
    bool readPenAndBrush(ItemFieldReader &fields);
    void setPen(int styleWidth, PenKind kind, QColor colour);
    void setBrush(const QString &kindName, QColor colour);
    void drawSides(QPoint first, QPoint second);
    std::optional<QRectF> outlineRect(QPoint first, QPoint second) const;
    // Also notes that the item draws nothing on this pass.
    bool skippedOnPrint(int noPrintFlag);

    RenderCanvas &mCanvas;
    QPainter &mPainter;
    DrawContext &mContext;
    const RenderOptions &mOptions;
    PictureCache &mPictures;
    FilledTextCache &mFilledTexts;
    ShapedTextCache &mShapedTexts;
    QList<QString> &mUnprintedLines;
    bool mItemSkipped = false;
    bool mFitTexts = false;
};
