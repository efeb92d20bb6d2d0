#pragma once

#include <QStringList>

// Style files name the faces of the Japanese Windows desktop; here they are
// drawn with the IPA fonts, so Japanese text never falls back to a Latin face.
namespace FontSubstitutions {
void install();
// The Windows face names that install() maps, in table order.
QStringList faces();
} // namespace FontSubstitutions
