#pragma once

#include "text/Fixed4.h"
#include "waybill/CompositionOptions.h"

// What the print commands read from the main window's controls, as plain values.
struct PrintRequest
{
    int copies = 1;         // "枚数(単票時)": sheets of the single print, each its own job
    bool noHistory = false; // "送付履歴に記録しない"
    // Checks the labels first and shows what the check finds ("印刷前の確認").
    bool checkFirst = false;
    // The label is printed again from its history row: it is no duplicate of itself.
    bool reprint = false;
    Fixed4 formOffsetX; // the whole-form offset fields
    Fixed4 formOffsetY;
    // How the batch print composes each checked destination; its print date
    // also dates the history rows.
    CompositionOptions composition;
    // The order of the book a single print's label belongs to (a label of an
    // order printed again from the history); its history row carries it.
    QString orderId;
};
