#pragma once

#include <QString>

namespace motrivo {

// What must be settled before the application object exists: drawing that
// does not depend on the graphics hardware.
void PrepareProcess();
// Fills the table of openers with the dialogs a section opens from a
// section above it.
void RegisterDialogs();
// Qt's own texts (standard buttons, the print and preview dialogs, the text
// fields' menus) from the Italian translation in the folder, and Italian
// (Italy) as the default locale, so that calendars name months and days in
// Italian whatever the system's language. A missing or unreadable
// translation leaves Qt's English texts, without a message.
void SpeakItalian(const QString& translations);
// The same from the folder where Qt keeps its translations.
void SpeakItalian();
// Fills the window registry with every long-lived window's factory, and the
// table of openers.
void RegisterWindows();
// The program's start, once the application object exists: speaks Italian,
// registers the windows (each is created when first needed) and shows the
// login window.
void StartUp();

}  // namespace motrivo
