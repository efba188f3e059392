#pragma once

#include <QString>

namespace motrivo {
// The path of one of the program's pictures, by its name (":/icons/<name>.svg").
QString IconPath(const char* name);

// Registers the compiled-in pictures; the library is static, so the program
// and the tests call this once before the first window is made.
void InitResources();
}  // namespace motrivo
