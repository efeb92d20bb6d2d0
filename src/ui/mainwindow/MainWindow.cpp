#include "mainwindow/MainWindow.h"

#include "app/UserSettings.h"
#include "app/WindowPlacement.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/PrintSettingsPage.h"
#include "mainwindow/ToolStrip.h"
#include "text/FileOps.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

namespace {

QWidget *page(const char *name)
{
    auto *widget = new QWidget;
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

MainWindow::MainWindow(const QString &exeFileName, const QString &installFolder, Dialogs *dialogs,
                       QWidget *parent)
    : QMainWindow(parent)
    , mQtDialogs(this)
    , mDialogs(dialogs ? *dialogs : mQtDialogs)
    , mSession(Editions::detect(exeFileName),
               AppFolders::compose(installFolder, FileOps::specialFolder(35),
                                   Editions::detect(exeFileName), exeFileName),
               mDialogs)
{
    setObjectName(QStringLiteral("fdraymo"));
    buildPages();
    runCreationSequence();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildPages()
{
    mActions = new MainActions(this);
    mToolStrip = new ToolStrip(*mActions, this);
    addToolBar(mToolStrip);

    mPrintSettings = new PrintSettingsPage;
    mPrintSettings->setObjectName(QStringLiteral("TabSheet1"));
    mLeftPages = new QTabWidget;
    mLeftPages->setObjectName(QStringLiteral("PageControl1"));
    mLeftPages->addTab(mPrintSettings, QStringLiteral("印刷設定"));
    mLeftPages->addTab(page("TabSheet3"), QStringLiteral("印刷位置調整"));
    mLeftPages->addTab(page("TabSheet2"), QStringLiteral("ご依頼人リスト"));

    mRightPages = new QTabWidget;
    mRightPages->setObjectName(QStringLiteral("PageControl2"));
    mRightPages->addTab(page("TabSheet4"), QStringLiteral("プレビュー"));
    mRightPages->addTab(page("TabSheet5"), QStringLiteral("お届け先リスト"));
    mRightPages->addTab(page("TabSheet6"), QStringLiteral("印刷履歴"));

    auto *splitter = new QSplitter;
    splitter->addWidget(mLeftPages);
    splitter->addWidget(mRightPages);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    QAction *exit = mActions->action(QStringLiteral("ActionExit"));
    exit->setEnabled(true);
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::runCreationSequence()
{
    QApplication::setFont(QFont(QStringLiteral("メイリオ")), "QMessageBox");
    mSession.ready = false;
    mSession.folders().prepare();
    // The printer is chosen once printing is available.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(0, 255, 0));
    QToolTip::setPalette(tips);
    applyIdentity();
}

void MainWindow::applyIdentity()
{
    const EditionInfo &edition = mSession.edition();
    QApplication::setApplicationDisplayName(edition.title);
    const QString icon = mSession.folders().install + QStringLiteral("/images/") + edition.iconFile();
    if (!edition.iconFile().isEmpty() && QFileInfo::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!mShown) {
        mShown = true;
        runShowSequence();
    }
}

void MainWindow::runShowSequence()
{
    setWindowTitle(QApplication::applicationDisplayName());
    mToolStrip->printDate()->setDate(QDate::currentDate());
    mPrintSettings->yenMarkBox()->setChecked(false);
    mPrintSettings->noHistoryBox()->setChecked(false);
    mRightPages->tabBar()->hide();
    mRightPages->setCurrentIndex(0);
    mLeftPages->setCurrentIndex(1);

    applySettings(UserSettings::read(mSession.folders().settingsFile(), settingsFromControls()));

    mSession.ready = true;
    mActions->action(QStringLiteral("Zoom120"))->setChecked(true);
    loadPlacement();
}

UserSettings MainWindow::settingsFromControls() const
{
    UserSettings settings;
    settings.zipChange = mPrintSettings->zipOption();
    for (int i = 0; i < settings.items.size(); ++i)
        settings.items[i] = mPrintSettings->fixitem(i + 1)->text();
    settings.fixKingaku = mPrintSettings->fixkingaku()->text();
    settings.copies = mToolStrip->copies()->value();
    settings.previewLocate = mToolStrip->previewOpt1()->isChecked();
    settings.datePrint = mToolStrip->noDateBox()->isChecked();
    settings.itemFix = mPrintSettings->itemFixBox()->isChecked();
    settings.yenMark = mPrintSettings->yenMarkBox()->isChecked();
    settings.rirekiWrite = mPrintSettings->noHistoryBox()->isChecked();
    return settings;
}

void MainWindow::applySettings(const UserSettings &settings)
{
    mPrintSettings->setZipOption(settings.zipChange);
    for (int i = 0; i < settings.items.size(); ++i)
        mPrintSettings->fixitem(i + 1)->setText(settings.items[i]);
    mPrintSettings->fixkingaku()->setText(settings.fixKingaku);
    mToolStrip->copies()->setValue(settings.copies);
    mToolStrip->previewOpt1()->setChecked(settings.previewLocate);
    mToolStrip->noDateBox()->setChecked(settings.datePrint);
    mPrintSettings->itemFixBox()->setChecked(settings.itemFix);
    mPrintSettings->yenMarkBox()->setChecked(settings.yenMark);
    mPrintSettings->noHistoryBox()->setChecked(settings.rirekiWrite);
}

void MainWindow::loadPlacement()
{
    const WindowPlacement placement = WindowPlacement::read(mSession.folders().placementFile());
    // The file keeps the outer size; resize() takes the inner one.
    const QSize frame = frameGeometry().size() - size();
    resize(placement.width - frame.width(), placement.height - frame.height());
    move(placement.left, placement.top);
}

void MainWindow::savePlacement() const
{
    const WindowPlacement placement{frameGeometry().width(), frameGeometry().height(),
                                    frameGeometry().left(), frameGeometry().top()};
    placement.write(mSession.folders().placementFile(), mSession.folders().exeBaseName);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!closeQuery()) {
        event->ignore();
        return;
    }
    formClose();
    event->accept();
}

bool MainWindow::closeQuery()
{
    const bool allowed = !mSession.csvImportRunning;
    if (!allowed)
        mDialogs.messageBox(QStringLiteral("確認"), QStringLiteral("CSV取込画面を先に閉じてください。"));
    savePlacement();
    return allowed;
}

void MainWindow::formClose()
{
    settingsFromControls().write(mSession.folders().settingsFile());
}
