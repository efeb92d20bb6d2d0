#pragma once

#include "text/Fixed4.h"

#include <QStringList>

// Everything a drawing pass reads besides its target. The preview and the
// printer fill it from the loaded style, the offset fields and the preview layout.
struct RenderOptions
{
    // The style, one item per line, line 0 its header.
    QStringList styleLines;
    // The whole-form offset fields, in millimetres; they apply to the tenth,
    // as the fields show them.
    Fixed4 formOffsetX;
    Fixed4 formOffsetY;
    // "全体位置も反映させる": apply the whole-form offset on the preview as well.
    bool formOffsetOnPreview = false;
    // Preview zoom in percent.
    int zoom = 100;
    // The preview resolution Sx of the current layout (screen dpi × zoom, cut to
    // an integer). A print pass takes its pen widths from it.
    int previewResolutionX = 96;
    // Screen resolution of the main window, pixels per inch.
    Fixed4 screenDpiX = Fixed4::fromInt(96);
    Fixed4 screenDpiY = Fixed4::fromInt(96);
    // Where a picture is looked for by its file name when its own path is missing:
    // the work folder's style folder.
    QString styleFolder;
};
