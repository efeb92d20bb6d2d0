/*
 * Builds a picture item from fields 6 to 14 of a style record. It also finds the picture's file,
 * either where the record says or by its name in the style folder.
 */
#include "style/ImageItem.h"

#include "style/StyleRecord.h"

#include <QDir>
#include <QFileInfo>

ImageItem ImageItem::read(const StyleRecord &record) {
    ImageItem item;
    item.frame = record.frameMark();
    item.x = record.mm(6);
    item.y = record.mm(7);
    item.width = record.mm(8);
    item.height = record.mm(9);
    item.sizing = record.intOr(10, 0);
    item.file = record.text(13);
    item.noPrint = record.intOr(14, 1) == 1;
    return item;
}

QString ImageItem::resolvedFile(const QString &styleFolder) const {
    if (file.isEmpty())
        return {};
    if (QFileInfo(file).isFile())
        return file;
    // The result is -1 when the name has no separator, so mid(0) keeps the whole name;
    // "C:\\img\\logo.bmp" gives "logo.bmp".
    const qsizetype cut = qMax(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\'));
    const QString inStyleFolder = QDir(styleFolder).filePath(file.mid(cut + 1));
    return QFileInfo(inStyleFolder).isFile() ? inStyleFolder : QString();
}
