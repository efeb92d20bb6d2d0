/*
 * Declares QtDialogs, the Dialogs implementation whose boxes are all parented to one owner window,
 * held as a plain pointer that setOwner can replace.
 */
#pragma once

#include "app/Dialogs.h"

class QWidget;

// The real dialogs, owned by a window.
class QtDialogs : public Dialogs
{
public:
    // The owner is not owned; it must stay alive while dialogs are open. A null owner gives
    // top-level boxes.
    explicit QtDialogs(QWidget *owner = nullptr)
        : mOwner(owner)
    {}
    // Only later dialogs use the new owner; a ProgressWindow already made keeps its own.
    void setOwner(QWidget *owner) { mOwner = owner; }

    void messageBox(const QString &heading, const QString &text) override;
    void plainMessage(const QString &text) override;
    bool confirmOkCancel(const QString &heading, const QString &text) override;
    bool confirmYesNo(const QString &heading, const QString &text) override;
    std::optional<QString> inputText(const QString &caption, const QString &prompt,
                                     const QString &initial) override;
    std::optional<QStringList> inputTexts(const QString &caption, const QString &prompt,
                                          const QStringList &labels,
                                          const QStringList &initial) override;
    QString openFileName(const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString folderName(const QString &caption, const QString &folder) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    bool printerSetup(QPrinter &printer) override;
    bool printerChoice(QPrinter &printer) override;
    // The caller owns the returned window.
    std::unique_ptr<WorkProgress> progress() override;
    FindingsAnswer reviewFindings(const QList<QStringList> &rows) override;
    QString clipboardText() override;
    void setClipboardText(const QString &text) override;

private:
    // The parent for every dialog and progress window; may be null.
    QWidget *mOwner;
};
