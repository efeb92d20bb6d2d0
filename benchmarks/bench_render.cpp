// One preview pass at zoom 200 and one 600 dpi print pass of a 150-item style
// with text in every writing mode, each beside the time to clear its surface.
#include "app/FontSubstitutions.h"
#include "render/RenderCanvas.h"
#include "render/RenderOptions.h"
#include "render/StyleRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A4 with a 200 × 287 mm printable area.
constexpr int PreviewResolution = 192; // 96 dpi at zoom 200
// Sizes are the printable area at each resolution, truncated. At 192 dpi, 200 mm is 1511.8 px and
// 287 mm is 2169.4 px. At 600 dpi they are 4724.4 and 6779.5.
constexpr int PrintResolution = 600;
const QSize PreviewSurface(1511, 2169);
const QSize PrintSurface(4724, 6779);

// A header line, then 100 text items and 50 shapes: 151 lines in all.
QStringList benchmarkStyle()
{
    QStringList lines{QStringLiteral("header;Ver1.2;0;0;9;0;401;200;7;0;;")};
    // Six texts, used in turn by i % 6.
    const char *texts[] = {"東京都千代田区丸の内１－２－３",
                           "山田　太郎",
                           "03-1234-5678",
                           "100-0005",
                           "精密機器　ワレモノ注意",
                           "１２：００～１４：００"};
    // Writing mode, pitch, rotation, shadow.
    const struct
    {
        int mode;
        const char *pitch;
        int rotation;
        const char *shadow;
    } modes[] = {{0, "0", 0, "0"},   {0, "-4.5", 0, "0"}, {1, "0", 0, "0"},
                 {2, "0", 0, "0.3"}, {3, "0", 0, "0"},    {4, "0", 90, "0"}};
    // Text items lie on a 10 × 10 grid, with x = 10 + 18 × (i % 10) and y = 60 + 20 × (i / 10).
    // For i = 37 that gives x = 136 and y = 120, modes[1], and size 9 + 37 % 4 = 10. %2 and %3
    // each appear twice, and one .arg fills every occurrence. The final two-string .arg fills %8
    // and %9.
    for (int i = 0; i < 100; ++i) {
        const auto &m = modes[i % 6];
        const int column = i % 10;
        const int row = i / 10;
        lines << QStringLiteral("0;%1;0;0;char;%2;%3;%2;%3;%4;%4;%5;16711680;ＭＳ 明朝;%6;;%7;%8;"
                                "255;%9;0;0;")
                     .arg(i)
                     .arg(10 + column * 18)
                     .arg(60 + row * 20)
                     .arg(QString::fromUtf8(m.shadow))
                     .arg(m.rotation)
                     .arg(9 + i % 4)
                     .arg(m.mode)
                     .arg(QString::fromUtf8(m.pitch), QString::fromUtf8(texts[i % 6]));
    }
    // Shapes lie on ten columns and five rows, with x = 5 + 19 × (i % 10), y = 5 + 10 × (i / 10),
    // and each 15 × 8. The kind cycles with i % 6, and the default branch takes i % 6 == 5.
    for (int i = 0; i < 50; ++i) {
        const int x = 5 + (i % 10) * 19;
        const int y = 5 + (i / 10) * 10;
        switch (i % 6) {
        case 0:
            lines
                << QStringLiteral("0;0;0;0;line;%1;%2;%3;%2;1;実線;0;0;").arg(x).arg(y).arg(x + 15);
            break;
        case 1:
            lines << QStringLiteral("0;0;0;0;rect;%1;%2;%3;%4;0;破線;0;0;")
                         .arg(x)
                         .arg(y)
                         .arg(x + 15)
                         .arg(y + 8);
            break;
        case 2:
            lines << QStringLiteral("0;0;0;0;rrect;%1;%2;%3;%4;2;2;0;実線;0;枠;16777215;0;")
                         .arg(x)
                         .arg(y)
                         .arg(x + 15)
                         .arg(y + 8);
            break;
        case 3:
            lines << QStringLiteral("0;0;0;0;Ellipse;%1;%2;%3;%4;0;実線;0;水平;255;0;")
                         .arg(x)
                         .arg(y)
                         .arg(x + 15)
                         .arg(y + 8);
            break;
        case 4:
            lines << QStringLiteral("0;0;0;0;Chord;%1;%2;%3;%4;10;3;0;30;0;実線;0;塗潰;65280;0;")
                         .arg(x)
                         .arg(y)
                         .arg(x + 15)
                         .arg(y + 8);
            break;
        default:
            lines << QStringLiteral("1;0;0;0;fillrect;%1;%2;%3;%4;塗潰;0;0;0;")
                         .arg(x)
                         .arg(y)
                         .arg(x + 15)
                         .arg(y + 8);
            break;
        }
    }
    return lines;
}

// Zoom 200 and the preview resolution, with form offsets of 1 and −1 built through
// Fixed4::fromInt.
RenderOptions benchmarkOptions()
{
    RenderOptions options;
    options.styleLines = benchmarkStyle();
    options.zoom = 200;
    options.previewResolutionX = PreviewResolution;
    options.formOffsetX = Fixed4::fromInt(1);
    options.formOffsetY = Fixed4::fromInt(-1);
    return options;
}

// Times only filling the surface white, the baseline to compare with the matching draw pass.
void clearSurface(benchmark::State &state, QSize size)
{
    QImage surface(size, QImage::Format_RGB32);
    for (auto _ : state) {
        surface.fill(Qt::white);
        benchmark::DoNotOptimize(surface.bits());
    }
}

// The renderer and canvas are built once and reused across iterations, unlike in BM_FilledText.
// The surface is cleared each time, so every pass draws on white.
void drawPass(benchmark::State &state, QSize size, int resolution, bool printing)
{
    const RenderOptions options = benchmarkOptions();
    StyleRenderer renderer;
    RenderCanvas canvas;
    QImage surface(size, QImage::Format_RGB32);
    const Fixed4 dpi = Fixed4::fromInt(resolution);
    for (auto _ : state) {
        surface.fill(Qt::white);
        QPainter painter(&surface);
        renderer.drawStyle(canvas, painter, printing, dpi, dpi, options);
        // The painter is ended before DoNotOptimize, so all drawing is finished before the bits
        // are touched.
        painter.end();
        benchmark::DoNotOptimize(surface.bits());
    }
}

void BM_PreviewClear(benchmark::State &state)
{
    clearSurface(state, PreviewSurface);
}
void BM_PreviewPass(benchmark::State &state)
{
    drawPass(state, PreviewSurface, PreviewResolution, false);
}
void BM_PrintClear(benchmark::State &state)
{
    clearSurface(state, PrintSurface);
}
void BM_PrintPass(benchmark::State &state)
{
    drawPass(state, PrintSurface, PrintResolution, true);
}

// One solid-filled (bold) text of state.range(0) characters on the print
// surface, with nothing cached from an earlier pass.
void BM_FilledText(benchmark::State &state)
{
    // A header and one text line whose text is 送 repeated state.range(0) times.
    RenderOptions options;
    options.styleLines = {
        QStringLiteral("header;Ver1.2;0;0;9;0;401;200;7;0;;"),
        QStringLiteral("0;1;0;0;char;10;20;0;0;0;0;0;0;ＭＳ 明朝;12;;2;0;0;%1;0;0;")
            .arg(QStringLiteral("送").repeated(state.range(0)))};
    QImage surface(PrintSurface, QImage::Format_RGB32);
    const Fixed4 dpi = Fixed4::fromInt(PrintResolution);
    for (auto _ : state) {
        // Renderer and canvas are built inside the loop, so no state carries over from one
        // iteration to the next.
        StyleRenderer renderer;
        RenderCanvas canvas;
        QPainter painter(&surface);
        renderer.drawStyle(canvas, painter, true, dpi, dpi, options);
        painter.end();
        benchmark::DoNotOptimize(surface.bits());
    }
}

// Registered for 1,000 and 100,000 characters. The benchmarks here do not call UseRealTime.
BENCHMARK(BM_FilledText)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewClear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintClear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is used unless the caller chose a platform. QGuiApplication is enough, since only
    // QImage and QPainter are used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Installed after the application exists and before any benchmark runs.
    FontSubstitutions::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
