#pragma once

namespace motrivo {

// What must be settled before the application object exists: drawing that
// does not depend on the graphics hardware.
void PrepareProcess();
// Fills the table of openers with the dialogs a section opens from a
// section above it.
void RegisterDialogs();
// Fills the window registry with every long-lived window's factory, and the
// table of openers.
void RegisterWindows();
// The program's start, once the application object exists: registers the
// windows (each is created when first needed) and shows the login window.
void StartUp();

}  // namespace motrivo
