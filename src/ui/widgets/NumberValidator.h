#pragma once

#include "widgets/NumberFormat.h"

#include <QValidator>

// Refuses an edit that leaves a text which is not a number (the line edit then
// keeps its previous text), and with thousands separators on regroups the
// integer part as the user types.
class NumberValidator : public QValidator
{
    Q_OBJECT

public:
    explicit NumberValidator(const NumberFormat &format, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    const NumberFormat &mFormat;
};
