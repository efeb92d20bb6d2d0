/*
 * Turns two static tables into the window's menus and QActions. A first pass makes each menu, on
 * the menu bar when it has a caption and as a free-standing menu otherwise. A second pass walks
 * the entries in order, creating or reusing one command action per name and adding it, or a
 * forwarding entry action, to its menu. Both kinds are kept in hashes by object name, which the
 * accessors read, and actions whose names start with Zoom join one exclusive group.
 */
#include "mainwindow/MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// One row of the menu table: the names are read as Latin-1 and the caption as UTF-8.
struct MenuEntry
{
    const char *menu;    // object name of the menu; nullptr when shown elsewhere
    const char *name;    // object name of the entry; nullptr for a separator
    const char *command; // the command it triggers when it is not the entry itself
    const char *caption;
    const char *shortcut;
};

struct MenuTitle
{
    const char *name;
    const char *caption; // nullptr: a context menu, not on the menu bar
};

// The order here is the order on the menu bar; the caption-less PopupMenu1 becomes a context menu.
constexpr MenuTitle Menus[] = {
    {"N1", "ファイル(&F)"},  {"N2", "表示(&V)"},   {"N3", "編集(&E)"},
    {"N13", "連続印刷(&R)"}, {"N4", "ヘルプ(&H)"}, {"PopupMenu1", nullptr},
};

// Rows are processed top to bottom, so the first row naming a command creates it with that row's
// caption. Later rows with the same name, such as the caption-less PopupMenu1 rows, reuse that
// action, which then appears in both menus. Rows with a null menu still create or register their
// action but show it in no menu.
constexpr MenuEntry Entries[] = {
    {"N1", "ActionPrint1", nullptr, "単票印刷", "Ctrl+P"},
    {"N1", "ActionPrint2", nullptr, "連票印刷", ""},
    {"N1", "N37", nullptr, "用紙設定", ""},
    {"N1", "ActionCalibrate", nullptr, "印刷位置の校正…", ""},
    {"N1", "ActionCheckSettings", nullptr, "印刷前の確認の設定…", ""},
    {"N1", nullptr, nullptr, nullptr, ""},
    {"N1", "ActionExit", nullptr, "終了(&X)", ""},
    {"N2", "ActionPreview", nullptr, "プレビュー", ""},
    {"N2", "ZoomWhole", nullptr, "全体表示", ""},
    {"N2", "Zoom50", nullptr, "拡大率(50%)", ""},
    {"N2", "Zoom75", nullptr, "拡大率(75%)", ""},
    {"N2", "Zoom100", nullptr, "拡大率(100%)", ""},
    {"N2", "Zoom120", nullptr, "拡大率(120%)", ""},
    {"N2", "Zoom150", nullptr, "拡大率(150%)", ""},
    {"N2", "Zoom200", nullptr, "拡大率(200%)", ""},
    {"N2", "N27", "ActionAtesaki", "お届け先リスト", "F6"},
    {"N2", "ActionSofu", nullptr, "送付履歴", "F8"},
    {"N3", "N25", "ActionPreviewEdit", "選択中のお届け先を送り状編集", "F5"},
    {"N3", "N21", "ActionChrList", "通信欄リスト", "F7"},
    {"N3", "N22", "ActionFromClip", "クリップボードから貼り付け", ""},
    {"N3", "ActionRakuten1", nullptr, "クリップボード(楽天形式)から貼り付け", "F9"},
    {"N3", "N24", "ActionRakuten2", "クリップボード(楽天形式)から貼り付け(代引)", "Shift+F9"},
    {"N3", "N17", nullptr, "郵便番号表", ""},
    {"N13", "ActionSelectAll", nullptr, "すべて選択", "Ctrl+A"},
    {"N13", "ActionSelectCancel", nullptr, "すべて解除", ""},
    {"N13", "ActionNewAtesaki", nullptr, "お届け先を新規登録", ""},
    {"N13", "ActionAtesakiEdit", nullptr, "選択中のお届け先を修正", ""},
    {"N13", "N44", "Actionitemchange", "選択中の商品を入れ替える", ""},
    {"N13", "Actionrenzokudelete", nullptr, "チェックを入れたご依頼人を削除", ""},
    {"N13", "ActionRenzokuCsv", nullptr, "CSVファイルから取り込む", ""},
    {"N13", "ActionCsvOut", nullptr, "CSVファイル出力", ""},
    {"N13", "ActionOrders", nullptr, "受注一覧…", ""},
    {"N4", "ActionHelp", nullptr, "ヘルプ(オンライン)", "F1"},
    {"N4", "ActionHelpoffline", nullptr, "ヘルプ(オフライン)", ""},
    {"N4", "ActionBackup", nullptr, "データのバックアップ", ""},
    {"N4", "ActionRestore", nullptr, "データのリストア", ""},
    {"N4", "ActionProgrmDir", nullptr, "インストールフォルダーの確認", ""},
    {"N4", "ActionWorkdir", nullptr, "作業フォルダーをエクスプローラーで開く", ""},
    {"N4", "N18", nullptr, "スタイルデータの復旧", ""},
    {"N4", "ActionRelease", nullptr, "バージョン情報", ""},
    {"N4", "ActionHomePage", nullptr, "ホームページへアクセス", ""},
    {"PopupMenu1", "ActionSelectAll", nullptr, nullptr, ""},
    {"PopupMenu1", "ActionSelectCancel", nullptr, nullptr, ""},
    {"PopupMenu1", nullptr, nullptr, nullptr, ""},
    {"PopupMenu1", "ActionNewAtesaki", nullptr, nullptr, ""},
    {"PopupMenu1", "N43", "ActionAtesakiEdit", "選択中のお届け先を修正", ""},
    {"PopupMenu1", "N46", "Actionitemchange", "選択中の商品を入れ替える", ""},
    {"PopupMenu1", "Actionrenzokudelete", nullptr, nullptr, ""},
    // Shown elsewhere: the tool strip's phrase-list button, the history page's commands.
    {nullptr, "SpeedButton4", "ActionChrList", "通信欄リスト", ""},
    {nullptr, "ActionRirekiPrint", nullptr, "履歴から印刷", ""},
    {nullptr, "ActionRirekiToCustomer", nullptr, "履歴からご依頼人登録", ""},
};

} // namespace

MainActions::MainActions(QMainWindow *window)
{
    for (const MenuTitle &title : Menus) {
        QMenu *menu = title.caption ? window->menuBar()->addMenu(QString::fromUtf8(title.caption))
                                    : new QMenu(window);
        menu->setObjectName(QString::fromLatin1(title.name));
        mMenus.insert(menu->objectName(), menu);
    }
    mZoomGroup = new QActionGroup(window);
    mZoomGroup->setExclusive(true);

    for (const MenuEntry &entry : Entries) {
        // A null menu name gives a null menu, so the action is registered but not added to any
        // menu.
        QMenu *menu = entry.menu ? mMenus.value(QString::fromLatin1(entry.menu)) : nullptr;
        // A separator row needs a menu; each separator row in the table names one.
        if (!entry.name) {
            menu->addSeparator();
            continue;
        }
        const QString name = QString::fromLatin1(entry.name);
        // fromUtf8 of a null caption gives an empty string, which does no harm for reused commands
        // because command() ignores the caption of a known name.
        const QString caption = QString::fromUtf8(entry.caption);
        QAction *shown = nullptr;
        // An entry with its own command becomes a second action: triggering it triggers the
        // command, and the command's enabledChanged keeps it in step. Both start disabled, so they
        // match until the command first changes state.
        if (entry.command) {
            QAction *target = command(window, QString::fromLatin1(entry.command), caption);
            shown = new QAction(caption, window);
            shown->setObjectName(name);
            shown->setEnabled(false);
            QObject::connect(shown, &QAction::triggered, target, &QAction::trigger);
            QObject::connect(target, &QAction::enabledChanged, shown, &QAction::setEnabled);
            mActions.insert(name, shown);
        } else {
            shown = command(window, name, caption);
        }
        // Every row carries a shortcut string; an empty one leaves the action without a shortcut.
        if (*entry.shortcut)
            shown->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        // ZoomWhole and Zoom50 to Zoom200 become checkable members of the exclusive group, so
        // checking one unchecks the others.
        if (name.startsWith(QStringLiteral("Zoom"))) {
            shown->setCheckable(true);
            mZoomGroup->addAction(shown);
        }
        if (menu)
            menu->addAction(shown);
    }
}

QAction *MainActions::command(QMainWindow *window, const QString &name, const QString &caption)
{
    // A name already registered returns its action and ignores the caption; otherwise a disabled
    // action is created, added to the window and registered.
    if (QAction *existing = mActions.value(name))
        return existing;
    auto *action = new QAction(caption, window);
    action->setObjectName(name);
    action->setEnabled(false);
    // Adding the action to the window lets its shortcut work even when no menu shows it.
    window->addAction(action);
    mActions.insert(name, action);
    return action;
}

QAction *MainActions::action(const QString &name) const
{
    return mActions.value(name);
}

QMenu *MainActions::menu(const QString &name) const
{
    return mMenus.value(name);
}
