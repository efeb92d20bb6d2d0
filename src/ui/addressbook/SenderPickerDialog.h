#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class SenderTree;

// Picks one sender, or none, as the filter of the destination list. The
// opener fills it with a copy of the main window's sender list, sets the
// captions, runs it modally and on Accepted reads the selection.
class SenderPickerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SenderPickerDialog(QWidget *parent = nullptr);

    void setSenders(const SenderTree &source);
    void setHeading(const QString &heading);
    void setGroupCaption(const QString &caption);
    SenderTree *list() const { return mList; }

    // Empty when no sender is selected.
    QString selectedId() const;
    QString selectedName() const;

    void clearChoice();

private:
    QLabel *mHeading;
    QGroupBox *mGroup;
    SenderTree *mList;
};
