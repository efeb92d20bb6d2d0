#pragma once

#include "render/PreviewLayout.h"
#include "render/PrinterMetrics.h"
#include "render/RenderCanvas.h"
#include "text/Fixed4.h"

#include <QWidget>

class Dialogs;
class PreviewSurface;
class QLabel;
class QPushButton;
class QScrollArea;
class Session;
class StyleRenderer;

// The page "プレビュー": the printer's sheet to scale with the printable area
// inside it, showing the loaded style with the current data. A redraw request
// lays the sheet out and draws the style exactly once into the surface's picture.
class PreviewPane : public QWidget
{
    Q_OBJECT

public:
    PreviewPane(Session &session, StyleRenderer &renderer, Dialogs &dialogs,
                QWidget *parent = nullptr);

    void setPrinterMetrics(const PrinterMetrics &metrics) { mPrinter = metrics; }
    const PrinterMetrics &printerMetrics() const { return mPrinter; }
    void setZoom(int zoom);
    // "全体表示": from now on each layout takes the largest zoom that shows the
    // whole sheet without scrolling, until a zoom is set.
    void fitWholeSheet();
    int zoom() const { return mZoom; }
    // How much wider and taller the sheet is than the visible area; zero where it fits.
    QSize hiddenSheetPart() const;
    // The whole-form offset fields and whether the preview applies them.
    void setFormOffset(Fixed4 x, Fixed4 y, bool onPreview);
    void setBanner(const QString &imageFile);
    // The name of the sender the destination list is narrowed to; empty for none.
    void setSenderFilterName(const QString &name);
    QString senderFilterName() const;
    // "履歴を書き込む": records the current waybill without printing.
    QPushButton *recordHistoryButton() const { return mButton45; }

    // Lays the sheet out for the current printer and zoom; the print pass takes
    // its pen widths from the resulting preview resolution.
    const PreviewLayout &layOut();
    const PreviewLayout &layout() const { return mLayout; }
    // Draws now, unless start-up has not composed the first waybill yet or no
    // style is loaded. A bad number in the style stops the drawing with a message,
    // shown once however often the same number stops it; what was drawn before it stays.
    void redraw();
    // While a batch composes its labels one by one into the session, the
    // picture of the current waybill stays; a redraw asked for meanwhile is
    // made when the hold ends.
    void setHeld(bool held);

    PreviewSurface *surface() const { return mSurface; }
    Fixed4 screenDpiX() const;
    Fixed4 screenDpiY() const;

signals:
    // The user picked a zoom with one of the page's buttons.
    void zoomButtonPressed(int zoom);
    void wholeSheetButtonPressed();
    void surfaceClicked();

private:
    Session &mSession;
    StyleRenderer &mRenderer;
    Dialogs &mDialogs;
    RenderCanvas mCanvas;
    PrinterMetrics mPrinter;
    PreviewLayout mLayout;
    int mZoom = 110;
    bool mFitting = false;
    Fixed4 mOffsetX;
    Fixed4 mOffsetY;
    bool mOffsetOnPreview = false;
    QString mReportedProblem; // the style's bad number that was last told
    bool mHeld = false;
    bool mRedrawWanted = false;

    QLabel *mKey1;
    QPushButton *mButton45;
    QLabel *mBanner;
    QScrollArea *mScroll;
    QWidget *mSheet;
    PreviewSurface *mSurface;
};
