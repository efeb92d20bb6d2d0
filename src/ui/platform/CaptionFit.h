#pragma once

#include <QString>

class QWidget;

// Dialog boxes wide enough for their whole caption: a window manager cuts a
// title that is wider than its window ("郵便払込… ソフト"), and a short message
// makes a narrow box.
namespace CaptionFit {

// The width a window needs for its title bar to show the caption whole: the
// caption in a bold face of the application's font, and room for the title
// bar's icon and buttons.
int widthFor(const QString &caption);
// Makes the window, whose title is set, at least that wide.
void fit(QWidget &window);

} // namespace CaptionFit
