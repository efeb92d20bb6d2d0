#pragma once

#include <QString>

// Qt's PDF output does not report a failed write: a job on a full disk ends
// "successfully" with a cut file. A PDF is whole when it is a regular file that
// ends with the end-of-file marker its last write puts there.
namespace WrittenPdf {

bool isWhole(const QString &path);

} // namespace WrittenPdf
