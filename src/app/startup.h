#pragma once

namespace motrivo {

// What must be settled before the application object exists: drawing that
// does not depend on the graphics hardware.
void PrepareProcess();
// Fills the window registry with every long-lived window's factory.
void RegisterWindows();
// The program's start, once the application object exists: registers the
// windows (each is created when first needed) and shows the login window.
void StartUp();

}  // namespace motrivo
