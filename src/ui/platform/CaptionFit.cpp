#include "platform/CaptionFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

namespace CaptionFit {

namespace {

// The window icon and the minimise, maximise and close buttons, with the
// frame's padding, on common desktops.
constexpr int TitleBarControls = 160;

} // namespace

int widthFor(const QString &caption)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + TitleBarControls;
}

void fit(QWidget &window)
{
    const int width = widthFor(window.windowTitle());
    // Message and input boxes size themselves from their layout each time they
    // are shown, so the width goes into the layout; an input box makes its
    // layout when it is first measured.
    window.sizeHint();
    QLayout *layout = window.layout();
    if (!layout) {
        window.setMinimumWidth(width);
        return;
    }
    auto *strut = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->addItem(strut, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(strut);
}

} // namespace CaptionFit
