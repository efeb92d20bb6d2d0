#pragma once

#include <QList>
#include <QString>

// What an edition changes in the main window, as data: captions and
// visibility by component name, the edition's pictures and default style, and
// the caption and slot of each data button of the style editor. The window
// applies it once at start-up.
struct EditionPresentation
{
    struct Caption
    {
        QString component;
        QString text;
    };
    struct Visibility
    {
        QString component;
        bool shown;
    };
    struct DataButton
    {
        QString component; // "btn1", "sbtn3", "gbtn14"
        QString caption;
        int slot = 0; // 0: no style item
        bool shown = true;
    };

    int edition = 10;
    QString title;           // empty: keep the title the program started with
    QString iconFile;        // in images/
    QString pictureFile;     // in images/
    QString pictureControl;  // the control the picture is loaded into
    QString shownControl;    // the edition picture control made visible
    QString banner;          // in images/
    QString defaultStyle;    // in style/
    QList<Caption> captions; // applied in order; a later entry wins
    QList<Visibility> visibility;
    QList<DataButton> dataButtons;
    QStringList unticked; // check boxes cleared with their hiding

    static EditionPresentation forEdition(int edition);
    // The caption this presentation gives a component, or empty when it gives none.
    QString captionOf(const QString &component) const;
    // The caption of the destination category (the style editor's first button
    // group): the edition's word, or the designed "お　届　け　先" where it gives none.
    QString destinationCategory() const;
};
