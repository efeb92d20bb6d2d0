#pragma once

#include "check/PrintFinding.h"
#include "history/HistoryRecorder.h"
#include "render/PdfReplacement.h"
#include "render/PrinterMetrics.h"
#include "render/RenderCanvas.h"
#include "text/Fixed4.h"
#include "waybill/CompositionOptions.h"

#include <functional>
#include <optional>

class CurrentPrinter;
class PrintCheck;
class QPainter;
class QPrinter;
class Session;
class StyleRenderer;
class WaybillComposer;
struct PrintRequest;

// The print commands: "単票印刷" (the current waybill, one job per sheet),
// "連票印刷" (one page per checked destination in one job) and "用紙設定". Each
// shows the printer set-up first, draws the loaded style as the preview shows
// it, and records the printed labels in the history: a batch says so when it
// recorded them, and a print names the labels the history is missing, with the
// reason, in one message. A batch shows its progress, first of composing and
// checking every label before the printer set-up, then of printing them, and
// can be stopped until its job is whole: then nothing of it prints and nothing
// is recorded.
class PrintJobs
{
public:
    // The preview's scale once it has been laid out again for a changed
    // printer: the print pass takes pen widths from its resolution and sizes
    // natural-size pictures by the screen's.
    struct PreviewScale
    {
        int resolutionX = 96;
        Fixed4 screenDpiX = Fixed4::fromInt(96);
        Fixed4 screenDpiY = Fixed4::fromInt(96);
    };
    // Lays the preview out for the printer's new metrics and redraws it.
    using PrinterChanged = std::function<PreviewScale(const PrinterMetrics &)>;
    // Called before each job begins, with its number from 1.
    using JobStarting = std::function<void(QPrinter &, int job)>;

    struct Result
    {
        bool completed = false; // false when cancelled, refused or stopped by an error
        int jobs = 0;
        int pages = 0;
        int unrecorded = 0; // labels the history refused
        // What the check before the print found; the print goes on only
        // when the user chose "このまま印刷".
        QList<PrintFinding> findings;
        // The label the user chose to correct ("修正する"): a destination's
        // ID, or empty for the saved waybill; nothing was printed.
        std::optional<QString> labelToFix;
    };

    PrintJobs(Session &session, StyleRenderer &renderer, CurrentPrinter &printer,
              WaybillComposer &composer, PrinterChanged printerChanged);

    void setJobStarting(JobStarting hook) { mJobStarting = std::move(hook); }

    // A style with a bad number prints nothing and records nothing: both say
    // so and stop before the printer set-up.
    Result printexecute(const PrintRequest &request);
    Result printChecked(const PrintRequest &request);
    // An order of the order book: its destination and what its label carries.
    struct OrderLabel
    {
        QString destinationId;
        OrderContent content;
    };
    // "連票印刷" of orders: each label composed from its order's items and
    // amounts, its history row carrying the order.
    Result printOrders(const PrintRequest &request, const QList<OrderLabel> &orders);
    // The first bad number of the loaded style, found by drawing it once where
    // nothing is sent; empty when the style reads.
    QString styleProblem(const PrintRequest &request);
    // Opens on the remembered printer, and remembers the one chosen.
    bool printerSetup();

private:
    struct Pass
    {
        PrinterMetrics metrics;
        PreviewScale scale;
    };

    // The set-up dialog, then the printer measured again and remembered when
    // it is not yet; nothing when the user cancels.
    std::optional<Pass> confirmPrinter();
    bool beginJob(QPainter &painter, int job);
    bool endJob(QPainter &painter);
    // Gives a PDF job's file its name when it is whole; false when it is not.
    bool endPdf();
    // Ends a job the user stopped so that nothing of it prints, and says so.
    QString abandonJob(QPainter &painter);
    // The printer or PDF file a job goes to, for messages.
    QString target();
    void draw(QPainter &painter, const Pass &pass, const PrintRequest &request);
    void draw(RenderCanvas &canvas, QPainter &painter, const Pass &pass,
              const PrintRequest &request);
    // Tells the style's problem; false when there is none.
    bool refuseStyle(const PrintRequest &request);
    // The destination's name on the label just drawn, for the list of those
    // the history is missing.
    QString labelName() const;
    // One label of a batch: a destination, with its order where it is one.
    struct Label
    {
        QString destinationId;
        const OrderContent *order = nullptr; // the caller's, which outlives the batch
    };
    Result printLabels(const PrintRequest &request, const QList<Label> &labels);
    void composeLabel(const Label &label, CompositionOptions &composition);
    // Composes every label first, with its progress, and names those not
    // worth printing (no name or address, a deleted sender); false when there
    // are none. When the request checks first, also collects what the check
    // finds on each label. Stopped by the user, it says so and returns true.
    bool refuseLabels(const QList<Label> &labels, CompositionOptions composition,
                      const PrintRequest &request, QList<PrintFinding> &findings);
    // The check of the current style's paper, as the request asks for it.
    PrintCheck printCheck(const PrintRequest &request) const;
    // Shows the findings; true when there are none or the user prints anyway.
    bool passFindings(Result &result);
    static QString listed(const QStringList &lines);
    static QString unrecordedText(const QStringList &names);
    void tell(const QString &text) const;

    Session &mSession;
    StyleRenderer &mRenderer;
    CurrentPrinter &mPrinter;
    WaybillComposer &mComposer;
    HistoryRecorder mHistory;
    PrinterChanged mPrinterChanged;
    JobStarting mJobStarting;
    std::optional<PdfReplacement> mPdf; // while a PDF job runs
    RenderCanvas mCanvas; // the printer's surface: its pen, brush and font last the run
};
