#pragma once
// The company logo as the prints see it: "Logo.bmp" in the program's folder,
// written only by the logo dialog, and the built-in picture that stands in
// for it whenever it cannot be read.
#include <QImage>
#include <QString>

namespace motrivo {

// The default logo (a blue euro sign, 297 by 184).
QImage DefaultLogo();
// ProgramFolder() + "Logo.bmp".
QString LogoPath();
// "Logo.bmp" as it stands now, or the default logo when it is missing,
// unreadable or no picture; nothing is reported.
QImage LoadLogo();

}  // namespace motrivo
