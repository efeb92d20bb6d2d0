#pragma once

#include "waybill/CompositionOptions.h"

class PrintSettingsPage;
class ToolStrip;

// Reads the controls that a composition depends on into plain values.
namespace CompositionInputs {
FixedTexts fixedTexts(const PrintSettingsPage &page);
PrintDate printDate(const ToolStrip &strip);
// addressBook: the destination list page is active; senderId: the selected sender.
CompositionOptions options(const PrintSettingsPage &page, const ToolStrip &strip, bool addressBook,
                           const QString &senderId);
} // namespace CompositionInputs
