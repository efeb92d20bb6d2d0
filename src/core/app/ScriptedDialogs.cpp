/*
 * Every dialog passes through show(), which appends a Shown entry and calls the whileShown hook.
 * Every question also passes through record(), which takes the next queued answer, or an invalid
 * QVariant when the queue is empty. Each dialog converts that QVariant into its own result, so an
 * invalid answer becomes false, an empty string or nullopt. progress() hands out a
 * ScriptedProgress that writes into the dialogs' own stage list and stop request, so stages are
 * counted across every work these dialogs start.
 */
#include "app/ScriptedDialogs.h"

#include "app/WorkProgress.h"

namespace {

// Records every stage and step in the dialogs' list, and stops where the script says.
class ScriptedProgress : public WorkProgress
{
public:
    // Holds references to the dialogs' members, so it must not outlive the ScriptedDialogs that
    // made it.
    ScriptedProgress(QList<ScriptedDialogs::ProgressStage> &stages,
                     std::pair<qsizetype, qsizetype> &stopAt)
        : mStages(stages)
        , mStopAt(stopAt)
    {}

    void start(const QString &task, qsizetype steps) override
    {
        mStages.append({task, steps, 0});
        // The stage number is the list size after the append, so it counts from 1 across all
        // progresses, the same numbering stopProgressAt uses.
        mStage = mStages.size();
    }

    bool advance(qsizetype done, QStringView) override
    {
        if (!mStages.isEmpty())
            mStages.last().done = done;
        // Example: stopProgressAt(5, 2) with no stages yet sets {2, 5}, so the second stage
        // started stops at its first report of 5 or more done. The request is then reset to {0, 0}
        // so it fires once, while this progress keeps answering false.
        if (mStage == mStopAt.first && done >= mStopAt.second) {
            mStopped = true;
            mStopAt = {};
        }
        return !mStopped;
    }

private:
    QList<ScriptedDialogs::ProgressStage> &mStages;
    std::pair<qsizetype, qsizetype> &mStopAt;
    qsizetype mStage = 0;
    bool mStopped = false;
};

} // namespace

QStringList ScriptedDialogs::shownTexts() const
{
    QStringList texts;
    for (const Shown &shown : mShown)
        texts.append(shown.text);
    return texts;
}

void ScriptedDialogs::show(const QString &kind, const QString &heading, const QString &text)
{
    mShown.append({kind, heading, text});
    // The hook sees the entry just appended, before any answer is taken from the queue.
    if (mWhileShown)
        mWhileShown(mShown.constLast());
}

QVariant ScriptedDialogs::record(const QString &kind, const QString &heading, const QString &text)
{
    show(kind, heading, text);
    // Answers are consumed in order whatever the kind of question.
    return mAnswers.isEmpty() ? QVariant() : mAnswers.takeFirst();
}

void ScriptedDialogs::messageBox(const QString &heading, const QString &text)
{
    show(QStringLiteral("message"), heading, text);
}

void ScriptedDialogs::plainMessage(const QString &text)
{
    show(QStringLiteral("plain"), QString(), text);
}

bool ScriptedDialogs::confirmOkCancel(const QString &heading, const QString &text)
{
    return record(QStringLiteral("okcancel"), heading, text).toBool();
}

bool ScriptedDialogs::confirmYesNo(const QString &heading, const QString &text)
{
    return record(QStringLiteral("yesno"), heading, text).toBool();
}

std::optional<QString> ScriptedDialogs::inputText(const QString &caption, const QString &prompt,
                                                  const QString &)
{
    const QVariant answer = record(QStringLiteral("input"), caption, prompt);
    // Only an invalid answer cancels; any valid answer, even an empty string, counts as entered
    // text.
    if (!answer.isValid())
        return std::nullopt;
    return answer.toString();
}

std::optional<QStringList> ScriptedDialogs::inputTexts(const QString &caption,
                                                       const QString &prompt, const QStringList &,
                                                       const QStringList &)
{
    const QVariant answer = record(QStringLiteral("inputs"), caption, prompt);
    if (!answer.isValid())
        return std::nullopt;
    return answer.toStringList();
}

QString ScriptedDialogs::openFileName(const QString &caption, const QString &folder,
                                      const QString &)
{
    // The folder is recorded as the text; an invalid answer converts to an empty name, meaning no
    // file was chosen.
    return record(QStringLiteral("open"), caption, folder).toString();
}

QString ScriptedDialogs::saveFileName(const QString &caption, const QString &folder,
                                      const QString &)
{
    return record(QStringLiteral("save"), caption, folder).toString();
}

QString ScriptedDialogs::folderName(const QString &caption, const QString &folder)
{
    return record(QStringLiteral("folder"), caption, folder).toString();
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice &initial)
{
    // Recorded with the initial family as its text.
    const QVariant answer = record(QStringLiteral("font"), QString(), initial.family);
    if (!answer.isValid())
        return std::nullopt;
    // A valid answer that is not a FontChoice converts to a default-constructed FontChoice.
    return answer.value<FontChoice>();
}

bool ScriptedDialogs::printerSetup(QPrinter &)
{
    return record(QStringLiteral("printer"), QString(), QString()).toBool();
}

std::unique_ptr<WorkProgress> ScriptedDialogs::progress()
{
    // Shares mStages and mStopAt by reference, so stages and stop requests persist across
    // progresses.
    return std::make_unique<ScriptedProgress>(mStages, mStopAt);
}

Dialogs::FindingsAnswer ScriptedDialogs::reviewFindings(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines.append(row.join(u'\t'));
    const QString text = lines.join(u'\n');
    const QString heading = QStringLiteral("印刷前の確認");
    // With a fixed action, the rows are still recorded but the queue is left untouched, and no row
    // is given (-1).
    if (mFindingsAction) {
        show(QStringLiteral("findings"), heading, text);
        return {*mFindingsAction, -1};
    }
    const QVariant answer = record(QStringLiteral("findings"), heading, text);
    // Example: queued true gives PrintAnyway, false gives Cancel, and 3 gives Fix with row 3.
    // Anything else, an empty queue included, gives a value-initialised FindingsAnswer.
    if (answer.typeId() == QMetaType::Bool)
        return {answer.toBool() ? FindingsAnswer::Action::PrintAnyway
                                : FindingsAnswer::Action::Cancel,
                -1};
    if (answer.typeId() == QMetaType::Int)
        return {FindingsAnswer::Action::Fix, answer.toInt()};
    return {};
}
