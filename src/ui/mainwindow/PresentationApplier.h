#pragma once

struct EditionPresentation;
class QMainWindow;
class QString;

// Applies an edition's presentation to the main window: finds each named
// component (widget, menu, command or tab page) and sets its caption,
// visibility, pictures and data-button slots.
namespace PresentationApplier {
void apply(QMainWindow *window, const EditionPresentation &presentation,
           const QString &installFolder);
}
