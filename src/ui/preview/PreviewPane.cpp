/*
 * Builds the preview page: a header of buttons and labels above a scroll area, which holds a dark
 * sheet with the drawing surface on it. The pane turns its buttons into signals and acts on none
 * of them itself. setZoom and fitWholeSheet only record a wish. layOut turns that wish into a zoom
 * and sizes the sheet and surface from PreviewLayout. redraw calls layOut, paints the style into
 * an off-screen image and hands the image to the surface. While held, redraw requests are folded
 * into one that runs on release.
 */
#include "preview/PreviewPane.h"

#include "app/Session.h"
#include "platform/ErrorBoundary.h"
#include "preview/PreviewSurface.h"
#include "render/RenderOptions.h"
#include "render/StyleRenderer.h"
#include "text/ConversionError.h"
#include "widgets/ElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// These bounds apply both to a zoom set through setZoom and to the zoom that fitting computes; for
// example setZoom(300) stores 200 and setZoom(0) stores 5.
constexpr int SmallestZoom = 5;
constexpr int LargestZoom = 200;

} // namespace

// The labels and buttons made here get their owner only when the header's layout adopts them, and
// mSheet gets its owner from mScroll. mSurface is a child of mSheet from the start, so it is
// placed by geometry and scrolls with the sheet.
PreviewPane::PreviewPane(Session &session, StyleRenderer &renderer, Dialogs &dialogs,
                         QWidget *parent)
    : QWidget(parent)
    , mSession(session)
    , mRenderer(renderer)
    , mDialogs(dialogs)
    , mKey1(new ElidedLabel)
    , mButton45(new QPushButton(QStringLiteral("履歴を書き込む")))
    , mBanner(new QLabel)
    , mScroll(new QScrollArea)
    , mSheet(new QWidget)
    , mSurface(new PreviewSurface(mSheet))
{
    setObjectName(QStringLiteral("TabPreview"));
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("GradPan1"));
    auto *headerLayout = new QHBoxLayout(header);
    // On a narrow screen the hint and the sender's name are cut, never the buttons.
    auto *hint = new ElidedLabel;
    hint->setObjectName(QStringLiteral("previewHint"));
    hint->setText(QStringLiteral("印刷プレビュー  送り状をダブルクリックで編集"));
    headerLayout->addWidget(hint);
    auto *edit = new QPushButton(QStringLiteral("送り状編集"));
    edit->setObjectName(QStringLiteral("Button1"));
    headerLayout->addWidget(edit);
    auto *whole = new QPushButton(QStringLiteral("全体表示"));
    whole->setObjectName(QStringLiteral("ZoomWholeButton"));
    connect(whole, &QPushButton::clicked, this, &PreviewPane::wholeSheetButtonPressed);
    headerLayout->addWidget(whole);
    // The original four keep their names; the steps below 100 % came later.
    const struct
    {
        int zoom;
        const char *name;
    } zooms[] = {{50, "ZoomButton50"}, {75, "ZoomButton75"}, {100, "GradBtn1"},
                 {120, "GradBtn2"},    {150, "GradBtn3"},    {200, "GradBtn4"}};
    // Each button emits its own percentage, captured by value; a listener must call setZoom and
    // redraw for the picture to change.
    for (const auto &step : zooms) {
        auto *button = new QPushButton(QStringLiteral("%1%").arg(step.zoom));
        button->setObjectName(QString::fromLatin1(step.name));
        // As narrow as the percentage, so that all steps fit beside the hint
        // on a small screen.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                              button->fontMetrics().height());
        connect(button, &QPushButton::clicked, this,
                [this, zoom = step.zoom] { emit zoomButtonPressed(zoom); });
        headerLayout->addWidget(button);
    }
    mButton45->setObjectName(QStringLiteral("Button45"));
    headerLayout->addWidget(mButton45);
    mKey1->setObjectName(QStringLiteral("key1"));
    headerLayout->addWidget(mKey1);
    mBanner->setObjectName(QStringLiteral("previewBanner"));
    // A wide banner is cut at the page's edge instead of widening the window.
    mBanner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mBanner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A stretch of 1 gives the banner all spare header width, so the buttons keep their size and
    // the right alignment pins the image to the far edge.
    headerLayout->addWidget(mBanner, 1);
    // The edit button and a left click on the surface both end in surfaceClicked.
    connect(edit, &QPushButton::clicked, this, &PreviewPane::surfaceClicked);

    mSheet->setObjectName(QStringLiteral("Panel1"));
    // The selector keeps the dark colour on the sheet alone; a rule without one would also reach
    // the surface, its child.
    mSheet->setStyleSheet(QStringLiteral("#Panel1 { background-color: rgb(51, 51, 102); }"));
    mScroll->setObjectName(QStringLiteral("ScrollBox1"));
    mScroll->setWidget(mSheet);
    mScroll->setBackgroundRole(QPalette::Base);
    mScroll->horizontalScrollBar()->setSingleStep(10);
    mScroll->verticalScrollBar()->setSingleStep(10);
    connect(mSurface, &PreviewSurface::clicked, this, &PreviewPane::surfaceClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addWidget(mScroll, 1);
}

void PreviewPane::setZoom(int zoom)
{
    // Clearing the flag makes the next layOut keep this zoom instead of recomputing it; nothing is
    // laid out or drawn here.
    mFitting = false;
    mZoom = qBound(SmallestZoom, zoom, LargestZoom);
}

void PreviewPane::fitWholeSheet()
{
    // mZoom keeps its old value until the next layOut replaces it.
    mFitting = true;
}

QSize PreviewPane::hiddenSheetPart() const
{
    // Uses the sheet size from the last layOut. A 900×1200 sheet in an 800×1300 viewport gives
    // (100, -100), clamped to (100, 0).
    return (mLayout.sheet - mScroll->maximumViewportSize()).expandedTo(QSize(0, 0));
}

void PreviewPane::setFormOffset(Fixed4 x, Fixed4 y, bool onPreview)
{
    mOffsetX = x;
    mOffsetY = y;
    mOffsetOnPreview = onPreview;
}

void PreviewPane::setSenderFilterName(const QString &name)
{
    mKey1->setText(name);
}

QString PreviewPane::senderFilterName() const
{
    return mKey1->text();
}

void PreviewPane::setBanner(const QString &imageFile)
{
    // A file that cannot be loaded gives a null pixmap, which leaves the banner empty.
    mBanner->setPixmap(QPixmap(imageFile));
}

Fixed4 PreviewPane::screenDpiX() const
{
    return Fixed4::fromInt(logicalDpiX());
}

Fixed4 PreviewPane::screenDpiY() const
{
    return Fixed4::fromInt(logicalDpiY());
}

const PreviewLayout &PreviewPane::layOut()
{
    // While fitting, the zoom is recomputed on every call from the viewport's current size, so a
    // layout after a resize fits again.
    if (mFitting)
        mZoom = PreviewLayout::fittingZoom(mPrinter, screenDpiX(), screenDpiY(),
                                           mScroll->maximumViewportSize(), SmallestZoom,
                                           LargestZoom);
    mLayout = PreviewLayout::compute(mPrinter, screenDpiX(), screenDpiY(), mZoom);
    // Resizing the sheet sets the scroll range; the surface is then placed inside it at the
    // printable area's position.
    mSheet->resize(mLayout.sheet);
    mSurface->setGeometry(mLayout.surface);
    return mLayout;
}

void PreviewPane::setHeld(bool held)
{
    mHeld = held;
    // std::exchange reads and clears the pending flag in one step, so a release redraws at most
    // once; holding again, or releasing with nothing pending, draws nothing.
    if (!held && std::exchange(mRedrawWanted, false))
        redraw();
}

void PreviewPane::redraw()
{
    // The hold is checked before readiness, so a request made during a hold is remembered and
    // judged again on release.
    if (mHeld) {
        mRedrawWanted = true;
        return;
    }
    // Returning here leaves the surface's last picture in place.
    if (!mSession.ready || mSession.styleLines.isEmpty())
        return;
    layOut();
    // The 1×1 floor keeps the image non-null when the layout gives an empty surface.
    QImage image(mLayout.surface.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The printable area is blanked with the surface's pen of the last pass.
        mCanvas.setBrushKind(BrushKind::Solid);
        mCanvas.setBrushColour(Qt::white);
        mCanvas.applyTo(painter);
        // A drawRect with a pen covers one pixel more than its width and height, so a blanked size
        // of 400×300 is drawn from (0,0) to (399,299).
        painter.drawRect(0, 0, mLayout.blanked.width() - 1, mLayout.blanked.height() - 1);

        RenderOptions options;
        options.styleLines = mSession.styleLines;
        options.formOffsetX = mOffsetX;
        options.formOffsetY = mOffsetY;
        options.formOffsetOnPreview = mOffsetOnPreview;
        options.zoom = mZoom;
        options.previewResolutionX = mLayout.sx;
        options.screenDpiX = screenDpiX();
        options.screenDpiY = screenDpiY();
        options.styleFolder = mSession.folders().styleFolder();
        // A successful draw clears the record, so the same error after a good draw is told again;
        // a matching message returns normally and shows nothing.
        reportErrors(mDialogs, [&] {
            try {
                mRenderer.drawStyle(mCanvas, painter, false, Fixed4::fromInt(mLayout.sx),
                                    Fixed4::fromInt(mLayout.sy), options);
                mReportedProblem.clear();
            } catch (const ConversionError &error) {
                // Every redraw meets the same bad number: it is told once.
                if (error.message() == mReportedProblem)
                    return;
                mReportedProblem = error.message();
                throw;
            }
        });
    }
    // The image is moved into the surface, which repaints from it; the pane keeps no copy.
    mSurface->setImage(std::move(image));
}
