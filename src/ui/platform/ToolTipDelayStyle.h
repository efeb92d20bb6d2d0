#pragma once

#include <QProxyStyle>

// The application's style with tool tips shown after a chosen delay.
class ToolTipDelayStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit ToolTipDelayStyle(int delayMs)
        : mDelayMs(delayMs)
    {}

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    // Wraps the application's style once, whatever window asks first.
    static void install(int delayMs);

private:
    int mDelayMs;
};
