/*
 * Connects the main window's menu actions and the sender list's CSV button to the data exchange
 * operations: clipboard text and order-mail pastes, the destination and sender CSV exports, backup
 * and restore. Every action is looked up by its object name and enabled as it is connected. Each
 * handler runs its operation inside reportErrors with the session's dialogs.
 */
#include "exchange/ExchangeCommands.h"

#include "app/Session.h"
#include "exchange/BackupCommands.h"
#include "exchange/CsvExportCommand.h"
#include "exchange/FreeTextPaste.h"
#include "mainwindow/MainActions.h"
#include "platform/ErrorBoundary.h"

#include <QAction>
#include <QPushButton>

ExchangeCommands::ExchangeCommands(const MainActions &actions, QPushButton *senderCsvButton,
                                   Session &session, StyleItemServices &items,
                                   DataEditDialog &dataEdit, PaperVariants &papers, Hooks hooks,
                                   QObject *parent)
    : QObject(parent)
    , mSession(session)
    , mDialogs(session.dialogs())
    , mItems(items)
    , mHooks(std::move(hooks))
    , mOrderMail(session, dataEdit, papers, mHooks.orderMail)
{
    // The name must match an action that MainActions holds; the pointer it returns is used without
    // a check.
    const auto enabled = [&actions](const char *name) {
        QAction *action = actions.action(QString::fromLatin1(name));
        action->setEnabled(true);
        return action;
    };
    connect(enabled("ActionFromClip"), &QAction::triggered, this, [this] {
        reportErrors(mDialogs, [this] { FreeTextPaste::apply(mDialogs.clipboardText(), mItems); });
        // The redraw sits outside reportErrors, so it runs once that call returns, whatever the
        // paste did.
        mHooks.redrawPreview();
    });
    connect(enabled("ActionRakuten1"), &QAction::triggered, this,
            [this] { reportErrors(mDialogs, [this] { mOrderMail.orderMailRead(); }); });
    connect(enabled("ActionRakuten2"), &QAction::triggered, this,
            [this] { reportErrors(mDialogs, [this] { mOrderMail.cashOnDelivery(); }); });

    // The table is captured by value, so each connection keeps its own table; the inner [&] refers
    // to that copy only while the handler runs.
    const auto exportTable = [this](CsvExport::Table table) {
        return [this, table] {
            reportErrors(mDialogs,
                         [&] { CsvExportCommand::run(mDialogs, mSession.folders(), mSession.stores().address, table); });
        };
    };
    connect(enabled("ActionCsvOut"), &QAction::triggered, this,
            exportTable(CsvExport::Table::Destinations));
    // The button goes through the same export path as the menu entry, with the senders table.
    senderCsvButton->setEnabled(true);
    connect(senderCsvButton, &QPushButton::clicked, this, exportTable(CsvExport::Table::Senders));

    connect(enabled("ActionBackup"), &QAction::triggered, this, [this] {
        reportErrors(mDialogs, [this] { BackupCommands::backup(mDialogs, mSession.folders()); });
    });
    connect(enabled("ActionRestore"), &QAction::triggered, this, [this] {
        reportErrors(mDialogs, [this] {
            BackupCommands::restore(mDialogs, mSession.folders(), mHooks.reloadLists);
        });
    });
}
