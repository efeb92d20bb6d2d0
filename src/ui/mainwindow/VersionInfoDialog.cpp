/*
 * Lays out the about dialog from the caller's title, version data, product page and picture. The
 * picture sits on the left and the text labels on the right, with the link and the close button
 * below them. Clicking the link hands the page's address to the DesktopOpener member, which is
 * built from the shell and dialogs passed in.
 */
#include "mainwindow/VersionInfoDialog.h"

#include "app/VersionBlock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *label(const char *name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

VersionInfoDialog::VersionInfoDialog(const QString &applicationTitle, const VersionBlock &version,
                                     const QString &productPage, const QPixmap &picture,
                                     DesktopShell &shell, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent)
    , mOpener(shell, dialogs)
{
    setObjectName(QStringLiteral("FversionInfo"));
    setWindowTitle(QStringLiteral("製品案内"));

    auto *appname = label("appname", applicationTitle);
    QFont titleFont = appname->font();
    // The title is 1.4 times the label's font, so a 9 pt font becomes 12.6 pt, and it is bold.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    appname->setFont(titleFont);
    const QString versionKey = QStringLiteral("ProductVersion");
    auto *verlabel =
        label("verlabel", VersionBlock::keyLine(versionKey, version.value(versionKey)));

    auto *image = new QLabel;
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(picture);
    auto *link = new QLabel;
    link->setObjectName(QStringLiteral("productLink"));
    link->setTextFormat(Qt::RichText);
    link->setText(QStringLiteral("製品のご案内:<a href=\"%1\">%2</a>")
                      .arg(productPage.toHtmlEscaped(), productPage.toHtmlEscaped()));
    // The address is captured by value because the lambda outlives the constructor's arguments.
    // The link is opened through mOpener rather than by the label itself.
    connect(link, &QLabel::linkActivated, this, [this, productPage] { mOpener.open(productPage); });
    auto *close = new QPushButton(QStringLiteral("閉じる"));
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(appname);
    texts->addSpacing(8);
    texts->addWidget(verlabel);
    texts->addWidget(label("company", version.value(QStringLiteral("CompanyName"))));
    texts->addWidget(label("copyright", version.value(QStringLiteral("LegalCopyright"))));
    texts->addWidget(label("comments", version.value(QStringLiteral("Comments"))));
    auto *top = new QHBoxLayout;
    top->addWidget(image, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    // SetFixedSize fixes the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(link);
    layout->addLayout(buttons);
}
