#pragma once

#include <QString>

#include <functional>

class Session;
class StyleDocument;

// "スタイルデータの復旧": after the user agrees, forgets the remembered printer,
// brings back the form layouts the program was installed with and opens the
// current one again (the session's style name: the edition's own, or the
// paper chosen last).
class StyleRestoreCommand
{
public:
    // show puts the current waybill into the restored form and redraws it.
    StyleRestoreCommand(Session &session, StyleDocument &style, std::function<void()> show);

    void execute();

private:
    Session &mSession;
    StyleDocument &mStyle;
    std::function<void()> mShow;
};
