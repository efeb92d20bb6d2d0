#pragma once

#include "app/Edition.h"

#include <QString>

// The pages the help menu and the about box open for an edition: addresses
// on the vendor's site, or files of the install folder. A page that is not
// there is empty and its command does nothing.
struct VendorPages
{
    QString onlineHelp;  // the edition's help on the site; the offline page without a site
    QString offlineHelp; // the edition's help page in the install folder
    QString homePage;    // the site itself
    QString productPage; // the product guide on the site; the offline page without a site

    // site is the vendor's address ending in "/", empty when none is known.
    static VendorPages forEdition(const EditionInfo &edition, const QString &installFolder,
                                  const QString &site);
    // With the site the build names.
    static VendorPages forEdition(const EditionInfo &edition, const QString &installFolder);
};
