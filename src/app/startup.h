#pragma once

namespace motrivo {

// Fills the window registry with every long-lived window's factory.
void RegisterWindows();
// The program's start: registers the windows and shows the login window.
void StartUp();

}  // namespace motrivo
