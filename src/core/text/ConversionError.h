#pragma once

#include <QString>
#include <stdexcept>

// A text that should hold a number does not. Raised by the parsers of style
// records and caught where an event handler reports it to the user.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QString &message)
        : std::runtime_error(message.toStdString())
        , mMessage(message)
    {}
    const QString &message() const { return mMessage; }

    // Text from a file as a message can show it: control characters, a NUL
    // above all, which would cut the message short, written as \xNN.
    static QString shown(const QString &text)
    {
        QString safe;
        safe.reserve(text.size());
        for (const QChar c : text) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                safe += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                safe += c;
        }
        return safe;
    }

private:
    QString mMessage;
};
