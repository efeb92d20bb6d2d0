#pragma once

#include "waybill/CompositionOptions.h"
#include "waybill/WaybillSource.h"

#include <QObject>
#include <QStringList>

class Session;
class WaybillComposer;

// The one owner of the current waybill: what the preview shows, what
// "単票印刷" prints and what "履歴を書き込む" records. It keeps where the waybill
// comes from and how it is composed; every change goes through one of its
// mutators, which composes the waybill (its lines and the slot texts of the
// loaded style) and emits changed.
//
// Database errors raise StoreException; changed is emitted all the same, for
// what was composed before the error.
class WaybillDocument : public QObject
{
    Q_OBJECT

public:
    WaybillDocument(Session &session, WaybillComposer &composer, QObject *parent = nullptr);

    const WaybillSource &source() const { return mSource; }
    const CompositionOptions &options() const { return mOptions; }
    // The composed waybill, addressed by SingleDataLine.
    const QStringList &lines() const;

    // Composes the waybill of the source with the options.
    void compose(const WaybillSource &source, const CompositionOptions &options);
    // The data behind the waybill changed (a destination or a sender edited
    // or deleted, the waybill file rewritten, a batch composed other labels):
    // composes the same source again from the current data. A destination
    // that no longer exists leaves the waybill without one.
    void refresh(const CompositionOptions &options);
    // Partial edits that keep the rest of the waybill. The fixed items do not
    // apply to a reprinted label.
    void setSender(const QString &senderId);
    void applyFixedItems(bool fixed, const FixedTexts &fixedTexts);
    void setPrintDate(const PrintDate &printDate);
    // The print date the waybill prints and is recorded with: a reprinted
    // label's own where it has one, else the chosen one.
    PrintDate printDate() const;

    // Why the waybill must not be printed or recorded now; empty when it may.
    QString refusal() const;

signals:
    void changed();

private:
    class Changing;
    void composeNow();

    Session &mSession;
    WaybillComposer &mComposer;
    WaybillSource mSource;
    CompositionOptions mOptions;
};
