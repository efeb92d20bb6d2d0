#include "app/VendorPages.h"

#include "app/ProgramVersion.h"

namespace {

struct HelpAddress
{
    int edition;
    const char *online; // below the vendor's site; nullptr: the site has no page for it
};

// Every edition with help, and where its online help lives. Edition 60 has
// only the installed page.
constexpr HelpAddress HelpAddresses[] = {
    {10, "help/tamsel/"}, {20, "help/orbeni/"}, {30, "help/vindra/"},
    {40, "help/draymo/"}, {50, "help/quenlo/"}, {60, nullptr},
};

const HelpAddress *helpAddress(int edition)
{
    for (const HelpAddress &address : HelpAddresses)
        if (address.edition == edition)
            return &address;
    return nullptr;
}

} // namespace

VendorPages VendorPages::forEdition(const EditionInfo &edition, const QString &installFolder,
                                    const QString &site)
{
    VendorPages pages;
    pages.homePage = site;
    if (const HelpAddress *address = helpAddress(edition.code)) {
        pages.offlineHelp = installFolder + u'/' + edition.helpPage();
        if (address->online)
            pages.onlineHelp =
                site.isEmpty() ? pages.offlineHelp : site + QString::fromLatin1(address->online);
    }
    pages.productPage = site.isEmpty() ? pages.offlineHelp : site + QStringLiteral("products/");
    return pages;
}

VendorPages VendorPages::forEdition(const EditionInfo &edition, const QString &installFolder)
{
    return forEdition(edition, installFolder, QString::fromUtf8(ProgramVersion::VendorSite));
}
