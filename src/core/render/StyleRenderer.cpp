#include "render/StyleRenderer.h"

#include "render/DrawContext.h"
#include "render/RenderOptions.h"
#include "render/RenderPass.h"

#include <QPainter>

namespace {

// Leaves the painter as the pass found it, also when a bad field ends the pass.
class PainterStateGuard
{
public:
    explicit PainterStateGuard(QPainter &painter)
        : mPainter(painter)
    {
        mPainter.save();
    }
    ~PainterStateGuard() { mPainter.restore(); }
    PainterStateGuard(const PainterStateGuard &) = delete;
    PainterStateGuard &operator=(const PainterStateGuard &) = delete;

private:
    QPainter &mPainter;
};

} // namespace

void StyleRenderer::drawStyle(RenderCanvas &canvas, QPainter &painter, bool printing,
                              Fixed4 resolutionX, Fixed4 resolutionY, const RenderOptions &options)
{
    const PainterStateGuard guard(painter);
    // Exact pixels on every target.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    DrawContext context(resolutionX, resolutionY, printing, options.previewResolutionX);
    RenderPass(canvas, painter, context, options, mPictures, mFilledTexts, mShapedTexts,
               mUnprintedLines).run();
}
