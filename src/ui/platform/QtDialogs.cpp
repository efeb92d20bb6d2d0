/*
 * Implements Dialogs with Qt's standard dialogs, each parented to mOwner. Message and confirmation
 * boxes go through ask: it titles them with the application's display name, shows the heading as
 * main text and the text as informative text, and widens them with CaptionFit. Input boxes give
 * std::nullopt on cancel, and the file and folder choosers give an empty string. The font,
 * print-check and progress windows are this program's own classes.
 */
#include "platform/QtDialogs.h"

#include "platform/ProgressWindow.h"

#include "app/PrinterFonts.h"
#include "check/PrintCheckDialog.h"
#include "platform/CaptionFit.h"
#include "platform/FontChoiceDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

QString applicationTitle()
{
    return QApplication::applicationDisplayName();
}

// Returns the StandardButton that exec reports; defaultButton is the one Enter presses.
int ask(QWidget *owner, const QString &heading, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), heading, buttons, owner);
    box.setInformativeText(text);
    box.setDefaultButton(defaultButton);
    CaptionFit::fit(box);
    return box.exec();
}

} // namespace

void QtDialogs::messageBox(const QString &heading, const QString &text)
{
    ask(mOwner, heading, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialogs::plainMessage(const QString &text)
{
    // Only main text here, with no informative text under it.
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, mOwner);
    CaptionFit::fit(box);
    box.exec();
}

bool QtDialogs::confirmOkCancel(const QString &heading, const QString &text)
{
    // Cancel is the default, so a stray Enter does not confirm.
    return ask(mOwner, heading, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

bool QtDialogs::confirmYesNo(const QString &heading, const QString &text)
{
    // No is the default for the same reason.
    return ask(mOwner, heading, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> QtDialogs::inputText(const QString &caption, const QString &prompt,
                                            const QString &initial)
{
    QInputDialog dialog(mOwner);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    // Fitted before exec, since the box takes its size from its layout when shown.
    CaptionFit::fit(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QStringList> QtDialogs::inputTexts(const QString &caption, const QString &prompt,
                                                 const QStringList &labels,
                                                 const QStringList &initial)
{
    // One line edit per label, in the same order as labels; the returned list has one text per
    // label.
    QDialog dialog(mOwner);
    dialog.setWindowTitle(caption);
    auto *form = new QFormLayout(&dialog);
    auto *heading = new QLabel(prompt);
    heading->setWordWrap(true);
    form->addRow(heading);
    QList<QLineEdit *> fields;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // initial.value(i) gives an empty field when initial is shorter than labels.
        fields << new QLineEdit(initial.value(i));
        form->addRow(labels.at(i), fields.last());
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    CaptionFit::fit(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts << field->text();
    return texts;
}

QString QtDialogs::openFileName(const QString &caption, const QString &folder,
                                const QString &filter)
{
    return QFileDialog::getOpenFileName(mOwner, caption, folder, filter);
}

QString QtDialogs::saveFileName(const QString &caption, const QString &folder,
                                const QString &filter)
{
    return QFileDialog::getSaveFileName(mOwner, caption, folder, filter);
}

QString QtDialogs::folderName(const QString &caption, const QString &folder)
{
    // Folders only, and no button for making one.
    return QFileDialog::getExistingDirectory(mOwner, caption, folder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice &initial)
{
    FontChoiceDialog dialog(PrinterFonts::families(), initial, mOwner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

bool QtDialogs::printerSetup(QPrinter &printer)
{
    QPrintDialog dialog(&printer, mOwner);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::printerChoice(QPrinter &printer)
{
    QPrintDialog dialog(&printer, mOwner);
    // The same print dialog as printerSetup, retitled as paper setup.
    dialog.setWindowTitle(QStringLiteral("用紙設定"));
    // The print dialog's accept button reads "印刷", but choosing prints nothing.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        for (QAbstractButton *button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->setText(QStringLiteral("OK"));
        }
    }
    return dialog.exec() == QDialog::Accepted;
}

QString QtDialogs::clipboardText()
{
    return QApplication::clipboard()->text();
}

void QtDialogs::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

std::unique_ptr<WorkProgress> QtDialogs::progress()
{
    // Each call makes a new ProgressWindow, owned by the caller; destroying it closes the dialog
    // and restores the owner's caption.
    return std::make_unique<ProgressWindow>(mOwner);
}

Dialogs::FindingsAnswer QtDialogs::reviewFindings(const QList<QStringList> &rows)
{
    // The answer is read after exec, however the dialog was closed.
    PrintCheckDialog dialog(rows, mOwner);
    dialog.exec();
    return dialog.answer();
}
