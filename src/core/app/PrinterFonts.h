#pragma once

#include <QStringList>

// The font faces a print can use. Prints embed the outlines of the faces they
// draw with, so every scalable face of the system serves; the Windows face
// names the shipped forms carry come first, each standing for the face it is
// drawn in.
namespace PrinterFonts {

QStringList families();

} // namespace PrinterFonts
