#pragma once

#include "render/RenderCanvas.h"
#include "render/RenderOptions.h"
#include "render/StyleRenderer.h"

#include <QImage>
#include <QStringList>

// Draws item lines into white images the way the preview and the printer do,
// after a style header line. 254 pixels per inch makes a millimetre 10 pixels.
class RenderHarness
{
public:
    RenderHarness();

    QImage preview(const QStringList &items, int resolution = 254, QSize size = {800, 600});
    QImage print(const QStringList &items, int resolution = 254, QSize size = {800, 600});

    RenderOptions options;
    // The header says that texts fit their boxes.
    bool fitTexts = false;
    RenderCanvas canvas;
    StyleRenderer renderer;

private:
    QImage draw(const QStringList &items, bool printing, int resolution, QSize size);
};

// The fields of a text item line, with defaults for a plain horizontal text.
struct TextLine
{
    const char *x = "10";
    const char *y = "10";
    // The far corner; the anchor when not given.
    const char *x2 = nullptr;
    const char *shadowX = "0";
    const char *shadowY = "0";
    const char *rotation = "0";
    const char *secondColour = "0";
    const char *face = "ＭＳ 明朝";
    const char *size = "10";
    const char *decoration = "";
    const char *mode = "0";
    const char *pitch = "0";
    const char *colour = "0";
    const char *text = "A";
    const char *noPrint = "0";
    const char *maximumLength = "0";

    QString line() const;
};

// Shape item lines.
QString lineItem(const char *x1, const char *y1, const char *x2, const char *y2,
                 const char *width = "0", const char *pen = "実線", const char *colour = "0",
                 const char *noPrint = "0;");
QString rectItem(const char *x1, const char *y1, const char *x2, const char *y2,
                 const char *width = "0", const char *pen = "実線", const char *colour = "0");
QString ellipseItem(const char *x1, const char *y1, const char *x2, const char *y2,
                    const char *brush, const char *brushColour);
QString fillRectItem(const char *x1, const char *y1, const char *x2, const char *y2,
                     const char *brush = "塗潰", const char *frame = "0",
                     const char *outlineColour = "0");

bool isWhite(QRgb pixel);
// Bounding box of the non-white pixels inside `within` (the whole image when empty).
QRect inkBounds(const QImage &image, QRect within = {});
// Number of non-white pixels.
int inkCount(const QImage &image);
