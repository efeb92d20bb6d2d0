/*
 * A proxy style that answers the tool-tip wake-up delay hint itself and passes every other hint to
 * the wrapped style.
 */
#include "platform/ToolTipDelayStyle.h"

#include <QApplication>

int ToolTipDelayStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                 QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return mDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ToolTipDelayStyle::install(int delayMs)
{
    // A later install changes the delay of the style already set instead of wrapping it again.
    if (auto *installed = qobject_cast<ToolTipDelayStyle *>(QApplication::style())) {
        installed->mDelayMs = delayMs;
        return;
    }
    QApplication::setStyle(new ToolTipDelayStyle(delayMs));
}
