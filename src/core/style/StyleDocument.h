#pragma once

#include "style/StyleHeader.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class Session;

// Opens, creates and saves the style that Session::styleLines holds, and keeps
// the path it came from and the header values read when it was opened.
//
// A style that fails to open leaves the loaded one and its path untouched, and
// a style of a header alone is never saved, so a failed open can never end in
// an empty file written over a good one.
class StyleDocument : public QObject
{
    Q_OBJECT

public:
    using LinesHook = std::function<void(QStringList &lines)>;

    explicit StyleDocument(Session &session, QObject *parent = nullptr);

    // Empty for a new style.
    const QString &path() const { return mPath; }
    // As read when the style was opened; the rebuild carries its paper values.
    const StyleHeader &header() const { return mHeader; }

    // Empties the date items of a style being opened, after its upgrade and
    // before it replaces the loaded style. The waybill composition provides it.
    void setDateSlotReset(LinesHook hook) { mDateSlotReset = std::move(hook); }

    // The loaded style becomes a header alone, without path.
    void newStyle();
    // Opens the style file at path, asking for one when path is empty. A file
    // that is missing or empty is first brought back from the install folder.
    // Returns false when cancelled or when the file cannot be opened; a failure
    // is reported through the dialogs.
    bool open(QString path = {});
    // Writes the loaded style to its path; nothing when it has no path or is a
    // header alone. Returns whether the file was written.
    bool save();
    // Replaces line 0 by the current header with these offsets (the texts of
    // the offset fields), left panel width and zoom; nothing for an empty style.
    void rebuildHeader(const QString &offsetXText, const QString &offsetYText, int panelWidth,
                       int zoom);
    // Whether the next header rebuild says that texts fit their boxes.
    void setFitTexts(bool on) { mHeader.fitTexts = on; }

signals:
    // Another style is loaded (new or opened): its path is shown, the printer
    // metrics are read again and the preview is redrawn.
    void replaced(const QString &path);

private:
    QString askForPath() const;
    // Copies from the install folder the style files that are missing or empty
    // in the work folder; a file that has content is never replaced.
    void restoreMissingStyles() const;
    // The lines up to the first empty one; nothing when there are none.
    std::optional<QStringList> load(const QString &path) const;
    void reportOpenFailure(const QString &path, const QString &reason) const;

    Session &mSession;
    QString mPath;
    StyleHeader mHeader;
    LinesHook mDateSlotReset;
};
