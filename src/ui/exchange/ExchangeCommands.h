#pragma once

#include "exchange/OrderMailPaste.h"

#include <QObject>

#include <functional>

class DataEditDialog;
class Dialogs;
class MainActions;
class PaperVariants;
class QPushButton;
class Session;
class StyleItemServices;

// The main window's commands that move data in and out: the clipboard pastes,
// the CSV exports, backup and restore. The rules live in the exchange library;
// this connects them to the menu entries and the sender list's button.
class ExchangeCommands : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<void()> redrawPreview;
        // Rereads the sender and destination lists after the files were replaced.
        std::function<void()> reloadLists;
        OrderMailPaste::Hooks orderMail;
    };

    ExchangeCommands(const MainActions &actions, QPushButton *senderCsvButton, Session &session,
                     StyleItemServices &items, DataEditDialog &dataEdit, PaperVariants &papers,
                     Hooks hooks, QObject *parent = nullptr);

private:
    Session &mSession;
    Dialogs &mDialogs;
    StyleItemServices &mItems;
    Hooks mHooks;
    OrderMailPaste mOrderMail;
};
