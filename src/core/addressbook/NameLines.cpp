/*
 * Splits a name printed on one line back into two lines against the stored second line. That line
 * is cut from the end only when it is non-empty and shorter than the printed name: "Smith
 * Co.Sales" over "Sales" gives "Smith Co." and "Sales".
 */
#include "addressbook/NameLines.h"

NameLines NameLines::overStored(const QString &printed, const QString &storedNamae2)
{
    if (!storedNamae2.isEmpty() && printed.size() > storedNamae2.size() &&
        printed.endsWith(storedNamae2))
        return {printed.chopped(storedNamae2.size()), storedNamae2};
    return {printed, storedNamae2};
}
