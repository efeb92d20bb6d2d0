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

private:
    QString mMessage;
};
