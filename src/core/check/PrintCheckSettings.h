#pragma once

#include "check/FindingKind.h"

#include <QList>
#include <QString>

// How the check before a print runs, kept in the edition's work folder
// (conf/print-check.ini) for the window and the command line alike.
struct PrintCheckSettings
{
    static constexpr int DefaultDuplicateDays = 3;
    static constexpr int MaxDuplicateDays = 365;

    // A parcel recorded this many days ago or later counts as already sent.
    int duplicateDays = DefaultDuplicateDays;
    QList<FindingKind> switchedOff;

    bool isOn(FindingKind kind) const { return !switchedOff.contains(kind); }
    void setOn(FindingKind kind, bool on);
    bool anyOn() const { return switchedOff.size() < FindingKinds::all().size(); }

    // The defaults where the file is missing or a value does not read.
    static PrintCheckSettings read(const QString &path);
    bool write(const QString &path) const;
};
