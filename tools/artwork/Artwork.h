#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The look of one product: an icon (a shipping label in the product's colour
// with its initial), the header picture (icon and title) and the banner strip.
class Artwork
{
public:
    Artwork(const QColor &colour, const QString &initial, const QString &title,
            const QString &bannerText);

    QImage icon(int size) const;
    QImage picture() const;
    QImage banner() const;

private:
    QColor mColour;
    QString mInitial;
    QString mTitle;
    QString mBannerText;
};
