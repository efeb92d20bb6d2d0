#pragma once

#include <QTranslator>

// The few texts of Qt's file dialogs that Qt's Japanese catalogue leaves in
// English: the type column names a folder "Folder", a drive "Drive", ... This
// translator knows only those; installed after the catalogue it is asked
// first, and the catalogue answers everything else.
class QtTextGaps : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};
