#pragma once

#include "app/FontChoice.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;
class WorkProgress;

// Every modal interaction of the program goes through this interface: the
// window's implementation shows real dialogs, tests script the answers, and
// the command-line tool answers without a window. Captions are the application
// title unless a caption is given.
class Dialogs
{
public:
    // What the user chose in the list of the check before a print.
    struct FindingsAnswer
    {
        enum class Action
        {
            PrintAnyway, // "このまま印刷"
            Fix,         // "修正する" on the row chosen
            Cancel,
        };
        Action action = Action::Cancel;
        int row = -1;
    };

    virtual ~Dialogs() = default;

    // The program's standard message: heading (almost always "確認"), text, one OK button.
    virtual void messageBox(const QString &heading, const QString &text) = 0;
    // A plain message with only a text and an OK button ("ERROR" of a failed statement).
    virtual void plainMessage(const QString &text) = 0;
    virtual bool confirmOkCancel(const QString &heading, const QString &text) = 0;
    virtual bool confirmYesNo(const QString &heading, const QString &text) = 0;
    // A one-line input; nothing when cancelled.
    virtual std::optional<QString> inputText(const QString &caption, const QString &prompt,
                                             const QString &initial) = 0;
    // Several one-line inputs in one dialog, a label and a first value each;
    // nothing when cancelled.
    virtual std::optional<QStringList> inputTexts(const QString &caption, const QString &prompt,
                                                  const QStringList &labels,
                                                  const QStringList &initial) = 0;
    // File and folder choices give the empty text when cancelled.
    virtual QString openFileName(const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    virtual QString saveFileName(const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    virtual QString folderName(const QString &caption, const QString &folder) = 0;
    // The font dialog over the fonts a print can use; nothing when cancelled.
    virtual std::optional<FontChoice> chooseFont(const FontChoice &initial) = 0;
    // The printer set-up dialog on the given printer; false when cancelled.
    virtual bool printerSetup(QPrinter &printer) = 0;
    // The same dialog where the printer and paper are only chosen, nothing
    // printed ("用紙設定"); false when cancelled.
    virtual bool printerChoice(QPrinter &printer) { return printerSetup(printer); }
    // The progress of long work, with a way to stop it: a window that appears
    // once the work takes longer than a moment, or a line on a terminal. It
    // goes away when the work lets go of it.
    virtual std::unique_ptr<WorkProgress> progress() = 0;
    // "印刷前の確認": what the check before a print found, one row each (label,
    // finding, what to do), with "このまま印刷", "修正する" and "キャンセル".
    virtual FindingsAnswer reviewFindings(const QList<QStringList> &rows) = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString &text) = 0;
};
