#include "style/StyleDocument.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "style/StyleUpgrade.h"
#include "text/ConversionError.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Heading = QStringLiteral("確認");

bool isMissingOrEmpty(const QString &path)
{
    const QFileInfo info(path);
    // An existing directory counts as present, and a file of zero bytes counts as missing.
    return !info.exists() || (info.isFile() && info.size() == 0);
}

} // namespace

StyleDocument::StyleDocument(Session &session, QObject *parent)
    : QObject(parent)
    , mSession(session)
    , mHeader(StyleHeader::read(StyleHeader::newStyleLine()))
{}

void StyleDocument::newStyle()
{
    // The lines and mHeader come from the same header text, so they agree.
    mSession.styleLines = {StyleHeader::newStyleLine()};
    mPath.clear();
    mHeader = StyleHeader::read(StyleHeader::newStyleLine());
    emit replaced(mPath);
}

bool StyleDocument::open(QString path)
{
    if (path.isEmpty())
        path = askForPath();
    if (path.isEmpty())
        return false;

    // The restore fills the work style folder only, so it cannot bring back a path that lies
    // outside it.
    if (isMissingOrEmpty(path))
        restoreMissingStyles();
    std::optional<QStringList> lines = load(path);
    if (!lines) {
        reportOpenFailure(path, {});
        return false;
    }

    // The upgrade and the hook run before the header is parsed, and load never returns an empty
    // list, so first() always has a line.
    StyleUpgrade::fromVer10(*lines);
    if (mDateSlotReset)
        mDateSlotReset(*lines);
    StyleHeader header;
    try {
        // A first line that is no header throws ConversionError here, and the catch returns before
        // anything loaded is replaced.
        header = StyleHeader::read(lines->first());
    } catch (const ConversionError &error) {
        reportOpenFailure(path, error.message());
        return false;
    }

    // This is the commit point; nothing above it has touched the session.
    mSession.styleLines = std::move(*lines);
    mPath = path;
    mHeader = header;
    emit replaced(mPath);
    return true;
}

bool StyleDocument::save()
{
    // A style of no lines or of a header alone is never written.
    if (mPath.isEmpty() || mSession.styleLines.size() <= 1)
        return false;
    if (TextFile::writeLines(mPath, mSession.styleLines))
        return true;
    mSession.dialogs().messageBox(
        Heading, QStringLiteral("スタイルファイルを保存できませんでした。\n%1").arg(mPath));
    return false;
}

void StyleDocument::rebuildHeader(const QString &offsetXText, const QString &offsetYText,
                                  int panelWidth, int zoom)
{
    if (mSession.styleLines.isEmpty())
        return;
    mSession.styleLines.first() = mHeader.line(offsetXText, offsetYText, panelWidth, zoom);
}

QString StyleDocument::askForPath() const
{
    QString path = mSession.dialogs().openFileName(
        QString(), mSession.folders().work, QStringLiteral("Orvanel-スタイルデ－タ (*.sle)"));
    // A name typed without extension means the style file of that name.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path))
        path += QStringLiteral(".sle");
    return path;
}

void StyleDocument::restoreMissingStyles() const
{
    const QDir source(mSession.folders().install + QStringLiteral("/style"));
    const QString target = mSession.folders().styleFolder();
    // The folder is created first so the copies can land in a fresh work folder.
    QDir().mkpath(target);
    for (const QString &name : source.entryList(QDir::Files)) {
        const QString copy = QDir(target).filePath(name);
        if (!isMissingOrEmpty(copy))
            continue;
        // QFile::copy does not overwrite, so an empty copy is removed before it is replaced.
        QFile::remove(copy);
        QFile::copy(source.filePath(name), copy);
    }
}

std::optional<QStringList> StyleDocument::load(const QString &path) const
{
    TextFile::ReadResult read = TextFile::readLines(path);
    // Cuts at the first empty line even if the read failed; a file whose first line is empty
    // yields no lines and fails to open.
    const qsizetype firstEmpty = read.lines.indexOf(QString());
    if (firstEmpty >= 0)
        read.lines.resize(firstEmpty);
    if (!read.ok || read.lines.isEmpty())
        return std::nullopt;
    return read.lines;
}

void StyleDocument::reportOpenFailure(const QString &path, const QString &reason) const
{
    QString text = QStringLiteral("スタイルファイルを開けませんでした。\n%1").arg(path);
    // The reason is empty when the file could not be read, and then only the path is shown.
    if (!reason.isEmpty())
        text += u'\n' + reason;
    mSession.dialogs().messageBox(Heading, text);
}
