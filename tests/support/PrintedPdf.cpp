/*
 * Wraps the poppler command-line tools and a print queue's PDF output folder for checking printed
 * output. `run` starts a tool and returns its exit code and its merged stdout and stderr; the
 * page, text, rotation and image helpers are built on it. `waitForNewJob` polls the output folder
 * for a PDF that was not there before.
 */
#include "support/PrintedPdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace PrintedPdf {

// Times out after 60 s with a default ToolRun, and reports a crashed tool as exit code -1.
ToolRun run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// True only when all three tools are found on PATH.
bool popplerInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Gives -1 when pdfinfo fails or prints no "Pages:" line.
int pages(const QString &file)
{
    const ToolRun info = run(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.output);
    return info.exitCode == 0 && pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// "-" sends the text to stdout, and because the channels are merged, any error text comes back
// too.
QString pageText(const QString &file, int page)
{
    const QString p = QString::number(page);
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), p, QStringLiteral("-l"), p, file, QStringLiteral("-")})
        .output;
}

int rotation(const QString &file)
{
    const ToolRun info = run(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch rotation =
        QRegularExpression(QStringLiteral("Page rot:\\s+(\\d+)")).match(info.output);
    return info.exitCode == 0 && rotation.hasMatch() ? rotation.captured(1).toInt() : -1;
}

// Renders one page at the given dpi, cropped to the region, in grey. -singlefile names the output
// stem.png, and the image is null if the tool wrote nothing.
QImage rasterise(const QString &file, int page, int dpi, const QRect &region)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const QString p = QString::number(page);
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), p, QStringLiteral("-l"),
         p, QStringLiteral("-x"), QString::number(region.x()), QStringLiteral("-y"),
         QString::number(region.y()), QStringLiteral("-W"), QString::number(region.width()),
         QStringLiteral("-H"), QString::number(region.height()), QStringLiteral("-gray"),
         QStringLiteral("-png"), QStringLiteral("-singlefile"), file, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// Scans row `at` (or column `at`) for pixels with a grey value below 128 and returns the centre of
// the span from the first to the last one. For dark pixels at 10 to 19 this gives (10+19+1)/2 =
// 15.0; with no dark pixels it gives -1000.
double darkCentre(const QImage &image, bool alongRow, int at)
{
    int first = -1;
    int last = -1;
    const int length = alongRow ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QPoint p = alongRow ? QPoint(i, at) : QPoint(at, i);
        if (qGray(image.pixel(p)) < 128) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return first < 0 ? -1000 : (first + last + 1) / 2.0;
}

// Starts from the default folder, which is overridden by the last "Out " line in the cups-pdf
// configuration. ${HOME} and ${USER} are then replaced for the current user, and the result is
// empty if the user cannot be looked up.
QString queueOutputFolder()
{
    QString folder = QStringLiteral("/var/spool/cups-pdf/${USER}");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(conf.readAll()).split(u'\n')) {
            if (line.startsWith(QStringLiteral("Out ")))
                folder = line.mid(4).trimmed();
        }
    }
    const passwd *user = getpwuid(getuid());
    if (!user)
        return {};
    folder.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(user->pw_dir));
    folder.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(user->pw_name));
    return folder;
}

// Returns bare file names, not paths.
QStringList jobFiles(const QString &folder, const QString &prefix)
{
    return QDir(folder).entryList({prefix + QStringLiteral("*.pdf")}, QDir::Files);
}

// Polls every 250 ms for up to 60 s. A file counts only once pdfinfo reports at least one page,
// and the result is its full path, or empty on timeout.
QString waitForNewJob(const QString &folder, const QString &prefix, const QStringList &before)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        for (const QString &name : jobFiles(folder, prefix)) {
            if (!before.contains(name) && pages(folder + u'/' + name) > 0)
                return folder + u'/' + name;
        }
        QThread::msleep(250);
    }
    return {};
}

} // namespace PrintedPdf
