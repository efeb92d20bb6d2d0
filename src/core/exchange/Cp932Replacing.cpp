/*
 * Encodes the whole text at once first, and only when that fails goes character by character to
 * find the ones CP932 cannot hold.
 */
#include "exchange/Cp932Replacing.h"

#include <QStringEncoder>

namespace Cp932Replacing {

QByteArray encode(const QString &text, int &replaced)
{
    QStringEncoder whole("windows-31j");
    QByteArray bytes = whole.encode(text);
    if (!whole.hasError())
        return bytes;

    // Character by character, a pair of surrogates being one character.
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder one("windows-31j");
        const QByteArray character = one.encode(QStringView(text).mid(i, length));
        // An empty result also counts as a failure, so each character gives at least one byte.
        // replaced is added to and never reset, so the caller starts it at zero.
        if (one.hasError() || character.isEmpty()) {
            bytes += '?';
            ++replaced;
        } else {
            bytes += character;
        }
        i += length;
    }
    return bytes;
}

} // namespace Cp932Replacing
