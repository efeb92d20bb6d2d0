// orvanel-artwork DATA_FOLDER: draws the icons, edition pictures and banners
// into DATA_FOLDER/images and the desktop icons into DATA_FOLDER/desktop/icons,
// laid out as the hicolor icon theme.

#include "Artwork.h"
#include "IcoFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

struct Product
{
    QString word;   // names the files; empty for the banner of no edition
    QString banner; // "bar3.bmp"
    Artwork art;
};

const QList<int> IconSizes{16, 24, 32, 48, 64, 128, 256};
const QList<int> DesktopSizes{16, 32, 48, 128, 256};

QList<Product> products()
{
    return {
        {QStringLiteral("orvanel"), QStringLiteral("bar1.bmp"),
         Artwork(QColor(70, 90, 120), QStringLiteral("送"), QStringLiteral("送り状印刷プログラム"),
                 QStringLiteral("ORVANEL"))},
        {QStringLiteral("tamsel"), QStringLiteral("bar2.bmp"),
         Artwork(QColor(0, 120, 140), QStringLiteral("払"), QStringLiteral("郵便払込票印刷ソフト"),
                 QStringLiteral("TAMSEL"))},
        {QStringLiteral("orbeni"), QStringLiteral("bar3.bmp"),
         Artwork(QColor(0, 122, 74), QStringLiteral("オ"),
                 QStringLiteral("送り状印刷ソフト・オルベニ版"), QStringLiteral("ORBENI"))},
        {QStringLiteral("vindra"), QStringLiteral("bar4.bmp"),
         Artwork(QColor(20, 72, 160), QStringLiteral("ヴ"),
                 QStringLiteral("送り状印刷ソフト・ヴィンドラ版"), QStringLiteral("VINDRA"))},
        {QStringLiteral("quenlo"), QStringLiteral("bar5.bmp"),
         Artwork(QColor(112, 48, 140), QStringLiteral("ク"),
                 QStringLiteral("送り状印刷ソフト・クエンロ版"), QStringLiteral("QUENLO"))},
        {QStringLiteral("draymo"), QStringLiteral("bar6.bmp"),
         Artwork(QColor(214, 96, 0), QStringLiteral("ド"),
                 QStringLiteral("送り状印刷ソフト・ドレイモ版"), QStringLiteral("DRAYMO"))},
        // The edition for the same carrier's four paper variants: a deeper,
        // redder ink than draymo's, so the two are told apart in the task bar.
        {QStringLiteral("ferrowe"), QStringLiteral("bar7.bmp"),
         Artwork(QColor(168, 52, 24), QStringLiteral("フ"),
                 QStringLiteral("送り状印刷プログラム-ドレイモ編-"), QStringLiteral("FERROWE"))},
    };
}

bool save(const QImage &image, const QString &path, const char *format = nullptr)
{
    if (image.save(path, format))
        return true;
    QTextStream(stderr) << "orvanel-artwork: cannot write " << path << '\n';
    return false;
}

bool draw(const Product &product, const QDir &data)
{
    const QString images = data.filePath(QStringLiteral("images"));
    bool ok = save(product.art.banner(), images + u'/' + product.banner, "BMP");
    // The program's own pictures: every edition but the generic one.
    if (product.word != QStringLiteral("orvanel")) {
        QList<QImage> icons;
        for (int size : IconSizes)
            icons.append(product.art.icon(size));
        ok = IcoFile::write(images + u'/' + product.word + QStringLiteral(".ico"), icons) && ok;
        ok = save(product.art.picture(), images + u'/' + product.word + QStringLiteral(".png")) &&
             ok;
    }
    // The desktop's icon theme, as installed under share/icons.
    const QString themeName = product.word == QStringLiteral("orvanel")
                                  ? product.word
                                  : QStringLiteral("orvanel-") + product.word;
    for (int size : DesktopSizes) {
        const QString folder =
            data.filePath(QStringLiteral("desktop/icons/hicolor/%1x%1/apps").arg(size));
        ok = QDir().mkpath(folder) &&
             save(product.art.icon(size), folder + u'/' + themeName + QStringLiteral(".png")) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: orvanel-artwork DATA_FOLDER\n";
        return 2;
    }
    const QDir data(arguments.at(1));
    if (!QDir().mkpath(data.filePath(QStringLiteral("images"))))
        return 1;
    bool ok = true;
    for (const Product &product : products())
        ok = draw(product, data) && ok;
    return ok ? 0 : 1;
}
