#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes a Windows icon file holding one PNG-compressed image per size, the
// form every current reader (Qt's among them) accepts.
namespace IcoFile {

bool write(const QString &path, const QList<QImage> &images);

} // namespace IcoFile
