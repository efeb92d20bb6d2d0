#include "app/PrinterFonts.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace {

// The faces the shipped forms name are offered first, as they stand in the
// forms; the installed faces follow, bitmap-only faces left out.
TEST(PrinterFonts, OfferTheFormsFacesAndTheScalableFaces)
{
    const QStringList families = PrinterFonts::families();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(families.first(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_TRUE(families.contains(QStringLiteral("ＭＳ ゴシック")));
    EXPECT_TRUE(families.contains(QStringLiteral("IPAMincho")));
    for (const QString &family : QFontDatabase::families()) {
        if (!QFontDatabase::isScalable(family))
            EXPECT_FALSE(families.contains(family)) << family.toStdString();
    }
}

} // namespace
