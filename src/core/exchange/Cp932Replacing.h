#pragma once

#include <QByteArray>
#include <QString>

// CP932 bytes for a text that must stay CP932 for the program reading it: a
// character the code page cannot hold becomes "?", as the Windows conversion
// writes it, and is counted so the user can be told.
namespace Cp932Replacing {

QByteArray encode(const QString &text, int &replaced);

} // namespace Cp932Replacing
