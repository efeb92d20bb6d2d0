/*
 * Opens a CSV file and shows one combo box per import field plus one for the order number, each
 * naming one column or a joined run of columns. Every change to the mapping or the header box
 * reruns ImportRowCheck over all rows and shows the result in CsvGridModel. On import it writes
 * three files into the conf folder (shop orders, counts of left-out rows, the lines to import),
 * saves the mapping for next time, and closes. mShowing blocks those reruns while combos are
 * filled by code, so each batch ends in a single refresh.
 */
#include "csvimport/CsvImportWindow.h"

#include "csvimport/CsvGridModel.h"

#include "app/Dialogs.h"
#include "exchange/ImportTempFile.h"
#include "orders/OrderHandOver.h"
#include "orders/ShopOrderReader.h"
#include "text/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString delimiterName(QChar delimiter)
{
    if (delimiter == u'\t')
        return QStringLiteral("タブ");
    // Any other delimiter, the comma included, is named as a comma.
    if (delimiter == u';')
        return QStringLiteral("セミコロン");
    return QStringLiteral("カンマ");
}

} // namespace

CsvImportWindow::CsvImportWindow(const QString &confFolder, int edition, Dialogs &dialogs,
                                 QWidget *parent)
    : QWidget(parent)
    , mConfFolder(confFolder)
    , mDialogs(dialogs)
{
    setWindowTitle(QStringLiteral("CSVファイルの取込 (%1)").arg(edition));
    // Closing hides the window; the object and its state stay.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A file left by an earlier run would otherwise be imported again when
    // this run is cancelled.
    QFile::remove(tempFilePath());
    // The other two hand-over files are removed too, so a cancelled run leaves none of the three.
    QFile::remove(leftOutFilePath());
    QFile::remove(ordersFilePath());

    auto *open = new QPushButton(QStringLiteral("ファイルを開く…"));
    mFileInfo = new QLabel(QStringLiteral("CSVファイルを開いてください。"));
    mHeader = new QCheckBox(QStringLiteral("1行目は見出し"));
    mPresets = new QComboBox;
    // Index 0 is a placeholder; applyPreset ignores it and returns to it, so the box works as a
    // command menu.
    mPresets->addItem(QStringLiteral("（割り当てを選ぶ）"));
    mPresets->addItems(ImportMapping::presetNames());
    auto *top = new QHBoxLayout;
    top->addWidget(open);
    top->addWidget(mFileInfo, 1);
    top->addWidget(mHeader);
    top->addWidget(new QLabel(QStringLiteral("割り当て:")));
    top->addWidget(mPresets);

    auto *mappingBox = new QGroupBox(QStringLiteral("項目の割り当て"));
    auto *form = new QFormLayout(mappingBox);
    const auto addColumnBox = [&](const QString &label, const QString &name,
                                  QToolButton *join = nullptr) {
        auto *combo = new QComboBox;
        combo->setObjectName(name);
        // Wide enough to tell "Shipping Address1" from "Shipping Address2".
        combo->setMinimumContentsLength(18);
        // Each field box may get a "＋" button next to it; a change of choice refreshes the grid
        // unless code is filling the boxes.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        auto *row = new QHBoxLayout;
        row->addWidget(combo, 1);
        if (join)
            row->addWidget(join);
        form->addRow(label, row);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (!mShowing)
                refresh();
        });
        return combo;
    };
    for (int field = 0; field < ImportFields::Count; ++field) {
        auto *join = new QToolButton;
        join->setText(QStringLiteral("＋"));
        join->setToolTip(QStringLiteral("この項目に列をつなげます（姓と名、住所1と住所2など）"));
        // The menu is built at click time from the open file's column names, so it lists the
        // current file's columns.
        connect(join, &QToolButton::clicked, this, [this, field, join] {
            QMenu menu;
            for (int column = 0; column < mColumnNames.size(); ++column)
                menu.addAction(mColumnNames[column], this,
                               [this, field, column] { joinColumn(field, column); });
            menu.exec(join->mapToGlobal(QPoint(0, join->height())));
        });
        mFieldColumns[field] = addColumnBox(ImportFields::label(field),
                                            QStringLiteral("field%1").arg(field + 1), join);
    }
    // The order box has no join button, and currentMapping uses only its first column.
    mOrderColumn = addColumnBox(ImportMapping::orderLabel(), QStringLiteral("orderColumn"));
    mOrderColumn->setToolTip(
        QStringLiteral("同じ注文番号の行を1件のお届け先にまとめ、商品名を商品名1～4に入れます。"));
    mModel = new CsvGridModel(this);
    mGrid = new QTableView;
    mGrid->setModel(mModel);
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrid->horizontalHeader()->setMaximumSectionSize(320);
    // Column widths from the first rows only: measuring every row of a large
    // order file would make each change of the mapping slow.
    mGrid->horizontalHeader()->setResizeContentsPrecision(200);
    auto *splitter = new QSplitter;
    splitter->addWidget(mappingBox);
    splitter->addWidget(mGrid);
    splitter->setStretchFactor(1, 1);

    mStatus = new QLabel;
    mImport = new QPushButton(QStringLiteral("取込"));
    mImport->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(mStatus, 1);
    bottom->addWidget(mImport);
    bottom->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);
    resize(1000, 600);

    connect(open, &QPushButton::clicked, this, &CsvImportWindow::chooseFile);
    connect(mHeader, &QCheckBox::toggled, this, [this] {
        if (!mShowing)
            refresh();
    });
    connect(mPresets, &QComboBox::activated, this, &CsvImportWindow::applyPreset);
    connect(mImport, &QPushButton::clicked, this, &CsvImportWindow::importRows);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

QString CsvImportWindow::tempFilePath() const
{
    return mConfFolder + u'/' + ImportTempFile::fileName();
}

QString CsvImportWindow::ordersFilePath() const
{
    return mConfFolder + u'/' + OrderHandOver::fileName();
}

OrderHandOver::Orders CsvImportWindow::shopOrders() const
{
    // Shop detection reads the first row as a header, so without a header row no orders are handed
    // over.
    if (!mHeader->isChecked())
        return {};
    const QStringList header = mTable.rows.value(0);
    const QString shop = ShopOrderReader::shopOf(header);
    return {shop, ShopOrderReader::read(shop, header, mTable.rows.mid(1), 2)};
}

QString CsvImportWindow::leftOutFilePath() const
{
    return mConfFolder + u'/' + ImportTempFile::leftOutFileName();
}

QString CsvImportWindow::mappingFilePath() const
{
    return mConfFolder + u'/' + ImportMapping::rememberedFileName();
}

void CsvImportWindow::chooseFile()
{
    const QString path =
        mDialogs.openFileName(QStringLiteral("CSVファイルを開く"), QDir::homePath(),
                              QStringLiteral("CSVファイル(*.csv *.txt *.tsv)"));
    // An empty path leaves the open file and mapping as they were.
    if (!path.isEmpty())
        openFile(path);
}

bool CsvImportWindow::openFile(const QString &path)
{
    QFile file(path);
    // On a failed open or parse the previous table stays in place.
    if (!file.open(QIODevice::ReadOnly)) {
        mDialogs.messageBox(QStringLiteral("確認"),
                            QStringLiteral("ファイルを開けません。\r\n") + file.errorString());
        return false;
    }
    // The whole file is read into memory before parsing.
    CsvTable table = CsvReader::read(file.readAll());
    if (!table.error.isEmpty()) {
        mDialogs.messageBox(QStringLiteral("確認"),
                            QFileInfo(path).fileName() + QStringLiteral("\r\n") + table.error);
        return false;
    }
    mTable = std::move(table);
    int columns = 0;
    for (const QStringList &row : mTable.rows)
        columns = std::max(columns, int(row.size()));
    QStringList header = mTable.rows.value(0);
    // Padding the first row gives every column a caption, even when the first row is data.
    header.resize(columns);
    mColumnNames.clear();
    for (int column = 0; column < columns; ++column)
        mColumnNames.append(
            QStringLiteral("%1: %2").arg(column + 1).arg(header[column].left(20).simplified()));
    // clear and addItem change the current index; mShowing stops each change from rerunning the
    // check on half-filled boxes.
    mShowing = true;
    for (QComboBox *combo : allColumnBoxes()) {
        combo->clear();
        // Each entry carries the list of columns it stands for; "（なし）" carries an empty list.
        combo->addItem(QStringLiteral("（なし）"), QVariant::fromValue(QList<int>()));
        for (int column = 0; column < columns; ++column)
            combo->addItem(mColumnNames[column], QVariant::fromValue(QList<int>{column}));
    }
    mShowing = false;
    QString source;
    const ImportMapping mapping = initialMapping(&source);
    // A shop's order file also fills the order book, which the user is told here.
    QString shopNote;
    if (const QString shop = ShopOrderReader::shopOf(mTable.rows.value(0)); !shop.isEmpty())
        shopNote = QStringLiteral("　%1の注文ファイル（受注一覧にも登録します）")
                       .arg(ShopOrderReader::shopLabel(shop));
    // The row count includes a header row, if there is one.
    mFileInfo->setText(
        QStringLiteral("%1　%2　%3区切り　%4行%5")
            .arg(QFileInfo(path).fileName(), mTable.encoding, delimiterName(mTable.delimiter))
            .arg(mTable.rows.size())
            .arg(source.isEmpty() ? QString() : QStringLiteral("　") + source) +
        shopNote);
    // showMapping also refreshes the grid and the import button.
    showMapping(mapping);
    return true;
}

ImportMapping CsvImportWindow::initialMapping(QString *source) const
{
    const QStringList first = mTable.rows.value(0);
    // Candidates in order: this program's own CSV layout, the mapping saved by the last import, a
    // guess from the first row's texts, and an empty mapping with no source note.
    if (auto own = ImportMapping::forOwnExport(first)) {
        *source = QStringLiteral("（このプログラムのCSV出力です）");
        return *own;
    }
    QFile remembered(mappingFilePath());
    if (remembered.open(QIODevice::ReadOnly)) {
        // fromText is given the first row and may decline the saved mapping, and the search then
        // goes on.
        if (auto last = ImportMapping::fromText(QString::fromUtf8(remembered.readAll()), first)) {
            *source = QStringLiteral("（前回の割り当て）");
            return *last;
        }
    }
    const std::optional<ImportMapping> byNames = ImportMapping::byColumnNames(first);
    if (!byNames)
        return {};
    *source = QStringLiteral("（見出しから割り当て）");
    return *byNames;
}

void CsvImportWindow::applyPreset(int index)
{
    if (index <= 0)
        return;
    if (auto mapping = ImportMapping::preset(mPresets->itemText(index), mTable.rows.value(0)))
        showMapping(*mapping);
    else
        mDialogs.messageBox(QStringLiteral("確認"),
                            QStringLiteral("この割り当てに合う見出しがありません。"));
    // Going back to the placeholder keeps the box from showing a preset as if it were still in
    // force after later edits.
    mPresets->setCurrentIndex(0);
}

QList<QComboBox *> CsvImportWindow::allColumnBoxes() const
{
    QList<QComboBox *> boxes(mFieldColumns.begin(), mFieldColumns.end());
    // The field boxes come first and the order box last.
    boxes.append(mOrderColumn);
    return boxes;
}

void CsvImportWindow::selectColumns(QComboBox *combo, const QList<int> &columns)
{
    const QVariant data = QVariant::fromValue(columns);
    // Entries are matched by their column list, so {2} finds the plain "3: …" entry.
    int item = combo->findData(data);
    if (item < 0) {
        // Columns joined by a preset or the last mapping get an entry of their own.
        QStringList names;
        for (int column : columns)
            names.append(mColumnNames.value(column, QString::number(column + 1)));
        // Example: columns {2, 3} give an entry like "3: 姓 ＋ 4: 名"; a column past the file's end
        // is shown by its number.
        combo->addItem(names.join(QStringLiteral(" ＋ ")), data);
        item = combo->count() - 1;
    }
    // Unless mShowing is set, this change reruns the check through the box's signal.
    combo->setCurrentIndex(item);
}

void CsvImportWindow::joinColumn(int field, int column)
{
    QList<int> columns = mFieldColumns[field]->currentData().value<QList<int>>();
    // A column already in the field is not added twice; others are added at the end, so {0} joined
    // with 1 becomes {0, 1}.
    if (columns.contains(column))
        return;
    columns.append(column);
    selectColumns(mFieldColumns[field], columns);
}

void CsvImportWindow::showMapping(const ImportMapping &mapping)
{
    mShowing = true;
    // Set inside mShowing so the toggled handler does not refresh before the boxes are set.
    mHeader->setChecked(mapping.hasHeader());
    const auto inFile = [this](const QList<int> &columns) {
        return std::all_of(columns.begin(), columns.end(),
                           [this](int column) { return column < mColumnNames.size(); });
    };
    for (int field = 0; field < ImportFields::Count; ++field) {
        const QList<int> &columns = mapping.columns(field);
        selectColumns(mFieldColumns[field], inFile(columns) ? columns : QList<int>());
    }
    const QList<int> order = mapping.orderColumn() == ImportMapping::NoColumn
                                 ? QList<int>()
                                 : QList<int>{mapping.orderColumn()};
    selectColumns(mOrderColumn, inFile(order) ? order : QList<int>());
    mShowing = false;
    // One refresh after all boxes are set.
    refresh();
}

ImportMapping CsvImportWindow::currentMapping() const
{
    ImportMapping mapping;
    mapping.setHasHeader(mHeader->isChecked());
    for (int field = 0; field < ImportFields::Count; ++field)
        mapping.setColumns(field, mFieldColumns[field]->currentData().value<QList<int>>());
    const QList<int> order = mOrderColumn->currentData().value<QList<int>>();
    mapping.setOrderColumn(order.isEmpty() ? ImportMapping::NoColumn : order.first());
    return mapping;
}

void CsvImportWindow::saveMapping() const
{
    // Saved as UTF-8 text that initialMapping offers first at the next open.
    TextFile::writeWhole(mappingFilePath(), currentMapping().toText().toUtf8());
}

QList<QStringList> CsvImportWindow::dataRows() const
{
    return mHeader->isChecked() ? mTable.rows.mid(1) : mTable.rows;
}

void CsvImportWindow::refresh()
{
    const ImportMapping mapping = currentMapping();
    const QList<QStringList> rows = dataRows();
    // Every change rechecks all data rows from scratch.
    mChecked = ImportRowCheck::checkRows(mapping, rows);
    int importable = 0;
    int refused = 0;
    int repaired = 0;
    int merged = 0;
    for (const ImportRowCheck::CheckedRow &checked : std::as_const(mChecked)) {
        importable += checked.importable() ? 1 : 0;
        refused += checked.refusals.isEmpty() ? 0 : 1;
        // Mended rows are counted only if they can still be imported; refused rows count once,
        // however many refusals they have.
        repaired += checked.importable() && !checked.repairs.isEmpty() ? 1 : 0;
        merged += checked.partOfRow >= 0 ? 1 : 0;
    }
    mModel->setRows(mColumnNames, rows, mChecked);
    mGrid->resizeColumnsToContents();
    QString status = QStringLiteral("%1行　取込不可 %2行　補正 %3行")
                         .arg(rows.size())
                         .arg(refused)
                         .arg(repaired);
    if (merged > 0)
        status += QStringLiteral("　注文にまとめた行 %1行").arg(merged);
    mStatus->setText(status);
    // Import needs a mapping with some field set and at least one importable row.
    mImport->setEnabled(!mapping.isEmpty() && importable > 0);
}

bool CsvImportWindow::importRows()
{
    QStringList lines;
    ImportTempFile::LeftOut leftOut;
    const int firstLine = mHeader->isChecked() ? 2 : 1;
    for (int r = 0; r < mChecked.size(); ++r) {
        const ImportRowCheck::CheckedRow &checked = mChecked[r];
        if (checked.importable())
            lines.append(ImportTempFile::line(checked.fields, firstLine + r));
        // Refused and merged rows are counted whether or not they are importable.
        leftOut.refused += checked.refusals.isEmpty() ? 0 : 1;
        leftOut.merged += checked.partOfRow >= 0 ? 1 : 0;
    }
    // importRows is public and can be called while the button is disabled, so it checks again for
    // importable lines.
    if (lines.isEmpty()) {
        mDialogs.messageBox(QStringLiteral("確認"), QStringLiteral("取り込める行がありません。"));
        return false;
    }
    if (leftOut.refused > 0 &&
        !mDialogs.confirmOkCancel(QStringLiteral("確認"),
                                  QStringLiteral("取り込めない行が%1行あります。\r\n"
                                                 "その行を除いて取り込みますか？")
                                      .arg(leftOut.refused)))
        return false;
    // Written in this order, stopping at the first failure; the message names the temp file
    // whichever write failed.
    if (!OrderHandOver::write(ordersFilePath(), shopOrders()) ||
        !ImportTempFile::writeLeftOut(leftOutFilePath(), leftOut) ||
        !ImportTempFile::write(tempFilePath(), lines)) {
        mDialogs.messageBox(QStringLiteral("確認"),
                            QStringLiteral("一時ファイルを書けませんでした。\r\n") +
                                tempFilePath());
        return false;
    }
    // The mapping is saved only after the hand-over files were written.
    saveMapping();
    close();
    return true;
}
