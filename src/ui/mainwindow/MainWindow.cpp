/*
 * Assembles the main window and connects the menu commands, pages and dialogs to the session, the
 * waybill document, the preview and the print jobs. Construction runs in a fixed order: buildPages
 * makes the actions, tool strip and tab pages and connects them, runCreationSequence applies the
 * edition's look, and createDialogs builds the dialogs that need those pages. Loading data waits
 * for the first show, when runShowSequence reads the printer, settings, databases, senders and
 * style and composes the saved waybill. Many handlers end in composeWaybill, refreshWaybill or
 * redrawPreview, and closing saves the placement, the style and the settings.
 */
#include "mainwindow/MainWindow.h"

#include "addressbook/CustomerEditDialog.h"
#include "addressbook/DestinationListPanel.h"
#include "addressbook/DestinationTablePage.h"
#include "addressbook/ItemChangeCommand.h"
#include "addressbook/ItemSelectDialog.h"
#include "addressbook/PhraseListDialog.h"
#include "addressbook/SenderEditDialog.h"
#include "addressbook/SenderListPanel.h"
#include "addressbook/SenderPickerDialog.h"
#include "addressbook/SenderTree.h"
#include "app/VendorPages.h"
#include "app/VersionBlock.h"
#include "app/WindowPlacement.h"
#include "check/PrintCheckSettingsDialog.h"
#include "exchange/CsvImportCommand.h"
#include "exchange/ExchangeCommands.h"
#include "history/HistoryPage.h"
#include "history/HistoryEntry.h"
#include "history/HistoryRowCommands.h"
#include "orders/OrdersWindow.h"
#include "history/RirekiEditDialog.h"
#include "mainwindow/CompositionInputs.h"
#include "mainwindow/ControlSettings.h"
#include "mainwindow/HelpCommands.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/PresentationApplier.h"
#include "mainwindow/PrintSettingsPage.h"
#include "mainwindow/ToolStrip.h"
#include "mainwindow/VersionInfoDialog.h"
#include "mainwindow/WindowPlacer.h"
#include "platform/ErrorBoundary.h"
#include "platform/ToolTipDelayStyle.h"
#include "preview/PreviewPane.h"
#include "printing/PrintRequest.h"
#include "store/DatabaseFiles.h"
#include "style/StyleDocument.h"
#include "styleeditor/StyleEditor.h"
#include "styleeditor/StyleEditorPage.h"
#include "styleeditor/StyleRestoreCommand.h"
#include "text/FileOps.h"
#include "waybill/DataEditDialog.h"
#include "waybill/WaybillDocument.h"
#include "widgets/ElidedLabel.h"
#include "widgets/NumberEdit.h"
#include "zipcode/ZipGuideDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Gives the widget the object name and returns it; with no widget passed, the default argument
// creates a new T, so named("TabSheet2") yields a bare QWidget.
template <typename T = QWidget> T *named(const char *name, T *widget = new T)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A page that scrolls on a low screen instead of making the window taller.
QScrollArea *scrolling(QWidget *page)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

// Divides the raw fixed-point count by Fixed4::Scale: a raw value of three times Scale gives 3.0.
double millimetres(Fixed4 mm)
{
    return double(mm.raw()) / Fixed4::Scale;
}

} // namespace

// A null dialogs or shell pointer makes mDialogs or mShell refer to the window's own Qt-based
// member instead. printerChanged is handed to mPrintJobs as the callback that returns the
// preview's scale and screen DPI. One of mPaperVariants' lambdas reads mDataEdit, which is only
// made later in createDialogs.
MainWindow::MainWindow(const QString &exeFileName, const QString &installFolder, Dialogs *dialogs,
                       DesktopShell *shell, QWidget *parent)
    : QMainWindow(parent)
    , mQtDialogs(this)
    , mDialogs(dialogs ? *dialogs : mQtDialogs)
    , mShell(shell ? *shell : mQtShell)
    , mSession(Editions::detect(exeFileName),
               AppFolders::compose(installFolder, FileOps::specialFolder(35),
                                   Editions::detect(exeFileName), exeFileName),
               mDialogs)
    , mPresentation(EditionPresentation::forEdition(mSession.editionCode()))
    , mItems(mSession.styleLines)
    , mComposer(mSession, mItems)
    , mHistory(mSession)
    , mPrintJobs(mSession, mRenderer, mPrinter, mComposer,
                 [this](const PrinterMetrics &metrics) { return printerChanged(metrics); })
    , mCalibrations(mSession.folders().printerCalibrationFile())
    , mCalibration(mSession, mPrinter, mCalibrations)
    , mStyle(new StyleDocument(mSession, this))
    , mWaybill(new WaybillDocument(mSession, mComposer, this))
    , mPaperVariants(
          mSession, *mStyle, mItems, [this] { return mDataEdit->fields(); },
          [this] { redrawPreview(); })
    , mPlacer(new WindowPlacer(this))
{
    setObjectName(QStringLiteral("fdraymo"));
    // The printer reaches the calibration table through this pointer to a member that lives as
    // long as the window.
    mPrinter.setCalibrations(&mCalibrations);
    // The order matters: buildPages creates mActions, the tool strip and the pages, such as the
    // list banner and the SpeedButton4 entry, that runCreationSequence and createDialogs use.
    buildPages();
    runCreationSequence();
    createDialogs();
}

// Each dialog is made once and kept for the whole run.
void MainWindow::createDialogs()
{
    mPhraseList = new PhraseListDialog(mDialogs, mSession.stores().members, this);
    mZipGuide = new ZipGuideDialog(mDialogs, mSession.folders().zipDbPath(),
                                   mSession.folders().install, this);

    // Entries that forward to this command, N21 and SpeedButton4, end here too; the phrase the
    // dialog returns is not used on this path.
    QAction *phrases = mActions->action(QStringLiteral("ActionChrList"));
    phrases->setEnabled(true);
    connect(phrases, &QAction::triggered, this, [this] { pickPhrase(); });
    QAction *zipTable = mActions->action(QStringLiteral("N17"));
    zipTable->setEnabled(true);
    connect(zipTable, &QAction::triggered, mZipGuide, &QDialog::exec);
    // connectWaybillEditing needs mZipGuide and the phrase list made above, and it makes
    // mDataEdit, which ExchangeCommands below takes by reference.
    connectWaybillEditing();

    mPhraseList->setHeading(mActions->action(QStringLiteral("SpeedButton4"))->text());
    // These editors hold references to the zip and phrase dialogs, so those are made first.
    mSenderEditor = new SenderEditDialog(mSession, *mZipGuide, this);
    mCustomerEditor = new CustomerEditDialog(mSession, *mZipGuide, *mPhraseList, this);
    mItemSelect = new ItemSelectDialog(mSession.editionCode(), *mPhraseList, this);
    mSenderPicker = new SenderPickerDialog(this);
    // connectSenders creates mSenders, which the destination dialogs, the history rows and
    // ExchangeCommands below all read, so it runs before them.
    connectSenders();
    connectDestinationDialogs();
    connectHistoryRows();
    // Parented to the window rather than kept in a member. Its callbacks redraw the preview,
    // reload senders, destinations, the waybill and a visible orders window, report whether the
    // zip option is 1, compose the saved waybill and open the waybill editor.
    new ExchangeCommands(
        *mActions, mSenders->csvExportButton(), mSession, mItems, *mDataEdit, mPaperVariants,
        {[this] { redrawPreview(); },
         [this] {
             mSenders->dataRead();
             mDestinations->customerRead();
             refreshWaybill();
             reloadOrders();
         },
         {[this] { return mPrintSettings->zipOption() == 1; },
          [this] { composeWaybill(WaybillSource::savedWaybill()); }, [this] { editWaybill(); }}},
        this);
    // The CSV import's callbacks show the list page, supply the selected sender's id, and re-read
    // destinations, the waybill and the orders.
    new CsvImportCommand(mActions->action(QStringLiteral("ActionRenzokuCsv")), mSession,
                         {[this] { mDestinations->showPage(); },
                          [this] { return mSenders->list()->selectedId(); },
                          [this] {
                              mDestinations->customerRead();
                              refreshWaybill();
                              reloadOrders();
                          }},
                         this);
    connectHelp();
}

void MainWindow::connectHelp()
{
    // The pages depend on the edition; the same value gives the about box its product page and
    // HelpCommands its help pages.
    const VendorPages pages =
        VendorPages::forEdition(mSession.edition(), mSession.folders().install);
    auto *about =
        new VersionInfoDialog(QApplication::applicationDisplayName(), VersionBlock::program(),
                              pages.productPage, windowIcon().pixmap(64), mShell, mDialogs, this);
    new HelpCommands(*mActions, pages, mSession.folders(), mShell, mDialogs, *about, this);
}

void MainWindow::connectDestinationDialogs()
{
    mCustomerEditor->setSenderSource(mSenders->list());
    // A negative id asks for a new destination under the selected sender; any other id opens that
    // destination for editing.
    mDestinations->setDestinationOpener([this](int id) {
        if (id < 0)
            mCustomerEditor->openNew(mSenders->list()->selectedId());
        else
            mCustomerEditor->openEdit(id);
    });
    // A changed address book re-reads the list and refreshes the waybill, so the preview shows the
    // saved destination.
    connect(mCustomerEditor, &CustomerEditDialog::addressBookChanged, mDestinations,
            &DestinationListPanel::customerRead);
    connect(mCustomerEditor, &CustomerEditDialog::addressBookChanged, this,
            &MainWindow::refreshWaybill);
    connect(mCustomerEditor, &CustomerEditDialog::itemPicked, this, &MainWindow::redrawPreview);

    // ItemChangeCommand gets references to the list panel and the item dialog, both made before
    // this point.
    mItemChange = std::make_unique<ItemChangeCommand>(mSession, *mDestinations, *mItemSelect);
    const auto enable = [this](const char *name) {
        QAction *action = mActions->action(QString::fromLatin1(name));
        action->setEnabled(true);
        return action;
    };
    connect(enable("ActionNewAtesaki"), &QAction::triggered, mDestinations,
            &DestinationListPanel::newDestination);
    connect(enable("ActionAtesakiEdit"), &QAction::triggered, mDestinations,
            &DestinationListPanel::editSelected);
    mDestinations->repeatCommands(mActions->action(QStringLiteral("ActionNewAtesaki")),
                                  mActions->action(QStringLiteral("ActionAtesakiEdit")));
    connect(enable("Actionitemchange"), &QAction::triggered, this, [this] {
        // With the fixed-items box ticked, the box's own caption is passed as the item text;
        // unticked, an empty string.
        QCheckBox *fixed = mPrintSettings->itemFixBox();
        // The sender the waybill shows: the selected one, or the first.
        mItemChange->run(fixed->isChecked() ? fixed->text() : QString(), mSenders->selectedId());
    });
}

void MainWindow::connectSenders()
{
    // The panel goes inside the print settings page's companylist group, so it shows on the first
    // left tab.
    mSenders = new SenderListPanel(mDialogs, mSession.stores().address, *mSenderEditor);
    mPrintSettings->companylist()->layout()->addWidget(mSenders);
    connect(mSenders, &SenderListPanel::senderChosen, this, [this](const QString &id) {
        // An error while setting the sender is shown in a dialog instead of leaving the slot.
        reportErrors(mDialogs, [&] { mWaybill->setSender(id); });
    });
    // An edited or deleted sender: the waybill takes the senders as they are now.
    connect(mSenders, &SenderListPanel::sendersEdited, this, &MainWindow::refreshWaybill);
    mDestinations->setSenderPicker(
        [this](const QString &heading) -> std::optional<DestinationListPanel::SenderChoice> {
            mSenderPicker->setSenders(*mSenders->list());
            mSenderPicker->setGroupCaption(mPrintSettings->companylist()->title());
            mSenderPicker->setHeading(heading);
            mSenderPicker->setWindowTitle(QApplication::applicationDisplayName());
            if (mSenderPicker->exec() != QDialog::Accepted)
                return std::nullopt;
            if (mSenderPicker->selectedId().isEmpty())
                return DestinationListPanel::SenderChoice{};
            return DestinationListPanel::SenderChoice{mSenderPicker->selectedId().toInt(),
                                                      mSenderPicker->selectedName()};
        });
}

void MainWindow::connectWaybillEditing()
{
    // The data edit dialog gets pickPhrase for choosing phrases and a predicate that is true when
    // zipOption() is 0; ExchangeCommands tests for 1 instead.
    mDataEdit = new DataEditDialog(
        mSession, *mZipGuide, [this] { return pickPhrase(); },
        [this] { return mPrintSettings->zipOption() == 0; }, this);
    connect(mDataEdit, &DataEditDialog::saved, this,
            [this] { composeWaybill(mWaybill->source().fileSource()); });
    connect(mDataEdit, &DataEditDialog::phrasePicked, this, [this] {
        mItems.chchange();
        redrawPreview();
    });
    QAction *edit = mActions->action(QStringLiteral("ActionPreviewEdit"));
    edit->setEnabled(true);
    connect(edit, &QAction::triggered, this, &MainWindow::previewEdit);

    connect(mPrintSettings, &PrintSettingsPage::fixitemLabelClicked, this, [this](int number) {
        // Clicking the label of fixed item N opens the phrase list; a picked phrase replaces field
        // N and is applied at once, while a cancel leaves the field as it was.
        if (const std::optional<QString> phrase = pickPhrase()) {
            mPrintSettings->fixitem(number)->setText(*phrase);
            applyFixedItems();
        }
    });
    // A paper opened by a command, such as the cash-on-delivery paste, is the one shown as chosen.
    mPaperVariants.setSelectionShown([this](int variant) {
        // A variant with no button in the paper group leaves the buttons as they are.
        if (QAbstractButton *paper = mToolStrip->paperGroup()->button(variant))
            paper->setChecked(true);
    });
    connect(mToolStrip->paperGroup(), &QButtonGroup::idClicked, this, [this](int variant) {
        reportErrors(mDialogs, [&] { mPaperVariants.selectPaper(variant); });
        // The new paper shows the waybill that is printed and recorded, rather
        // than the data edit dialog's fields alone.
        composeWaybill(mWaybill->source());
    });
}

void MainWindow::previewEdit()
{
    // Left tab 2 is the list page: there, preview editing opens the selected destination; on the
    // other tabs it opens the waybill's own data.
    if (mLeftPages->currentIndex() == 2)
        mDestinations->editSelectedFromPreview();
    else
        editWaybill();
}

void MainWindow::editWaybill()
{
    mDataEdit->exec();
    // Opening the dialog read the waybill file; a cancelled dialog leaves the
    // waybill as it was before.
    refreshWaybill();
}

void MainWindow::fixLabel(const std::optional<QString> &labelId)
{
    // No label to fix leaves nothing to do; an empty id means the waybill itself, any other the
    // destination with that id, so "7" opens destination 7 in the customer editor.
    if (!labelId)
        return;
    if (labelId->isEmpty())
        editWaybill();
    else
        mCustomerEditor->openEdit(labelId->toInt());
}

std::optional<QString> MainWindow::pickPhrase()
{
    // The heading is refreshed from SpeedButton4's caption before each show; a cancelled dialog
    // gives nullopt, an accepted one the selected phrase.
    mPhraseList->setHeading(mActions->action(QStringLiteral("SpeedButton4"))->text());
    if (mPhraseList->exec() != QDialog::Accepted)
        return std::nullopt;
    return mPhraseList->selectedPhrase();
}

QString MainWindow::selectedSenderId() const
{
    return mSenders->selectedId();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildPages()
{
    // mActions comes first because the tool strip and the connect calls below look commands up in
    // it.
    mActions = std::make_unique<MainActions>(this);
    mToolStrip = new ToolStrip(*mActions, this);

    mPrintSettings = new PrintSettingsPage;
    mPrintSettings->setObjectName(QStringLiteral("TabSheet1"));
    mLeftPages = new QTabWidget;
    mLeftPages->setObjectName(QStringLiteral("PageControl1"));
    // Left tab indexes used elsewhere: 0 print settings, 1 style editor, 2 destination list.
    mLeftPages->addTab(scrolling(mPrintSettings), QStringLiteral("印刷設定"));
    auto *styleEditorPage = named("TabSheet3", new StyleEditorPage);
    mLeftPages->addTab(styleEditorPage, QStringLiteral("印刷位置調整"));
    auto *listPage = named("TabSheet2");
    mListBanner = named("listBanner", new QLabel);
    // An Ignored horizontal policy lets a wide banner picture be clipped instead of widening the
    // left pages.
    mListBanner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mDestinations = new DestinationListPanel(mSession);
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->addWidget(mListBanner);
    listLayout->addWidget(mDestinations, 1);
    mLeftPages->addTab(listPage, QStringLiteral("ご依頼人リスト"));

    // Right tab indexes: 0 preview, 1 destination table, 2 print history; runShowSequence hides
    // this tab bar, so code picks the page.
    mRightPages = named("PageControl2", new QTabWidget);
    mPreview = new PreviewPane(mSession, mRenderer, mDialogs);
    mRightPages->addTab(mPreview, QStringLiteral("プレビュー"));
    // The table page shows the list panel's own model, so both views hold the same rows.
    mDestinationTable = new DestinationTablePage(mDestinations->list()->model());
    mRightPages->addTab(mDestinationTable, QStringLiteral("お届け先リスト"));
    mHistoryPage = new HistoryPage(mSession);
    mRightPages->addTab(mHistoryPage, QStringLiteral("印刷履歴"));

    auto *splitter = named("Splitter1", new QSplitter);
    splitter->addWidget(mLeftPages);
    splitter->addWidget(mRightPages);
    splitter->setStretchFactor(1, 1);
    // Dragged to either side, the pages stop at their minimum width instead of
    // vanishing with the settings, the editor and the list, or with the preview.
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildHeader());
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    QAction *exit = mActions->action(QStringLiteral("ActionExit"));
    exit->setEnabled(true);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    // These calls need the pages and actions made above; the style editor page is passed in
    // because only this function holds it.
    connectPreview();
    connectComposition();
    connectPrinting();
    connectHistory();
    connectDestinations();
    connectStyleEditor(*styleEditorPage);
}

void MainWindow::connectStyleEditor(StyleEditorPage &page)
{
    // The editor redraws the preview through the callback after its own changes.
    auto *editor = new StyleEditor(
        page, mItems, mDialogs, [this] { redrawPreview(); }, this);
    connect(mStyle, &StyleDocument::replaced, editor, &StyleEditor::styleReplaced);
    QCheckBox *fitTexts = page.fitTextsBox();
    connect(mStyle, &StyleDocument::replaced, fitTexts, [this, fitTexts] {
        // Blocking the box's signals while it takes the loaded style's value keeps toggled from
        // writing the value back and rebuilding the header.
        const QSignalBlocker quiet(fitTexts);
        fitTexts->setChecked(mStyle->header().fitTexts);
    });
    connect(fitTexts, &QCheckBox::toggled, this, [this](bool on) {
        // A user toggle goes into the style and then through formOffsetChanged, which rebuilds the
        // header and redraws.
        mStyle->setFitTexts(on);
        formOffsetChanged();
    });
    connect(editor, &StyleEditor::itemAdded, this, &MainWindow::refreshWaybill);
    // The restored form shows the current waybill again.
    const auto recompose = [this] { composeWaybill(mWaybill->source()); };
    mStyleRestore = std::make_unique<StyleRestoreCommand>(mSession, *mStyle, recompose);
    QAction *restore = mActions->action(QStringLiteral("N18"));
    restore->setEnabled(true);
    connect(restore, &QAction::triggered, this, [this] { mStyleRestore->execute(); });
}

void MainWindow::connectDestinations()
{
    // Selecting a destination composes it and, through composeWaybill, brings the preview forward.
    connect(mDestinations, &DestinationListPanel::composeRequested, this,
            [this](const QString &id) { composeWaybill(WaybillSource::destination(id)); });
    connect(mDestinations, &DestinationListPanel::selectionDropped, this, [this] {
        // When the selection is dropped while the waybill shows an address-book destination, it is
        // recomposed with an empty destination id; a waybill from another source is left alone.
        if (mWaybill->source().fromAddressBook())
            reportErrors(mDialogs, [this] {
                mWaybill->compose(WaybillSource::destination(QString()), compositionOptions());
            });
    });
    // Returns false when the list page is already current and true after switching to it.
    mDestinations->setPageShower([this] {
        if (mLeftPages->currentIndex() == 2)
            return false;
        mLeftPages->setCurrentIndex(2);
        return true;
    });
    connect(mDestinations, &DestinationListPanel::senderFilterChanged, mPreview,
            &PreviewPane::setSenderFilterName);
    connect(mRightPages, &QTabWidget::currentChanged, this, [this](int index) {
        // Switching the right pages to the destination table re-reads customers, so the table is
        // current each time it appears.
        if (index == 1)
            reportErrors(mDialogs, [this] { mDestinations->customerRead(); });
    });

    const auto command = [this](const char *name) {
        QAction *action = mActions->action(QString::fromLatin1(name));
        action->setEnabled(true);
        return action;
    };
    connect(command("ActionSelectAll"), &QAction::triggered, mDestinations,
            &DestinationListPanel::selectAll);
    connect(command("ActionSelectCancel"), &QAction::triggered, mDestinations,
            &DestinationListPanel::cancelAll);
    connect(command("Actionrenzokudelete"), &QAction::triggered, mDestinations,
            &DestinationListPanel::deleteChecked);
    connect(command("ActionAtesaki"), &QAction::triggered, mDestinations,
            &DestinationListPanel::showPage);
    QMenu *popup = mActions->listPopup();
    // The list panel gets the popup's actions, including its separator and the N43 and N46
    // forwarding entries.
    mDestinations->setContextActions(popup->actions());
}

void MainWindow::connectHistory()
{
    mHistoryPage->setRowActions(mActions->action(QStringLiteral("ActionRirekiPrint")),
                                mActions->action(QStringLiteral("ActionRirekiToCustomer")));
    QAction *show = mActions->action(QStringLiteral("ActionSofu"));
    show->setEnabled(true);
    connect(show, &QAction::triggered, this, [this] {
        // The list page composes, which brings the preview forward: the history after it.
        mLeftPages->setCurrentIndex(2);
        // A page already in front is read again as well.
        const bool shown = mRightPages->currentIndex() == 2;
        mRightPages->setCurrentIndex(2);
        if (shown)
            mHistoryPage->rirekiRead();
    });
    // Together with the command above this covers both cases: a tab that becomes current re-reads
    // through this signal, one already current re-reads through the command, since currentChanged
    // does not fire then.
    connect(mRightPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 2)
            mHistoryPage->rirekiRead();
    });
}

void MainWindow::connectHistoryRows()
{
    auto *editor = new RirekiEditDialog(mSession, this);
    // A change made in the row editor re-reads the history list and, below, the orders.
    connect(mHistoryPage, &HistoryPage::editRequested, editor, &RirekiEditDialog::openRow);
    connect(editor, &RirekiEditDialog::historyChanged, mHistoryPage, &HistoryPage::rirekiRead);
    // A slip number typed or a label deleted there moves its order's state.
    connect(editor, &RirekiEditDialog::historyChanged, this, &MainWindow::reloadOrders);

    HistoryRowCommands::Window window;
    window.senders = mSenders->list();
    window.senderCaption = [this] { return mPrintSettings->companylist()->title(); };
    window.showWaybill = [this](const WaybillSource &source) {
        composeWaybill(source);
        {
            // The left pages switch to print settings with signals blocked and
            // leftPageActivated(0) then runs directly, so it runs exactly once whether or not page
            // 0 was already current.
            const QSignalBlocker once(mLeftPages);
            mLeftPages->setCurrentIndex(0);
        }
        leftPageActivated(0);
    };
    window.editWaybill = [this] { editWaybill(); };
    mHistoryRows = std::make_unique<HistoryRowCommands>(mSession, *mCustomerEditor, window);
    // Each row command acts on the history page's selected row; with nothing selected the id is
    // empty and nothing happens, otherwise the id is passed as an int.
    const auto onSelectedRow = [this](const char *name, void (HistoryRowCommands::*command)(int)) {
        QAction *action = mActions->action(QString::fromLatin1(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, command] {
            const QString id = mHistoryPage->selectedId();
            if (!id.isEmpty())
                (mHistoryRows.get()->*command)(id.toInt());
        });
    };
    onSelectedRow("ActionRirekiPrint", &HistoryRowCommands::reprint);
    onSelectedRow("ActionRirekiToCustomer", &HistoryRowCommands::copyToAddressBook);
}

void MainWindow::connectPrinting()
{
    const auto enable = [this](const char *name) {
        QAction *action = mActions->action(QString::fromLatin1(name));
        action->setEnabled(true);
        return action;
    };
    connect(enable("ActionPrint1"), &QAction::triggered, this, [this] {
        // refuseWaybill shows the reason and stops printing when the waybill or the style cannot
        // be printed.
        if (refuseWaybill(QStringLiteral("印刷できません。")))
            return;
        PrintRequest request = printRequest();
        // The print date comes from the waybill rather than from the tool strip controls that
        // compositionOptions reads.
        request.composition.printDate = mWaybill->printDate();
        request.reprint = mWaybill->source().isReprint();
        PrintJobs::Result result;
        reportErrors(mDialogs, [&] {
            // A label of an order printed again stays the order's.
            if (const WaybillSource &source = mWaybill->source(); source.isReprint()) {
                // The order id comes from the history row the reprint was composed from; with no
                // such row the request keeps its own orderId.
                if (const auto row = HistoryEntry::read(mSession.stores().members,
                                                        source.historyId))
                    request.orderId = row->value(QStringLiteral("orderid"));
            }
            result = mPrintJobs.printexecute(request);
        });
        // These run after reportErrors returns, whether or not printing failed; a failed print
        // leaves result as it was default-constructed.
        reloadOrders();
        fixLabel(result.labelToFix);
    });
    connect(enable("ActionPrint2"), &QAction::triggered, this, [this] {
        const PrintJobs::Result result =
            printBatch([this] { return mPrintJobs.printChecked(printRequest()); });
        fixLabel(result.labelToFix);
    });
    connect(enable("N37"), &QAction::triggered, this, [this] { mPrintJobs.printerSetup(); });
    connect(enable("ActionCalibrate"), &QAction::triggered, this,
            [this] { reportErrors(mDialogs, [this] { mCalibration.run(); }); });
    connect(enable("ActionOrders"), &QAction::triggered, this, &MainWindow::showOrders);
    connect(enable("ActionCheckSettings"), &QAction::triggered, this, [this] {
        PrintCheckSettingsDialog::edit(mSession.folders().printCheckFile(), mDialogs, this);
    });
}

void MainWindow::showOrders()
{
    if (!mOrders) {
        // The orders window is made on first use with a callback that prints the given labels as a
        // batch; later calls reload it before showing it again.
        mOrders = std::make_unique<OrdersWindow>(
            mSession,
            [this](const QList<PrintJobs::OrderLabel> &labels) {
                return printBatch(
                    [&] { return mPrintJobs.printOrders(printRequest(), labels); });
            },
            this);
    } else {
        mOrders->reload();
    }
    mOrders->show();
    mOrders->raise();
    mOrders->activateWindow();
}

void MainWindow::reloadOrders()
{
    // A hidden orders window is not reloaded here; showOrders reloads it when it is shown again.
    if (mOrders && mOrders->isVisible())
        mOrders->reload();
}

PrintJobs::Result MainWindow::printBatch(const std::function<PrintJobs::Result()> &print)
{
    // The batch composes each label in turn into the session: the preview
    // keeps showing the current waybill, which comes back once the batch ends.
    mPreview->setHeld(true);
    // The guard lifts the hold whenever the function leaves, including by an exception, so the
    // preview does not stay held.
    const auto release = qScopeGuard([this] { mPreview->setHeld(false); });
    PrintJobs::Result result;
    reportErrors(mDialogs, [&] { result = print(); });
    // Refreshing after the batch brings the current waybill back into the preview.
    refreshWaybill();
    return result;
}

PrintRequest MainWindow::printRequest() const
{
    PrintRequest request;
    request.copies = int(mToolStrip->copies()->value());
    request.noHistory = mPrintSettings->noHistoryBox()->isChecked();
    // Each request built here asks for the pre-print check; refuseWaybill passes such a request to
    // styleProblem.
    request.checkFirst = true;
    request.formOffsetX = formOffsetX();
    request.formOffsetY = formOffsetY();
    request.composition = compositionOptions();
    return request;
}

Fixed4 MainWindow::formOffsetX() const
{
    // The offset is parsed from the box's text as typed.
    return Fixed4::parse(mToolStrip->ofxbox()->asText());
}

Fixed4 MainWindow::formOffsetY() const
{
    return Fixed4::parse(mToolStrip->ofybox()->asText());
}

PrintJobs::PreviewScale MainWindow::printerChanged(const PrinterMetrics &metrics)
{
    // Called by the print jobs when the printer changes: the preview takes the new metrics and is
    // laid out again, and the layout's horizontal scale and the screen DPI go back to the caller.
    mPreview->setPrinterMetrics(metrics);
    const PreviewLayout &layout = mPreview->layOut();
    redrawPreview();
    return {layout.sx, mPreview->screenDpiX(), mPreview->screenDpiY()};
}

void MainWindow::connectComposition()
{
    mStyle->setDateSlotReset(&WaybillComposer::resetDateItems);
    // A replaced style drops any selected items.
    connect(mStyle, &StyleDocument::replaced, this, [this] { mItems.clearSelection(); });
    connect(mPrintSettings->itemFixBox(), &QCheckBox::clicked, this, &MainWindow::applyFixedItems);
    // Each of fixed items 1 to 5 and the amount applies the fixed items when Return is pressed in
    // its field, as does a click on the fixed-items box.
    for (int number = 1; number <= 5; ++number) {
        connect(mPrintSettings->fixitem(number), &QLineEdit::returnPressed, this,
                &MainWindow::applyFixedItems);
    }
    connect(mPrintSettings->fixkingaku(), &QLineEdit::returnPressed, this,
            &MainWindow::applyFixedItems);
    // Either date control sends the date and the no-date box's state together.
    const auto applyDate = [this] {
        mWaybill->setPrintDate(CompositionInputs::printDate(*mToolStrip));
    };
    connect(mToolStrip->printDate(), &QDateEdit::dateChanged, this, applyDate);
    connect(mToolStrip->noDateBox(), &QCheckBox::clicked, this, applyDate);
    connect(mPreview->recordHistoryButton(), &QPushButton::clicked, this, [this] {
        if (refuseWaybill(QStringLiteral("送付履歴に記録できません。")))
            return;
        // The record is made without printing; the flag says whether the print settings page, left
        // tab 0, is current.
        mHistory.recordWithoutPrinting(mLeftPages->currentIndex() == 0, mWaybill->printDate());
    });
    connect(mWaybill, &WaybillDocument::changed, this, &MainWindow::redrawPreview);
}

bool MainWindow::refuseWaybill(const QString &heading)
{
    // The waybill's own refusal is checked first; only when it has none is the style checked
    // against a request built from the controls. A non-empty reason is shown under the heading and
    // true tells the caller to stop.
    QString reason = mWaybill->refusal();
    if (reason.isEmpty())
        reason = mPrintJobs.styleProblem(printRequest());
    if (reason.isEmpty())
        return false;
    mDialogs.messageBox(QStringLiteral("確認"), heading + QStringLiteral("\r\n") + reason);
    return true;
}

void MainWindow::applyFixedItems()
{
    reportErrors(mDialogs, [this] {
        mWaybill->applyFixedItems(mPrintSettings->itemFixBox()->isChecked(),
                                  CompositionInputs::fixedTexts(*mPrintSettings));
    });
}

CompositionOptions MainWindow::compositionOptions() const
{
    // The address-book flag comes from the waybill's source, not from which left tab is current.
    return CompositionInputs::options(*mPrintSettings, *mToolStrip,
                                      mWaybill->source().fromAddressBook(), selectedSenderId());
}

void MainWindow::composeWaybill(const WaybillSource &source)
{
    // The preview page comes forward even when composing failed and the error was shown.
    reportErrors(mDialogs, [&] { mWaybill->compose(source, compositionOptions()); });
    mRightPages->setCurrentIndex(0);
}

void MainWindow::refreshWaybill()
{
    reportErrors(mDialogs, [this] { mWaybill->refresh(compositionOptions()); });
}

void MainWindow::connectPreview()
{
    // These values match the Zoom50 to Zoom200 entries, whose names are built from them.
    const int zooms[] = {50, 75, 100, 120, 150, 200};
    for (int zoom : zooms) {
        QAction *entry = mActions->action(QStringLiteral("Zoom%1").arg(zoom));
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, [this, zoom] { chooseZoom(zoom); });
    }
    QAction *whole = mActions->action(QStringLiteral("ZoomWhole"));
    whole->setEnabled(true);
    connect(whole, &QAction::triggered, this, &MainWindow::chooseWholeSheet);
    connect(mPreview, &PreviewPane::zoomButtonPressed, this, &MainWindow::chooseZoom);
    connect(mPreview, &PreviewPane::wholeSheetButtonPressed, this, &MainWindow::chooseWholeSheet);
    // A click on the preview surface runs the same command as the preview-edit menu entry.
    connect(mPreview, &PreviewPane::surfaceClicked,
            mActions->action(QStringLiteral("ActionPreviewEdit")), &QAction::trigger);
    // With neither splitter side collapsible, this width is where dragging the splitter stops on
    // the left.
    mLeftPages->setMinimumWidth(310);
    QAction *showPreview = mActions->action(QStringLiteral("ActionPreview"));
    showPreview->setEnabled(true);
    connect(showPreview, &QAction::triggered, this, [this] {
        mRightPages->setCurrentIndex(0);
        // Showing the preview also re-activates the current left page, which recomposes its
        // waybill.
        leftPageActivated(mLeftPages->currentIndex());
    });
    connect(mLeftPages, &QTabWidget::currentChanged, this, &MainWindow::leftPageActivated);
    connect(mToolStrip->previewOpt1(), &QCheckBox::clicked, this, &MainWindow::redrawPreview);
    connect(mToolStrip->ofxbox(), &NumberEdit::change, this, &MainWindow::formOffsetChanged);
    connect(mToolStrip->ofybox(), &NumberEdit::change, this, &MainWindow::formOffsetChanged);
    connect(mStyle, &StyleDocument::replaced, this, &MainWindow::styleReplaced);

    // The status bar names the style file in use.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    auto *stylePath = named("stylePathPanel", new ElidedLabel(Qt::ElideMiddle));
    statusBar()->addWidget(stylePath, 1);
    // The replaced signal's text becomes the status bar label, elided in the middle when too long.
    connect(mStyle, &StyleDocument::replaced, stylePath, &QLabel::setText);
}

// The header strip with the edition pictures; each edition shows its own.
QWidget *MainWindow::buildHeader()
{
    auto *header = named("HeaderPanel");
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(4, 2, 4, 2);
    for (const char *name : {"imageTamsel", "ImageOrbeni", "ImageVindra", "ImageDraymo",
                             "ImageQuenlo", "ImageFerrowe"}) {
        auto *picture = named(name, new QLabel);
        // All pictures start hidden; none is shown here.
        picture->hide();
        layout->addWidget(picture);
    }
    layout->addStretch();
    return header;
}

void MainWindow::runCreationSequence()
{
    QApplication::setFont(QFont(QStringLiteral("メイリオ")), "QMessageBox");
    // ready stays false here and is set true in runShowSequence just before the saved waybill is
    // composed.
    mSession.ready = false;
    mSession.folders().prepare();
    // The printer is chosen once printing is available.
    ToolTipDelayStyle::install(600);
    QPalette tips = QToolTip::palette();
    // Tool tips get a green background for the whole application.
    tips.setColor(QPalette::ToolTipBase, QColor(0, 255, 0));
    QToolTip::setPalette(tips);
    PresentationApplier::apply(this, mPresentation, mSession.folders().install);
    // The edition's default style is the starting style name; restorePaper may replace it before
    // openDefaultStyle reads it.
    mSession.styleName = mPresentation.defaultStyle;
    if (!mPresentation.banner.isEmpty())
        mListBanner->setPixmap(QPixmap(mSession.folders().install + QStringLiteral("/images/") +
                                       mPresentation.banner));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // mShown limits the sequence to the first show; resizeEvent and changeEvent also wait on it
    // before redrawing.
    if (!mShown) {
        mShown = true;
        // Runs from the event loop, so a message it shows, or a stop request
        // that arrives meanwhile, is handled like any other event.
        QMetaObject::invokeMethod(this, &MainWindow::runShowSequence, Qt::QueuedConnection);
    }
}

void MainWindow::runShowSequence()
{
    setWindowTitle(QApplication::applicationDisplayName());
    mToolStrip->printDate()->setDate(QDate::currentDate());
    mPrintSettings->yenMarkBox()->setChecked(false);
    mPrintSettings->noHistoryBox()->setChecked(false);
    // With the tab bar hidden, the right pages are switched only by commands and code.
    mRightPages->tabBar()->hide();
    mRightPages->setCurrentIndex(0);
    {
        // Blocking signals keeps the move to the style editor tab from calling leftPageActivated,
        // which would compose before the data is loaded.
        const QSignalBlocker noActivation(mLeftPages);
        mLeftPages->setCurrentIndex(1);
    }
    // Saved printer settings are loaded only when their file exists; otherwise styleReplaced later
    // sets the form's own paper.
    if (QFileInfo::exists(mSession.folders().printerSettingsFile()))
        mPrinter.DevModeLoadFromFile(mSession.folders().printerSettingsFile(), mDialogs);
    readPrinterMetrics();

    // UserSettings::read is given the file path and the controls' present values as
    // ControlSettings::read takes them, including the boxes unchecked just above; apply then puts
    // the result into the controls.
    const UserSettings settings = UserSettings::read(
        mSession.folders().settingsFile(), ControlSettings::read(*mPrintSettings, *mToolStrip));
    ControlSettings::apply(settings, *mPrintSettings, *mToolStrip);
    // restorePaper may change mSession.styleName, so it runs before openDefaultStyle.
    restorePaper(settings.paper);
    // Databases are prepared before the sender list is read.
    prepareDatabases();
    reportErrors(mDialogs, [this] { mSenders->dataRead(); });
    openDefaultStyle();
    mComposer.clearSlots();
    mDataEdit->edit_set();
    mItems.clearSelection();
    mToolStrip->printDate()->setDate(QDate::currentDate());

    // From here the session is ready, and the saved waybill is composed with the settings now in
    // the controls.
    mSession.ready = true;
    composeWaybill(WaybillSource::savedWaybill());
    loadPlacement();
    reportErrors(mDialogs, [this] { mDestinations->customerRead(); });
    // No zoom entry names the opening zoom, so none is ticked until one is chosen.
    mPreview->setZoom(110);
    // Metrics are read again after the zoom change so the items use 110 and the current DPI.
    readPrinterMetrics();
    redrawPreview();
}

void MainWindow::readPrinterMetrics()
{
    mPreview->setPrinterMetrics(mPrinter.metrics());
    mPreview->layOut();
    // The items follow the preview's zoom and logical DPI as laid out for the current printer.
    mItems.setPreviewMetrics(mPreview->zoom(), mPreview->logicalDpiX(), mPreview->logicalDpiY());
}

void MainWindow::redrawPreview()
{
    // The offsets come from the tool strip boxes and go to the preview with previewOpt1's state.
    mPreview->setFormOffset(formOffsetX(), formOffsetY(), mToolStrip->previewOpt1()->isChecked());
    mPreview->redraw();
    // A whole-sheet preview changes its zoom with the window's size.
    mItems.setPreviewMetrics(mPreview->zoom(), mPreview->logicalDpiX(), mPreview->logicalDpiY());
}

void MainWindow::chooseZoom(int zoom)
{
    mPreview->setZoom(zoom);
    redrawPreview();
    // Ticking the entry moves the exclusive group's check to it, whether the zoom came from the
    // menu or from the preview's buttons.
    mActions->action(QStringLiteral("Zoom%1").arg(zoom))->setChecked(true);
}

void MainWindow::chooseWholeSheet()
{
    mPreview->fitWholeSheet();
    redrawPreview();
    mActions->action(QStringLiteral("ZoomWhole"))->setChecked(true);
}

void MainWindow::styleReplaced()
{
    // The offset boxes' signals are blocked while they take the style's offsets, so
    // formOffsetChanged does not rebuild the header from them.
    const QSignalBlocker noX(mToolStrip->ofxbox());
    const QSignalBlocker noY(mToolStrip->ofybox());
    // The style stores offsets in fixed point; the boxes show them as decimal millimetres.
    mToolStrip->ofxbox()->setValue(millimetres(mStyle->header().offsetX));
    mToolStrip->ofybox()->setValue(millimetres(mStyle->header().offsetY));
    // Until the user sets the printer up, the form's own paper is used, so the
    // whole form fits on it.
    if (!QFileInfo::exists(mSession.folders().printerSettingsFile()))
        mPrinter.usePaperOf(mStyle->header().paperSize, mStyle->header().landscape);
    readPrinterMetrics();
    redrawPreview();
}

void MainWindow::formOffsetChanged()
{
    // The header is rebuilt from the boxes' text, the left pages' width and the zoom before the
    // preview redraws.
    mStyle->rebuildHeader(mToolStrip->ofxbox()->text(), mToolStrip->ofybox()->text(),
                          mLeftPages->width(), mPreview->zoom());
    redrawPreview();
}

void MainWindow::leftPageActivated(int index)
{
    // ready is false only while the banner is set.
    mSession.ready = false;
    // The list page shows the edition's banner, and an empty one leaves the preview banner as it
    // was; the other pages show bar1.bmp.
    const QString banner = index == 2 ? mPresentation.banner : QStringLiteral("bar1.bmp");
    if (!banner.isEmpty())
        mPreview->setBanner(mSession.folders().install + QStringLiteral("/images/") + banner);
    mSession.ready = true;
    // The list page composes its selected destination, the others the saved
    // waybill (still a reprint when it is one).
    if (index == 2)
        mDestinations->activatePage();
    else
        composeWaybill(mWaybill->source().fileSource());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Resizes before the first show do not redraw.
    if (mShown)
        redrawPreview();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Minimised, maximised or restored: redraw once the new state is in place.
    if (event->type() == QEvent::WindowStateChange && mShown)
        QMetaObject::invokeMethod(this, &MainWindow::redrawPreview, Qt::QueuedConnection);
}

void MainWindow::prepareDatabases()
{
    reportErrors(mDialogs, [this] {
        // A restore note and a missing zip database each get their own message; an error thrown
        // while preparing is reported.
        const DatabaseFiles::Status status = DatabaseFiles::prepare(mSession.folders());
        if (!status.restoreNote.isEmpty())
            mDialogs.messageBox(QStringLiteral("確認"), status.restoreNote);
        if (status.zipDbMissing)
            mDialogs.messageBox(QStringLiteral("確認"),
                                QStringLiteral("郵便番号データベースがありません"));
    });
}

// An edition with paper variants starts on the paper chosen last.
void MainWindow::restorePaper(int variant)
{
    const QString file = PaperVariants::styleFile(variant);
    QAbstractButton *button = mToolStrip->paperGroup()->button(variant);
    // Nothing changes when the edition offers no variants, the variant has no style file, or no
    // button has that id; the edition's default style then stays.
    if (!mPaperVariants.offered() || file.isEmpty() || !button)
        return;
    button->setChecked(true);
    mSession.styleName = file;
}

void MainWindow::openDefaultStyle()
{
    // A new style is made first, so with an empty style name that new style is what remains.
    mStyle->newStyle();
    if (!mSession.styleName.isEmpty())
        mStyle->open(mSession.folders().styleFolder() + u'/' + mSession.styleName);
}

void MainWindow::loadPlacement()
{
    const QString path = mSession.folders().placementFile();
    WindowPlacement placement = WindowPlacement::read(path);
    // On the first start the window opens large enough for the whole sheet at
    // the opening zoom, as far as the screen allows.
    if (!QFileInfo::exists(path)) {
        // The wanted size adds the sheet part the preview hides to the current size; qMax keeps a
        // saved size that is already larger.
        const QSize wanted = mPlacer->outerSize(size() + mPreview->hiddenSheetPart());
        placement.width = qMax(placement.width, wanted.width());
        placement.height = qMax(placement.height, wanted.height());
    }
    mPlacer->restore(placement);
}

void MainWindow::savePlacement() const
{
    const QString path = mSession.folders().placementFile();
    // A failed write is reported with the file's path.
    if (!mPlacer->current().write(path, mSession.folders().exeBaseName))
        tellNotSaved(QStringLiteral("ウィンドウの位置"), path);
}

void MainWindow::tellNotSaved(const QString &what, const QString &path) const
{
    mDialogs.messageBox(QStringLiteral("エラー"),
                        QStringLiteral("%1を保存できませんでした。\n%2").arg(what, path));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A refused close leaves the window open; only the placement has been saved.
    if (!closeQuery()) {
        event->ignore();
        return;
    }
    formClose();
    event->accept();
}

bool MainWindow::closeQuery()
{
    // Closing is refused while a CSV import runs; the placement is saved either way.
    const bool allowed = !mSession.csvImportRunning;
    if (!allowed)
        mDialogs.messageBox(QStringLiteral("確認"),
                            QStringLiteral("CSV取込画面を先に閉じてください。"));
    savePlacement();
    return allowed;
}

void MainWindow::formClose()
{
    // The style is saved first, then the controls' settings; the paper choice is stored only for
    // editions that offer paper variants.
    mStyle->save();
    const QString path = mSession.folders().settingsFile();
    UserSettings settings = ControlSettings::read(*mPrintSettings, *mToolStrip);
    if (mPaperVariants.offered())
        settings.paper = mToolStrip->paperGroup()->checkedId();
    if (!settings.write(path))
        tellNotSaved(QStringLiteral("印刷設定"), path);
}
