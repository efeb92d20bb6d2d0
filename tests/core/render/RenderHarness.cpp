/*
 * Drives StyleRenderer into plain images for tests and builds the semicolon-joined lines that
 * describe items. draw puts a header line before the item lines, stores them in the options, and
 * renders onto a white RGB32 image at one resolution for both axes. preview and print differ only
 * in the printing flag. The pixel helpers measure what was drawn by treating every non-white pixel
 * as ink.
 */
#include "RenderHarness.h"

#include <QPainter>

// Defaults each harness starts with; tests change options before drawing when they need another
// zoom.
RenderHarness::RenderHarness()
{
    options.zoom = 110;
    options.previewResolutionX = 105;
}

QImage RenderHarness::preview(const QStringList &items, int resolution, QSize size)
{
    return draw(items, false, resolution, size);
}

QImage RenderHarness::print(const QStringList &items, int resolution, QSize size)
{
    return draw(items, true, resolution, size);
}

QImage RenderHarness::draw(const QStringList &items, bool printing, int resolution, QSize size)
{
    const QString header = fitTexts ? QStringLiteral("header;Ver1.2;0;0;9;0;401;110;7;1;;")
                                    : QStringLiteral("header;Ver1.2;0;0;9;0;401;110;7;0;;");
    options.styleLines = QStringList{header} + items;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const Fixed4 dpi = Fixed4::fromInt(resolution);
    // Both axes get the same resolution, and the canvas and renderer persist across calls on the
    // same harness.
    renderer.drawStyle(canvas, painter, printing, dpi, dpi, options);
    return image;
}

QString TextLine::line() const
{
    // x2 falls back to x when null, and y fills both y fields, so the default text line is
    // horizontal.
    const QStringList fields{
        "0",     "5",     "0",      "0",          "char", x,    y,          x2 ? x2 : x, y,
        shadowX, shadowY, rotation, secondColour, face,   size, decoration, mode, pitch,
        colour,  text,    noPrint,  maximumLength};
    return fields.join(u';') + u';';
}

QString lineItem(const char *x1, const char *y1, const char *x2, const char *y2, const char *width,
                 const char *pen, const char *colour, const char *noPrint)
{
    return QStringLiteral("0;0;0;0;line;%1;%2;%3;%4;%5;%6;%7;%8")
        .arg(x1, y1, x2, y2, width, QString::fromUtf8(pen), colour, noPrint);
}

QString rectItem(const char *x1, const char *y1, const char *x2, const char *y2, const char *width,
                 const char *pen, const char *colour)
{
    return QStringLiteral("0;0;0;0;rect;%1;%2;%3;%4;%5;%6;%7;0;")
        .arg(x1, y1, x2, y2, width, QString::fromUtf8(pen), colour);
}

QString ellipseItem(const char *x1, const char *y1, const char *x2, const char *y2,
                    const char *brush, const char *brushColour)
{
    return QStringLiteral("0;0;0;0;Ellipse;%1;%2;%3;%4;0;実線;0;%5;%6;0;")
        .arg(x1, y1, x2, y2, QString::fromUtf8(brush), brushColour);
}

QString fillRectItem(const char *x1, const char *y1, const char *x2, const char *y2,
                     const char *brush, const char *frame, const char *outlineColour)
{
    return QStringLiteral("%1;0;0;0;fillrect;%2;%3;%4;%5;%6;%7;0;0;")
        .arg(frame, x1, y1, x2, y2, QString::fromUtf8(brush), outlineColour);
}

bool isWhite(QRgb pixel)
{
    // Masks off the alpha byte, so only pure white in the colour channels counts as paper.
    return (pixel & 0xffffff) == 0xffffff;
}

QRect inkBounds(const QImage &image, QRect within)
{
    if (within.isEmpty())
        within = image.rect();
    QRect bounds;
    // Bottom and right are inclusive. Each ink pixel widens the rectangle, which stays null when
    // no ink is found.
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (!isWhite(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int inkCount(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isWhite(image.pixel(x, y)) ? 0 : 1;
    return count;
}
