#pragma once

#include <QString>

#include <functional>

class Session;
class StyleDocument;

// "スタイルデータの復旧": after the user agrees, forgets the remembered printer,
// brings back the form layouts the program was installed with and opens the
// edition's own again.
class StyleRestoreCommand
{
public:
    // styleName is the edition's style file in the style folder; empty for none.
    // show puts the current waybill into the restored form and redraws it.
    StyleRestoreCommand(Session &session, StyleDocument &style, const QString &styleName,
                        std::function<void()> show);

    void execute();

private:
    Session &mSession;
    StyleDocument &mStyle;
    QString mStyleName;
    std::function<void()> mShow;
};
