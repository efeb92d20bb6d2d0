#pragma once

struct AppFolders;

// The form layouts as the program was installed with them.
namespace ShippedStyles {

// Forgets the remembered printer and copies every style file of the install
// folder over the work folder's, replacing adjusted files of the same name.
// A work folder without style folder gets its styles when one is opened.
void restore(const AppFolders &folders);

} // namespace ShippedStyles
