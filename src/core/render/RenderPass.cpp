#include "render/RenderPass.h"

#include "render/DrawContext.h"
#include "render/ItemFieldReader.h"
#include "render/PictureCache.h"
#include "render/RenderCanvas.h"
#include "render/RenderOptions.h"
#include "render/TextItemPainter.h"
#include "style/StyleHeader.h"
#include "text/ConversionError.h"

#include <QFileInfo>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Shapes and fills cover the pixels from the first corner up to, not including,
// the second.
QRect coveredPixels(QPoint first, QPoint second)
{
    const int left = std::min(first.x(), second.x());
    const int top = std::min(first.y(), second.y());
    return QRect(left, top, std::max(first.x(), second.x()) - left,
                 std::max(first.y(), second.y()) - top);
}

// trunc(length × numerator / denominator + 0.5) whole millimetres, exactly.
Fixed4 proportionalWholeMm(Fixed4 length, int numerator, int denominator)
{
    const __int128 scale = Fixed4::Scale;
    const __int128 n = __int128(length.raw()) * numerator * 2 + __int128(denominator) * scale;
    return Fixed4::fromInt(qint64(n / (__int128(denominator) * scale * 2)));
}

// The angle, in degrees counter-clockwise from the x axis, that QPainterPath's
// arc functions take for the point where the ray from `centre` through `point`
// meets `ellipse`. They measure angles on the circle the ellipse is stretched
// from, not along the ray.
qreal rayAngle(const QRectF &ellipse, QPointF centre, QPointF point)
{
    const qreal dx = point.x() - centre.x();
    const qreal up = centre.y() - point.y();
    return std::atan2(up * ellipse.width(), dx * ellipse.height()) * 180.0 / M_PI;
}

// Curved outlines reach the outermost pixels of their rectangle only when laid
// through pixel centres.
QRectF curveRect(const QRectF &outline)
{
    return outline.translated(0.5, 0.5);
}

// The same string, not only the same text: sharing one buffer, which a kept
// copy keeps from being reused.
bool sameString(const QString &kept, const QString &line)
{
    return !kept.isNull() && kept.constData() == line.constData() && kept.size() == line.size();
}

QString fileNameOf(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(slash + 1);
}

} // namespace

RenderPass::RenderPass(RenderCanvas &canvas, QPainter &painter, DrawContext &context,
                       const RenderOptions &options, PictureCache &pictures,
                       FilledTextCache &filledTexts, ShapedTextCache &shapedTexts,
                       QList<QString> &unprintedLines)
    : mCanvas(canvas)
    , mPainter(painter)
    , mContext(context)
    , mOptions(options)
    , mPictures(pictures)
    , mFilledTexts(filledTexts)
    , mShapedTexts(shapedTexts)
    , mUnprintedLines(unprintedLines)
{}

void RenderPass::run()
{
    if (mContext.printing() || mOptions.formOffsetOnPreview)
        applyFormOffset();
    const QStringList &lines = mOptions.styleLines;
    mFitTexts = !lines.isEmpty() && StyleHeader::fitsTexts(lines.first());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty())
            break;
        if (!mContext.printing()) {
            drawNumbered(line, i);
            continue;
        }
        // Most of a form is for the screen only. A line that an earlier print
        // pass read whole and left out is left out again while its text is the
        // very same string, unchanged since.
        if (i < mUnprintedLines.size() && sameString(mUnprintedLines.at(i), line))
            continue;
        mItemSkipped = false;
        drawNumbered(line, i);
        if (mUnprintedLines.size() < lines.size())
            mUnprintedLines.resize(lines.size());
        mUnprintedLines[i] = mItemSkipped ? line : QString();
    }
}

void RenderPass::drawNumbered(const QString &line, qsizetype index)
{
    try {
        drawItem(line);
    } catch (const ConversionError &error) {
        // Line 1 of the file is the header, index 0.
        throw ConversionError(QStringLiteral("%1行目: %2").arg(index + 1).arg(error.message()));
    }
}

void RenderPass::applyFormOffset()
{
    mContext.setOffset(mOptions.formOffsetX.truncatedToTenth(),
                       mOptions.formOffsetY.truncatedToTenth());
}

void RenderPass::drawItem(const QString &line)
{
    ItemFieldReader fields(line);
    const bool framed = fields.text() == u"1";
    fields.skip();
    fields.skip();
    fields.skip();
    const QString kind = fields.text();
    if (kind == u"line")
        drawLine(fields, false);
    else if (kind == u"rect")
        drawLine(fields, true);
    else if (kind == u"rrect")
        drawRoundRect(fields);
    else if (kind == u"Ellipse")
        drawEllipse(fields);
    else if (kind == u"Arc")
        drawArc(fields, false);
    else if (kind == u"Chord")
        drawArc(fields, true);
    else if (kind == u"fillrect")
        drawFillRect(fields, framed);
    else if (kind == u"char" || kind == u"data")
        mItemSkipped =
            !TextItemPainter(mCanvas, mPainter, mContext, mOptions, mFilledTexts, mShapedTexts,
                             mFitTexts)
                 .draw(fields);
    else if (kind == u"image")
        drawImage(fields, framed);
    else if (kind == u"header")
        applyFormOffset();
}

void RenderPass::drawLine(ItemFieldReader &fields, bool fourSides)
{
    const Fixed4 x1 = fields.millimetres(), y1 = fields.millimetres();
    const Fixed4 x2 = fields.millimetres(), y2 = fields.millimetres();
    const int width = fields.strictInt();
    const PenKind kind = penKindFromName(fields.text());
    const QColor colour = fields.colour();
    if (skippedOnPrint(fields.takenInt()))
        return;
    setPen(width, kind, colour);
    mCanvas.applyTo(mPainter);
    const QPoint first = mContext.position(x1, y1);
    const QPoint second = mContext.position(x2, y2);
    if (fourSides)
        drawSides(first, second);
    else
        mPainter.drawLine(first, second);
    mCanvas.resetAfterShape();
}

bool RenderPass::readPenAndBrush(ItemFieldReader &fields)
{
    const int width = fields.strictInt();
    const PenKind kind = penKindFromName(fields.text());
    const QColor penColour = fields.colour();
    const QString brushName = fields.text();
    const QColor brushColour = fields.colour();
    if (skippedOnPrint(fields.takenInt()))
        return false;
    setPen(width, kind, penColour);
    setBrush(brushName, brushColour);
    mCanvas.applyTo(mPainter);
    return true;
}

void RenderPass::drawRoundRect(ItemFieldReader &fields)
{
    const Fixed4 x1 = fields.millimetres(), y1 = fields.millimetres();
    const Fixed4 x2 = fields.millimetres(), y2 = fields.millimetres();
    const int cornerWidth = fields.strictInt();
    const int cornerHeight = fields.strictInt();
    if (!readPenAndBrush(fields))
        return;
    // Both corner sizes follow the vertical scale.
    const qreal radiusX = mContext.lengthY(Fixed4::fromInt(cornerWidth)) / 2.0;
    const qreal radiusY = mContext.lengthY(Fixed4::fromInt(cornerHeight)) / 2.0;
    const auto outline = outlineRect(mContext.position(x1, y1), mContext.position(x2, y2));
    if (outline)
        mPainter.drawRoundedRect(*outline, radiusX, radiusY);
    mCanvas.resetAfterShape();
}

void RenderPass::drawEllipse(ItemFieldReader &fields)
{
    const Fixed4 x1 = fields.millimetres(), y1 = fields.millimetres();
    const Fixed4 x2 = fields.millimetres(), y2 = fields.millimetres();
    if (!readPenAndBrush(fields))
        return;
    const auto outline = outlineRect(mContext.position(x1, y1), mContext.position(x2, y2));
    if (outline) {
        QPainterPath path;
        path.addEllipse(curveRect(*outline));
        mPainter.drawPath(path);
    }
    mCanvas.resetAfterShape();
}

void RenderPass::drawArc(ItemFieldReader &fields, bool chord)
{
    const Fixed4 x1 = fields.millimetres(), y1 = fields.millimetres();
    const Fixed4 x2 = fields.millimetres(), y2 = fields.millimetres();
    // The start point is in whole millimetres on the vertical scale, without the
    // offset; the end point is in device pixels.
    const int startX = fields.strictInt();
    const int startY = fields.strictInt();
    const int endX = fields.strictInt();
    const int endY = fields.strictInt();
    if (!readPenAndBrush(fields))
        return;
    const QPoint first = mContext.position(x1, y1);
    const QPoint second = mContext.position(x2, y2);
    const auto outline = outlineRect(first, second);
    if (outline) {
        const QPointF centre = QPointF(first + second) / 2;
        const QPointF start(mContext.lengthY(Fixed4::fromInt(startX)),
                            mContext.lengthY(Fixed4::fromInt(startY)));
        const qreal from = rayAngle(*outline, centre, start);
        const qreal to = rayAngle(*outline, centre, QPointF(endX, endY));
        qreal sweep = std::fmod(to - from + 720.0, 360.0);
        // The same ray twice goes all the way round.
        if (sweep < 1e-9)
            sweep = 360.0;
        const QRectF curve = curveRect(*outline);
        QPainterPath path;
        path.arcMoveTo(curve, from);
        path.arcTo(curve, from, sweep);
        if (chord)
            path.closeSubpath();
        else
            mPainter.setBrush(Qt::NoBrush);
        mPainter.drawPath(path);
    }
    mCanvas.resetAfterShape();
}

void RenderPass::drawFillRect(ItemFieldReader &fields, bool framed)
{
    const Fixed4 x1 = fields.millimetres(), y1 = fields.millimetres();
    const Fixed4 x2 = fields.millimetres(), y2 = fields.millimetres();
    const BrushKind brushKind = brushKindFromName(fields.text());
    const QColor outlineColour = fields.colour();
    fields.skip();
    if (skippedOnPrint(fields.takenInt()))
        return;
    // The fill colour is what the brush holds already: white after a shape, the
    // last fill colour after a bold or gradient text.
    mCanvas.setBrushKind(brushKind);
    mCanvas.setPenColour(outlineColour);
    mCanvas.applyTo(mPainter);
    const QPoint first = mContext.position(x1, y1);
    const QPoint second = mContext.position(x2, y2);
    const QRect area = coveredPixels(first, second);
    if (brushKind != BrushKind::Clear && !area.isEmpty())
        mPainter.fillRect(area, mCanvas.brush());
    mCanvas.setBrushKind(BrushKind::Clear);
    if (framed) {
        mCanvas.applyTo(mPainter);
        drawSides(first, second);
    }
    mCanvas.resetAfterShape();
}

void RenderPass::drawImage(ItemFieldReader &fields, bool framed)
{
    const Fixed4 x = fields.millimetres(), y = fields.millimetres();
    const Fixed4 width = fields.millimetres(), height = fields.millimetres();
    const int sizing = fields.intOr(0);
    fields.skip();
    fields.skip();
    const QString file = fields.text();
    // Pictures are preview-only unless marked printable.
    const int noPrint = fields.intOr(1);
    if (!skippedOnPrint(noPrint))
        drawPicture(file, x, y, width, height, sizing != 0);
    if (framed) {
        mItemSkipped = false;
        // The frame follows the width and height as written and is always printed.
        setPen(0, PenKind::Solid, Qt::black);
        mCanvas.applyTo(mPainter);
        drawSides(mContext.position(x, y), mContext.position(x + width, y + height));
        mCanvas.resetAfterShape();
    }
}

void RenderPass::drawPicture(const QString &file, Fixed4 x, Fixed4 y, Fixed4 width, Fixed4 height,
                             bool fitted)
{
    if (file.isEmpty())
        return;
    QString path = file;
    if (!QFileInfo::exists(path))
        path = mOptions.styleFolder + u'/' + fileNameOf(file);
    const QImage picture = mPictures.picture(path);
    if (picture.isNull())
        return;

    qint64 pixelsWide = 0;
    qint64 pixelsHigh = 0;
    if (!fitted || (width == Fixed4() && height == Fixed4())) {
        // Natural size: one picture pixel per screen pixel at zoom 100.
        Fixed4 kx = Fixed4::fromRaw(qint64(mOptions.zoom) * Fixed4::Scale / 100);
        Fixed4 ky = kx;
        if (mContext.printing()) {
            if (mOptions.screenDpiX <= Fixed4() || mOptions.screenDpiY <= Fixed4())
                return;
            kx = Fixed4::quotient(mContext.resolutionX(), mOptions.screenDpiX);
            ky = Fixed4::quotient(mContext.resolutionY(), mOptions.screenDpiY);
        }
        pixelsWide = Fixed4::fromInt(picture.width()).truncatedProduct(kx);
        pixelsHigh = Fixed4::fromInt(picture.height()).truncatedProduct(ky);
    } else {
        if (height == Fixed4())
            height = proportionalWholeMm(width, picture.height(), picture.width());
        if (width == Fixed4())
            width = proportionalWholeMm(height, picture.width(), picture.height());
        pixelsWide = mContext.lengthX(width);
        pixelsHigh = mContext.lengthY(height);
    }
    // The whole picture is scaled before it is drawn: a size no page needs would
    // only run out of memory.
    constexpr qint64 LargestPicturePixels = qint64(1) << 28;
    const auto refuse = [&] {
        return ConversionError(
            QStringLiteral("画像 %1 は %2×%3 ピクセルになり、大きすぎて描けません")
                .arg(fileNameOf(file))
                .arg(pixelsWide)
                .arg(pixelsHigh));
    };
    const qint64 wide = std::abs(pixelsWide), high = std::abs(pixelsHigh);
    if (wide > LargestPicturePixels || high > LargestPicturePixels)
        throw refuse();
    const QSize size{int(pixelsWide), int(pixelsHigh)};
    const QRect target(mContext.position(x, y), size);
    // A picture is scaled whole, so one wholly off the page is not scaled at all.
    const QRect device(0, 0, mPainter.device()->width(), mPainter.device()->height());
    if (size.isEmpty() || (!device.isEmpty() && !target.intersects(device)))
        return;
    if (wide * high > LargestPicturePixels)
        throw refuse();
    QImage scaled;
    try {
        scaled = mPictures.scaled(path, size);
    } catch (const std::bad_alloc &) {
        throw refuse();
    }
    if (!scaled.isNull())
        mPainter.drawImage(target.topLeft(), scaled);
}

void RenderPass::setPen(int styleWidth, PenKind kind, QColor colour)
{
    mCanvas.setPenWidth(mContext.penWidth(styleWidth));
    mCanvas.setPenKind(kind);
    mCanvas.setPenColour(colour);
}

void RenderPass::setBrush(const QString &kindName, QColor colour)
{
    mCanvas.setBrushKind(brushKindFromName(kindName));
    mCanvas.setBrushColour(colour);
}

void RenderPass::drawSides(QPoint first, QPoint second)
{
    // Four separate lines, each without its end pixel, as a rectangle item is drawn.
    mPainter.drawLine(first, QPoint(second.x(), first.y()));
    mPainter.drawLine(QPoint(first.x(), second.y()), second);
    mPainter.drawLine(first, QPoint(first.x(), second.y()));
    mPainter.drawLine(QPoint(second.x(), first.y()), second);
}

std::optional<QRectF> RenderPass::outlineRect(QPoint first, QPoint second) const
{
    // The outline runs through the outermost pixels the shape covers.
    const QRect area = coveredPixels(first, second);
    if (area.isEmpty())
        return std::nullopt;
    QRectF outline(area.left(), area.top(), area.width() - 1, area.height() - 1);
    const int width = mCanvas.penWidth();
    if (mCanvas.penKind() == PenKind::InsideFrame && width > 1) {
        const qreal inset =
            std::min({(width - 1) / 2.0, outline.width() / 2, outline.height() / 2});
        outline.adjust(inset, inset, -inset, -inset);
    }
    return outline;
}

bool RenderPass::skippedOnPrint(int noPrintFlag)
{
    mItemSkipped = mContext.printing() && noPrintFlag == 1;
    return mItemSkipped;
}
