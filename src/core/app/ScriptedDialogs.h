#pragma once

#include "app/Dialogs.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <utility>

// Dialogs that answer from a script and record what was shown, for tests and
// for running without a window. Unscripted questions get the cautious answer:
// cancel, no, nothing chosen.
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        QString kind; // "message", "plain", "okcancel", "yesno", "input", "open", ...
        QString heading;
        QString text;
    };

    // A stage of long work as it was reported: its task, its steps and the
    // last step reported done.
    struct ProgressStage
    {
        QString task;
        qsizetype steps = 0;
        qsizetype done = 0;
    };

    // Answers are taken in order, whatever the question; a bool for the
    // confirmations and the printer set-up, a QString for the text and file
    // questions, a FontChoice for the font dialog; for the findings before a
    // print true prints anyway and an int fixes that row. An invalid QVariant cancels.
    void queueAnswer(const QVariant &answer) { mAnswers.append(answer); }
    // Every later list of findings gets this answer and takes none from the queue.
    void answerFindingsAlways(FindingsAnswer::Action action) { mFindingsAction = action; }
    void setClipboard(const QString &text) { mClipboard = text; }
    // Long work is asked to stop once it reports that many steps done of the
    // stage-th stage started after this call, counted from 1 across works.
    void stopProgressAt(qsizetype done, int stage = 1) { mStopAt = {mStages.size() + stage, done}; }
    const QList<ProgressStage> &progressStages() const { return mStages; }

    const QList<Shown> &shown() const { return mShown; }
    QStringList shownTexts() const;
    void clearShown() { mShown.clear(); }
    // Called as each dialog is shown, while the work that shows it waits.
    void whileShown(std::function<void(const Shown &)> look) { mWhileShown = std::move(look); }

    void messageBox(const QString &heading, const QString &text) override;
    void plainMessage(const QString &text) override;
    bool confirmOkCancel(const QString &heading, const QString &text) override;
    bool confirmYesNo(const QString &heading, const QString &text) override;
    std::optional<QString> inputText(const QString &caption, const QString &prompt,
                                     const QString &initial) override;
    // Answered by a QStringList.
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
    std::unique_ptr<WorkProgress> progress() override;
    // Shown as "findings": the rows, a line each, their cells joined by tabs.
    FindingsAnswer reviewFindings(const QList<QStringList> &rows) override;
    QString clipboardText() override { return mClipboard; }
    void setClipboardText(const QString &text) override { mClipboard = text; }

private:
    void show(const QString &kind, const QString &heading, const QString &text);
    QVariant record(const QString &kind, const QString &heading, const QString &text);

    QList<QVariant> mAnswers;
    QList<Shown> mShown;
    std::function<void(const Shown &)> mWhileShown;
    QString mClipboard;
    QList<ProgressStage> mStages;
    std::pair<qsizetype, qsizetype> mStopAt; // stage of mStages, from 1, and step; none when 0
    std::optional<FindingsAnswer::Action> mFindingsAction;
};
