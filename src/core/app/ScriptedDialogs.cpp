#include "app/ScriptedDialogs.h"

QStringList ScriptedDialogs::shownTexts() const
{
    QStringList texts;
    for (const Shown &shown : mShown)
        texts.append(shown.text);
    return texts;
}

QVariant ScriptedDialogs::record(const QString &kind, const QString &heading, const QString &text)
{
    mShown.append({kind, heading, text});
    return mAnswers.isEmpty() ? QVariant() : mAnswers.takeFirst();
}

void ScriptedDialogs::messageBox(const QString &heading, const QString &text)
{
    mShown.append({QStringLiteral("message"), heading, text});
}

void ScriptedDialogs::plainMessage(const QString &text)
{
    mShown.append({QStringLiteral("plain"), QString(), text});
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
    const QVariant answer = record(QStringLiteral("font"), QString(), initial.family);
    if (!answer.isValid())
        return std::nullopt;
    return answer.value<FontChoice>();
}

bool ScriptedDialogs::printerSetup(QPrinter &)
{
    return record(QStringLiteral("printer"), QString(), QString()).toBool();
}
