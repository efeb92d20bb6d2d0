/*
 * Builds the position-adjustment page: a scroll area holding the item panel, the fit-text check
 * box and three groups of data buttons in two-column grids. Each button keeps a slot number in a
 * dynamic property, starting at 0. A click emits dataButtonPressed with the slot read back from
 * the button and the button's text.
 */
#include "styleeditor/StyleEditorPage.h"

#include "styleeditor/StyleItemPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The one property name shared by slotOf and setSlot.
constexpr const char *SlotProperty = "slot";

} // namespace

StyleEditorPage::StyleEditorPage(QWidget *parent)
    : QWidget(parent)
    , mPanel(new StyleItemPanel)
    , mFitTexts(new QCheckBox(QStringLiteral("長い文字を枠に収める（長体）")))
{
    // Indexed by the button's position in the first group, so there must be at least as many
    // captions as its count of 10.
    const QStringList destinationCaptions{QStringLiteral("郵便番号1"), QStringLiteral("郵便番号2"),
                                          QStringLiteral("住所1"),     QStringLiteral("住所2"),
                                          QStringLiteral("住所3"),     QStringLiteral("お名前"),
                                          QStringLiteral("TEL1"),      QStringLiteral("TEL2"),
                                          QStringLiteral("TEL3"),      QStringLiteral("15A")};
    const struct
    {
        const char *panel;
        const char *caption;
        const char *prefix;
        int count;
    } groups[] = {
        {"CategoryPanel2", "お　届　け　先", "btn", 10},
        {"CategoryPanel3", "ご　依　頼　主", "sbtn", 11},
        {"CategoryPanel4", "通信欄当", "gbtn", 14},
    };

    // The page scrolls on a low screen instead of making the window taller.
    auto *content = new QWidget;
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);

    auto *layout = new QVBoxLayout(content);
    layout->addWidget(mPanel);
    mFitTexts->setObjectName(QStringLiteral("FitTextsBox"));
    mFitTexts->setToolTip(
        QStringLiteral("枠より長い文字を横に縮めて(60%まで)枠の中に印刷します"));
    layout->addWidget(mFitTexts);
    for (const auto &group : groups) {
        auto *box = new QGroupBox(QString::fromUtf8(group.caption));
        box->setObjectName(QString::fromLatin1(group.panel));
        auto *grid = new QGridLayout(box);
        for (int i = 0; i < group.count; ++i) {
            const QString name = QString::fromLatin1(group.prefix) + QString::number(i + 1);
            // Only the destination group shows captions; the other groups show the button's object
            // name, such as sbtn3.
            const bool destination = QLatin1String(group.prefix) == QLatin1String("btn");
            auto *button = new QPushButton(destination ? destinationCaptions[i] : name);
            button->setObjectName(name);
            setSlot(button, 0);
            connect(button, &QPushButton::clicked, this,
                    [this, button] { emit dataButtonPressed(slotOf(button), button->text()); });
            // Two buttons per row: i 0 goes to row 0, column 0, and i 5 to row 2, column 1.
            grid->addWidget(button, i / 2, i % 2);
        }
        layout->addWidget(box);
    }
    layout->addStretch();
    scroll->setWidget(content);
    // The group's eleventh button is created, so this lookup finds it, and is then hidden.
    findChild<QPushButton *>(QStringLiteral("sbtn11"))->hide();
}

int StyleEditorPage::slotOf(const QAbstractButton *button)
{
    // A button without the property reads as 0, which dataButtonPressed ignores.
    return button->property(SlotProperty).toInt();
}

void StyleEditorPage::setSlot(QAbstractButton *button, int slot)
{
    button->setProperty(SlotProperty, slot);
}
