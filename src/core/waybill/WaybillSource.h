#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Where the current waybill comes from: the saved waybill file (what the data
// edit dialog and a paste write), or a destination of the address book, or
// the destination list with nothing selected, or a history row printed again
// (written to the saved file, where the data edit dialog edits it further).
struct WaybillSource
{
    enum class Kind
    {
        SavedWaybill,
        Destination, // destinationId empty: no destination selected
        HistoryRow,
    };

    Kind kind = Kind::SavedWaybill;
    QString destinationId;
    int historyId = 0;
    // A reprinted label's print date, where its form prints one.
    std::optional<QDate> printDate;

    static WaybillSource savedWaybill() { return {}; }
    static WaybillSource destination(const QString &id)
    {
        return {Kind::Destination, id, 0, std::nullopt};
    }
    static WaybillSource historyRow(int id, std::optional<QDate> printDate)
    {
        return {Kind::HistoryRow, QString(), id, printDate};
    }

    bool fromAddressBook() const { return kind == Kind::Destination; }
    bool isReprint() const { return kind == Kind::HistoryRow; }
    // The source the saved file stands for once it is edited or shown again:
    // a reprint stays one, anything else is the saved waybill.
    WaybillSource fileSource() const { return isReprint() ? *this : savedWaybill(); }
    bool operator==(const WaybillSource &) const = default;
};
