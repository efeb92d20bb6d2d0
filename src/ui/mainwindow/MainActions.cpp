#include "mainwindow/MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>

namespace {

struct MenuEntry
{
    const char *menu;     // object name of the menu the entry belongs to
    const char *name;     // object name of the command; nullptr for a separator
    const char *caption;
    const char *shortcut; // empty when none
};

struct MenuTitle
{
    const char *name;
    const char *caption;
};

constexpr MenuTitle Menus[] = {
    {"N1", "ファイル(&F)"}, {"N2", "表示(&V)"},    {"N3", "編集(&E)"},
    {"N13", "連続印刷(&R)"}, {"N4", "ヘルプ(&H)"},
};

constexpr MenuEntry Entries[] = {
    {"N1", "ActionPrint1", "単票印刷", "Ctrl+P"},
    {"N1", "ActionPrint2", "連票印刷", ""},
    {"N1", "N37", "用紙設定", ""},
    {"N1", nullptr, nullptr, ""},
    {"N1", "ActionExit", "終了(&X)", ""},
    {"N2", "ActionPreview", "プレビュー", ""},
    {"N2", "Zoom100", "拡大率(100%)", ""},
    {"N2", "Zoom120", "拡大率(120%)", ""},
    {"N2", "Zoom150", "拡大率(150%)", ""},
    {"N2", "Zoom200", "拡大率(200%)", ""},
    {"N2", "ActionAtesaki", "お届け先リスト", "F6"},
    {"N2", "ActionSofu", "送付履歴", "F8"},
    {"N3", "ActionPreviewEdit", "選択中のお届け先を送り状編集", "F5"},
    {"N3", "ActionChrList", "通信欄リスト", "F7"},
    {"N3", "ActionFromClip", "クリップボードから貼り付け", ""},
    {"N3", "ActionRakuten1", "クリップボード(楽天形式)から貼り付け", "F9"},
    {"N3", "ActionRakuten2", "クリップボード(楽天形式)から貼り付け(代引)", ""},
    {"N3", "N17", "郵便番号表", ""},
    {"N13", "ActionSelectAll", "すべて選択", "Ctrl+A"},
    {"N13", "ActionSelectCancel", "すべて解除", ""},
    {"N13", "ActionNewAtesaki", "お届け先を新規登録", ""},
    {"N13", "ActionAtesakiEdit", "選択中のお届け先を修正", ""},
    {"N13", "Actionitemchange", "選択中の商品を入れ替える", ""},
    {"N13", "Actionrenzokudelete", "チェックを入れたご依頼人を削除", ""},
    {"N13", "ActionRenzokuCsv", "CSVファイルから取り込む", ""},
    {"N13", "ActionCsvOut", "CSVファイル出力", ""},
    {"N4", "ActionHelp", "ヘルプ(オンライン)", "F1"},
    {"N4", "ActionHelpoffline", "ヘルプ(オフライン)", ""},
    {"N4", "ActionBackup", "データのバックアップ", ""},
    {"N4", "ActionRestore", "データのリストア", ""},
    {"N4", "ActionProgrmDir", "インストールフォルダーの確認", ""},
    {"N4", "ActionWorkdir", "作業フォルダーをエクスプローラーで開く", ""},
    {"N4", "N18", "スタイルデータの復旧", ""},
    {"N4", "ActionRelease", "バージョン情報", ""},
    {"N4", "ActionHomePage", "ホームページへアクセス", ""},
};

} // namespace

MainActions::MainActions(QMainWindow *window)
{
    for (const MenuTitle &title : Menus) {
        QMenu *menu = window->menuBar()->addMenu(QString::fromUtf8(title.caption));
        menu->setObjectName(QString::fromLatin1(title.name));
        mMenus.insert(menu->objectName(), menu);
    }
    mZoomGroup = new QActionGroup(window);
    mZoomGroup->setExclusive(true);
    for (const MenuEntry &entry : Entries) {
        QMenu *menu = mMenus.value(QString::fromLatin1(entry.menu));
        if (!entry.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        action->setEnabled(false);
        if (action->objectName().startsWith(QStringLiteral("Zoom"))) {
            action->setCheckable(true);
            mZoomGroup->addAction(action);
        }
        mActions.insert(action->objectName(), action);
    }
}

QAction *MainActions::action(const QString &name) const
{
    return mActions.value(name);
}

QMenu *MainActions::menu(const QString &name) const
{
    return mMenus.value(name);
}
