/*
 * Decides whether the composed lines may be printed. When every name and address line of the
 * destination is blank, or the composition could not find the sender, it returns a message built
 * from the edition's captions. In every other case it returns an empty string.
 */
#include "waybill/WaybillCheck.h"

#include "app/EditionPresentation.h"
#include "waybill/SingleDataLine.h"

namespace L = SingleDataLine;

namespace WaybillCheck {

QString refusal(int edition, const QStringList &lines, const QString &missingSenderId)
{
    // The edition's words are looked up only for a refusal: a batch checks every label.
    const auto words = [edition] { return EditionPresentation::forEdition(edition); };
    // Lines past the end read as empty through value(), so a short list counts as blank, and so
    // does a line holding only spaces.
    const auto blank = [&lines](int n) { return lines.value(n).trimmed().isEmpty(); };
    if (blank(L::Name) && blank(L::Zip) && blank(L::Address1) && blank(L::Address2) &&
        blank(L::Address3)) {
        const QString category = words().destinationCategory().remove(u'　');
        return QStringLiteral("%1の名前も住所もありません。%1リストから選ぶか、"
                              "データ編集で入力してください。")
            .arg(category);
    }
    if (!missingSenderId.isEmpty()) {
        const QString category = words().captionOf(QStringLiteral("companylist"));
        return QStringLiteral("%1（ID %2）は削除されています。%1を選び直してください。")
            .arg(category, missingSenderId);
    }
    return {};
}

} // namespace WaybillCheck
