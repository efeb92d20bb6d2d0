#pragma once

#include <QStringList>

namespace StyleUpgrade {

// Brings a Ver1.0 style to Ver1.1: its text items gain the far corner (fields 8
// and 9, set to the anchor) and every later field moves two places on; the
// header says Ver1.1. Other versions are left alone. Returns whether the style
// was upgraded.
bool fromVer10(QStringList &lines);

} // namespace StyleUpgrade
