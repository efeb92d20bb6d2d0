// One arrow-key step of the style editor on the shipped draymo form with a full
// waybill in it: the key reaches the "→" button, the item is written back and
// the preview redrawn at zoom 200. Beside it the write-back alone.
#include "app/FontSubstitutions.h"
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "preview/PreviewPane.h"
#include "render/StyleRenderer.h"
#include "style/StyleItemServices.h"
#include "styleeditor/StyleEditor.h"
#include "styleeditor/StyleEditorPage.h"
#include "text/TextFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

class EditorBench
{
public:
    EditorBench()
        : mSession(Editions::byCode(40), AppFolders{}, mDialogs)
        , mPane(mSession, mRenderer, mDialogs)
        , mItems(mSession.styleLines)
        , mEditor(mPage, mItems, mDialogs, [this] { mPane.redraw(); })
    {
        mSession.styleLines = TextFile::readLines(QStringLiteral(ORVANEL_SHIPPED_STYLE)).lines;
        // Every slot of the form holds a datum, as after composing a destination.
        for (int slot = 1; slot <= 60; ++slot)
            mItems.chrchange(slot, QStringLiteral("東京都千代田区丸の内%1").arg(slot));
        mSession.ready = true;
        mPane.setZoom(200);
        mItems.setPreviewMetrics(200, mPane.logicalDpiX(), mPane.logicalDpiY());
        mEditor.dataButtonPressed(3, QStringLiteral("住所1"));
    }

    // Right and left by turns, so the item stays where it was.
    void step(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
        QApplication::sendEvent(mRight, &press);
    }
    StyleItemServices &items() { return mItems; }

private:
    ScriptedDialogs mDialogs;
    Session mSession;
    StyleRenderer mRenderer;
    PreviewPane mPane;
    StyleItemServices mItems;
    StyleEditorPage mPage;
    StyleEditor mEditor;
    QWidget *mRight = mPage.findChild<QWidget *>(QStringLiteral("RightBtn"));
};

void BM_ArrowStepWithRedraw(benchmark::State &state)
{
    EditorBench bench;
    bool right = true;
    for (auto _ : state) {
        bench.step(right ? Qt::Key_Right : Qt::Key_Left);
        right = !right;
    }
}

void BM_WriteBackOnly(benchmark::State &state)
{
    EditorBench bench;
    for (auto _ : state)
        bench.items().chchange();
}

BENCHMARK(BM_ArrowStepWithRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBackOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FontSubstitutions::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
