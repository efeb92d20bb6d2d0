#pragma once

#include <QStringList>

// The 47 prefecture names in the order of their official codes, "北海道" to
// "沖縄県", as the address dialogs offer them.
const QStringList &prefectureNames();
