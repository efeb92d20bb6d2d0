#pragma once

#include "app/EditionPresentation.h"
#include "app/Session.h"
#include "history/HistoryRecorder.h"
#include "platform/QtDesktopShell.h"
#include "platform/QtDialogs.h"
#include "printing/CalibrationCommand.h"
#include "printing/CurrentPrinter.h"
#include "printing/PrintJobs.h"
#include "render/PrinterCalibrations.h"
#include "render/StyleRenderer.h"
#include "style/StyleItemServices.h"
#include "waybill/PaperVariants.h"
#include "waybill/WaybillComposer.h"
#include "waybill/WaybillSource.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class CustomerEditDialog;
class DataEditDialog;
class DestinationListPanel;
class DestinationTablePage;
class ItemChangeCommand;
class ItemSelectDialog;
class SenderEditDialog;
class SenderListPanel;
class SenderPickerDialog;
class HistoryPage;
class HistoryRowCommands;
class OrdersWindow;
class MainActions;
class PhraseListDialog;
class PreviewPane;
class PrintSettingsPage;
class QLabel;
class QTabWidget;
class StyleDocument;
class StyleEditorPage;
class StyleRestoreCommand;
class ToolStrip;
class WaybillDocument;
class WindowPlacer;
class ZipGuideDialog;

// The program's one main window: it owns the session, assembles the pages,
// connects the commands and runs the start-up and close sequences.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // exeFileName decides the edition and names the per-program files;
    // installFolder holds the data the work folders are seeded from. Without
    // dialogs of its own the window shows real ones, and without a shell of
    // its own it hands pages and folders to the desktop.
    MainWindow(const QString &exeFileName, const QString &installFolder, Dialogs *dialogs = nullptr,
               DesktopShell *shell = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    Session &session() { return mSession; }
    const MainActions &actions() const { return *mActions; }
    StyleDocument &style() { return *mStyle; }
    PreviewPane &preview() { return *mPreview; }
    DataEditDialog &dataEditDialog() { return *mDataEdit; }
    PaperVariants &paperVariants() { return mPaperVariants; }
    WaybillDocument &waybill() { return *mWaybill; }

    // Opens the data edit dialog on the waybill file and redraws the preview
    // when it closes; saving in it composes the waybill again.
    void editWaybill();
    // "修正する" in the list of the check before a print: the destination's
    // dialog for a destination's ID, the data edit dialog for the saved
    // waybill (an empty ID); nothing without a label.
    void fixLabel(const std::optional<QString> &labelId);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPages();
    QWidget *buildHeader();
    void connectPreview();
    void runCreationSequence();
    void runShowSequence();
    void prepareDatabases();
    void openDefaultStyle();
    // Saves the placement in every case; false when closing must wait.
    bool closeQuery();
    void formClose();
    void restorePaper(int variant);
    void loadPlacement();
    void savePlacement() const;
    void tellNotSaved(const QString &what, const QString &path) const;

    void readPrinterMetrics();
    void redrawPreview();
    void chooseZoom(int zoom);
    void chooseWholeSheet();
    void styleReplaced();
    void formOffsetChanged();
    void leftPageActivated(int index);
    // The controls' current state, as a composition reads it.
    CompositionOptions compositionOptions() const;
    // Composes the waybill of the source and brings the preview forward.
    void composeWaybill(const WaybillSource &source);
    // Composes the current waybill again from the current data.
    void refreshWaybill();
    // Tells why the current waybill must not be printed or recorded (nothing
    // sensible in it, or a style that does not read), under the heading
    // given; false when it may.
    bool refuseWaybill(const QString &heading);
    void applyFixedItems();
    void connectComposition();
    void connectPrinting();
    void showOrders();
    PrintJobs::Result printBatch(const std::function<PrintJobs::Result()> &print);
    // "受注一覧", when open, reads the book again after work elsewhere changed it.
    void reloadOrders();
    void connectHistory();
    // The history edit dialog and the reprint and copy-back commands of the history page.
    void connectHistoryRows();
    void connectDestinations();
    void connectStyleEditor(StyleEditorPage &page);
    PrintRequest printRequest() const;
    Fixed4 formOffsetX() const;
    Fixed4 formOffsetY() const;
    PrintJobs::PreviewScale printerChanged(const PrinterMetrics &metrics);
    void createDialogs();
    void connectHelp();
    void connectSenders();
    void connectDestinationDialogs();
    QString selectedSenderId() const;
    void connectWaybillEditing();
    // The preview's edit command: the destination dialog on the list page,
    // the data edit dialog elsewhere.
    void previewEdit();
    // The phrase list as a picker; the chosen phrase, or nothing.
    std::optional<QString> pickPhrase();

    QtDialogs mQtDialogs;
    Dialogs &mDialogs;
    QtDesktopShell mQtShell;
    DesktopShell &mShell;
    Session mSession;
    EditionPresentation mPresentation;
    StyleRenderer mRenderer;
    StyleItemServices mItems;
    WaybillComposer mComposer;
    HistoryRecorder mHistory;
    PrintJobs mPrintJobs;
    CurrentPrinter mPrinter;
    PrinterCalibrations mCalibrations;
    CalibrationCommand mCalibration;
    StyleDocument *mStyle = nullptr;
    WaybillDocument *mWaybill = nullptr;
    PaperVariants mPaperVariants;
    WindowPlacer *mPlacer = nullptr;
    std::unique_ptr<MainActions> mActions; // not a QObject: the window owns it
    ToolStrip *mToolStrip = nullptr;
    PrintSettingsPage *mPrintSettings = nullptr;
    PreviewPane *mPreview = nullptr;
    HistoryPage *mHistoryPage = nullptr;
    DestinationListPanel *mDestinations = nullptr;
    QTabWidget *mLeftPages = nullptr;
    QTabWidget *mRightPages = nullptr;
    QLabel *mListBanner = nullptr;
    PhraseListDialog *mPhraseList = nullptr;
    ZipGuideDialog *mZipGuide = nullptr;
    DataEditDialog *mDataEdit = nullptr;
    SenderEditDialog *mSenderEditor = nullptr;
    SenderPickerDialog *mSenderPicker = nullptr;
    SenderListPanel *mSenders = nullptr;
    std::unique_ptr<StyleRestoreCommand> mStyleRestore;
    CustomerEditDialog *mCustomerEditor = nullptr;
    ItemSelectDialog *mItemSelect = nullptr;
    std::unique_ptr<ItemChangeCommand> mItemChange;
    std::unique_ptr<HistoryRowCommands> mHistoryRows;
    std::unique_ptr<OrdersWindow> mOrders; // "受注一覧", once opened
    DestinationTablePage *mDestinationTable = nullptr;
    bool mShown = false;
};
