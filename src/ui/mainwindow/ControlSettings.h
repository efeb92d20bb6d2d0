#pragma once

#include "app/UserSettings.h"

class PrintSettingsPage;
class ToolStrip;

// Moves the kept options between the settings file's values and the controls
// that show them.
namespace ControlSettings {
UserSettings read(const PrintSettingsPage &page, const ToolStrip &strip);
void apply(const UserSettings &settings, PrintSettingsPage &page, ToolStrip &strip);
} // namespace ControlSettings
