#include "render/WrittenPdf.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace WrittenPdf {

bool isWhole(const QString &path)
{
    // Devices and pipes cannot be read back; /dev/full would read as zeros.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 TailBytes = 64;
    file.seek(std::max<qint64>(0, file.size() - TailBytes));
    return file.readAll().trimmed().endsWith("%%EOF");
}

} // namespace WrittenPdf
