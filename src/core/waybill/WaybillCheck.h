#pragma once

#include <QString>
#include <QStringList>

// Whether a composed waybill is worth printing or recording: one without any
// name or address of its destination, or whose sender was deleted, is not.
namespace WaybillCheck {

// Why the waybill must not be printed or recorded, for the user; empty when
// it may. missingSenderId: the sender the composition did not find.
QString refusal(int edition, const QStringList &lines, const QString &missingSenderId);

} // namespace WaybillCheck
