#pragma once

#include "check/FindingKind.h"

#include <QString>

// One thing the check before a print found on one label.
struct PrintFinding
{
    QString labelId;   // the destination's ID; empty for the saved waybill
    QString labelName; // the destination's name as the label prints it
    FindingKind kind = FindingKind::Missing;
    QString message; // what is wrong, naming the value
    QString advice;  // what to do about it

    bool operator==(const PrintFinding &) const = default;
};
