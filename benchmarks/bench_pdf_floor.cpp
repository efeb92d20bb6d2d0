// The floor of the batch print: Qt's PDF writer drawing the texts of N waybills
// (twelve texts a page in the form's fonts and places, nothing else), with no
// program logic at all. benchmarks/batch_print.sh runs it beside the program.
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const int pages = QString::fromLocal8Bit(argv[1]).toInt();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFullPage(true);
    const double perMm = printer.resolution() / 25.4;
    QPainter painter(&printer);
    QFont mincho(QStringLiteral("IPAexMincho"));
    for (int page = 1; page <= pages; ++page) {
        const QString n = QString::number(page);
        const QStringList texts{
            QStringLiteral("1000005"), QStringLiteral("東京都千代田区"),
            QStringLiteral("丸の内一丁目") + n + QStringLiteral("番地"),
            QStringLiteral("サンプルビル10階"), QStringLiteral("株式会社サンプル") + n,
            QStringLiteral("山田 太郎") + n + QStringLiteral(" 様"), QStringLiteral("03-1234-5678"),
            QStringLiteral("5300001"), QStringLiteral("大阪府大阪市北区梅田三丁目1番1号"),
            QStringLiteral("株式会社みなと商会"), QStringLiteral("06-6345-6789"),
            QStringLiteral("雑貨"),
        };
        for (qsizetype i = 0; i < texts.size(); ++i) {
            mincho.setPixelSize(int((i % 3 == 0 ? 12 : 10) * printer.resolution() / 72));
            painter.setFont(mincho);
            painter.drawText(QPointF((20 + (i % 2) * 90) * perMm, (20 + i * 7) * perMm),
                             texts.at(i));
        }
        if (page < pages)
            printer.newPage();
    }
    return painter.end() ? 0 : 1;
}
